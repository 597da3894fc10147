// What the canvas draws over the tiles: the grid, the edge of the
// background, the phone's screen with its unsafe margins shaded, and the
// guide lines of a snapped drag, and (canvas/SelectionOutline.cpp) the
// outlines of the selected items. All of it is placed in background pixels
// and drawn one screen pixel wide at any zoom.
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "canvas/CanvasScreen.h"
#include "canvas/CanvasPreview.h"
#include "canvas/CanvasViewport.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {

using ToScreen = TCanvasScreen;

const QColor kGridColour(0, 0, 0, 36);
const QColor kOutsideBackground(0, 0, 0, 28);
const QColor kBackgroundEdge(90, 90, 90);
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

}  // namespace

void TCanvasViewport::overlayChanged() {
    syncDeviceChoice();
    anchorMarksChanged();  // a safe-area parent is the device's
    w_.canvas->widget()->update();
    if (preview_) preview_->viewMoved();
}

const TDeviceProfile* TCanvasViewport::shownDevice() const {
    const int i = view_.device;
    if (i < 0 || i >= int(view_.devices.size())) return nullptr;
    const TDeviceProfile& d = view_.devices[size_t(i)];
    return d.width == doc().ScreenW && d.height == doc().ScreenH ? &d : nullptr;
}

void TCanvasViewport::paintOverlay(QPainter& p, const QRegion& region) {
    const QRect exposed = region.boundingRect();
    const ToScreen s{view_.zoom, scroll()};
    const QSizeF background(std::max(doc().mapW, 0), std::max(doc().mapH, 0));
    p.save();
    p.setClipRect(exposed);
    p.setRenderHint(QPainter::Antialiasing, false);

    if (view_.showGrid) drawGrid(p, s, view_.gridStep, background, exposed);

    // Beyond the background: a veil, and its edge.
    const QRect bg = s.rect(0, 0, background.width(), background.height());
    if (!bg.contains(exposed)) {
        QRegion outside(exposed);
        outside -= bg;
        for (const QRect& r : outside) p.fillRect(r, kOutsideBackground);
    }
    drawCanvasFrame(p, bg, kBackgroundEdge, Qt::DashLine, exposed);

    // The phone's screen from the background's origin, its unsafe margins
    // shaded.
    const QRect screen = s.rect(0, 0, std::max(doc().ScreenW, 0), std::max(doc().ScreenH, 0));
    if (const TDeviceProfile* d = shownDevice()) {
        const TSafeInsets& m = d->safe;
        drawPhoneScreen(p, screen, s.rect(m.left, m.top, d->width - m.left - m.right, d->height - m.top - m.bottom), exposed);
    } else {
        drawCanvasFrame(p, screen, kScreenEdge, Qt::SolidLine, exposed);
    }

    p.restore();
    // Under the selection's outlines, which they meet at the item's edges.
    paintAnchorMarks(p, exposed);
    if (window_.paintSelection) window_.paintSelection(p, region);
    p.save();
    p.setClipRect(exposed);
    p.setPen(QPen(kGuide, 1));
    for (const TGuide& g : view_.guides) {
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

QRegion TCanvasViewport::overlayArea() const {
    QWidget* w = w_.canvas->widget();
    const QRect all = w->rect();
    // The grid and the guide lines lie all over: all of it.
    if (view_.showGrid || !view_.guides.empty()) return QRegion(all);
    const ToScreen s{view_.zoom, scroll()};
    QRegion area;
    // A frame's edges, with a pixel to spare on either side.
    auto frame = [&](const QRect& f) {
        if (f.isEmpty()) return;
        area += QRect(f.left() - 1, f.top() - 1, f.width() + 2, 3).intersected(all);
        area += QRect(f.left() - 1, f.bottom() - 1, f.width() + 2, 3).intersected(all);
        area += QRect(f.left() - 1, f.top() - 1, 3, f.height() + 2).intersected(all);
        area += QRect(f.right() - 1, f.top() - 1, 3, f.height() + 2).intersected(all);
    };
    const QRect bg = s.rect(0, 0, std::max(doc().mapW, 0), std::max(doc().mapH, 0));
    area += QRegion(all) - QRegion(bg.intersected(all));
    frame(bg);
    const QRect screen = s.rect(0, 0, std::max(doc().ScreenW, 0), std::max(doc().ScreenH, 0));
    frame(screen);
    if (const TDeviceProfile* d = shownDevice()) {
        const TSafeInsets& m = d->safe;
        const QRect safe = s.rect(m.left, m.top, d->width - m.left - m.right, d->height - m.top - m.bottom);
        area += (QRegion(screen.intersected(all)) - QRegion(safe.intersected(all)));
        frame(safe);
    }
    // The anchor marks reach from the item to the background's screen.
    area += anchorArea(marks_) + anchorArea(marksBefore_);
    return area;
}
