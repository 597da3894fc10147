// The grid and snapping of dragged tiles and blocks. The drag handlers ask
// for the snapped place before they write the record, so a snapped drag is
// recorded in the drag's own step.
#include <cmath>

#include "canvas/CanvasViewport.h"
#include "toolkit/StrictInt.h"
#include "toolkit/ViewPlace.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/StdCtrls.h"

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

}  // namespace

// Shows these guide lines instead of the ones shown, repainting only where
// lines go or come.
void TCanvasViewport::showGuides(std::vector<TGuide> guides) {
    if (guides == view_.guides) return;
    const QPoint at = scroll();
    for (const TGuide& g : view_.guides) w_.canvas->updateClient(guideArea(g, at));
    view_.guides = std::move(guides);
    for (const TGuide& g : view_.guides) w_.canvas->updateClient(guideArea(g, at));
}

void TCanvasViewport::showGridClicked() {
    view_.showGrid = w_.showGrid->Checked();
    overlayChanged();
}

void TCanvasViewport::gridStepChanged() {
    // A step being typed counts once it is a number of pixels.
    try {
        const int step = StrToInt(w_.gridStep->Text());
        if (step < 1 || step == view_.gridStep) return;
        view_.gridStep = step;
        if (view_.showGrid) overlayChanged();
    } catch (...) {
    }
}

void TCanvasViewport::snapClicked() { view_.snap = w_.snap->Checked(); }

void TCanvasViewport::beginSnapping(const TControl* dragged, bool withSelection) {
    TSnapLines& lines = view_.snapLines;
    lines.clear();
    if (!view_.snap) return;
    // Only what is shown counts: tiles hidden or deleted with their layer do
    // not, nor blocks while the blocks are hidden, nor what is locked (it
    // lies there as a backdrop). Of those, the ones on the screen, that is
    // in the part of the background in view.
    TGroupBox* canvas = w_.canvas;
    const QRect view = canvas->fromClient(QRect(QPoint(0, 0), canvas->BoundsRect().size()));
    const double left = double(view.left()) + w_.horizontal->Position(), top = double(view.top()) + w_.vertical->Position();
    const double right = left + view.width(), bottom = top + view.height();
    auto add = [&](const TSnapBox& b) {
        if (b.x < right && left < b.x + b.width && b.y < bottom && top < b.y + b.height) lines.addBox(b);
    };
    // A drag of several items snaps their bounds: none of them is a target.
    auto moving = [&](const TControl* c, const TItemRef& item) {
        return c == dragged || (withSelection && model_.selection().set.contains(item));
    };
    const TViewMarks& marks = doc().marks;
    for (const TControl* c : canvas->graphicChildren()) {
        const auto* img = qobject_cast<const TImage*>(c);
        const int k = c->Tag() + 1;
        const TImgTileData* r = img && TImgTileTable::inRange(k) ? &doc().imgTileData[k] : nullptr;
        if (r && !moving(c, TItemRef::tile(c->Tag())) && c->Visible() && r->isExist && r->isVisible &&
            !(marks.tileLocked(k) || marks.layer(r->level).locked))
            add({double(r->x), double(r->y), double(r->width), double(r->height)});
    }
    for (const TControl* c : canvas->windowedChildren()) {
        const auto* btn = qobject_cast<const TButton*>(c);
        const int k = c->Tag() + 1;
        const TLogicTileData* r = btn && TLogicTileTable::inRange(k) ? &doc().LogicTileData[k] : nullptr;
        if (r && !moving(c, TItemRef::block(c->Tag())) && c->Visible() && r->isExist && !marks.blockLocked(k))
            add({double(r->x), double(r->y), double(r->width), double(r->height)});
    }
    lines.addBox({0, 0, double(doc().ScreenW), double(doc().ScreenH)});
    lines.addBox({0, 0, double(doc().mapW), double(doc().mapH)});
    // The edges of the device's safe area, while it is shaded.
    if (const TDeviceProfile* d = shownDevice()) {
        const TSafeInsets& m = d->safe;
        lines.addEdges({double(m.left), double(m.top), double(d->width - m.left - m.right), double(d->height - m.top - m.bottom)});
    }
    lines.finish();
}

QPoint TCanvasViewport::snappedPlace(const QRect& viewBox, TShiftState Shift) {
    // Alt held lets the item go where the pointer takes it.
    if (!view_.snap || view_.snapLines.empty() || (Shift & Qt::AltModifier)) {
        showGuides({});
        return viewBox.topLeft();
    }
    const int64_t h = w_.horizontal->Position(), v = w_.vertical->Position();
    const int grid = view_.showGrid ? view_.gridStep : 0;
    const TSnapBox box{double(viewBox.x() + h), double(viewBox.y() + v), double(viewBox.width()), double(viewBox.height())};
    TSnapLines::Result r = view_.snapLines.snap(box, TCanvasView::kSnapReach / view_.zoom, grid);
    showGuides(std::move(r.guides));
    return QPoint(viewplace::clampPlace(r.x - h), viewplace::clampPlace(r.y - v));
}

void TCanvasViewport::endSnapping() {
    // No guide line stays behind after the drag.
    showGuides({});
    view_.snapLines.clear();
}

QPoint TCanvasViewport::snappedNewBox(const QRect& viewBox, TShiftState Shift) {
    beginSnapping(nullptr, false);
    const QPoint at = snappedPlace(viewBox, Shift);
    endSnapping();
    return at;
}
