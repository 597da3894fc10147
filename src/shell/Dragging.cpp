// Selecting and dragging tiles with the mouse. The canvas keeps the pressed
// tile as the receiver of the moves and the release (pointer capture), also
// while the pointer is outside it.
#include "canvas/CanvasViewport.h"
#include "shell/MainFrm.h"
#include "toolkit/ViewPlace.h"
#include "shell/EditStep.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

bool TForm1::pressOnItem(const TItemRef& item, TControl* widget, TMouseButton Button, TShiftState Shift, int X, int Y,
                         TStepKind drag) {
    // Ctrl+press adds the item to the selection or takes it out; a press on
    // one of several selected items drags them all.
    if (Button != mbRight && (Shift & Qt::ControlModifier)) {
        heldStep.reset();
        toggleSelected(item);
        return true;
    }
    if (Button != mbRight && beginGroupDrag(item, widget, X, Y)) return true;
    // One drag is one step, from this press to the release.
    heldStep.reset();
    if (Button != mbRight) heldStep = std::make_unique<TEditStep>(*this, drag, std::vector{item});
    pressItem(item);
    return false;
}

void TForm1::imgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    auto* img = qobject_cast<TImage*>(Sender);
    if (!img) return;
    const TItemRef item = TItemRef::tile(img->Tag());
    if (pressOnItem(item, img, Button, Shift, X, Y, TStepKind::DragTile)) return;
    if (Button == mbRight) {
        frm_PicsAdjust->openForTile(item);
        return;
    }
    const TImgTileData& r = doc().imgTileData[img->Tag() + 1];
    if (!r.isVisible || !r.isExist) return;  // selected, but it does not drag
    oldMouseClickX = X;
    oldMouseClickY = Y;
    isAcceptDrag = true;
    canvasViewport->beginSnapping(img, bool(groupDrag));
}

void TForm1::imgMouseMove(TObject*, TShiftState Shift, int X, int Y) {
    if (isAcceptDrag && groupDrag) return moveGroupDrag(Shift, X, Y);
    TImage* img = selectImg();
    if (!isAcceptDrag || !img) return;
    // The offset from the press point moves the tile, so the pressed point
    // stays under the pointer, unless the tile snaps to a line near it.
    const QRect proposed(img->Left() + X - oldMouseClickX, img->Top() + Y - oldMouseClickY, img->Width(), img->Height());
    dragTo(img, TItemRef::tile(img->Tag()), canvasViewport->snappedPlace(proposed, Shift));
}

void TForm1::dragTo(TControl* widget, const TItemRef& item, QPoint to) {
    // The item goes where its widget is to be shown; the widget follows
    // the model.
    TItemPlace place = model->placeOf(item);
    place.x = viewplace::canvasPlace(to.x(), SBar_HMapView->Position());
    place.y = viewplace::canvasPlace(to.y(), SBar_VMapView->Position());
    placeItems({place}, {widget});  // the status line follows the move
}

void TForm1::ImgMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    isAcceptDrag = false;
    groupDrag.reset();
    canvasViewport->endSnapping();
    heldStep.reset();
}

void TForm1::btnMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    auto* btn = qobject_cast<TButton*>(Sender);
    if (!btn) return;
    const TItemRef item = TItemRef::block(btn->Tag());
    if (pressOnItem(item, btn, Button, Shift, X, Y, TStepKind::DragBlock)) return;
    if (Button == mbRight) {
        frm_LogicTileAdjust->openForBlock(item);
        return;
    }
    oldBtnClickX = X;
    oldBtnClickY = Y;
    isAcceptBtnDrag = true;
    canvasViewport->beginSnapping(btn, bool(groupDrag));
}

void TForm1::btnMouseMove(TObject*, TShiftState Shift, int X, int Y) {
    if (isAcceptBtnDrag && groupDrag) return moveGroupDrag(Shift, X, Y);
    TButton* btn = selectBtn();
    if (!isAcceptBtnDrag || !btn) return;
    const QRect proposed(btn->Left() + X - oldBtnClickX, btn->Top() + Y - oldBtnClickY, btn->Width(), btn->Height());
    dragTo(btn, TItemRef::block(btn->Tag()), canvasViewport->snappedPlace(proposed, Shift));
}

void TForm1::btnMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    isAcceptBtnDrag = false;
    groupDrag.reset();
    canvasViewport->endSnapping();
    heldStep.reset();
}
