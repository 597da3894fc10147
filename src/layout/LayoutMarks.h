#pragma once
// What a device does to a design that the design itself does not show:
// items its screen cuts, items in its unsafe margins, and pairs of items
// that overlap there though they do not in the design. The strip of every
// device marks them; no window is needed to find them.
#include <vector>

#include "layout/DesignLayout.h"

struct TItemMarks {
    bool cut = false;         // partly or wholly off the device's screen
    bool inMargins = false;   // meets the margins outside the safe area
    bool newOverlap = false;  // overlaps an item it does not overlap in the design
    bool any() const { return cut || inMargins || newOverlap; }
    bool operator==(const TItemMarks&) const = default;
};

struct TLayoutMarks {
    // Like the layout's boxes: record k at k - 1; deleted items, hidden
    // tiles and items of no area are never marked.
    std::vector<TItemMarks> tiles, blocks;
    int cut = 0, inMargins = 0, newOverlap = 0;  // how many items have each mark
};

// `layout` is the design laid out on `device`; `out` keeps its memory.
void markLayout(const TDesignDocument& doc, const TDeviceProfile& device, const TDeviceLayout& layout, TLayoutMarks& out);
TLayoutMarks markLayout(const TDesignDocument& doc, const TDeviceProfile& device, const TDeviceLayout& layout);
