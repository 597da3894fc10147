#pragma once
// The stacking of picture tiles by layer, without widgets: the one sort the
// canvas uses, and the order a loaded project's tiles are shown in.
#include <cstdint>
#include <vector>

#include "core/Records.h"

namespace stacking {

// An entry of the sort: a level in the high half, the caller's own number in
// the low half. One word per entry keeps the quadratic sort close to a sort
// of bare keys.
inline int64_t entry(int16_t level, uint32_t number) { return int64_t(level) * (int64_t(1) << 32) + number; }
inline int32_t levelOf(int64_t e) { return int32_t(e >> 32); }
inline uint32_t numberOf(int64_t e) { return uint32_t(e & 0xFFFFFFFF); }

// Sorts entries given back to front into layer order, largest level first.
// This exact exchange sort decides which of two overlapping tiles of one
// layer ends up in front, so keep its loops.
void sortBackToFront(std::vector<int64_t>& entries);

// The live tiles' record numbers 1..count, back to front, as the canvas
// stacks them right after the project is loaded: the shown tiles in layer
// order, then the live hidden ones in front of them, in record order.
std::vector<int> tileStackingOrder(const TImgTileTable& tiles, int count);

}  // namespace stacking
