#pragma once
// A step recorded as what it changed in the design: the records, counts,
// layers, stacking, captions, marks, sizes and export settings that differ
// before and after it, and nothing else. Placing, deleting, copying and
// pasting items, a tile's layer or picture, a block's name and the layer
// commands are steps of this kind.
#include "document/DocumentDelta.h"
#include "model/FrameCommand.h"

class TDeltaCommand : public TFrameCommand {
public:
    TDeltaCommand(TDesignModel& model, TFrameHost& host, const QString& text, TDocumentDelta delta, TStepFrame before,
                  TStepFrame after)
        : TFrameCommand(model, host, text, std::move(before), std::move(after)), delta_(std::move(delta)) {}

    size_t cost() const override { return frameCost(sizeof(*this)) + delta_.cost(); }

protected:
    void apply(bool undo) override { model_.applyStep(delta_, undo); }

private:
    TDocumentDelta delta_;
};
