#pragma once
// What is selected: the set in selection order, and the tile and the block
// pressed last, which the single-item commands (nudging, the property
// windows) act on by the flag that is set.
#include <cstdint>

#include "selection/SelectionSet.h"

struct TDesignSelection {
    TSelectionSet set;
    int32_t imgTag = -1;  // the tile pressed last, -1 for none
    int32_t btnTag = -1;  // the block pressed last
    bool isSelectImg = false;
    bool isSelectBtn = false;
    bool operator==(const TDesignSelection&) const = default;

    // These items, the last one pressed as a press on it would; the other
    // kind's item pressed last is kept from `from`.
    static TDesignSelection of(const std::vector<TItemRef>& items, TDesignSelection from);
    // The item pressed, the set left as it is.
    TDesignSelection pressed(const TItemRef& item) const;
};
