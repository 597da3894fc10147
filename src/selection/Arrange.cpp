/*
 * Computes new places and sizes for a list of boxes without touching the list given: the arranging
 * functions work on a copy and return it in the caller's order, so entry i still belongs to item
 * i. Centring and spreading share floorDiv, so that differences of either sign round the same way.
 */
#include "selection/Arrange.h"

#include <algorithm>
#include <numeric>

namespace {

// Division rounded toward negative infinity, for sizes and gaps of either sign.
int64_t floorDiv(int64_t a, int64_t b) {
    // C++ division truncates toward zero, so an inexact negative quotient is lowered by one: -3 /
    // 2 gives -1 and becomes -2. b must not be zero; the callers pass 2 or at least two gaps.
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t& startOf(TArrangeBox& b, bool horizontal) { return horizontal ? b.x : b.y; }
int64_t startOf(const TArrangeBox& b, bool horizontal) { return horizontal ? b.x : b.y; }
int64_t sizeOf(const TArrangeBox& b, bool horizontal) { return horizontal ? b.width : b.height; }

}  // namespace

TArrangeBox boundsOf(const std::vector<TArrangeBox>& boxes) {
    if (boxes.empty()) return {};
    // Starts from the first box rather than from zero, which would stretch the bounds to the
    // origin.
    int64_t l = boxes[0].x, t = boxes[0].y, r = l + boxes[0].width, b = t + boxes[0].height;
    for (const TArrangeBox& x : boxes) {
        l = std::min(l, x.x);
        t = std::min(t, x.y);
        r = std::max(r, x.x + x.width);
        b = std::max(b, x.y + x.height);
    }
    return {l, t, r - l, b - t};
}

std::vector<TArrangeBox> alignBoxes(const std::vector<TArrangeBox>& boxes, TAlignEdge edge, const TArrangeBox& to) {
    std::vector<TArrangeBox> out = boxes;
    for (TArrangeBox& b : out) {
        switch (edge) {
        case TAlignEdge::Left: b.x = to.x; break;
        case TAlignEdge::Right: b.x = to.x + to.width - b.width; break;
        // A box of 13 centred on a width of 10 starts at floorDiv(-3, 2) = -2, so it sticks out 2
        // pixels on the left and 1 on the right.
        case TAlignEdge::HCentre: b.x = to.x + floorDiv(to.width - b.width, 2); break;
        case TAlignEdge::Top: b.y = to.y; break;
        case TAlignEdge::Bottom: b.y = to.y + to.height - b.height; break;
        case TAlignEdge::VCentre: b.y = to.y + floorDiv(to.height - b.height, 2); break;
        }
    }
    return out;
}

std::vector<TArrangeBox> distributeBoxes(const std::vector<TArrangeBox>& boxes, bool horizontal) {
    std::vector<TArrangeBox> out = boxes;
    const size_t n = boxes.size();
    if (n < 3) return out;
    // Indexes are sorted instead of boxes, so that the result keeps the caller's order.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return startOf(boxes[a], horizontal) < startOf(boxes[b], horizontal);
    });
    const TArrangeBox& first = boxes[order.front()];
    const TArrangeBox& last = boxes[order.back()];
    // The free space from the first box's start to the last box's end.
    int64_t sizes = 0;
    for (const TArrangeBox& b : boxes) sizes += sizeOf(b, horizontal);
    // Widths of 10 at 0, 12 and 35 leave 45 - 30 = 15 for two gaps: gap 7, leftover 1. The middle
    // box lands at 0 + 10 + 7 + 1 = 18, and 18 + 10 + 7 is 35, where the last one stands. At 0, 3
    // and 5 the space is -15, gap -8, leftover 1.
    const int64_t free = startOf(last, horizontal) + sizeOf(last, horizontal) - startOf(first, horizontal) - sizes;
    const int64_t gaps = int64_t(n) - 1;
    const int64_t gap = floorDiv(free, gaps);
    int64_t leftover = free - gap * gaps;  // 0 .. gaps - 1
    int64_t at = startOf(first, horizontal);
    for (size_t i = 0; i + 1 < n; ++i) {
        TArrangeBox& b = out[order[i]];
        startOf(b, horizontal) = at;
        at += sizeOf(b, horizontal) + gap + (leftover > 0 ? 1 : 0);
        if (leftover > 0) --leftover;
    }
    // The last box ends the run where it already stands.
    return out;
}

std::vector<TArrangeBox> sizeBoxes(const std::vector<TArrangeBox>& boxes, bool width, int64_t size) {
    std::vector<TArrangeBox> out = boxes;
    // The conditional picks the member itself, not a copy, so the assignment changes the box.
    for (TArrangeBox& b : out) (width ? b.width : b.height) = size;
    return out;
}
