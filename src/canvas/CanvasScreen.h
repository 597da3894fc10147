#pragma once
// Background pixels to canvas widget pixels, for what the canvas draws over
// the tiles; kept far inside what a rectangle can hold (a record may hold
// any 32-bit size).
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cmath>

struct TCanvasScreen {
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

// The four edges of a frame, each only where it crosses the area painted
// (a large background's frame is mostly far outside the view), with the
// dashes kept in place along the edge.
inline void drawCanvasFrame(QPainter& p, const QRect& r, const QColor& colour, Qt::PenStyle style, const QRect& area) {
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

// A phone's screen on the canvas, in the preview and in the strip: its frame
// and the shade of its margins outside the safe area.
inline const QColor kScreenEdge(0, 120, 215);
inline const QColor kUnsafe(230, 40, 40, 60);

// The screen's margins outside the safe area shaded, the safe area's edge
// dotted where there are margins, and the screen's frame.
inline void drawPhoneScreen(QPainter& p, const QRect& screen, const QRect& safe, const QRect& area) {
    QRegion unsafe(screen);
    unsafe -= safe;
    for (const QRect& r : unsafe) p.fillRect(r, kUnsafe);
    if (unsafe.rectCount() > 0) drawCanvasFrame(p, safe, kUnsafe.darker(150), Qt::DotLine, area);
    drawCanvasFrame(p, screen, kScreenEdge, Qt::SolidLine, area);
}
