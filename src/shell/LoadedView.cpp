// The view of a loaded project, built from the document the reader filled.
#include "canvas/CanvasItemsView.h"
#include "shell/MainFrm.h"
#include "layers/LayerManager.h"
#include "toolkit/ViewPlace.h"

void TForm1::showLoadedLayers() {
    // Emptied first, so that no layer stays selected.
    layerManager->showAnew();
}

void TForm1::createLoadImg() {
    model->stackLoadedItems();
    const int h = SBar_HMapView->Position();
    const int v = SBar_VMapView->Position();
    // Created back to front in the model's stacking, so that nothing needs
    // restacking; the pictures come when they are decoded.
    for (int32_t t : model->tileStack()) {
        const TImgTileData& r = doc().imgTileData[t + 1];
        TImage* img = canvasItems->createTileWidget(t, nullptr);
        img->SetBounds(viewplace::viewPlace(r.x, h), viewplace::viewPlace(r.y, v), 0, 0);
    }
    for (int32_t t : model->blockStack()) {
        const TLogicTileData& r = doc().LogicTileData[t + 1];
        TButton* btn = canvasItems->createBlockWidget(t);
        btn->SetBounds(viewplace::viewPlace(r.x, h), viewplace::viewPlace(r.y, v), viewplace::tileSide(r.width),
                       viewplace::tileSide(r.height));
        btn->SetCaption(model->blockCaption(t));
    }
}

void TForm1::showTilePictures() {
    // As the canvas shows any tile: its picture, or an outlined box of the
    // recorded size when the picture could not be read.
    std::vector<TItemRef> tiles;
    tiles.reserve(model->tileStack().size());
    for (int32_t t : model->tileStack()) tiles.push_back(TItemRef::tile(t));
    canvasItems->showItems(tiles);
}
