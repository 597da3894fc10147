#pragma once
// A step that changed fields of one tile's or block's record (its name, its
// logic state): the record before and after.
#include "model/FrameCommand.h"

template <class Record>
class TRecordCommand : public TFrameCommand {
public:
    TRecordCommand(TDesignModel& model, TFrameHost& host, const QString& text, int k, const Record& before,
                   const Record& after, TStepFrame frameBefore, TStepFrame frameAfter)
        : TFrameCommand(model, host, text, std::move(frameBefore), std::move(frameAfter)),
          k_(k),
          before_(before),
          after_(after) {}
    size_t cost() const override { return frameCost(sizeof(*this)); }

private:
    void apply(bool undo) override { model_.setRecord(k_, undo ? before_ : after_); }

    int k_;
    Record before_, after_;
};
