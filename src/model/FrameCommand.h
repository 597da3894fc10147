#pragma once
// The part every command of the model shares: the frame around the step, put
// back after the command's own change, and the memory of the command itself.
#include <QString>
#include <memory>

#include "document/StackDelta.h"
#include "model/DesignModel.h"
#include "model/EditHistory.h"
#include "model/StepFrame.h"

class TFrameCommand : public THistoryCommand {
public:
    TFrameCommand(TDesignModel& model, TFrameHost& host, const QString& text, TStepFrame before = {},
                  TStepFrame after = {})
        : THistoryCommand(text), model_(model), host_(host), before_(std::move(before)), after_(std::move(after)) {}

    void undo() final;
    void redo() final;
    // The frames of a step recorded when it closes, after its change.
    void setFrames(TStepFrame before, TStepFrame after) {
        before_ = std::move(before);
        after_ = std::move(after);
    }
    // Takes in a re-stacking of the tiles that came after the step with no
    // other change (a refused layer move still re-stacks), so that undo and
    // redo stack the canvas as it was and as it became.
    void foldRestack(const TStackDelta& later);

protected:
    // Puts the model back as it was before (undo) or after the step.
    virtual void apply(bool undo) = 0;
    // The command's block of `size` bytes, the private part every undo
    // command keeps, its texts and the two frames' selections.
    size_t frameCost(size_t size) const;

    TDesignModel& model_;
    TFrameHost& host_;
    TStepFrame before_, after_;

private:
    std::unique_ptr<TStackDelta> laterRestack_;
};
