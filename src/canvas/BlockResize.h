#pragma once
// Resizing a block by one of its eight handles, in background pixels: the
// edges the handle moves follow the pointer, Shift keeps the block's
// proportions, Alt resizes it about its centre, the moved edges snap, and
// the size stays within what the properties window's sliders allow.
#include <cstdint>
#include <vector>

#include "canvas/Snapping.h"

// The handles clockwise from the top-left corner.
enum class TResizeHandle : uint8_t { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
inline constexpr int kResizeHandles = 8;

// Which edge a handle moves on each axis: -1 the left (top) one, 1 the
// right (bottom) one, 0 none.
int handleSideX(TResizeHandle h);
int handleSideY(TResizeHandle h);

struct TResizeBox {
    int64_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TResizeBox&) const = default;
};

struct TResizeRules {
    bool keepRatio = false;    // Shift
    bool aboutCentre = false;  // Alt
    // A block's width and height, as its sliders take them.
    int64_t minSize = 1, maxSize = 2000;
};

// Snapping of the moved edges: lines gathered at the press, how far they
// reach in background pixels, and the grid step (0: no grid).
struct TResizeSnap {
    const TSnapLines* lines = nullptr;
    double reach = 0;
    int grid = 0;
};

struct TResized {
    TResizeBox box;
    std::vector<TGuide> guides;
};

// The box that `start` becomes when `handle` is dragged by (dx, dy).
TResized resizeBox(const TResizeBox& start, TResizeHandle handle, int64_t dx, int64_t dy, const TResizeRules& rules,
                   const TResizeSnap& snap);
