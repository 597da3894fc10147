// The layer list: create, delete, rename, select.
#include <QHash>

#include "core/TextHelpers.h"
#include "layers/LayerManager.h"
#include "model/LayerCommands.h"
#include "shell/LayerTiles.h"
#include "shell/EditStep.h"

namespace {

// Blank as the name box counts it: nothing but spaces and control characters.
bool isBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= u' '; });
}

}  // namespace

void TForm1::createLayerManager() {
    TLayerManager::TRequests requests;
    requests.retext = [this](int position, const QString& text) { tv_levelEdited(position, text); };
    requests.setHidden = [this](int position, bool hidden) { setLayerHidden(position, hidden); };
    requests.setLocked = [this](int position, bool locked) { setLayerLocked(position, locked); };
    layerManager = new TLayerManager(*model, tv_level, std::move(requests));
}

void TForm1::renumberLevels() {
    model->renumberLevels();
    layerManager->showLayers();
}

void TForm1::btn_createNewMapLevelClick(TObject*) {
    TEditStep step(*this, TStepKind::NewLayer);
    const int before = model->layerCount();
    const int selectedAt = layerManager->selected();
    TLayerChange change;
    model->addLayerAtTop(&change);
    step.record<TNewLayerCommand>(std::move(change));
    if (before == 0) {
        // The only layer: new tiles go to it.
        model->setCurrentLayer(0);
        return;
    }
    // Every layer moved one place down; the selected one stays selected, and
    // new tiles keep going to the layer that was current.
    if (selectedAt >= 0) {
        layerManager->selectQuietly(selectedAt + 1);
        model->setCurrentLayer(selectedAt + 1);
    } else if (doc().nowSelectLevel >= 0 && doc().nowSelectLevel < before) {
        model->setCurrentLayer(doc().nowSelectLevel + 1);
    }
}

void TForm1::btn_delNewMapLevelClick(TObject*) {
    TEditStep step(*this, TStepKind::DeleteLayer);
    const int d = layerManager->selected();
    if (d < 0) {
        ShowMessage(layers::kNoLayerSelected);
        return;
    }
    if (d == tv_level->Items().TopCount() - 1) {
        ShowMessage(QStringLiteral("背景层不可删除"));
        return;
    }
    TLayerChange change;
    TItemsRemoval tiles;
    model->deleteLayer(d, &change, &tiles);  // its tiles leave the canvas with it
    // The following layer becomes selected and current.
    layerManager->showSelection(d);
    step.record<TDeleteLayerCommand>(std::move(change), std::move(tiles), model->restackTiles());
}

void TForm1::btn_mapLevelRenameClick(TObject*) {
    TEditStep step(*this, TStepKind::RenameLayer);
    const QString name = txt_renamelevel->Text();
    if (isBlank(name)) {
        ShowMessage(QStringLiteral("图层名不可为空"));
        return;
    }
    const int position = layerManager->selected();
    if (position < 0) {
        ShowMessage(layers::kNoLayerSelected);
        return;
    }
    const QString before = model->layerTexts()[position];
    if (model->renameLayer(position, name))
        step.record<TRenameLayerCommand>(position, before, model->layerTexts()[position]);
}

void TForm1::tv_levelEdited(int position, const QString& text) {
    // A text typed into the list in place is a renaming of its own.
    TEditStep step(*this, TStepKind::RenameLayer);
    const QString before = model->layerTexts().value(position);
    if (model->setLayerText(position, text)) step.record<TRenameLayerCommand>(position, before, text);
}

void TForm1::tv_levelChange(TObject*, TTreeNode*) {
    // With no layer selected (the list emptied for a load, or the selection
    // cleared) new tiles keep going to the layer that was current.
    const int position = layerManager->selected();
    if (position < 0) return;
    model->setCurrentLayer(position);
    txt_renamelevel->SetText(TDesignModel::layerName(layerManager->shownText(position)));
}
