// What the canvas draws over the tiles: the grid, the edge of the
// background, the phone's screen with its unsafe margins shaded, and the
// guide lines of a snapped drag. All of it is placed in background pixels
// and drawn one screen pixel wide at any zoom.
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "core/MainFrm.h"

namespace {

// Background pixels to canvas widget pixels, kept far inside what a
// rectangle can hold (a record may hold any 32-bit size).
struct ToScreen {
    double zoom;
    QPoint scroll;
    double x(double bx) const { return (bx - scroll.x()) * zoom; }
    double y(double by) const { return (by - scroll.y()) * zoom; }
    static int pixel(double v) { return int(std::clamp(std::round(v), -1e8, 1e8)); }
    // A box of background pixels: left, top, width, height.
    QRect rect(double l, double t, double w, double h) const {
        const int left = pixel(x(l)), top = pixel(y(t));
        return QRect(QPoint(left, top), QPoint(pixel(x(l + w)) - 1, pixel(y(t + h)) - 1));
    }
};

const QColor kGridColour(0, 0, 0, 36);
const QColor kOutsideBackground(0, 0, 0, 28);
const QColor kBackgroundEdge(90, 90, 90);
const QColor kScreenEdge(0, 120, 215);
const QColor kUnsafe(230, 40, 40, 60);
const QColor kGuide(255, 0, 200);

// Grid lines every step, from the background's origin, but never closer
// than a few screen pixels.
void drawGrid(QPainter& p, const ToScreen& s, int step, QSizeF background, const QRect& exposed) {
    constexpr double kClosest = 4;
    int every = step;
    while (every * s.zoom < kClosest) every *= 2;
    const QRect area = s.rect(0, 0, background.width(), background.height()).intersected(exposed);
    if (area.isEmpty()) return;
    p.setPen(kGridColour);
    const double bx0 = area.left() / s.zoom + s.scroll.x(), bx1 = (area.right() + 1) / s.zoom + s.scroll.x();
    for (double bx = std::ceil(bx0 / every) * every; bx <= bx1; bx += every) {
        const int x = ToScreen::pixel(s.x(bx));
        p.drawLine(x, area.top(), x, area.bottom());
    }
    const double by0 = area.top() / s.zoom + s.scroll.y(), by1 = (area.bottom() + 1) / s.zoom + s.scroll.y();
    for (double by = std::ceil(by0 / every) * every; by <= by1; by += every) {
        const int y = ToScreen::pixel(s.y(by));
        p.drawLine(area.left(), y, area.right(), y);
    }
}

// The four edges of a frame, each only where it crosses the area painted
// (a large background's frame is mostly far outside the view), with the
// dashes kept in place along the edge.
void drawFrame(QPainter& p, const QRect& r, const QColor& colour, Qt::PenStyle style, const QRect& area) {
    if (r.isEmpty()) return;
    const QRect inner = r.adjusted(0, 0, -1, -1);
    auto edge = [&](QPoint a, QPoint b) {
        const bool across = a.y() == b.y();
        const int lo = across ? std::max(a.x(), area.left() - 1) : std::max(a.y(), area.top() - 1);
        const int hi = across ? std::min(b.x(), area.right() + 1) : std::min(b.y(), area.bottom() + 1);
        const int fixed = across ? a.y() : a.x();
        if (lo > hi || fixed < (across ? area.top() : area.left()) - 1 || fixed > (across ? area.bottom() : area.right()) + 1)
            return;
        QPen pen(colour, 1, style);
        pen.setDashOffset(lo - (across ? a.x() : a.y()));
        p.setPen(pen);
        if (across) p.drawLine(lo, fixed, hi, fixed);
        else p.drawLine(fixed, lo, fixed, hi);
    };
    edge(inner.topLeft(), inner.topRight());
    edge(inner.bottomLeft(), inner.bottomRight());
    edge(inner.topLeft(), inner.bottomLeft());
    edge(inner.topRight(), inner.bottomRight());
}

}  // namespace

void TForm1::canvasOverlayChanged() {
    if (!GroupBox2) return;
    syncDeviceChoice();
    GroupBox2->widget()->update();
}

const TDeviceProfile* TForm1::shownDevice() const {
    const int i = canvasView.device;
    if (i < 0 || i >= int(canvasView.devices.size())) return nullptr;
    const TDeviceProfile& d = canvasView.devices[size_t(i)];
    return d.width == ScreenW && d.height == ScreenH ? &d : nullptr;
}

void TForm1::paintCanvasOverlay(QPainter& p, const QRect& exposed) {
    const ToScreen s{canvasView.zoom, QPoint(SBar_HMapView->Position(), SBar_VMapView->Position())};
    const QSizeF background(std::max(mapW, 0), std::max(mapH, 0));
    p.save();
    p.setClipRect(exposed);
    p.setRenderHint(QPainter::Antialiasing, false);

    if (canvasView.showGrid) drawGrid(p, s, canvasView.gridStep, background, exposed);

    // Beyond the background: a veil, and its edge.
    const QRect bg = s.rect(0, 0, background.width(), background.height());
    if (!bg.contains(exposed)) {
        QRegion outside(exposed);
        outside -= bg;
        for (const QRect& r : outside) p.fillRect(r, kOutsideBackground);
    }
    drawFrame(p, bg, kBackgroundEdge, Qt::DashLine, exposed);

    // The phone's screen from the background's origin, its unsafe margins
    // shaded.
    const QRect screen = s.rect(0, 0, std::max(ScreenW, 0), std::max(ScreenH, 0));
    if (const TDeviceProfile* d = shownDevice()) {
        const TSafeInsets& m = d->safe;
        const QRect safe = s.rect(m.left, m.top, d->width - m.left - m.right, d->height - m.top - m.bottom);
        QRegion unsafe(screen);
        unsafe -= safe;
        for (const QRect& r : unsafe) p.fillRect(r, kUnsafe);
        if (unsafe.rectCount() > 0) drawFrame(p, safe, kUnsafe.darker(150), Qt::DotLine, exposed);
    }
    drawFrame(p, screen, kScreenEdge, Qt::SolidLine, exposed);

    p.setPen(QPen(kGuide, 1));
    for (const TGuide& g : canvasView.guides) {
        if (g.vertical) {
            const int x = ToScreen::pixel(std::floor(s.x(g.at)));
            p.drawLine(x, ToScreen::pixel(std::floor(s.y(g.from))), x, ToScreen::pixel(std::ceil(s.y(g.to))));
        } else {
            const int y = ToScreen::pixel(std::floor(s.y(g.at)));
            p.drawLine(ToScreen::pixel(std::floor(s.x(g.from))), y, ToScreen::pixel(std::ceil(s.x(g.to))), y);
        }
    }
    p.restore();
}
