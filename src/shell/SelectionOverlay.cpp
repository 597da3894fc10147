// The selection on the canvas: an outline along the inside of each
// selected item, the dashed frame of the bounds of several, and the rubber
// band while one is drawn. One screen pixel wide at any zoom, drawn only
// where it meets the area painted.
#include <QPainter>
#include <vector>

#include "canvas/CanvasScreen.h"
#include "canvas/CanvasViewport.h"
#include "shell/MainFrm.h"

namespace {

const QColor kOutline(255, 128, 0);
const QColor kBandFill(0, 120, 215, 40);
const QColor kBandEdge(0, 120, 215);

}  // namespace

void TForm1::paintSelectionOverlay(QPainter& p, const QRegion& region) {
    const QRect exposed = region.boundingRect();
    const TCanvasScreen s{canvasViewport->view().zoom, QPoint(SBar_HMapView->Position(), SBar_VMapView->Position())};
    p.save();
    p.setClipRect(exposed);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // The area painted in background pixels, to pass over the items outside
    // it cheaply; those inside it are drawn where they meet the region.
    const double z = canvasViewport->view().zoom;
    const double areaLeft = exposed.x() / z + s.scroll.x() - 1, areaTop = exposed.y() / z + s.scroll.y() - 1;
    const double areaRight = (exposed.right() + 1) / z + s.scroll.x() + 1, areaBottom = (exposed.bottom() + 1) / z + s.scroll.y() + 1;
    const TImgTileData* tiles = reinterpret_cast<const TImgTileData*>(doc().imgTileData.bytes());
    const TLogicTileData* blocks = reinterpret_cast<const TLogicTileData*>(doc().LogicTileData.bytes());
    int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    int live = 0;
    // Few areas are met one by one; many, as the rectangle around them.
    constexpr int kSeparateAreas = 64;
    std::vector<QRect> areas;
    if (region.rectCount() <= kSeparateAreas) areas.assign(region.begin(), region.end());
    else areas.push_back(exposed);
    for (const TItemRef& i : selectedSet().items()) {
        const int k = i.tag + 1;
        if (k < 1 || k > (i.isBlock() ? doc().logicTileCount : doc().imgTileCount) || k > kTableEntries) continue;
        int64_t x, y, w, h;
        bool shown;
        if (i.isBlock()) {
            const TLogicTileData& r = blocks[k - 1];
            if (!r.isExist) continue;
            x = r.x, y = r.y, w = r.width, h = r.height, shown = isLogicVisible;
        } else {
            const TImgTileData& r = tiles[k - 1];
            if (!r.isExist) continue;
            x = r.x, y = r.y, w = r.width, h = r.height, shown = r.isVisible;
        }
        w = std::max<int64_t>(w, 1), h = std::max<int64_t>(h, 1);
        ++live;
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x + w), bottom = std::max(bottom, y + h);
        if (!shown || double(x) > areaRight || double(x + w) < areaLeft || double(y) > areaBottom || double(y + h) < areaTop)
            continue;
        const QRect onScreen = s.rect(double(x), double(y), double(w), double(h));
        if (!region.intersects(onScreen)) continue;
        // The four edges as one-pixel bars, filled only where they meet the
        // areas painted: a move of many items repaints thin strips, and a
        // whole stroked outline per item would cost more than the pictures.
        const QRect edges[] = {
            QRect(onScreen.left(), onScreen.top(), onScreen.width(), 1),
            QRect(onScreen.left(), onScreen.bottom(), onScreen.width(), 1),
            QRect(onScreen.left(), onScreen.top(), 1, onScreen.height()),
            QRect(onScreen.right(), onScreen.top(), 1, onScreen.height()),
        };
        for (const QRect& area : areas)
            if (area.intersects(onScreen))
                for (const QRect& e : edges) {
                    const QRect part = e & area;
                    if (!part.isEmpty()) p.fillRect(part, kOutline);
                }
    }
    if (live >= 2) {
        const QRect b = s.rect(double(left), double(top), double(right - left), double(bottom - top));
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
