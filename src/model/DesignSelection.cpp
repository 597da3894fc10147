// The selection as the model keeps it.
#include "model/DesignModel.h"

#include <algorithm>
#include <climits>

TDesignSelection TDesignSelection::of(const std::vector<TItemRef>& items, TDesignSelection from) {
    from.set.assign(items);
    if (from.set.empty()) return {};  // no command and no window acts on an item
    return from.pressed(from.set.items().back());
}

TDesignSelection TDesignSelection::pressed(const TItemRef& item) const {
    TDesignSelection s = *this;
    if (item.isBlock()) s.btnTag = item.tag;
    else s.imgTag = item.tag;
    s.isSelectBtn = item.isBlock();
    s.isSelectImg = !item.isBlock();
    return s;
}

bool TDesignModel::setSelection(const TDesignSelection& selection) {
    if (selection == selection_) return false;
    selection_ = selection;
    emit selectionChanged();
    return true;
}

void TDesignModel::forgetGoneFromSelection() {
    // The tile and block pressed last name only items that are still there,
    // and the set keeps the live ones in their order: the outlines and the
    // status line follow it.
    TDesignSelection s = selection_;
    if (s.imgTag >= 0 && !isLive(TItemRef::tile(s.imgTag))) s.imgTag = -1;
    if (s.btnTag >= 0 && !isLive(TItemRef::block(s.btnTag))) s.btnTag = -1;
    s.set.keepIf([this](const TItemRef& i) { return isLive(i); });
    setSelection(s);
}

namespace {

// The rectangle around the boxes, record sizes as they are; 0s for none.
void takeBounds(TSelectionGeometry& g) {
    int64_t l = INT64_MAX, t = INT64_MAX, r = INT64_MIN, b = INT64_MIN;
    for (const TSelectedBox& box : g.boxes) {
        l = std::min(l, box.x), t = std::min(t, box.y);
        r = std::max(r, box.x + box.width), b = std::max(b, box.y + box.height);
    }
    if (g.boxes.empty()) l = t = r = b = 0;
    g.left = l, g.top = t, g.right = r, g.bottom = b;
}

}  // namespace

const TSelectionGeometry& TDesignModel::selectionGeometry() const {
    if (geometryRevision_ == revision_) return geometry_;
    geometryRevision_ = revision_;
    TSelectionGeometry& g = geometry_;
    g.boxes.clear();
    for (const TItemRef& i : selection_.set.items()) {
        if (!isLive(i)) continue;
        const int k = i.tag + 1;
        TSelectedBox box{i};
        auto take = [&](const auto& rec) { box.x = rec.x, box.y = rec.y, box.width = rec.width, box.height = rec.height; };
        if (i.isBlock()) {
            take(doc_.LogicTileData[k]);
        } else {
            take(doc_.imgTileData[k]);
            box.visible = doc_.imgTileData[k].isVisible;
        }
        g.boxes.push_back(box);
    }
    takeBounds(g);
    return g;
}

bool TDesignModel::movedAlongSelection(const std::vector<TItemMove>& moves) {
    std::vector<TSelectedBox>& boxes = geometry_.boxes;
    size_t at = 0;
    for (const TItemMove& m : moves) {
        while (at < boxes.size() && !(boxes[at].item == m.after.item)) ++at;
        if (at == boxes.size()) return false;
        TSelectedBox& box = boxes[at++];
        box.x = m.after.x, box.y = m.after.y, box.width = m.after.width, box.height = m.after.height;
    }
    takeBounds(geometry_);
    return true;
}

std::vector<TItemRef> TDesignModel::selectedItems() const {
    std::vector<TItemRef> out;
    out.reserve(selection_.set.items().size());
    for (const TItemRef& i : selection_.set.items())
        if (isLive(i)) out.push_back(i);
    return out;
}
