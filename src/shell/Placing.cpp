// Placing picture tiles and custom UI blocks.
#include "shell/MainFrm.h"
#include "core/TextHelpers.h"
#include "toolkit/ViewPlace.h"
#include "model/ItemsCommands.h"
#include "shell/EditStep.h"

void TForm1::tv_mapDblClick(TObject*) {
    TEditStep step(*this, TStepKind::PlaceTile);
    TTreeNode* node = tv_map->Selected();
    if (!node || !node->Text().contains(u'*')) return;  // the root is no picture
    bool ok = false;
    const int n = editorLogic->SplitString(QStringLiteral("*"), node->Text()).value(0).toInt(&ok, 10);
    if (!ok || n < 0 || n >= doc().imgLoadCount) return;
    if (!mayPlaceOnCurrentLayer()) return;
    if (doc().imgTileCount >= TImgTileTable::kLast) {
        ShowMessage(TableFull::kTiles);
        return;
    }
    // At the view's top left corner.
    const TNewItem tile = newTile(n, viewplace::canvasPlace(0, SBar_HMapView->Position()),
                                  viewplace::canvasPlace(0, SBar_VMapView->Position()), doc().imgTileCount + 1);
    TItemsAdded added;
    const TItemRef placed = model->addItems({tile}, &added).front();
    step.record<TPlaceItemsCommand>(std::move(added));
    followPlacedItem(placed);
    previewPicture(n);
}

TNewItem TForm1::newTile(int n, int32_t x, int32_t y, int k) const {
    // As large as its picture, on the current layer.
    const QSize size = doc().loadImages[n].imgByteData->image().size();
    TNewItem tile;
    TImgTileData& r = tile.tile;
    r.x = x;
    r.y = y;
    r.width = size.width();
    r.height = size.height();
    r.imgIndex = int16_t(n);
    r.level = int16_t(doc().nowSelectLevel);
    r.isVisible = 1;
    r.logicSt = 0;
    r.isExist = 1;
    writeNameField(r.tileName, QStringLiteral("img_ui") + QString::number(k));
    return tile;
}

void TForm1::tv_logicAreaDblClick(TObject*) {
    TEditStep step(*this, TStepKind::PlaceBlock);
    TTreeNode* node = tv_logicArea->Selected();
    if (!node) return;
    if (doc().logicTileCount >= TLogicTileTable::kLast) {
        ShowMessage(TableFull::kBlocks);
        return;
    }
    // At the view's top left corner, 100 by 100, showing the list's text as
    // the user may have edited it in place.
    TNewItem block;
    block.block = true;
    block.caption = node->Text();
    TLogicTileData& r = block.blockRecord;
    r.x = viewplace::canvasPlace(0, SBar_HMapView->Position());
    r.y = viewplace::canvasPlace(0, SBar_VMapView->Position());
    r.width = 100;
    r.height = 100;
    r.logicSt = node->Index();
    r.isCustomLogic = node->Index() >= tv_logicArea->Items().Count() - 1 ? 1 : 0;
    r.isExist = 1;
    writeNameField(r.tileName, QStringLiteral("custom_UI") + QString::number(doc().logicTileCount + 1));
    TItemsAdded added;
    const TItemRef placed = model->addItems({block}, &added).front();
    step.record<TPlaceItemsCommand>(std::move(added));
    widgetOf(placed)->SetVisible(true);  // placed: shown whatever the blocks' switch says
    followPlacedItem(placed);
}
