// The layout rules as steps: the rules of a set of items, the fit rule.
#include "shell/MainFrm.h"
#include "model/LayoutRulesCommand.h"

void TForm1::setLayoutRules(const std::vector<TItemRef>& items, const TLayoutRuleChange& change) {
    commandStep([&](TStepFrame frame) -> THistoryCommand* {
        // The model reports each rule it changed; with none, the null return keeps an empty step
        // out of the history.
        std::vector<TRuleChange> changes = model->setLayoutRules(items, change);
        if (changes.empty()) return nullptr;
        // Built after the change, so captureFrame() gives the frame to return to on redo, while
        // `frame` is the one for undo.
        return new TLayoutRulesCommand(*model, *this, stepText(TStepKind::LayoutRules), std::move(changes),
                                       std::move(frame), captureFrame());
    });
}

void TForm1::setLayoutSettings(const TLayoutSettings& settings) {
    // Read before the step runs, because the model's settings are overwritten inside it.
    const TLayoutSettings before = model->layoutSettings();
    commandStep([&](TStepFrame frame) -> THistoryCommand* {
        if (!model->setLayoutSettings(settings)) return nullptr;
        return new TLayoutSettingsCommand(*model, *this, stepText(TStepKind::LayoutSettings), before, settings,
                                          std::move(frame), captureFrame());
    });
}
