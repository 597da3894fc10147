/*
 * Compares where items land on a device's screen with where the design puts them, and marks the
 * differences. First gather collects the items that can be seen, each with its device box, its
 * design box and a pointer to its own marks. Then markLayout tests each item against the screen
 * and the safe area, markNewOverlaps tests them in pairs, and the totals are counted from the
 * finished marks.
 */
#include "layout/LayoutMarks.h"

#include <algorithm>

namespace {

struct Box {
    qint64 left, top, right, bottom;  // right and bottom one past the last pixel
    bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool within(const Box& o) const { return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom; }
};

// Widened to 64 bits before adding, so a far-off position plus a large size cannot overflow int.
Box boxOf(const TItemBox& b) { return {b.x, b.y, qint64(b.x) + b.width, qint64(b.y) + b.height}; }
template <class Record>
Box boxOf(const Record& r) {
    // A negative size counts as zero, so the right edge never lies before the left.
    return {r.x, r.y, qint64(r.x) + std::max(r.width, 0), qint64(r.y) + std::max(r.height, 0)};
}

struct Item {
    Box device, design;
    TItemMarks* marks;
};

template <class Record>
void gather(const TRecordTable<Record>& table, const std::vector<TItemBox>& boxes, bool tiles,
            std::vector<TItemMarks>& marks, std::vector<Item>& items) {
    // Clears the marks of an earlier call and fixes the list's size before items take pointers
    // into it; a later resize would leave those dangling.
    marks.assign(boxes.size(), TItemMarks{});
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Record& r = table[int(i) + 1];
        if (!r.isExist || boxes[i].width <= 0 || boxes[i].height <= 0) continue;
        if constexpr (requires { r.isVisible; })
            if (tiles && !r.isVisible) continue;
        items.push_back({boxOf(boxes[i]), boxOf(r), &marks[i]});
    }
}

// Pairs that meet on the device, found by a sweep from left to right: only
// the items still open at an item's left edge can meet it.
void markNewOverlaps(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.device.left < b.device.left; });
    std::vector<const Item*> open;
    for (const Item& item : items) {
        // An item ending at x = 10 is dropped when the next begins at 10, so items that only touch
        // do not overlap.
        std::erase_if(open, [&](const Item* o) { return o->device.right <= item.device.left; });
        for (const Item* o : open)
            if (o->device.meets(item.device) && !o->design.meets(item.design))
                o->marks->newOverlap = item.marks->newOverlap = true;
        open.push_back(&item);
    }
}

}  // namespace

void markLayout(const TDesignDocument& doc, const TDeviceProfile& device, const TDeviceLayout& layout, TLayoutMarks& out) {
    std::vector<Item> items;
    items.reserve(layout.tiles.size() + layout.blocks.size());
    gather(doc.imgTileData, layout.tiles, true, out.tiles, items);
    gather(doc.LogicTileData, layout.blocks, false, out.blocks, items);
    const Box screen{0, 0, device.width, device.height};
    const TSafeInsets& m = device.safe;
    const Box safe{m.left, m.top, qint64(device.width) - m.right, qint64(device.height) - m.bottom};
    for (Item& i : items) {
        i.marks->cut = !i.device.within(screen);
        // The part on the screen reaches outside the safe area.
        const Box shown{std::max(i.device.left, screen.left), std::max(i.device.top, screen.top),
                        std::min(i.device.right, screen.right), std::min(i.device.bottom, screen.bottom)};
        // An item wholly off the screen is cut but not in the margins: at 120 to 150 on a screen
        // 100 wide, shown runs from 120 to 100 and is empty.
        i.marks->inMargins = shown.left < shown.right && shown.top < shown.bottom && !shown.within(safe);
    }
    markNewOverlaps(items);
    // Counted after the sweep, since one item may be marked by several pairs but counts once.
    out.cut = out.inMargins = out.newOverlap = 0;
    for (const Item& i : items) {
        out.cut += i.marks->cut;
        out.inMargins += i.marks->inMargins;
        out.newOverlap += i.marks->newOverlap;
    }
}

TLayoutMarks markLayout(const TDesignDocument& doc, const TDeviceProfile& device, const TDeviceLayout& layout) {
    TLayoutMarks out;
    markLayout(doc, device, layout, out);
    return out;
}
