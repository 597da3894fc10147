// The layer list: create, delete, rename, select.
#include <QHash>

#include "core/TextHelpers.h"
#include "layers/LayerTiles.h"
#include "undo/EditStep.h"

namespace {

// The name field of a layer text. A text edited by hand in the layer file may
// hold no "*": it is then all name.
QString layerName(const TEditorLogic& logic, const QString& text) {
    const QStringList parts = logic.SplitString(QStringLiteral("*"), text);
    return parts.size() >= 2 ? parts[1] : text;
}

// Blank as the name box counts it: nothing but spaces and control characters.
bool isBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= u' '; });
}

}  // namespace

void TForm1::renumberLevels() {
    TTreeNodes& items = tv_level->Items();
    const QString newLayerSuffix = QStringLiteral("*") + layers::kNewLayerName;
    items.BeginUpdate();
    for (int i = 0; i < items.TopCount(); ++i) {
        TTreeNode* node = items.Top(i);
        const QString text = node->Text();
        const QString name = text.endsWith(newLayerSuffix) ? layers::kNewLayerName : layerName(*editorLogic, text);
        node->SetText(numberedNodeText(i, name));
    }
    items.EndUpdate();
}

void TForm1::btn_createNewMapLevelClick(TObject*) {
    TEditStep step(*this, TStepKind::NewLayer);
    TTreeNodes& items = tv_level->Items();
    const int before = items.TopCount();
    if (before == 0) {
        // A layer file edited by hand can leave the list empty: the new layer
        // is the only one, new tiles go to it, and no tile's layer has moved.
        items.Add(nullptr, numberedNodeText(0, layers::kNewLayerName));
        nowSelectLevel = 0;
        return;
    }
    items.Insert(items.Top(0), numberedNodeText(before, layers::kNewLayerName));
    document.marks.insertLayer(0);  // locks and hidden layers move down with their layers
    renumberLevels();
    layers::relevelLiveTiles(*this, [](int level) { return level + 1; });
    // Every layer moved one place down; new tiles keep going to the layer
    // that was current, which is the selected one when there is one.
    if (TTreeNode* selected = tv_level->Selected())
        nowSelectLevel = selected->Index();
    else if (nowSelectLevel >= 0 && nowSelectLevel < before)
        ++nowSelectLevel;
}

void TForm1::btn_delNewMapLevelClick(TObject*) {
    TEditStep step(*this, TStepKind::DeleteLayer);
    TTreeNode* node = tv_level->Selected();
    if (!node) {
        ShowMessage(layers::kNoLayerSelected);
        return;
    }
    TTreeNodes& items = tv_level->Items();
    if (node->Index() == items.TopCount() - 1) {
        ShowMessage(QStringLiteral("背景层不可删除"));
        return;
    }
    const int d = node->Index();
    items.Delete(node);  // the following layer becomes selected and current
    document.marks.removeLayer(d);

    QMultiHash<int, TImage*> widgetsByTag;
    for (int i = 0; i < GroupBox2->ControlCount(); ++i)
        if (auto* img = qobject_cast<TImage*>(GroupBox2->Controls(i))) widgetsByTag.insert(img->Tag(), img);
    const int last = std::min<int>(imgTileCount, TImgTileTable::kLast);
    for (int k = TImgTileTable::kFirst; k <= last; ++k) {
        TImgTileData& rec = imgTileData[k];
        if (!rec.isExist) continue;
        if (rec.level == d) {
            // Gone with its layer: the widget stays on the canvas, hidden.
            const auto [first, end] = widgetsByTag.equal_range(rec.tag);
            for (auto it = first; it != end; ++it) it.value()->Hide();
            rec.isExist = 0;
        } else if (rec.level > d) {
            rec.level = int16_t(rec.level - 1);
        }
    }
    renumberLevels();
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
    node->SetText(numberedNodeText(node->Index(), name));
}

void TForm1::tv_levelChange(TObject*, TTreeNode*) {
    // With no layer selected (the list emptied for a load, or the selection
    // cleared) new tiles keep going to the layer that was current.
    TTreeNode* node = tv_level->Selected();
    if (!node) return;
    nowSelectLevel = node->Index();
    txt_renamelevel->SetText(layerName(*editorLogic, node->Text()));
}
