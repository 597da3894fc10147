// Moving the selected layer up, down, to the top and to the bottom.
#include "layers/LayerFixture.h"

namespace {

using Command = void (TForm1::*)(TObject*);
const QString kBackground = QStringLiteral("背景层");

// Entry i of levelsAfter belongs to the tile that began on level i - 1, so the list is two longer
// than names.
struct MoveCase {
    const char* label;
    QStringList names;
    int selected;
    Command command;
    QStringList namesAfter;
    int selectedAfter;
    std::vector<int> levelsAfter;  // of live tiles on levels -1 .. count
};

}  // namespace

// A one-place move exchanges the levels of two neighbours. A move to the top sets the moved
// layer's tiles to 0 and raises those on smaller levels by one; from position 2, levels 0, 1, 2, 3
// become 1, 2, 0, 3. A move to the bottom sets them to the last position and lowers those on
// larger levels by one.
TEST_F(LayerTest, MovesKeepEveryTileWithItsLayer) {
    // In the first row both moved layers have the same name, so the texts look unchanged and only
    // the selection and the tiles' levels show the move.
    const MoveCase cases[] = {
        {"up", {"图层", "图层", kBackground}, 1, &TForm1::btn_upMapLevelClick,
         {"图层", "图层", kBackground}, 0, {-1, 1, 0, 2, 3}},
        {"up from the last place", {"A", "B", "C", kBackground}, 3, &TForm1::btn_upMapLevelClick,
         {"A", "B", kBackground, "C"}, 2, {-1, 0, 1, 3, 2, 4}},
        {"down, inserted two places below", {"A", "B", "C", kBackground}, 1, &TForm1::btn_downMapLevelClick,
         {"A", "C", "B", kBackground}, 2, {-1, 0, 2, 1, 3, 4}},
        {"down past the last layer", {"A", "B", kBackground}, 1, &TForm1::btn_downMapLevelClick,
         {"A", kBackground, "B"}, 2, {-1, 0, 2, 1, 3}},
        {"down below the background of two", {"A", kBackground}, 0, &TForm1::btn_downMapLevelClick,
         {kBackground, "A"}, 1, {-1, 1, 0, 2}},
        // To the top shifts by comparison: level -1 rises to 0.
        {"to top", {"X", "Y", "Z", kBackground}, 2, &TForm1::btn_topMapLevelClick,
         {"Z", "X", "Y", kBackground}, 0, {0, 1, 2, 0, 3, 4}},
        // To the bottom: a level beyond the last falls by one.
        {"to bottom", {"X", "Y", kBackground}, 0, &TForm1::btn_bottomMapLevelClick,
         {"Y", kBackground, "X"}, 2, {-1, 2, 0, 1, 2}},
        {"to bottom from the middle", {"X", "Y", "Z", kBackground}, 1, &TForm1::btn_bottomMapLevelClick,
         {"X", "Z", kBackground, "Y"}, 3, {-1, 0, 3, 1, 2, 3}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto [live, dead] = restartWithTilesOnEveryLevel(c.names);
        select(c.selected);
        (form.get()->*c.command)(nullptr);

        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(layerTexts(), numbered(c.namesAfter));
        EXPECT_EQ(selectedPosition(), c.selectedAfter);
        EXPECT_EQ(form->doc().nowSelectLevel, c.selectedAfter);
        // The selection travels with the layer, so the box shows the name from the old position in
        // the old list.
        EXPECT_EQ(form->txt_renamelevel->Text(), c.names[c.selected]);
        for (size_t i = 0; i < live.size(); ++i) {
            SCOPED_TRACE("tile on level " + std::to_string(int(i) - 1));
            EXPECT_EQ(levelOf(live[i]), c.levelsAfter[i]);
            // Deleted tiles keep the level they were placed on, whatever happens to the layers.
            EXPECT_EQ(levelOf(dead[i]), int(i) - 1);
        }
        // Re-stacked: the live tiles lie back to front by falling level.
        std::vector<int> stacked;
        // Deleted tiles are left out, since their levels were not moved along with the layers.
        for (TControl* w : stack())
            if (record(static_cast<TImage*>(w)).isExist) stacked.push_back(levelOf(static_cast<TImage*>(w)));
        // Read in reverse, from front to back, the levels must not fall. Equal ones are allowed: a
        // move to the top can leave two live tiles on level 0.
        EXPECT_TRUE(std::is_sorted(stacked.rbegin(), stacked.rend()));
    }
}

// A refused one-place move still re-stacks; a refused move to an end does not.
TEST_F(LayerTest, RefusedMovesChangeNothingButOnePlaceMovesReStack) {
    // A single layer is first and last at once, so all four moves are refused on it. Without a
    // selection no move re-stacks, not even a one-place move.
    struct Case {
        int layers;
        int selected;  // -1: none
        Command command;
        const char* message;
        bool restacks;
    } cases[] = {
        {3, 0, &TForm1::btn_upMapLevelClick, "已经在顶层", true},
        {3, 0, &TForm1::btn_topMapLevelClick, "已经在顶层", false},
        {3, 2, &TForm1::btn_downMapLevelClick, "已经在底层", true},
        {3, 2, &TForm1::btn_bottomMapLevelClick, "已经在底层", false},
        {1, 0, &TForm1::btn_upMapLevelClick, "已经在顶层", true},
        {1, 0, &TForm1::btn_topMapLevelClick, "已经在顶层", false},
        {1, 0, &TForm1::btn_downMapLevelClick, "已经在底层", true},
        {1, 0, &TForm1::btn_bottomMapLevelClick, "已经在底层", false},
        {3, -1, &TForm1::btn_upMapLevelClick, "未选择图层", false},
        {3, -1, &TForm1::btn_downMapLevelClick, "未选择图层", false},
        {3, -1, &TForm1::btn_topMapLevelClick, "未选择图层", false},
        {3, -1, &TForm1::btn_bottomMapLevelClick, "未选择图层", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " on " + std::to_string(c.layers) + " layers, selected " +
                     std::to_string(c.selected));
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        QStringList names;
        // Makes one name fewer than there are layers, because the background layer is added last:
        // A, B and the background for three, the background alone for one.
        for (int i = 0; i + 1 < c.layers; ++i) names << QString(QChar(u'A' + i));
        names << kBackground;
        setLayers(names);
        // The two tiles need different levels for a re-stack to show. With one layer the other
        // tile is on level 0, so this one takes -1, which lies in front of it.
        const int frontLevel = c.layers > 1 ? 0 : -1;
        TImage* front = addTile(frontLevel);
        TImage* back = addTile(c.layers - 1);  // placed since the last re-stack: in front
        if (c.selected >= 0) select(c.selected);
        // Read after the selection, which may itself change the current level, so that only the
        // refused move is measured.
        const int current = form->doc().nowSelectLevel;
        const QString box = form->txt_renamelevel->Text();

        (form.get()->*c.command)(nullptr);

        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
        // The messages are kept outside the window that each case builds anew, so they would add
        // up from case to case.
        dialogs.messages.clear();
        EXPECT_EQ(layerTexts(), numbered(names));
        EXPECT_EQ(selectedPosition(), c.selected);
        EXPECT_EQ(form->doc().nowSelectLevel, current);
        EXPECT_EQ(form->txt_renamelevel->Text(), box);
        EXPECT_EQ(levelOf(front), frontLevel);
        EXPECT_EQ(levelOf(back), c.layers - 1);
        // Listed from back to front. A re-stack puts the tile with the larger level first;
        // otherwise the order of placing remains.
        const std::vector<TControl*> expected =
            c.restacks ? std::vector<TControl*>{back, front} : std::vector<TControl*>{front, back};
        EXPECT_EQ(stack(), expected);
    }
}

// Any layer can go below the background layer; the last one is then the
// one that cannot be deleted.
TEST_F(LayerTest, ALayerMovedBelowTheBackgroundBecomesTheUndeletableOne) {
    // The move takes X from 0 to 2, Y from 1 to 0 and the background from 2 to 1, and the tiles
    // follow. What protects a layer from deletion is its last place, not its name.
    setLayers({"X", "Y", kBackground});
    TImage* onX = addTile(0);
    TImage* onY = addTile(1);
    TImage* onBackground = addTile(2);
    // Kept because the deletion below takes this widget off the canvas, and its record must still
    // be found afterwards.
    const int backgroundTag = onBackground->Tag();
    select(0);
    press(form->btn_bottomMapLevel);
    EXPECT_EQ(layerTexts(), numbered({"Y", kBackground, "X"}));
    EXPECT_EQ(levelOf(onX), 2);
    EXPECT_EQ(levelOf(onY), 0);
    EXPECT_EQ(levelOf(onBackground), 1);
    EXPECT_EQ(stack(), (std::vector<TControl*>{onX, onBackground, onY}));

    press(form->btn_delNewMapLevel);  // X is selected and last
    EXPECT_EQ(dialogs.messages, QStringList{"背景层不可删除"});
    EXPECT_EQ(layerTexts(), numbered({"Y", kBackground, "X"}));

    select(1);
    press(form->btn_delNewMapLevel);
    // Still only the refusal from before: deleting the background layer gave no message. X moves
    // up from 2 to 1 and is selected in its place.
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(layerTexts(), numbered({"Y", "X"}));
    EXPECT_EQ(form->doc().nowSelectLevel, 1);
    EXPECT_EQ(form->txt_renamelevel->Text(), "X");
    EXPECT_EQ(form->doc().imgTileData[backgroundTag + 1].isExist, 0);
    EXPECT_EQ(form->widgetOf(TItemRef::tile(backgroundTag)), nullptr);
    EXPECT_EQ(levelOf(onX), 1);
    EXPECT_EQ(levelOf(onY), 0);

    // Now Y can move below X, and X is deletable.
    select(0);
    // Y goes from 0 to 1 and X from 1 to 0, so Y is now the last layer and its tile lies behind
    // the one on X.
    press(form->btn_downMapLevel);
    EXPECT_EQ(layerTexts(), numbered({"X", "Y"}));
    EXPECT_EQ(levelOf(onX), 0);
    EXPECT_EQ(levelOf(onY), 1);
    EXPECT_EQ(stack(), (std::vector<TControl*>{onY, onX}));
}
