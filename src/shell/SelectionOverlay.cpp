// The selection on the canvas: around each selected item a dark line just
// outside it and a light one along its inside, so that it shows on dark and
// light art alike; the handles of the selected blocks; the dashed frame of
// the bounds of several, dark dashes on a light line; and the rubber band
// while one is drawn. Of the same screen size at any zoom, drawn only where
// it meets the area painted.
#include <QPainter>
#include <cmath>
#include <vector>

#include "canvas/CanvasScreen.h"
#include "canvas/CanvasViewport.h"
#include "canvas/ResizeHandles.h"
#include "shell/MainFrm.h"

namespace {

const QColor kOutlineDark(20, 20, 20);
const QColor kOutlineLight(255, 255, 255);
const QColor kBandFill(0, 120, 215, 40);
const QColor kBandEdge(0, 120, 215);

// The four one-pixel bars of a rectangle's edges.
void edgesOf(const QRect& r, QRect (&out)[4]) {
    out[0] = QRect(r.left(), r.top(), r.width(), 1);
    out[1] = QRect(r.left(), r.bottom(), r.width(), 1);
    out[2] = QRect(r.left(), r.top(), 1, r.height());
    out[3] = QRect(r.right(), r.top(), 1, r.height());
}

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
    // What lies outside an item (its dark line, a block's handles) reaches
    // this far in background pixels.
    const double reach = (TResizeHandles::kReach + 1) / z + 1;
    const double areaLeft = exposed.x() / z + s.scroll.x() - reach, areaTop = exposed.y() / z + s.scroll.y() - reach;
    const double areaRight = (exposed.right() + 1) / z + s.scroll.x() + reach, areaBottom = (exposed.bottom() + 1) / z + s.scroll.y() + reach;
    const TSelectionGeometry& selected = model->selectionGeometry();
    int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    // Few areas are met one by one; many, as the rectangle around them.
    constexpr int kSeparateAreas = 64;
    std::vector<QRect> areas;
    if (region.rectCount() <= kSeparateAreas) areas.assign(region.begin(), region.end());
    else areas.push_back(exposed);
    // The items to draw, found while the bounds are worked out.
    struct TShown {
        QRect onScreen;
        bool handles;
    };
    std::vector<TShown> drawn;
    for (const TSelectedBox& box : selected.boxes) {
        const TItemRef& i = box.item;
        const int64_t x = box.x, y = box.y, w = std::max<int64_t>(box.width, 1), h = std::max<int64_t>(box.height, 1);
        const bool shown = i.isBlock() ? isLogicVisible : box.visible;
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x + w), bottom = std::max(bottom, y + h);
        if (!shown || double(x) > areaRight || double(x + w) < areaLeft || double(y) > areaBottom || double(y + h) < areaTop)
            continue;
        const QRect onScreen = s.rect(double(x), double(y), double(w), double(h));
        const bool handles = i.isBlock() && resizeHandles && resizeHandles->hasHandles(i);
        const int out = handles ? TResizeHandles::kReach + 1 : 1;
        if (region.intersects(onScreen.adjusted(-out, -out, out, out))) drawn.push_back({onScreen, handles});
    }
    // The frame of the bounds of several lies beneath the items' outlines.
    if (selected.boxes.size() >= 2) {
        const QRect b = s.rect(double(left), double(top), double(right - left), double(bottom - top));
        drawCanvasFrame(p, b, kOutlineLight, Qt::SolidLine, exposed);
        drawCanvasFrame(p, b, kOutlineDark, Qt::DashLine, exposed);
    }
    for (const TShown& item : drawn) {
        const QRect& onScreen = item.onScreen;
        const int out = item.handles ? TResizeHandles::kReach + 1 : 1;
        const QRect reached = onScreen.adjusted(-out, -out, out, out);
        // The edges as one-pixel bars, filled only where they meet the areas
        // painted: a move of many items repaints thin strips, and a whole
        // stroked outline per item would cost more than the pictures.
        QRect dark[4], light[4];
        edgesOf(onScreen.adjusted(-1, -1, 1, 1), dark);
        edgesOf(onScreen, light);
        for (const QRect& area : areas)
            if (area.intersects(reached))
                for (int e = 0; e < 4; ++e) {
                    if (const QRect part = dark[e] & area; !part.isEmpty()) p.fillRect(part, kOutlineDark);
                    if (const QRect part = light[e] & area; !part.isEmpty()) p.fillRect(part, kOutlineLight);
                }
        if (item.handles) TResizeHandles::paint(p, onScreen);
    }
    if (rubberBand) {
        const QRectF& band = *rubberBand;
        const QRect b = s.rect(band.x(), band.y(), band.width(), band.height());
        p.fillRect(b.intersected(exposed), kBandFill);
        drawCanvasFrame(p, b, kBandEdge, Qt::SolidLine, exposed);
    }
    p.restore();
}
