// The resize handles of a block selected alone: a drag on one is one step, from
// the press to the release, that records where the block went and its size.
#include "canvas/CanvasItemsView.h"
#include "canvas/CanvasViewport.h"
#include "canvas/ResizeHandles.h"
#include "shell/EditStep.h"
#include "shell/MainFrm.h"

void TForm1::createResizeHandles() {
    TResizeHandles::TWindow window;
    window.begin = [this](const TItemRef& block) {
        heldStep.reset();
        heldStep = std::make_unique<TEditStep>(*this, TStepKind::ResizeBlock, std::vector{block});
        // The properties window and the nudge act on the block resized.
        pressItem(block, true);
    };
    window.resize = [this](const TItemPlace& place) { placeItems({place}); };
    window.end = [this] { heldStep.reset(); };
    window.blocksShown = [this] { return isLogicVisible; };
    resizeHandles = new TResizeHandles(*model, GroupBox2, *canvasViewport, *canvasItems, std::move(window));
    // A lock shows or takes away the handles of a selected block.
    connect(model.get(), &TDesignModel::marksChanged, this, [this] { selectionMoved(); });
}
