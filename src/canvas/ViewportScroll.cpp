// The canvas's sizes and scrolling: the size boxes and the scroll ranges
// follow the model's sizes, the widgets follow the scroll bars.
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "canvas/CanvasPreview.h"
#include "canvas/CanvasViewport.h"
#include "toolkit/ViewPlace.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {

// The part of the background that does not fit into the canvas; nothing
// to scroll when it all fits. Worked out wide, so that no size overflows.
int scrollRange(int32_t mapSize, int canvasSize) {
    return int(std::clamp<int64_t>(int64_t(mapSize) - canvasSize, 0, INT32_MAX));
}

}  // namespace

void TCanvasViewport::showSizes() {
    if (sizesShown_ == TSizesShown::Numbers) {
        w_.screenW->SetText(QString::number(doc().ScreenW));
        w_.screenH->SetText(QString::number(doc().ScreenH));
        w_.mapW->SetText(QString::number(doc().mapW));
        w_.mapH->SetText(QString::number(doc().mapH));
    }
    if (sizesShown_ != TSizesShown::TypedInPart) fitScrollRanges();  // with the frames of the screen and the background
}

QPoint TCanvasViewport::fittingScrollRanges() const {
    // The canvas shows as many background pixels as fit at the zoom.
    auto fitting = [&](int canvasSize) { return int(std::floor(canvasSize / view_.zoom + 1e-9)); };
    return QPoint(scrollRange(doc().mapW, fitting(w_.canvas->Width())), scrollRange(doc().mapH, fitting(w_.canvas->Height())));
}

void TCanvasViewport::fitScrollRanges() {
    // A maximum below the position moves the position, which scrolls the
    // canvas; so does a view the wheel's zoom took past the background's
    // top or left edge.
    const QPoint range = fittingScrollRanges();
    w_.horizontal->SetMin(0);
    w_.vertical->SetMin(0);
    w_.horizontal->SetMax(range.x());
    w_.vertical->SetMax(range.y());
    overlayChanged();  // the background's frame
}

void TCanvasViewport::scrollTiles(bool horizontal) {
    TScrollBar* bar = horizontal ? w_.horizontal : w_.vertical;
    TGroupBox* canvas = w_.canvas;
    const int p = bar->Position();
    bar->SetHint(QString::number(p));
    int& shown = horizontal ? view_.scrolled.rx() : view_.scrolled.ry();
    const int by = shown - p;
    shown = p;
    // Each axis moves only its own coordinate.
    bool allAlike = true;  // every shown child moved by the view's step
    auto place = [&](TControl* c, int32_t x, int32_t y) {
        const int was = horizontal ? c->Left() : c->Top();
        if (horizontal) c->SetLeft(viewplace::viewPlace(x, p));
        else c->SetTop(viewplace::viewPlace(y, p));
        allAlike = allAlike && (!c->Visible() || (horizontal ? c->Left() : c->Top()) == was + by);
    };
    canvas->BeginQuietMoves();
    for (int i = 0; i < canvas->ControlCount(); ++i) {
        TControl* c = canvas->Controls(i);
        if (auto* img = qobject_cast<TImage*>(c)) {
            // Tiles removed with their layer keep their place.
            const TImgTileData& r = doc().imgTileData[img->Tag() + 1];
            if (r.isExist && r.isVisible) place(img, r.x, r.y);
            else allAlike = allAlike && !img->Visible();
        } else if (auto* btn = qobject_cast<TButton*>(c)) {
            const TLogicTileData& r = doc().LogicTileData[btn->Tag() + 1];
            place(btn, r.x, r.y);
        }
    }
    canvas->EndQuietMoves();
    showScrolledCanvas(horizontal ? QPoint(by, 0) : QPoint(0, by), allAlike);
}

void TCanvasViewport::showScrolledCanvas(QPoint by, bool allAlike) {
    QWidget* w = w_.canvas->widget();
    if (by.isNull()) return;
    // Scrolling the widget's picture would move the preview's widget too.
    if (preview_ && preview_->active()) {
        preview_->viewMoved();
        allAlike = false;
    }
    const QPointF exact = QPointF(by) * view_.zoom;
    const QPoint pixels = exact.toPoint();
    if (!allAlike || QPointF(pixels) != exact || std::abs(pixels.x()) >= w->width() ||
        std::abs(pixels.y()) >= w->height()) {
        w->update();
        return;
    }
    w->scroll(pixels.x(), pixels.y());
    // The group box's frame keeps to the edges: the strips along them are
    // painted again, as wide as the frame and the step.
    const int strip = 2 + std::max(std::abs(pixels.x()), std::abs(pixels.y()));
    const QRect all = w->rect();
    w->update(QRegion(all) - QRegion(all.adjusted(strip, strip, -strip, -strip)));
}

int TCanvasViewport::nudgeStep(TShiftState Shift) const {
    if (!(Shift & Qt::ShiftModifier)) return 1;
    return view_.showGrid ? view_.gridStep : TCanvasView::kLongNudge;
}
