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
    followPointer();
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
    // The items are drawn over the group box's frame, which keeps to the
    // edges. Along the step the frame is the same line everywhere, so only
    // the edges across the step are painted again: the one the picture
    // moved away from as wide as the frame and the step, the other as the
    // frame. A caption breaks the top line: then the top too.
    const QRect all = w->rect();
    const QRect inside = w_.canvas->AlignRect();
    const int left = inside.left(), top = inside.top();
    const int right = all.right() - inside.right(), bottom = all.bottom() - inside.bottom();
    QRegion strips;
    if (pixels.x() != 0) {
        strips += QRect(0, 0, left + std::max(pixels.x(), 0), all.height());
        strips += QRect(all.width() - right - std::max(-pixels.x(), 0), 0, right + std::max(-pixels.x(), 0), all.height());
        if (top != bottom) strips += QRect(0, 0, all.width(), top);
    }
    if (pixels.y() != 0) {
        strips += QRect(0, 0, all.width(), top + std::max(pixels.y(), 0));
        strips += QRect(0, all.height() - bottom - std::max(-pixels.y(), 0), all.width(), bottom + std::max(-pixels.y(), 0));
        if (left != right) strips += QRect(0, 0, left, all.height());
    }
    w->update(strips);
}

int TCanvasViewport::nudgeStep(TShiftState Shift) const {
    if (!(Shift & Qt::ShiftModifier)) return 1;
    return view_.showGrid ? view_.gridStep : TCanvasView::kLongNudge;
}
