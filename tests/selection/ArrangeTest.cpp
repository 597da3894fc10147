// The arithmetic of aligning, spreading and sizing, case by case.
#include <gtest/gtest.h>

#include <algorithm>

#include "selection/Arrange.h"

namespace {

using Boxes = std::vector<TArrangeBox>;

TEST(Arrange, AlignsEdgesAndCentresToATarget) {
    const Boxes boxes = {{10, 20, 30, 10}, {50, 5, 11, 25}};
    const TArrangeBox to{0, 0, 100, 60};
    struct Case {
        TAlignEdge edge;
        Boxes expected;
    };
    const Case cases[] = {
        {TAlignEdge::Left, {{0, 20, 30, 10}, {0, 5, 11, 25}}},
        {TAlignEdge::Right, {{70, 20, 30, 10}, {89, 5, 11, 25}}},
        // 100 − 11 = 89 is odd: the odd pixel stays right of the box.
        {TAlignEdge::HCentre, {{35, 20, 30, 10}, {44, 5, 11, 25}}},
        {TAlignEdge::Top, {{10, 0, 30, 10}, {50, 0, 11, 25}}},
        {TAlignEdge::Bottom, {{10, 50, 30, 10}, {50, 35, 11, 25}}},
        {TAlignEdge::VCentre, {{10, 25, 30, 10}, {50, 17, 11, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.edge));
        EXPECT_EQ(alignBoxes(boxes, c.edge, to), c.expected);
    }
    // A box larger than the target, and a target far out: centred with the
    // odd pixel on the same side, and no overflow.
    EXPECT_EQ(alignBoxes({{0, 0, 21, 1}}, TAlignEdge::HCentre, {-10, 0, 0, 0}), (Boxes{{-21, 0, 21, 1}}));
    const int64_t big = int64_t(INT32_MAX);
    EXPECT_EQ(alignBoxes({{0, 0, big, 1}}, TAlignEdge::Right, {big, 0, big, 0}), (Boxes{{big, 0, big, 1}}));
}

TEST(Arrange, BoundsHoldEveryBox) {
    EXPECT_EQ(boundsOf({{10, 20, 30, 10}, {-5, 40, 10, 10}, {100, 0, 1, 1}}), (TArrangeBox{-5, 0, 106, 50}));
    EXPECT_EQ(boundsOf({}), TArrangeBox{});
}

// Equal gaps between neighbours of different sizes, the outer boxes fixed,
// the leftover pixels one each to the gaps from the left.
TEST(Arrange, DistributesWithEqualGaps) {
    struct Case {
        const char* what;
        Boxes boxes;
        Boxes expected;  // x of each, in the order given
    };
    const Case cases[] = {
        {"mixed sizes, whole gaps", {{0, 0, 10, 5}, {17, 0, 40, 5}, {100, 0, 20, 5}},
         // free = 120 − 70 = 50: gaps 25, 25
         {{0, 0, 10, 5}, {35, 0, 40, 5}, {100, 0, 20, 5}}},
        {"given out of order", {{100, 0, 20, 5}, {0, 0, 10, 5}, {17, 0, 40, 5}},
         {{100, 0, 20, 5}, {0, 0, 10, 5}, {35, 0, 40, 5}}},
        {"remainder 1 of 3 gaps", {{0, 0, 10, 1}, {20, 0, 7, 1}, {30, 0, 3, 1}, {60, 0, 10, 1}},
         // free = 70 − 30 = 40 = 3 × 13 + 1: gaps 14, 13, 13
         {{0, 0, 10, 1}, {24, 0, 7, 1}, {44, 0, 3, 1}, {60, 0, 10, 1}}},
        {"no remainder", {{0, 0, 5, 1}, {9, 0, 5, 1}, {10, 0, 5, 1}, {11, 0, 5, 1}, {40, 0, 5, 1}},
         // free = 45 − 25 = 20 = 4 × 5
         {{0, 0, 5, 1}, {10, 0, 5, 1}, {20, 0, 5, 1}, {30, 0, 5, 1}, {40, 0, 5, 1}}},
        {"remainder 2 of 4 gaps", {{0, 0, 5, 1}, {9, 0, 5, 1}, {10, 0, 5, 1}, {11, 0, 5, 1}, {42, 0, 5, 1}},
         // free = 47 − 25 = 22 = 4 × 5 + 2: gaps 6, 6, 5, 5
         {{0, 0, 5, 1}, {11, 0, 5, 1}, {22, 0, 5, 1}, {32, 0, 5, 1}, {42, 0, 5, 1}}},
        {"remainder 3 of 4 gaps", {{0, 0, 5, 1}, {9, 0, 5, 1}, {10, 0, 5, 1}, {11, 0, 5, 1}, {43, 0, 5, 1}},
         // free = 48 − 25 = 23 = 4 × 5 + 3: gaps 6, 6, 6, 5
         {{0, 0, 5, 1}, {11, 0, 5, 1}, {22, 0, 5, 1}, {33, 0, 5, 1}, {43, 0, 5, 1}}},
        {"overlapping: equal negative gaps", {{0, 0, 30, 1}, {5, 0, 30, 1}, {20, 0, 30, 1}},
         // free = 50 − 90 = −40: gaps −20, −20
         {{0, 0, 30, 1}, {10, 0, 30, 1}, {20, 0, 30, 1}}},
        {"negative odd: floor, then one more from the left", {{0, 0, 30, 1}, {5, 0, 30, 1}, {21, 0, 30, 1}},
         // free = 51 − 90 = −39: gaps −19, −20
         {{0, 0, 30, 1}, {11, 0, 30, 1}, {21, 0, 30, 1}}},
        {"negative with four boxes: floor, not truncation", {{0, 0, 30, 1}, {5, 0, 30, 1}, {10, 0, 30, 1}, {79, 0, 30, 1}},
         // free = 109 − 120 = −11 = 3 × −4 + 1: gaps −3, −4, −4 (truncating to −3 would put the third at 54)
         {{0, 0, 30, 1}, {27, 0, 30, 1}, {53, 0, 30, 1}, {79, 0, 30, 1}}},
        {"equal starts keep the order given", {{0, 0, 10, 1}, {0, 0, 4, 1}, {30, 0, 10, 1}},
         // free = 40 − 24 = 16: gaps 8, 8; the first given stays first
         {{0, 0, 10, 1}, {18, 0, 4, 1}, {30, 0, 10, 1}}},
        {"two boxes stay", {{0, 0, 10, 1}, {50, 0, 10, 1}}, {{0, 0, 10, 1}, {50, 0, 10, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(distributeBoxes(c.boxes, true), c.expected);
        // The same along the other axis.
        Boxes across = c.boxes, expected = c.expected;
        for (auto* list : {&across, &expected})
            for (TArrangeBox& b : *list) b = {b.y, b.x, b.height, b.width};
        EXPECT_EQ(distributeBoxes(across, false), expected);
    }
}

TEST(Arrange, GapsDifferByAtMostOnePixelAndTheEndsStay) {
    // Many boxes of many sizes: whatever the remainder, the gaps in order
    // differ by at most one, the larger ones first.
    Boxes boxes;
    for (int i = 0; i < 2001; ++i) boxes.push_back({int64_t(i) * 37 % 50021, 0, 5 + i % 13, 1});
    const Boxes out = distributeBoxes(boxes, true);
    Boxes sorted = out;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    int64_t first = sorted[1].x - sorted[0].x - sorted[0].width;
    int64_t previous = first;
    for (size_t i = 1; i + 1 < sorted.size(); ++i) {
        const int64_t gap = sorted[i + 1].x - sorted[i].x - sorted[i].width;
        EXPECT_TRUE(gap == previous || gap == previous - 1) << i;
        EXPECT_GE(gap, first - 1);
        previous = gap;
    }
    // The boxes with the smallest and the largest start stay.
    auto byStart = [](const auto& a, const auto& b) { return a.x < b.x; };
    const size_t firstBox = size_t(std::min_element(boxes.begin(), boxes.end(), byStart) - boxes.begin());
    const size_t lastBox = size_t(std::max_element(boxes.begin(), boxes.end(), byStart) - boxes.begin());
    EXPECT_EQ(out[firstBox], boxes[firstBox]);
    EXPECT_EQ(out[lastBox], boxes[lastBox]);
}

TEST(Arrange, SizesKeepTheStartEdge) {
    EXPECT_EQ(sizeBoxes({{1, 2, 3, 4}, {5, 6, 7, 8}}, true, 50), (Boxes{{1, 2, 50, 4}, {5, 6, 50, 8}}));
    EXPECT_EQ(sizeBoxes({{1, 2, 3, 4}}, false, 9), (Boxes{{1, 2, 3, 9}}));
}

}  // namespace
