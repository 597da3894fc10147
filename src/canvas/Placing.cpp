// Placing picture tiles and custom UI blocks.
#include "core/MainFrm.h"
#include "core/TextHelpers.h"
#include "undo/EditStep.h"

// Places the picture whose index stands before the asterisk in the selected node's text. Each
// check comes before the count is raised, so a refused double-click takes no record.
void TForm1::tv_mapDblClick(TObject*) {
    TEditStep step(*this, TStepKind::PlaceTile);
    TTreeNode* node = tv_map->Selected();
    if (!node || !node->Text().contains(u'*')) return;  // the root is no picture
    bool ok = false;
    const int n = editorLogic->SplitString(QStringLiteral("*"), node->Text()).value(0).toInt(&ok, 10);
    if (!ok || n < 0 || n >= imgLoadCount) return;
    if (!mayPlaceOnCurrentLayer()) return;
    if (imgTileCount >= TImgTileTable::kLast) {
        ShowMessage(TableFull::kTiles);
        return;
    }
    imgTileCount = imgTileCount + 1;
    // Records count from 1 and tags from 0: with a count of 0 before, the tile gets record 1, tag
    // 0 and the name img_ui1.
    const int k = imgTileCount;
    const int t = k - 1;
    TImage* img = createTileWidget(t, loadImages[n].imgByteData.get());

    TImgTileData& r = imgTileData[k];
    r.tag = t;
    recordCanvasPosition(r, img);
    r.width = img->Width();
    r.height = img->Height();
    r.imgIndex = int16_t(n);
    r.level = int16_t(nowSelectLevel);
    r.isVisible = 1;
    r.logicSt = 0;
    r.isExist = 1;
    writeNameField(r.tileName, QStringLiteral("img_ui") + QString::number(k));

    // The selection flags stay: nudging keeps acting on the kind pressed last.
    selectImg = img;
    followSingleSelection();
    previewPicture(n);
}

// Places a block for the selected node, numbered as tiles are: record k holds tag k - 1.
void TForm1::tv_logicAreaDblClick(TObject*) {
    TEditStep step(*this, TStepKind::PlaceBlock);
    TTreeNode* node = tv_logicArea->Selected();
    if (!node) return;
    if (logicTileCount >= TLogicTileTable::kLast) {
        ShowMessage(TableFull::kBlocks);
        return;
    }
    logicTileCount = logicTileCount + 1;
    const int k = logicTileCount;
    const int t = k - 1;
    TButton* btn = createBlockWidget(t);
    // The size is set before the record is filled, because the record reads its width and height
    // back from the widget.
    btn->SetWidth(100);
    btn->SetHeight(100);
    btn->SetCaption(node->Text());  // as the user may have edited it in place

    TLogicTileData& r = LogicTileData[k];
    r.tag = t;
    recordCanvasPosition(r, btn);
    r.width = btn->Width();
    r.height = btn->Height();
    r.logicSt = node->Index();
    // Only the last index counts as custom: with a count of 5, index 4 gives 1 and index 3 gives
    // 0.
    r.isCustomLogic = node->Index() >= tv_logicArea->Items().Count() - 1 ? 1 : 0;
    r.isExist = 1;
    writeNameField(r.tileName, QStringLiteral("custom_UI") + QString::number(k));

    selectBtn = btn;
    followSingleSelection();
}
