#pragma once
// A step that moved items (a nudge, a drag, an arrange command): where each
// item was and is, and the frame around the step; nothing else. Undo and redo
// put the places back through the model, which the canvas follows.
#include <vector>

#include "model/FrameCommand.h"

class TMoveItemsCommand : public TFrameCommand {
public:
    // kind names the command for merging; a mergeKey of -1 never merges, any
    // other merges a later step of the same kind and key over the same items
    // (a run of nudges).
    TMoveItemsCommand(TDesignModel& model, TFrameHost& host, const QString& text, int kind, int mergeKey,
                      std::vector<TItemMove> moves, TStepFrame before, TStepFrame after);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    size_t cost() const override;
    // Every item is back where it was.
    bool movesNothing() const;

private:
    void apply(bool undo) override;

    int kind_;
    int mergeKey_;
    std::vector<TItemMove> moves_;
};
