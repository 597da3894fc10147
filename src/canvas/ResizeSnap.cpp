// Resizing a block by a handle: its moved edges snap as a dragged item
// does, to the lines gathered at the press, and the guide lines show it.
#include "canvas/CanvasViewport.h"

TResizeBox TCanvasViewport::snappedResize(const TResizeBox& start, TResizeHandle handle, int64_t dx, int64_t dy,
                                          TShiftState Shift) {
    TResizeRules rules;
    rules.keepRatio = Shift & Qt::ShiftModifier;
    rules.aboutCentre = Shift & Qt::AltModifier;
    TResizeSnap snap;
    if (view_.snap) {
        snap.lines = &view_.snapLines;
        snap.reach = TCanvasView::kSnapReach / view_.zoom;
        snap.grid = view_.showGrid ? view_.gridStep : 0;
    }
    TResized r = resizeBox(start, handle, dx, dy, rules, snap);
    showGuides(std::move(r.guides));
    return r.box;
}
