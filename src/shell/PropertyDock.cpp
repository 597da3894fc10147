// The property panel docked beside the canvas: its typed values and its layout
// rules are steps of the window's history.
#include "properties/PropertyPanel.h"
#include "model/ItemEditCommands.h"
#include "shell/EditStep.h"
#include "shell/MainFrm.h"

void TForm1::createPropertyPanel() {
    TPropertySteps steps;
    steps.place = [this](TStepKind kind, const std::vector<TItemPlace>& places) { moveAsStep(kind, -1, places); };
    steps.rename = [this](const std::vector<TItemRef>& items, const QString& name) {
        TEditStep step(*this, TStepKind::ItemsName);
        std::vector<TNameBefore> before;
        if (model->renameItems(items, name, &before)) step.record<TRenameItemsCommand>(name, std::move(before));
    };
    steps.relevel = [this](const std::vector<int>& tiles, int16_t level) {
        TEditStep step(*this, TStepKind::ItemsLevel);
        std::vector<TLevelChange> levels;
        if (model->setTileLevels(tiles, level, &levels))
            step.record<TTileLayerCommand>(std::move(levels), model->restackTiles());
    };
    steps.recaption = [this](const std::vector<std::pair<int32_t, QString>>& captions) {
        TEditStep step(*this, TStepKind::ItemsCaption);
        std::vector<TCaptionChange> changes;
        if (model->setBlockCaptions(captions, &changes)) step.record<TBlockCaptionsCommand>(std::move(changes));
    };
    steps.layout.rules = [this](const std::vector<TItemRef>& items, const TLayoutRuleChange& change) {
        setLayoutRules(items, change);
    };
    steps.layout.fit = [this](TFitRule fit) {
        TLayoutSettings settings = model->layoutSettings();
        settings.fit = fit;
        setLayoutSettings(settings);
    };
    propertyPanel = new TPropertyPanel(*model, std::move(steps), window());
    window()->addDockWidget(Qt::RightDockWidgetArea, propertyPanel);
}
