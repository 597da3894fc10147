// Zooming the canvas: in steps from the menu and the keyboard, about the
// pointer with Ctrl and the wheel, to fit the background, and back to 100 %.
// Widgets keep their places in unzoomed view units and records stay in
// background pixels; only the canvas's painting and mouse are scaled.
#include <algorithm>
#include <cmath>

#include "core/MainFrm.h"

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

void TForm1::zoomTo(double zoom, QPointF anchor) {
    zoom = std::clamp(zoom, TCanvasView::kMinZoom, TCanvasView::kMaxZoom);
    const double old = canvasView.zoom;
    if (std::abs(zoom - old) < kSame) return;
    const double x = SBar_HMapView->Position() + anchor.x() / old;
    const double y = SBar_VMapView->Position() + anchor.y() / old;
    canvasView.zoom = zoom;
    GroupBox2->SetZoom(zoom);
    fitScrollRanges();
    SBar_HMapView->SetPosition(scrollTo(SBar_HMapView, x - anchor.x() / zoom));
    SBar_VMapView->SetPosition(scrollTo(SBar_VMapView, y - anchor.y() / zoom));
    showCanvasStatus();
}

void TForm1::M_ZoomInClick(TObject*) { zoomTo(stepAbove(canvasView.zoom), GroupBox2->widget()->rect().center()); }

void TForm1::M_ZoomOutClick(TObject*) { zoomTo(stepBelow(canvasView.zoom), GroupBox2->widget()->rect().center()); }

void TForm1::M_ZoomActualClick(TObject*) { zoomTo(1.0, GroupBox2->widget()->rect().center()); }

void TForm1::btn_fitViewClick(TObject*) {
    // The whole background, from its top-left corner.
    if (doc().mapW > 0 && doc().mapH > 0)
        zoomTo(std::min(double(GroupBox2->Width()) / doc().mapW, double(GroupBox2->Height()) / doc().mapH), QPointF(0, 0));
    SBar_HMapView->SetPosition(0);
    SBar_VMapView->SetPosition(0);
}

void TForm1::canvasWheel(QPointF at, QPoint angleDelta, Qt::KeyboardModifiers mods) {
    constexpr int kNotch = 120;
    if (mods & Qt::ControlModifier) {
        // One zoom step a notch; fine-grained wheels add up to notches.
        canvasView.wheelRest += angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
        while (std::abs(canvasView.wheelRest) >= kNotch) {
            const bool in = canvasView.wheelRest > 0;
            canvasView.wheelRest -= in ? kNotch : -kNotch;
            zoomTo(in ? stepAbove(canvasView.zoom) : stepBelow(canvasView.zoom), at);
        }
        return;
    }
    // Three lines of 16 screen pixels a notch, down or (with Shift, or a
    // sideways wheel) across.
    const bool across = (mods & Qt::ShiftModifier) || angleDelta.x() != 0;
    const int delta = across && angleDelta.x() != 0 ? angleDelta.x() : angleDelta.y();
    TScrollBar* bar = across ? SBar_HMapView : SBar_VMapView;
    const double pixels = -delta / double(kNotch) * 48 / canvasView.zoom;
    bar->SetPosition(scrollTo(bar, bar->Position() + (pixels < 0 ? std::floor(pixels) : std::ceil(pixels))));
}
