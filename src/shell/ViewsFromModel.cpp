// Every view built again from the model alone: what the canvas, the layer
// list and the object list show comes from the design, none of it from the
// widgets they had.
#include "canvas/CanvasItemsView.h"
#include "shell/MainFrm.h"
#include "layers/LayerManager.h"
#include "objects/ObjectList.h"

void TForm1::rebuildViews() {
    const TStepFrame frame = captureFrame();
    canvasItems->rebuild();
    layerManager->showAnew();
    restoreFrame(frame);
    showViewMarks();
    objectList->changed();
}
