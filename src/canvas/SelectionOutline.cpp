#include "canvas/SelectionOutline.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "canvas/CanvasScreen.h"
#include "canvas/CanvasViewport.h"
#include "canvas/ResizeHandles.h"
#include "model/DesignModel.h"
#include "toolkit/ViewPlace.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/StdCtrls.h"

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

// The canvas areas, in background pixels, that the outlines of these
// items and the frame of their bounds lie in. Many items are one area.
std::vector<QRect> outlineAreas(const std::vector<TSelectedBox>& items) {
    using viewplace::clampPlace;
    using viewplace::clampSize;
    constexpr size_t kSeparateAreas = 64;
    std::vector<QRect> areas;
    // Kept as edges: this runs for every item of a drag of thousands.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const TSelectedBox& i : items) {
        const QRect r(clampPlace(i.x), clampPlace(i.y), clampSize(i.width), clampSize(i.height));
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, std::max(r.right(), r.left()));
        bottom = std::max(bottom, std::max(r.bottom(), r.top()));
        if (items.size() <= kSeparateAreas) areas.push_back(r);
    }
    if (items.empty()) return areas;
    const QRect bounds(QPoint(left, top), QPoint(right, bottom));
    if (items.size() > kSeparateAreas) return {bounds};
    if (items.size() >= 2) {
        // The frame of the bounds: its four edges.
        areas.push_back(QRect(bounds.left(), bounds.top(), bounds.width(), 1));
        areas.push_back(QRect(bounds.left(), bounds.bottom(), bounds.width(), 1));
        areas.push_back(QRect(bounds.left(), bounds.top(), 1, bounds.height()));
        areas.push_back(QRect(bounds.right(), bounds.top(), 1, bounds.height()));
    }
    return areas;
}

}  // namespace

TSelectionOutline::TSelectionOutline(const TDesignModel& model, TGroupBox* canvas, TScrollBar* horizontal,
                                     TScrollBar* vertical, const TCanvasViewport& viewport, const TResizeHandles& handles,
                                     std::function<bool()> blocksShown)
    : QObject(canvas),
      model_(model),
      canvas_(canvas),
      horizontal_(horizontal),
      vertical_(vertical),
      viewport_(viewport),
      handles_(handles),
      blocksShown_(std::move(blocksShown)) {}

void TSelectionOutline::paint(QPainter& p, const QRegion& region, const std::optional<QRectF>& band) const {
    const QRect exposed = region.boundingRect();
    const TCanvasScreen s{viewport_.view().zoom, QPoint(horizontal_->Position(), vertical_->Position())};
    p.save();
    p.setClipRect(exposed);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // The area painted in background pixels, to pass over the items outside
    // it cheaply; those inside it are drawn where they meet the region.
    const double z = viewport_.view().zoom;
    // What lies outside an item (its dark line, a block's handles) reaches
    // this far in background pixels.
    const double reach = (TResizeHandles::kReach + 1) / z + 1;
    const double areaLeft = exposed.x() / z + s.scroll.x() - reach, areaTop = exposed.y() / z + s.scroll.y() - reach;
    const double areaRight = (exposed.right() + 1) / z + s.scroll.x() + reach, areaBottom = (exposed.bottom() + 1) / z + s.scroll.y() + reach;
    const TSelectionGeometry& selected = model_.selectionGeometry();
    const bool blocksShown = blocksShown_ && blocksShown_();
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
        const bool shown = i.isBlock() ? blocksShown : box.visible;
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x + w), bottom = std::max(bottom, y + h);
        if (!shown || double(x) > areaRight || double(x + w) < areaLeft || double(y) > areaBottom || double(y + h) < areaTop)
            continue;
        const QRect onScreen = s.rect(double(x), double(y), double(w), double(h));
        const bool handles = i.isBlock() && handles_.hasHandles(i);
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
    if (band) {
        const QRect b = s.rect(band->x(), band->y(), band->width(), band->height());
        p.fillRect(b.intersected(exposed), kBandFill);
        drawCanvasFrame(p, b, kBandEdge, Qt::SolidLine, exposed);
    }
    p.restore();
}

void TSelectionOutline::follow(bool repaint) {
    // Where the outlines were and where they are now, each area in the view
    // as it is now (the view may have scrolled since).
    std::vector<QRect> now = outlineAreas(model_.selectionGeometry().boxes);
    const QPoint scroll(horizontal_->Position(), vertical_->Position());
    // The dark line outside an item and a block's handles reach beyond it by
    // screen pixels, so by more of the view's units the smaller the zoom.
    const double zoom = viewport_.view().zoom;
    const int out = int(std::ceil((TResizeHandles::kReach + 2) / zoom));
    auto repaintArea = [&](const QRect& r) {
        if (r.isEmpty()) return;
        using viewplace::clampPlace;
        const QRect view(QPoint(clampPlace(int64_t(r.left()) - scroll.x()), clampPlace(int64_t(r.top()) - scroll.y())),
                         QPoint(clampPlace(int64_t(r.right()) - scroll.x()), clampPlace(int64_t(r.bottom()) - scroll.y())));
        canvas_->updateClient(view.adjusted(-out, -out, out, out));
    };
    if (repaint)
        for (const auto* list : {&shownAreas_, &now})
            for (const QRect& r : *list) repaintArea(r);
    shownAreas_ = std::move(now);
}
