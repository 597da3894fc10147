#pragma once
// Steps that changed the layout: the rules of a set of items, recorded as
// the rules that changed, before and after; and the project's fit rule and
// design margins, set whole. Each change is a step of its own.
#include <vector>

#include "model/FrameCommand.h"

class TLayoutRulesCommand : public TFrameCommand {
public:
    TLayoutRulesCommand(TDesignModel& model, TFrameHost& host, const QString& text, std::vector<TRuleChange> changes,
                        TStepFrame frameBefore, TStepFrame frameAfter)
        : TFrameCommand(model, host, text, std::move(frameBefore), std::move(frameAfter)), changes_(std::move(changes)) {}
    size_t cost() const override;

private:
    void apply(bool undo) override { model_.applyRuleChanges(changes_, undo); }

    std::vector<TRuleChange> changes_;
};

class TLayoutSettingsCommand : public TFrameCommand {
public:
    TLayoutSettingsCommand(TDesignModel& model, TFrameHost& host, const QString& text, TLayoutSettings before,
                           TLayoutSettings after, TStepFrame frameBefore, TStepFrame frameAfter)
        : TFrameCommand(model, host, text, std::move(frameBefore), std::move(frameAfter)), before_(before), after_(after) {}
    size_t cost() const override { return frameCost(sizeof(*this)); }

private:
    void apply(bool undo) override { model_.setLayoutSettings(undo ? before_ : after_); }

    TLayoutSettings before_, after_;
};
