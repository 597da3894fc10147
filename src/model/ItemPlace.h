#pragma once
// Where an item lies: its record's place and, for a block, its size, in
// background pixels. What the moving commands read and write.
#include <cstdint>
#include <vector>

#include "selection/SelectionSet.h"

struct TItemPlace {
    TItemRef item;
    int32_t x = 0, y = 0;
    int32_t width = 0, height = 0;  // blocks only: a tile keeps its picture's size
    bool operator==(const TItemPlace&) const = default;
};

// One item moved: where it was and where it is.
struct TItemMove {
    TItemPlace before, after;
};
