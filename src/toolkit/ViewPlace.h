#pragma once
// Places of widgets on the canvas. A record may hold any 32-bit place and
// size; its widget gets one that a widget can hold, worked out wide so that
// nothing overflows, while the record keeps its own.
#include <algorithm>
#include <cstdint>

namespace viewplace {

// The farthest a widget is placed from its parent's corner and the largest
// it is: as large as a widget of the platform can be, far beyond any
// screen, and small enough that a place plus a size never overflows.
constexpr int kLimit = (1 << 24) - 1;
// The largest side of a tile or block widget. What the canvas draws for it
// never grows with its size: only the visible part is drawn.
constexpr int kMaxTileSide = 65535;

constexpr int clampPlace(int64_t v) { return int(std::clamp<int64_t>(v, -kLimit, kLimit)); }
constexpr int clampSize(int64_t v) { return int(std::clamp<int64_t>(v, 0, kLimit)); }

// The view place of a canvas place seen at a scroll position.
constexpr int viewPlace(int32_t canvas, int scroll) { return clampPlace(int64_t(canvas) - scroll); }
// The canvas place of a view place seen at a scroll position, as a record
// holds it.
constexpr int32_t canvasPlace(int view, int scroll) {
    return int32_t(std::clamp<int64_t>(int64_t(view) + scroll, INT32_MIN, INT32_MAX));
}
// The widget side of a recorded width or height.
constexpr int tileSide(int32_t side) { return std::clamp<int32_t>(side, 0, kMaxTileSide); }

}  // namespace viewplace
