// Every view built again from the model alone: what the canvas, the layer
// list and the object list show comes from the design, none of it from the
// widgets they had.
#include "core/MainFrm.h"
#include "layers/LayerManager.h"

void TForm1::rebuildViews() {
    const TStepFrame frame = captureFrame();
    GroupBox2->DestroyChildren(
        [](const TControl* c) { return dynamic_cast<const TImage*>(c) || dynamic_cast<const TButton*>(c); });
    std::vector<TItemRef> items;
    items.reserve(model->tileStack().size() + model->blockStack().size());
    for (int32_t t : model->tileStack()) items.push_back(TItemRef::tile(t));
    for (int32_t t : model->blockStack()) items.push_back(TItemRef::block(t));
    showItems(items);
    layerManager->showAnew();
    restoreFrame(frame);
    showViewMarks();
}
