// The selection on the canvas: the model keeps the selected set and the tile
// and block pressed last (selectImg, selectBtn, isSelectImg, isSelectBtn);
// every change of the set goes through selectItems, which points those four
// at the last item selected, as a press on that item would.
#include <algorithm>
#include <climits>
#include <cmath>

#include "canvas/CanvasItemsView.h"
#include "canvas/CanvasViewport.h"
#include "canvas/ResizeHandles.h"
#include "shell/MainFrm.h"
#include "toolkit/ViewPlace.h"

namespace {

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

bool TForm1::isLiveItem(const TItemRef& item) const { return model->isLive(item); }

QRect TForm1::itemRect(const TItemRef& item) const {
    using viewplace::clampPlace;
    using viewplace::clampSize;
    const int k = item.tag + 1;
    auto rect = [](const auto& r) { return QRect(clampPlace(r.x), clampPlace(r.y), clampSize(r.width), clampSize(r.height)); };
    if (item.isBlock()) return TLogicTileTable::inRange(k) ? rect(doc().LogicTileData[k]) : QRect();
    return TImgTileTable::inRange(k) ? rect(doc().imgTileData[k]) : QRect();
}

std::vector<TItemRef> TForm1::selectedItems() const { return model->selectedItems(); }

TImage* TForm1::selectImg() const {
    return shownWidget(*canvasItems, selectImgShown_, TItemRef::tile(model->selection().imgTag));
}

TButton* TForm1::selectBtn() const {
    return shownWidget(*canvasItems, selectBtnShown_, TItemRef::block(model->selection().btnTag));
}

TControl* TForm1::widgetOf(const TItemRef& item) const { return canvasItems->widgetOf(item); }

void TForm1::selectItems(const std::vector<TItemRef>& items) {
    // The outlines are shown again also when the selection stays: its items
    // may have moved under it.
    if (!model->setSelection(TDesignSelection::of(items, model->selection()))) selectionChanged();
}

void TForm1::pressItem(const TItemRef& item, bool keepSet) {
    TDesignSelection s = model->selection().pressed(item);
    if (!keepSet) s.set.assign({item});
    if (!model->setSelection(s)) selectionChanged();
}

void TForm1::selectOnly(const TItemRef& item) { selectItems({item}); }

void TForm1::toggleSelected(const TItemRef& item) {
    TSelectionSet s;
    s.assign(selectedItems());
    s.toggle(item);
    selectItems(s.items());
}

void TForm1::clearSelection() { selectItems({}); }

void TForm1::followPlacedItem(const TItemRef& item) {
    // The selection flags stay: nudging keeps acting on the kind pressed last.
    TDesignSelection s = model->selection();
    (item.isBlock() ? s.btnTag : s.imgTag) = item.tag;
    std::vector<TItemRef> one;
    if (s.isSelectImg && s.imgTag >= 0) one.push_back(TItemRef::tile(s.imgTag));
    else if (s.isSelectBtn && s.btnTag >= 0) one.push_back(TItemRef::block(s.btnTag));
    s.set.assign(one);
    if (!model->setSelection(s)) selectionChanged();
}

void TForm1::selectionMoved(bool repaint) {
    if (!GroupBox2) return;
    // Where the outlines were and where they are now, each area in the view
    // as it is now (the view may have scrolled since).
    std::vector<QRect> now = outlineAreas(model->selectionGeometry().boxes);
    const QPoint scroll(SBar_HMapView->Position(), SBar_VMapView->Position());
    // The dark line outside an item and a block's handles reach beyond it by
    // screen pixels, so by more of the view's units the smaller the zoom.
    const double zoom = canvasViewport ? canvasViewport->view().zoom : 1.0;
    const int out = int(std::ceil((TResizeHandles::kReach + 2) / zoom));
    auto repaintArea = [&](const QRect& r) {
        if (r.isEmpty()) return;
        using viewplace::clampPlace;
        const QRect view(QPoint(clampPlace(int64_t(r.left()) - scroll.x()), clampPlace(int64_t(r.top()) - scroll.y())),
                         QPoint(clampPlace(int64_t(r.right()) - scroll.x()), clampPlace(int64_t(r.bottom()) - scroll.y())));
        GroupBox2->updateClient(view.adjusted(-out, -out, out, out));
    };
    if (repaint)
        for (const auto* list : {&selectionShownAreas, &now})
            for (const QRect& r : *list) repaintArea(r);
    selectionShownAreas = std::move(now);
}

void TForm1::selectionChanged() {
    selectionMoved();
    emit selectedItemsChanged();
}
