// The arithmetic of the layout rules: one axis under a parent that widens or
// narrows, each fit rule on other screens, the safe area as the parent, and
// a stretch the parent is too small for.
#include <gtest/gtest.h>

#include "layout/AxisLayout.h"

namespace {

using R = TAxisRule;
constexpr TLayoutScale kOne{};

TEST(AxisLayout, AParentThatWidensOrNarrowsByDelta) {
    // An item at 100, 64 long, in a parent of 960 that becomes 960 + delta.
    const struct Case {
        R rule;
        int delta;
        TAxisPlace place;
    } cases[] = {
        {R::Start, 40, {100, 64}},        {R::Start, -41, {100, 64}},
        {R::End, 40, {140, 64}},          {R::End, -41, {59, 64}},
        // The centre moves by half of delta: exactly when it is even, by
        // the half rounded up when it is odd; the size stays.
        {R::Centre, 40, {120, 64}},       {R::Centre, -40, {80, 64}},
        {R::Centre, 41, {121, 64}},       {R::Centre, -41, {80, 64}},
        {R::Centre, 1, {101, 64}},        {R::Centre, -1, {100, 64}},
        {R::Stretch, 40, {100, 104}},     {R::Stretch, -41, {100, 23}},
        // 100 and 164 of 960, as shares of 1000 and 920.
        {R::Proportional, 40, {104, 67}}, {R::Proportional, -40, {96, 61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << int(c.rule) << ", delta " << c.delta);
        EXPECT_EQ(layOutAxis(c.rule, 100, 64, {0, 960}, {0, 960 + c.delta}, kOne), c.place);
    }
}

TEST(AxisLayout, CentreKeepsItsDistanceFromTheCentreToHalfAPixel) {
    for (int delta = -9; delta <= 9; ++delta) {
        SCOPED_TRACE(delta);
        const TAxisPlace p = layOutAxis(R::Centre, 301, 57, {0, 960}, {0, 960 + delta}, kOne);
        const double before = 301 + 57 / 2.0 - 480, after = p.pos + p.size / 2.0 - (960 + delta) / 2.0;
        EXPECT_EQ(p.size, 57);
        EXPECT_LE(std::abs(after - before), 0.5);
    }
}

TEST(AxisLayout, EachFitRuleOnATallerAWiderAndASmallerScreen) {
    // A design of 960 x 640; item a keeps to the top-left corner at (100,
    // 50), b to the bottom-right, 96 from the right and 8 from the bottom;
    // both 64 x 32.
    struct Box {
        int x, y, w, h;
        bool operator==(const Box&) const = default;
    };
    using F = TFitRule;
    const struct Case {
        F fit;
        int w, h;
        Box a, b;
    } cases[] = {
        // Taller: 960 x 1280.
        {F::None, 960, 1280, {100, 50, 64, 32}, {800, 1240, 64, 32}},
        {F::FitWidth, 960, 1280, {100, 50, 64, 32}, {800, 1240, 64, 32}},
        {F::FitHeight, 960, 1280, {200, 100, 128, 64}, {640, 1200, 128, 64}},
        {F::ShowAll, 960, 1280, {100, 50, 64, 32}, {800, 1240, 64, 32}},
        {F::Fill, 960, 1280, {200, 100, 128, 64}, {640, 1200, 128, 64}},
        // Wider: 1920 x 640.
        {F::None, 1920, 640, {100, 50, 64, 32}, {1760, 600, 64, 32}},
        {F::FitWidth, 1920, 640, {200, 100, 128, 64}, {1600, 560, 128, 64}},
        {F::FitHeight, 1920, 640, {100, 50, 64, 32}, {1760, 600, 64, 32}},
        {F::ShowAll, 1920, 640, {100, 50, 64, 32}, {1760, 600, 64, 32}},
        {F::Fill, 1920, 640, {200, 100, 128, 64}, {1600, 560, 128, 64}},
        // Smaller: 480 x 320.
        {F::None, 480, 320, {100, 50, 64, 32}, {320, 280, 64, 32}},
        {F::FitWidth, 480, 320, {50, 25, 32, 16}, {400, 300, 32, 16}},
        {F::FitHeight, 480, 320, {50, 25, 32, 16}, {400, 300, 32, 16}},
        {F::ShowAll, 480, 320, {50, 25, 32, 16}, {400, 300, 32, 16}},
        {F::Fill, 480, 320, {50, 25, 32, 16}, {400, 300, 32, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << fitName(c.fit).toStdString() << " on " << c.w << " x " << c.h);
        const TLayoutScale s = fitScale(c.fit, 960, 640, c.w, c.h);
        auto box = [&](R rule, int x, int y) {
            const TAxisPlace px = layOutAxis(rule, x, 64, {0, 960}, {0, c.w}, s);
            const TAxisPlace py = layOutAxis(rule, y, 32, {0, 640}, {0, c.h}, s);
            return Box{px.pos, py.pos, px.size, py.size};
        };
        EXPECT_EQ(box(R::Start, 100, 50), c.a);
        EXPECT_EQ(box(R::End, 800, 600), c.b);
    }
}

TEST(AxisLayout, AFitRuleWithoutADesignSideScalesByWhatIsThere) {
    EXPECT_EQ(fitScale(TFitRule::FitWidth, 0, 640, 1920, 1080), kOne);
    EXPECT_EQ(fitScale(TFitRule::FitHeight, 960, -5, 1920, 1080), kOne);
    EXPECT_EQ(fitScale(TFitRule::ShowAll, 0, 540, 1920, 1080), (TLayoutScale{1080, 540}));
    EXPECT_EQ(fitScale(TFitRule::Fill, 0, 0, 1920, 1080), kOne);
    // A parent of no length in the design has no shares: the start is kept.
    EXPECT_EQ(layOutAxis(R::Proportional, 10, 5, {0, 0}, {0, 300}, kOne), (TAxisPlace{10, 5}));
}

TEST(AxisLayout, ASafeAreaParentInsetsByTheMargins) {
    // 2436 wide with 132 on each side outside the safe area; the design's
    // safe area is its whole screen.
    const TLayoutSpan design{0, 2436}, safe{132, 2436 - 132};
    EXPECT_EQ(layOutAxis(R::Start, 20, 200, design, safe, kOne), (TAxisPlace{152, 200}));
    EXPECT_EQ(layOutAxis(R::End, 2216, 200, design, safe, kOne), (TAxisPlace{2084, 200}));
    EXPECT_EQ(layOutAxis(R::Stretch, 20, 2396, design, safe, kOne), (TAxisPlace{152, 2132}));
    EXPECT_EQ(layOutAxis(R::Proportional, 0, 1218, design, safe, kOne), (TAxisPlace{132, 1086}));
    // Designed with the same margins, it lies where the design has it.
    EXPECT_EQ(layOutAxis(R::End, 2000, 200, safe, safe, kOne), (TAxisPlace{2000, 200}));
    EXPECT_EQ(layOutAxis(R::Centre, 1000, 201, safe, safe, kOne), (TAxisPlace{1000, 201}));
}

TEST(AxisLayout, AStretchBelowZeroStopsThereAndSaysBy) {
    // 100 from each edge of 960; a parent of 150 leaves 150 - 200.
    EXPECT_EQ(layOutAxis(R::Stretch, 100, 760, {0, 960}, {0, 150}, kOne), (TAxisPlace{100, 0, true, -50}));
    EXPECT_EQ(layOutAxis(R::Stretch, 100, 760, {0, 960}, {0, 200}, kOne), (TAxisPlace{100, 0}));
    // Halved first by the fit: 50 from each edge of 90.
    EXPECT_EQ(layOutAxis(R::Stretch, 100, 760, {0, 960}, {0, 90}, TLayoutScale{1, 2}), (TAxisPlace{50, 0, true, -10}));
}

TEST(AxisLayout, HugeNumbersStayWithin32Bits) {
    const TAxisPlace far = layOutAxis(R::Start, INT32_MAX, INT32_MAX, {0, 1}, {0, 100000}, TLayoutScale{100000, 1});
    EXPECT_EQ(far.pos, INT32_MAX);
    const TAxisPlace back = layOutAxis(R::End, INT32_MIN, 10, {0, INT32_MAX}, {0, 1}, kOne);
    EXPECT_EQ(back.pos, INT32_MIN);
    EXPECT_EQ(layOutAxis(R::Centre, -7, 3, {0, 0}, {0, 0}, kOne), (TAxisPlace{-7, 3}));
}

}  // namespace
