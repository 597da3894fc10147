// The selection on the canvas: an outline along the inside of each
// selected item, the dashed frame of the bounds of several, and the rubber
// band while one is drawn. One screen pixel wide at any zoom, drawn only
// where it meets the area painted.
#include <QPainter>

#include "canvas/CanvasScreen.h"
#include "core/MainFrm.h"

namespace {

const QColor kOutline(255, 128, 0);
const QColor kBandFill(0, 120, 215, 40);
const QColor kBandEdge(0, 120, 215);

}  // namespace

void TForm1::paintSelectionOverlay(QPainter& p, const QRect& exposed) {
    const TCanvasScreen s{canvasView.zoom, QPoint(SBar_HMapView->Position(), SBar_VMapView->Position())};
    p.save();
    p.setClipRect(exposed);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const std::vector<TItemRef> items = selectedItems();
    QRectF bounds;
    p.setPen(QPen(kOutline, 1));
    for (const TItemRef& i : items) {
        const QRect r = itemRect(i);
        const bool shown = i.isBlock() ? isLogicVisible : imgTileData[i.tag + 1].isVisible != 0;
        const QRect onScreen = s.rect(r.x(), r.y(), std::max(r.width(), 1), std::max(r.height(), 1));
        bounds = bounds.united(QRectF(r.x(), r.y(), std::max(r.width(), 1), std::max(r.height(), 1)));
        if (!shown || !onScreen.intersects(exposed)) continue;
        // Most items are small: one rectangle; a huge one only where it shows.
        constexpr int kSmall = 1 << 16;
        if (onScreen.width() < kSmall && onScreen.height() < kSmall) p.drawRect(onScreen.adjusted(0, 0, -1, -1));
        else drawCanvasFrame(p, onScreen, kOutline, Qt::SolidLine, exposed);
    }
    if (items.size() >= 2) {
        const QRect b = s.rect(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        drawCanvasFrame(p, b, kOutline, Qt::DashLine, exposed);
    }
    if (rubberBand) {
        const QRectF& band = *rubberBand;
        const QRect b = s.rect(band.x(), band.y(), band.width(), band.height());
        p.fillRect(b.intersected(exposed), kBandFill);
        drawCanvasFrame(p, b, kBandEdge, Qt::SolidLine, exposed);
    }
    p.restore();
}
