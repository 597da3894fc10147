// The canvas's stacking list, as the re-stacking of tiles uses it.
#include "canvas/CanvasItemsView.h"
#include "layers/LayerFixture.h"

TEST_F(LayerTest, SetChildOrderMovesOneChildAndShiftsTheOnesBetween) {
    struct Case {
        int child;
        int position;
        std::vector<int> after;
    } cases[] = {
        {4, 0, {4, 0, 1, 2, 3}},   // to the back
        {3, 1, {0, 3, 1, 2, 4}},
        {0, 3, {1, 2, 3, 0, 4}},   // towards the front
        {2, 99, {0, 1, 3, 4, 2}},  // past the end: the last place
        {2, -5, {2, 0, 1, 3, 4}},
        {2, 2, {0, 1, 2, 3, 4}},   // already there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.child) + " to " + std::to_string(c.position));
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        std::vector<TControl*> tiles;
        for (int i = 0; i < 5; ++i) tiles.push_back(addTile(0));
        TButton* block = form->canvasItems->createBlockWidget(0);
        form->GroupBox2->SetChildOrder(tiles[size_t(c.child)], c.position);
        std::vector<TControl*> expected;
        for (int i : c.after) expected.push_back(tiles[size_t(i)]);
        EXPECT_EQ(stack(), expected);
        EXPECT_EQ(form->GroupBox2->windowedChildren(), std::vector<TControl*>{block});
    }
}
