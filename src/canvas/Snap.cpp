// The grid and snapping of dragged tiles and blocks. The drag handlers ask
// for the snapped place before they write the record, so a snapped drag is
// recorded in the drag's own step.
#include <cmath>

#include "core/MainFrm.h"
#include "toolkit/StrictInt.h"
#include "toolkit/ViewPlace.h"

namespace {

// The canvas area of a guide line, in unzoomed view units.
QRect guideArea(const TGuide& g, QPoint scroll) {
    using viewplace::clampPlace;
    const int64_t along = g.vertical ? scroll.y() : scroll.x(), across = g.vertical ? scroll.x() : scroll.y();
    const int at = clampPlace(int64_t(std::floor(g.at)) - 1 - across);
    const int from = clampPlace(int64_t(std::floor(g.from)) - 1 - along);
    const int to = clampPlace(int64_t(std::ceil(g.to)) + 1 - along);
    return g.vertical ? QRect(at, from, 3, to - from) : QRect(from, at, to - from, 3);
}

// Shows these guide lines instead of the ones shown, repainting only where
// lines go or come.
void showGuides(TForm1& f, std::vector<TGuide> guides) {
    if (guides == f.canvasView.guides) return;
    const QPoint scroll(f.SBar_HMapView->Position(), f.SBar_VMapView->Position());
    for (const TGuide& g : f.canvasView.guides) f.GroupBox2->updateClient(guideArea(g, scroll));
    f.canvasView.guides = std::move(guides);
    for (const TGuide& g : f.canvasView.guides) f.GroupBox2->updateClient(guideArea(g, scroll));
}

}  // namespace

void TForm1::chb_showGridClick(TObject*) {
    canvasView.showGrid = chb_showGrid->Checked();
    canvasOverlayChanged();
}

void TForm1::cmb_gridStepChange(TObject*) {
    // A step being typed counts once it is a number of pixels.
    try {
        const int step = StrToInt(cmb_gridStep->Text());
        if (step < 1 || step == canvasView.gridStep) return;
        canvasView.gridStep = step;
        if (canvasView.showGrid) canvasOverlayChanged();
    } catch (...) {
    }
}

void TForm1::chb_snapClick(TObject*) { canvasView.snap = chb_snap->Checked(); }

void TForm1::beginSnapping(const TControl* dragged) {
    TSnapLines& lines = canvasView.snapLines;
    lines.clear();
    if (!canvasView.snap) return;
    // Only what is shown counts: tiles hidden or deleted with their layer do
    // not, nor blocks while the blocks are hidden, nor what is locked (it
    // lies there as a backdrop). Of those, the ones on the screen, that is
    // in the part of the background in view.
    const QRect view = GroupBox2->fromClient(QRect(QPoint(0, 0), GroupBox2->BoundsRect().size()));
    const double left = double(view.left()) + SBar_HMapView->Position(), top = double(view.top()) + SBar_VMapView->Position();
    const double right = left + view.width(), bottom = top + view.height();
    auto add = [&](const TSnapBox& b) {
        if (b.x < right && left < b.x + b.width && b.y < bottom && top < b.y + b.height) lines.addBox(b);
    };
    // A drag of several items snaps their bounds: none of them is a target.
    auto moving = [&](const TControl* c, const TItemRef& item) {
        return c == dragged || (groupDrag && selectedSet().contains(item));
    };
    for (const TControl* c : GroupBox2->graphicChildren()) {
        const auto* img = qobject_cast<const TImage*>(c);
        const TImgTileData* r = img ? recordOf(img) : nullptr;
        if (r && !moving(c, TItemRef::tile(c->Tag())) && c->Visible() && r->isExist && r->isVisible &&
            !isLocked(img))
            add({double(r->x), double(r->y), double(r->width), double(r->height)});
    }
    for (const TControl* c : GroupBox2->windowedChildren()) {
        const auto* btn = qobject_cast<const TButton*>(c);
        const TLogicTileData* r = btn ? recordOf(btn) : nullptr;
        if (r && !moving(c, TItemRef::block(c->Tag())) && c->Visible() && r->isExist && !isLocked(btn))
            add({double(r->x), double(r->y), double(r->width), double(r->height)});
    }
    lines.addBox({0, 0, double(doc().ScreenW), double(doc().ScreenH)});
    lines.addBox({0, 0, double(doc().mapW), double(doc().mapH)});
    lines.finish();
}

QPoint TForm1::snappedPlace(const QRect& viewBox, TShiftState Shift) {
    // Alt held lets the item go where the pointer takes it.
    if (!canvasView.snap || canvasView.snapLines.empty() || (Shift & Qt::AltModifier)) {
        showGuides(*this, {});
        return viewBox.topLeft();
    }
    const int64_t h = SBar_HMapView->Position(), v = SBar_VMapView->Position();
    const int grid = canvasView.showGrid ? canvasView.gridStep : 0;
    const TSnapBox box{double(viewBox.x() + h), double(viewBox.y() + v), double(viewBox.width()), double(viewBox.height())};
    TSnapLines::Result r = canvasView.snapLines.snap(box, TCanvasView::kSnapReach / canvasView.zoom, grid);
    showGuides(*this, std::move(r.guides));
    return QPoint(viewplace::clampPlace(r.x - h), viewplace::clampPlace(r.y - v));
}

void TForm1::endSnapping() {
    // No guide line stays behind after the drag.
    showGuides(*this, {});
    canvasView.snapLines.clear();
}
