// The layout rules in the view file: a file of their own version only when
// there are any, read back whole; files of earlier versions give the
// defaults, and rules of records the design lacks are left out.
#include <gtest/gtest.h>

#include <functional>

#include "project/ViewMarksFile.h"
#include "support/DocumentBuilder.h"

namespace {

// Three tiles and one block, numbered from 1. The tests pass the same 3 and 1 to parseViewMarks()
// as the limits for item numbers.
std::unique_ptr<TDesignDocument> design() {
    auto d = docs::fresh();
    for (int i = 0; i < 3; ++i) docs::addTile(*d, 0, 10 * i, 0);
    docs::addBlock(*d, 0, 0);
    return d;
}

// The horizontal rule comes first, then the vertical. Both use the same enum, so the axis decides
// the word in the file: End is "right" across and "bottom" down, and Start on the vertical axis is
// "top".
const TLayoutRule kCloseButton{TAxisRule::End, TAxisRule::Start, TLayoutParent::SafeArea};
const TLayoutRule kBottomBar{TAxisRule::Stretch, TAxisRule::End, TLayoutParent::Screen};

TEST(ViewLayoutFile, RulesMakeAFileOfTheirOwnVersionThatReadsBackWhole) {
    auto d = design();
    d->layoutRules.setTile(2, kCloseButton);
    d->layoutRules.setTile(3, kCloseButton);
    d->imgTileData[3].isExist = 0;  // deleted: its rule waits for an undo, not on disk
    d->layoutRules.setBlock(1, kBottomBar);
    // The fourth number is the bottom margin, as the expected text shows.
    d->layoutSettings = {TFitRule::ShowAll, {0, 0, 0, 34}};
    // The whole text is compared, so key order, indentation and empty lists are part of the
    // format. Keys are in alphabetical order, which puts "tile" between "parent" and "vertical".
    EXPECT_EQ(viewMarksBytes(*d).toStdString(),
              "{\n"
              "    \"format\": \"UI_Korvalin view\",\n"
              "    \"layers\": [\n"
              "    ],\n"
              "    \"layout\": {\n"
              "        \"blocks\": [\n"
              "            {\n"
              "                \"block\": 1,\n"
              "                \"horizontal\": \"stretch\",\n"
              "                \"parent\": \"screen\",\n"
              "                \"vertical\": \"bottom\"\n"
              "            }\n"
              "        ],\n"
              "        \"designSafe\": {\n"
              "            \"bottom\": 34,\n"
              "            \"left\": 0,\n"
              "            \"right\": 0,\n"
              "            \"top\": 0\n"
              "        },\n"
              "        \"fit\": \"show-all\",\n"
              "        \"tiles\": [\n"
              "            {\n"
              "                \"horizontal\": \"right\",\n"
              "                \"parent\": \"safe-area\",\n"
              "                \"tile\": 2,\n"
              "                \"vertical\": \"top\"\n"
              "            }\n"
              "        ]\n"
              "    },\n"
              "    \"lockedBlocks\": [\n"
              "    ],\n"
              "    \"lockedTiles\": [\n"
              "    ],\n"
              "    \"version\": 3\n"
              "}\n");
    const TViewMarksRead read = parseViewMarks(viewMarksBytes(*d), 1, 3, 1);
    ASSERT_TRUE(read.marks);
    TItemRules expected = d->layoutRules;
    // The deleted tile's rule was not written, so it is taken out of the expected set. Setting a
    // default rule has to compare equal to never having set one.
    expected.setTile(3, {});
    EXPECT_EQ(read.layoutRules, expected);
    EXPECT_EQ(read.layoutSettings, d->layoutSettings);
}

TEST(ViewLayoutFile, EachRuleOrSettingAloneMakesTheFile) {
    // Each change moves one value away from its default: a rule on either axis, the parent, the
    // fit or a margin. A check for content that overlooked one of them would lose that setting
    // without a sign.
    const std::vector<std::function<void(TDesignDocument&)>> changes = {
        [](TDesignDocument& d) { d.layoutRules.setTile(1, {TAxisRule::Centre}); },
        [](TDesignDocument& d) { d.layoutRules.setTile(1, {TAxisRule::Start, TAxisRule::Proportional}); },
        [](TDesignDocument& d) { d.layoutRules.setBlock(1, {TAxisRule::Start, TAxisRule::Start, TLayoutParent::SafeArea}); },
        [](TDesignDocument& d) { d.layoutSettings.fit = TFitRule::FitHeight; },
        [](TDesignDocument& d) { d.layoutSettings.designSafe.left = 44; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        auto d = design();
        changes[i](*d);
        const QByteArray bytes = viewMarksBytes(*d);
        // Stops before the parse, since a missing rule in the bytes would make the later
        // comparisons pointless.
        ASSERT_TRUE(bytes.contains("\"version\": 3")) << i;
        const TViewMarksRead read = parseViewMarks(bytes, 1, 3, 1);
        ASSERT_TRUE(read.marks) << i;
        EXPECT_EQ(read.layoutRules, d->layoutRules) << i;
        EXPECT_EQ(read.layoutSettings, d->layoutSettings) << i;
    }
}

TEST(ViewLayoutFile, DefaultRulesWriteWhatEarlierVersionsWrote) {
    auto d = design();
    // A default rule set by hand is no content for the file.
    d->layoutRules.setTile(1, {});
    d->layoutRules.setBlock(1, kBottomBar);
    d->LogicTileData[1].isExist = 0;  // the only rule is a deleted item's
    // Empty bytes mean that there is nothing to keep in a view file.
    EXPECT_TRUE(viewMarksBytes(*d).isEmpty());
    // The changes add up from here, and the version is the lowest that can hold them: a lock needs
    // 1 and the export setting on top of it needs 2. With no live rule, the layout key and version
    // 3 stay away.
    d->marks.setTileLocked(1, true);
    EXPECT_TRUE(viewMarksBytes(*d).contains("\"version\": 1"));
    d->exportSettings.yUp = true;
    EXPECT_TRUE(viewMarksBytes(*d).contains("\"version\": 2"));
    EXPECT_FALSE(viewMarksBytes(*d).contains("layout"));
}

TEST(ViewLayoutFile, EarlierFilesAndLeftOutKeysGiveTheDefaults) {
    // The last two have the newest version but no rules, first without the layout key and then
    // with an empty one. Neither is an error.
    for (const char* json : {R"({"format":"UI_Korvalin view","version":1,"lockedTiles":[1]})",
                             R"({"format":"UI_Korvalin view","version":2,"export":{"yAxis":"up"}})",
                             R"({"format":"UI_Korvalin view","version":3})",
                             R"({"format":"UI_Korvalin view","version":3,"layout":{}})"}) {
        const TViewMarksRead read = parseViewMarks(json, 1, 3, 1);
        ASSERT_TRUE(read.marks) << json;
        // The marks must be there although the rules are empty; a refused file would have no
        // marks.
        EXPECT_TRUE(read.layoutRules.empty()) << json;
        EXPECT_EQ(read.layoutSettings, TLayoutSettings{}) << json;
    }
    // Keys of a rule left out keep the default; records the design does not
    // have are left out; keys this version does not know are passed over.
    const TViewMarksRead read = parseViewMarks(R"({"format":"UI_Korvalin view","version":3,"layout":{
        "tiles":[{"tile":2,"vertical":"bottom"},{"tile":4,"horizontal":"right"},{"tile":0,"horizontal":"right"},
                 {"tile":3,"horizontal":"centre","rounded":true}],
        "blocks":[{"block":1,"parent":"safe-area"},{"block":2,"horizontal":"stretch"}],"zoom":2}})",
                                               1, 3, 1);
    ASSERT_TRUE(read.marks);
    TItemRules expected;
    // Only "vertical" was given, so the horizontal rule stays at Start. Tiles 4 and 0 fall outside
    // 1 to 3, and block 2 is beyond the single block, so none of them appears here.
    expected.setTile(2, {TAxisRule::Start, TAxisRule::End});
    // The unknown "rounded" key is skipped without costing the tile its "centre".
    expected.setTile(3, {TAxisRule::Centre});
    expected.setBlock(1, {TAxisRule::Start, TAxisRule::Start, TLayoutParent::SafeArea});
    EXPECT_EQ(read.layoutRules, expected);
}

}  // namespace
