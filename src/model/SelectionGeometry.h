#pragma once
// Where the selected items are, read from their records once per change of
// the design: the outlines, the frame of their bounds and the status line
// of a drag of thousands all read it at every move.
#include <cstdint>
#include <vector>

#include "selection/SelectionSet.h"

struct TSelectedBox {
    TItemRef item;
    int64_t x = 0, y = 0, width = 0, height = 0;  // as the record holds them
    bool visible = true;                          // a tile's own flag; blocks always
};

struct TSelectionGeometry {
    // The live selected items, in selection order.
    std::vector<TSelectedBox> boxes;
    // The rectangle around them (record sizes as they are), when any.
    int64_t left = 0, top = 0, right = 0, bottom = 0;
};
