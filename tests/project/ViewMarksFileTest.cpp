// The view file: what it holds for a design's marks, and how a reader takes
// files that are whole, damaged, newer or from a design that changed.
#include <gtest/gtest.h>

#include <functional>

#include "project/ViewMarksFile.h"
#include "support/DocumentBuilder.h"

namespace {

using Problem = TViewMarksRead::Problem;

// Gives three layers, four tiles and two blocks, the counts 3, 4, 2 that the tests below hand to
// parseViewMarks. Change one here and those calls must change too, or the reader drops marks or
// keeps ones the design has no place for.
std::unique_ptr<TDesignDocument> design() {
    auto d = docs::fresh();
    // The part up to the star is not the layer's name: "0*按钮" is written to the file as "name":
    // "按钮" with "layer": 0.
    d->levelTexts = {QStringLiteral("0*按钮"), QStringLiteral("1*图层"), QStringLiteral("2*背景层")};
    for (int i = 0; i < 4; ++i) docs::addTile(*d, 0, 10 * i, 0, 64, 32, int16_t(i % 3));
    docs::addBlock(*d, 0, 0);
    docs::addBlock(*d, 50, 50);
    return d;
}

// Compares the whole text, so key order, indentation and the choice of version are fixed along
// with the values. Layer 1 carries no mark and gets no entry, and without export settings the
// version stays at 1.
TEST(ViewMarksFile, WritesTheMarksOfLayersAndLiveItemsAndNothingWithoutThem) {
    auto d = design();
    // No marks and default settings give no bytes at all, not a JSON object with empty lists.
    EXPECT_TRUE(viewMarksBytes(*d).isEmpty());

    // The order in the braces is locked, then hidden: layer 0 comes out locked and layer 2 hidden.
    // Layers count from 0, unlike tiles and blocks.
    d->marks.setLayer(0, {true, false});
    d->marks.setLayer(2, {false, true});
    // Tile numbers start at 1 and are the index into imgTileData, so 4 is the last of the four
    // tiles.
    d->marks.setTileLocked(2, true);
    d->marks.setTileLocked(4, true);
    d->imgTileData[4].isExist = 0;  // deleted: its lock stays for an undo, not on disk
    // Blocks have a numbering of their own, also from 1. Tile 2 and block 2 are both locked here
    // and must land in separate lists.
    d->marks.setBlockLocked(2, true);
    EXPECT_EQ(viewMarksBytes(*d).toStdString(),
              "{\n"
              "    \"format\": \"UI_Korvalin view\",\n"
              "    \"layers\": [\n"
              "        {\n"
              "            \"hidden\": false,\n"
              "            \"layer\": 0,\n"
              "            \"locked\": true,\n"
              "            \"name\": \"按钮\"\n"
              "        },\n"
              "        {\n"
              "            \"hidden\": true,\n"
              "            \"layer\": 2,\n"
              "            \"locked\": false,\n"
              "            \"name\": \"背景层\"\n"
              "        }\n"
              "    ],\n"
              "    \"lockedBlocks\": [\n"
              "        2\n"
              "    ],\n"
              "    \"lockedTiles\": [\n"
              "        2\n"
              "    ],\n"
              "    \"version\": 1\n"
              "}\n");

    // What is written reads back as it was, less the deleted tile's lock.
    const TViewMarksRead read = parseViewMarks(viewMarksBytes(*d), 3, 4, 2);
    // Must stop the test on failure, because the marks are dereferenced below.
    ASSERT_TRUE(read.marks);
    TViewMarks expected = d->marks;
    expected.setTileLocked(4, false);
    EXPECT_EQ(*read.marks, expected);

    // Only the deleted tile's lock: nothing to keep.
    auto only = design();
    // The design's one lock sits on a tile that no longer exists, so whether a file is needed has
    // to be decided from the live items, not from whether the marks are empty.
    only->imgTileData[1].isExist = 0;
    only->marks.setTileLocked(1, true);
    EXPECT_TRUE(viewMarksBytes(*only).isEmpty());
}

// Unknown keys and numbers outside the design are dropped one by one while the rest still counts.
// With 4 tiles, [0,5,4] leaves only 4; with 2 blocks, [3,1] leaves 1; layers 3 and -1 fall outside
// 0 to 2. A missing "locked" or "hidden" reads as false. A layer is found by its number: the
// reader is given only counts, so a name that differs from the design's cannot matter.
TEST(ViewMarksFile, ReadsWhatItKnowsAndSkipsWhatItDoesNot) {
    struct Case {
        const char* what;
        const char* json;
        const char* layers;  // L locked, H hidden, . none, for 3 layers
        std::vector<int> tiles, blocks;
    } cases[] = {
        {"keys of a later minor addition", R"({"format":"UI_Korvalin view","version":1,"colour":"red",
            "layers":[{"layer":1,"hidden":true,"note":"x"}],"lockedTiles":[3]})", ".H.", {3}, {}},
        {"marks of layers and records the design does not have",
         R"({"format":"UI_Korvalin view","version":1,"layers":[{"layer":3,"locked":true},{"layer":-1,"locked":true}],
            "lockedTiles":[0,5,4],"lockedBlocks":[3,1]})", "...", {4}, {1}},
        {"only the required keys", R"({"format":"UI_Korvalin view","version":1})", "...", {}, {}},
        {"a layer named and numbered", R"({"format":"UI_Korvalin view","version":1,
            "layers":[{"layer":0,"name":"别的名字","locked":true,"hidden":false}]})", "L..", {}, {}},
    };
    for (const Case& c : cases) {
        const TViewMarksRead read = parseViewMarks(QByteArray(c.json), 3, 4, 2);
        ASSERT_TRUE(read.marks) << c.what;
        std::string layers;
        // Locked is tested first, so a layer with both marks would show as L only. No case here
        // has both.
        for (int i = 0; i < 3; ++i) layers += read.marks->layer(i).locked ? 'L' : read.marks->layer(i).hidden ? 'H' : '.';
        EXPECT_EQ(layers, c.layers) << c.what;
        EXPECT_EQ(read.marks->lockedTiles(), c.tiles) << c.what;
        EXPECT_EQ(read.marks->lockedBlocks(), c.blocks) << c.what;
    }
}

// A value of the wrong kind spoils the whole file, whereas a well-formed number the design lacks
// is merely skipped: lockedTiles [2.5] is Damaged, [5] is not. The same goes for words and numbers
// outside a setting's fixed choices, such as cppStandard 20. Version 3 files are still examined
// for their content, while version 4 is Newer although its list is well formed.
TEST(ViewMarksFile, ADamagedOrNewerFileGivesNoMarksAndSaysWhy) {
    struct Case {
        const char* json;
        Problem problem;
    } cases[] = {
        {"", Problem::Damaged},
        {"{\"format\":\"UI_Korvalin view\",\"version\":1", Problem::Damaged},
        {"[1,2]", Problem::Damaged},
        {R"({"format":"something else","version":1})", Problem::Damaged},
        {R"({"version":1})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view"})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":"1"})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":0})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":1.5})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":1,"layers":{"layer":0}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":1,"layers":[0]})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":1,"layers":[{"layer":"0","locked":true}]})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":1,"layers":[{"layer":0,"locked":1}]})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":1,"lockedTiles":[2.5]})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":1,"lockedTiles":["2"]})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":1,"lockedBlocks":1})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":4,"lockedTiles":[1]})", Problem::Newer},
        {R"({"format":"UI_Korvalin view","version":2,"export":"centre"})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":2,"export":{"anchor":"middle"}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":2,"export":{"encoding":"latin1"}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":2,"export":{"class":7}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":2,"export":{"cppStandard":"17"}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":2,"export":{"cppStandard":20}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":2,"export":{"cppStandard":11.5}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":2,"export":{"yAxis":true}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":3,"layout":[]})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":3,"layout":{"fit":"stretch"}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":3,"layout":{"designSafe":{"top":-1}}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":3,"layout":{"designSafe":{"top":1.5}}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":3,"layout":{"tiles":{"tile":1}}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":3,"layout":{"tiles":[{"tile":"1"}]}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":3,"layout":{"tiles":[{"tile":1,"horizontal":"top"}]}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":3,"layout":{"blocks":[{"block":1,"vertical":"left"}]}})", Problem::Damaged},
        {R"({"format":"UI_Korvalin view","version":3,"layout":{"blocks":[{"block":1,"parent":"notch"}]}})", Problem::Damaged},
    };
    for (const Case& c : cases) {
        const TViewMarksRead read = parseViewMarks(QByteArray(c.json), 3, 4, 2);
        // No marks may come back, not even those read before the bad value. The checks don't stop
        // the loop, so one run reports each failing case by its JSON.
        EXPECT_FALSE(read.marks) << c.json;
        EXPECT_EQ(read.problem, c.problem) << c.json;
    }
}

// One changed setting is enough to raise the version to 2, and then the whole "export" object is
// written: encoding and namespace appear though nothing here sets them. The mark lists are present
// too, but empty.
TEST(ViewMarksFile, ExportSettingsMakeAFileOfTheirOwnVersion) {
    auto d = design();
    d->exportSettings.anchor = TExportAnchor::Centre;
    d->exportSettings.className = QStringLiteral("菜单");
    d->exportSettings.javaPackage = QStringLiteral("game.ui");
    // Stored as the number 11, not as text; the reader takes the string "17" for damage.
    d->exportSettings.cppStandard = TCppStandard::Cpp11;
    d->exportSettings.yUp = true;
    EXPECT_EQ(viewMarksBytes(*d).toStdString(),
              "{\n"
              "    \"export\": {\n"
              "        \"anchor\": \"centre\",\n"
              "        \"class\": \"菜单\",\n"
              "        \"cppStandard\": 11,\n"
              "        \"encoding\": \"cp936\",\n"
              "        \"namespace\": \"\",\n"
              "        \"package\": \"game.ui\",\n"
              "        \"yAxis\": \"up\"\n"
              "    },\n"
              "    \"format\": \"UI_Korvalin view\",\n"
              "    \"layers\": [\n"
              "    ],\n"
              "    \"lockedBlocks\": [\n"
              "    ],\n"
              "    \"lockedTiles\": [\n"
              "    ],\n"
              "    \"version\": 2\n"
              "}\n");
    // Each setting on its own makes the file, and reads back as it was.
    const std::vector<std::function<void(TExportSettings&)>> changes = {
        [](TExportSettings& s) { s.anchor = TExportAnchor::BottomLeft; },
        [](TExportSettings& s) { s.encoding = TCodeEncoding::Utf8; },
        [](TExportSettings& s) { s.className = QStringLiteral("MenuPos"); },
        [](TExportSettings& s) { s.javaPackage = QStringLiteral("a.b"); },
        [](TExportSettings& s) { s.cppNamespace = QStringLiteral("a::b"); },
        [](TExportSettings& s) { s.cppStandard = TCppStandard::Cpp14; },
        [](TExportSettings& s) { s.yUp = true; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // A new design each round, so that settings changed in earlier rounds cannot hide one that
        // is lost.
        auto one = design();
        // The lock shows that marks and settings travel in the same file without disturbing each
        // other.
        one->marks.setTileLocked(3, true);
        changes[i](one->exportSettings);
        const TViewMarksRead read = parseViewMarks(viewMarksBytes(*one), 3, 4, 2);
        ASSERT_TRUE(read.marks) << i;
        // Compares the full set: a setting missing from the written text would come back as its
        // default and differ here, and so would one stored under another's key.
        EXPECT_EQ(read.exportSettings, one->exportSettings) << i;
        EXPECT_EQ(read.marks->lockedTiles(), std::vector<int>{3}) << i;
    }
    // Settings left out are the defaults; a file of the first version has none.
    const TViewMarksRead some = parseViewMarks(R"({"format":"UI_Korvalin view","version":2,"export":{"yAxis":"up"}})", 3, 4, 2);
    // Starts from the defaults and changes only what the JSON names, so the comparison also covers
    // the settings left out of it.
    TExportSettings expected;
    expected.yUp = true;
    EXPECT_EQ(some.exportSettings, expected);
    EXPECT_EQ(parseViewMarks(R"({"format":"UI_Korvalin view","version":1})", 3, 4, 2).exportSettings, TExportSettings{});
}

}  // namespace
