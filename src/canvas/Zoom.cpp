// Zooming the canvas: in steps from the menu and the keyboard, about the
// pointer with Ctrl and the wheel, to fit the background, and back to 100 %.
// Widgets keep their places in unzoomed view units and records stay in
// background pixels; only the canvas's painting and mouse are scaled.
#include <algorithm>
#include <climits>
#include <cmath>

#include "canvas/CanvasViewport.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {

const double kSteps[] = {0.1, 0.15, 0.2, 0.25, 1.0 / 3, 0.5, 2.0 / 3, 1, 1.5, 2, 3, 4, 6, 8};
constexpr double kSame = 1e-6;

double stepAbove(double zoom) {
    for (double s : kSteps)
        if (s > zoom + kSame) return s;
    return TCanvasView::kMaxZoom;
}

double stepBelow(double zoom) {
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it)
        if (*it < zoom - kSame) return *it;
    return TCanvasView::kMinZoom;
}

// Scroll positions stay whole background pixels.
int scrollTo(TScrollBar* bar, double position) {
    return int(std::clamp<long long>(std::llround(position), bar->Min(), bar->Max()));
}

}  // namespace

void TCanvasViewport::zoomTo(double zoom, QPointF anchor) {
    zoom = std::clamp(zoom, TCanvasView::kMinZoom, TCanvasView::kMaxZoom);
    const double old = view_.zoom;
    if (std::abs(zoom - old) < kSame) return;
    const double x = w_.horizontal->Position() + anchor.x() / old;
    const double y = w_.vertical->Position() + anchor.y() / old;
    view_.zoom = zoom;
    w_.canvas->SetZoom(zoom);
    fitScrollRanges();
    w_.horizontal->SetPosition(scrollTo(w_.horizontal, x - anchor.x() / zoom));
    w_.vertical->SetPosition(scrollTo(w_.vertical, y - anchor.y() / zoom));
    notePointer(pointerOnCanvas_);  // the view moved under a mouse that stayed
    showStatus();
}

void TCanvasViewport::zoomAboutPointer(double zoom, QPointF at) {
    zoom = std::clamp(zoom, TCanvasView::kMinZoom, TCanvasView::kMaxZoom);
    const double old = view_.zoom;
    if (std::abs(zoom - old) < kSame) return;
    // The background pixel under the pointer, as the status line counts it,
    // stays under it: the view may go past the background's edges for that,
    // and the scroll ranges reach as far.
    auto follow = [&](TScrollBar* bar, double pointer, int range) {
        const int64_t pixel = bar->Position() + int64_t(std::floor(pointer / old));
        const int to = int(std::clamp<int64_t>(pixel - int64_t(std::floor(pointer / zoom)), INT_MIN + 1, INT_MAX));
        bar->SetMin(std::min({0, to, bar->Position()}));
        bar->SetMax(std::max({range, to, bar->Position()}));
        return to;
    };
    view_.zoom = zoom;
    w_.canvas->SetZoom(zoom);
    const QPoint range = fittingScrollRanges();
    const int h = follow(w_.horizontal, at.x(), range.x());
    const int v = follow(w_.vertical, at.y(), range.y());
    w_.horizontal->SetPosition(h);
    w_.vertical->SetPosition(v);
    // Scrolled back within the background, the bars reach no further.
    w_.horizontal->SetMin(std::min(0, h));
    w_.horizontal->SetMax(std::max(range.x(), h));
    w_.vertical->SetMin(std::min(0, v));
    w_.vertical->SetMax(std::max(range.y(), v));
    overlayChanged();  // the background's frame
    notePointer(pointerOnCanvas_);  // the view moved under a mouse that stayed
    showStatus();
}

void TCanvasViewport::zoomIn() { zoomTo(stepAbove(view_.zoom), w_.canvas->widget()->rect().center()); }

void TCanvasViewport::zoomOut() { zoomTo(stepBelow(view_.zoom), w_.canvas->widget()->rect().center()); }

void TCanvasViewport::zoomActual() { zoomTo(1.0, w_.canvas->widget()->rect().center()); }

void TCanvasViewport::fitView() {
    // The whole background, from its top-left corner.
    if (doc().mapW > 0 && doc().mapH > 0)
        zoomTo(std::min(double(w_.canvas->Width()) / doc().mapW, double(w_.canvas->Height()) / doc().mapH), QPointF(0, 0));
    fitScrollRanges();  // also when the zoom stays, after a wheel went past the edges
    w_.horizontal->SetPosition(0);
    w_.vertical->SetPosition(0);
}

void TCanvasViewport::wheel(QPointF at, QPoint angleDelta, Qt::KeyboardModifiers mods) {
    constexpr int kNotch = 120;
    if (mods & Qt::ControlModifier) {
        // One zoom step a notch; fine-grained wheels add up to notches.
        view_.wheelRest += angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
        while (std::abs(view_.wheelRest) >= kNotch) {
            const bool in = view_.wheelRest > 0;
            view_.wheelRest -= in ? kNotch : -kNotch;
            zoomAboutPointer(in ? stepAbove(view_.zoom) : stepBelow(view_.zoom), at);
        }
        return;
    }
    // Three lines of 16 screen pixels a notch, down or (with Shift, or a
    // sideways wheel) across.
    const bool across = (mods & Qt::ShiftModifier) || angleDelta.x() != 0;
    const int delta = across && angleDelta.x() != 0 ? angleDelta.x() : angleDelta.y();
    TScrollBar* bar = across ? w_.horizontal : w_.vertical;
    const double pixels = -delta / double(kNotch) * 48 / view_.zoom;
    bar->SetPosition(scrollTo(bar, bar->Position() + (pixels < 0 ? std::floor(pixels) : std::ceil(pixels))));
}
