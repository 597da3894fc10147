// The layer list: create, delete, rename, select.
#include <QHash>

#include "core/TextHelpers.h"
#include "layers/LayerTiles.h"
#include "undo/EditStep.h"

namespace {

// Blank as the name box counts it: nothing but spaces and control characters.
bool isBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= u' '; });
}

}  // namespace

void TForm1::renumberLevels() {
    model->renumberLevels();
    showLevelTexts();
}

void TForm1::btn_createNewMapLevelClick(TObject*) {
    TEditStep step(*this, TStepKind::NewLayer);
    const int before = model->layerCount();
    TTreeNode* selected = tv_level->Selected();
    const int selectedAt = selected ? selected->Index() : -1;
    model->addLayerAtTop();
    if (before == 0) {
        // The only layer: new tiles go to it.
        model->setCurrentLayer(0);
        return;
    }
    // Every layer moved one place down; the selected one stays selected, and
    // new tiles keep going to the layer that was current.
    if (selectedAt >= 0) {
        selectLevelQuietly(selectedAt + 1);
        model->setCurrentLayer(selectedAt + 1);
    } else if (nowSelectLevel >= 0 && nowSelectLevel < before) {
        model->setCurrentLayer(nowSelectLevel + 1);
    }
}

void TForm1::btn_delNewMapLevelClick(TObject*) {
    TEditStep step(*this, TStepKind::DeleteLayer);
    TTreeNode* node = tv_level->Selected();
    if (!node) {
        ShowMessage(layers::kNoLayerSelected);
        return;
    }
    if (node->Index() == tv_level->Items().TopCount() - 1) {
        ShowMessage(QStringLiteral("背景层不可删除"));
        return;
    }
    const int d = node->Index();
    model->deleteLayer(d);  // its tiles leave the canvas with it
    // The following layer becomes selected and current.
    showLevelSelection(d);
    orderImgs();
}

void TForm1::btn_mapLevelRenameClick(TObject*) {
    TEditStep step(*this, TStepKind::RenameLayer);
    const QString name = txt_renamelevel->Text();
    if (isBlank(name)) {
        ShowMessage(QStringLiteral("图层名不可为空"));
        return;
    }
    TTreeNode* node = tv_level->Selected();
    if (!node) {
        ShowMessage(layers::kNoLayerSelected);
        return;
    }
    model->renameLayer(node->Index(), name);
}

void TForm1::tv_levelEdited(TTreeNode* node, const QString& text) {
    // A text typed into the list in place is a renaming of its own.
    const int position = node->Index();
    if (position < 0 || position >= model->layerCount() || model->layerTexts()[position] == text) return;
    TEditStep step(*this, TStepKind::RenameLayer);
    model->setLayerText(position, text);
}

void TForm1::tv_levelChange(TObject*, TTreeNode*) {
    // With no layer selected (the list emptied for a load, or the selection
    // cleared) new tiles keep going to the layer that was current.
    TTreeNode* node = tv_level->Selected();
    if (!node) return;
    model->setCurrentLayer(node->Index());
    txt_renamelevel->SetText(TDesignModel::layerName(node->Text()));
}
