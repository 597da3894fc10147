// The clipboard's private format: what is written reads back the same, the
// builder lists pictures and layers once within the bounds, and anything
// damaged or from a later editor is refused whole.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "clipboard/ClipItems.h"
#include "support/HostileFiles.h"

namespace {

// Writes a small set of items to bytes, reads the bytes back whole, damaged or extended, and
// checks that the reader gives either items or a reason for refusing. sample() is the common
// input: its bytes go straight to the reader, or through edited(), which changes them as parsed
// JSON, with setInTile and setInBlock reaching one key of the first tile or block. fullestCopy()
// and listOf() make the large inputs for the check on bounds. Tests name sample()'s tiles and
// blocks by index and count, so changing its contents or order means changing those expectations
// too.
TClipItems sample() {
    TClipBuilder b;
    // One tile serves all three adds, so whatever is not set again carries over: the third tile
    // repeats the second's name, level -3 and default rule.
    TClipTile t;
    t.x = -5;
    // The largest value that must survive the round trip; one more, 2147483648, is refused as
    // damaged further down.
    t.y = INT32_MAX;
    t.width = 40;
    t.height = 30;
    t.logicSt = 7;
    t.isCustomLogic = true;
    t.level = 2;
    t.name = QStringLiteral("按钮_开始");
    // Horizontal comes first, then vertical, then the parent: this rule is written as "right",
    // "centre" and "safe-area".
    t.rule = {TAxisRule::End, TAxisRule::Centre, TLayoutParent::SafeArea};
    b.addTile(t, QStringLiteral("/art/开始.png"), QStringLiteral("按钮层"));
    t.rule = {};
    t.name = QStringLiteral("img_ui2");
    t.level = -3;
    // The same path again must not add a second entry: this tile and the first both get picture 0.
    // Without a layer its index becomes -1.
    b.addTile(t, QStringLiteral("/art/开始.png"), std::nullopt);  // no layer had its number
    b.addTile(t, std::nullopt, QStringLiteral("按钮层"));         // no picture of the library
    TClipBlock k;
    k.x = 1;
    k.y = 2;
    k.width = 100;
    // Zero has to come back as zero and not be taken for a missing value; the same goes for
    // logicSt below.
    k.height = 0;
    k.logicSt = 0;
    k.isCustomLogic = true;
    k.name = QStringLiteral("custom_UI1");
    k.caption = QStringLiteral("自定义UI");
    k.rule = {TAxisRule::Stretch, TAxisRule::Proportional, TLayoutParent::Screen};
    b.addBlock(k);
    return b.take();
}

// The size checks are ASSERTs so that a shorter list ends this helper before b is indexed past its
// end. A field added to a tile or block must join both ties, or its loss in the round trip goes
// unnoticed.
void expectSame(const TClipItems& a, const TClipItems& b) {
    EXPECT_EQ(a.pictures, b.pictures);
    EXPECT_EQ(a.layers, b.layers);
    ASSERT_EQ(a.tiles.size(), b.tiles.size());
    for (size_t i = 0; i < a.tiles.size(); ++i) {
        const TClipTile &x = a.tiles[i], &y = b.tiles[i];
        EXPECT_EQ(std::tie(x.x, x.y, x.width, x.height, x.logicSt, x.isCustomLogic, x.level, x.layer, x.picture, x.name, x.rule),
                  std::tie(y.x, y.y, y.width, y.height, y.logicSt, y.isCustomLogic, y.level, y.layer, y.picture, y.name, y.rule));
    }
    ASSERT_EQ(a.blocks.size(), b.blocks.size());
    for (size_t i = 0; i < a.blocks.size(); ++i) {
        const TClipBlock &x = a.blocks[i], &y = b.blocks[i];
        EXPECT_EQ(std::tie(x.x, x.y, x.width, x.height, x.logicSt, x.isCustomLogic, x.name, x.caption, x.rule),
                  std::tie(y.x, y.y, y.width, y.height, y.logicSt, y.isCustomLogic, y.name, y.caption, y.rule));
    }
}

TEST(ClipItems, WhatIsWrittenReadsBackTheSame) {
    const TClipItems items = sample();
    const TClipRead read = readClipItems(writeClipItems(items));
    ASSERT_TRUE(read.items);
    EXPECT_EQ(read.problem, TClipProblem::None);
    expectSame(*read.items, items);
}

TEST(ClipItems, OnlyRulesOtherThanTheDefaultAreWrittenAndACopyWithoutThemHasTheDefault) {
    // Looks at the JSON directly, not through readClipItems, so a writer and a reader that agree
    // on a wrong key would still be caught.
    const QJsonObject root = QJsonDocument::fromJson(writeClipItems(sample())).object();
    const QJsonArray tiles = root[QStringLiteral("tiles")].toArray();
    EXPECT_EQ(tiles[0].toObject()[QStringLiteral("layout")].toObject(),
              (QJsonObject{{"horizontal", "right"}, {"vertical", "centre"}, {"parent", "safe-area"}}));
    EXPECT_FALSE(tiles[1].toObject().contains(QStringLiteral("layout")));
    // As an editor before the rules wrote it.
    QByteArray older = writeClipItems(sample());
    // Matches the exact compact text, with QJsonObject's sorted keys and the comma after the
    // object. Only the first tile has this parent, so the assertion below shows that the removal
    // took place.
    older.replace(R"("layout":{"horizontal":"right","parent":"safe-area","vertical":"centre"},)", "");
    ASSERT_FALSE(older.contains("safe-area"));
    const TClipRead read = readClipItems(older);
    ASSERT_TRUE(read.items);
    EXPECT_TRUE(read.items->tiles[0].rule.isDefault());
}

TEST(ClipItems, TheBuilderListsPicturesAndLayersOnceWithinTheBounds) {
    const TClipItems items = sample();
    EXPECT_EQ(items.pictures, QStringList{QStringLiteral("/art/开始.png")});
    EXPECT_EQ(items.layers, QStringList{QStringLiteral("按钮层")});
    EXPECT_EQ(items.tiles[0].picture, 0);
    EXPECT_EQ(items.tiles[1].picture, 0);
    EXPECT_EQ(items.tiles[1].layer, -1);
    EXPECT_EQ(items.tiles[2].picture, -1);
    EXPECT_EQ(items.tiles[2].layer, 0);

    // Beyond the bounds: the path and layer are left out, the caption cut;
    // what is written still reads back.
    TClipBuilder b;
    // Path and layer are each one character over their bound. They are dropped rather than cut,
    // while the tile itself stays.
    b.addTile(TClipTile{}, QString(clipformat::kMaxPathLength + 1, u'p'), QString(clipformat::kMaxTextLength + 1, u'l'));
    // A path that is given but empty must be left out as well, because the reader refuses a copy
    // that lists one.
    b.addTile(TClipTile{}, QString(), std::nullopt);
    TClipBlock k;
    k.caption = QString(clipformat::kMaxTextLength + 7, u'c');
    b.addBlock(k);
    const TClipItems far = b.take();
    EXPECT_TRUE(far.pictures.isEmpty());
    EXPECT_TRUE(far.layers.isEmpty());
    EXPECT_EQ(far.blocks[0].caption.size(), clipformat::kMaxTextLength);
    // The reader refuses a caption over the bound, so without the cut the editor could not paste
    // its own copy.
    EXPECT_TRUE(readClipItems(writeClipItems(far)).items);
}

// The sample as JSON, changed by `edit`.
QByteArray edited(const std::function<void(QJsonObject&)>& edit) {
    // Since the result is still well-formed JSON, a refusal comes from checking the values and not
    // from the syntax.
    QJsonObject root = QJsonDocument::fromJson(writeClipItems(sample())).object();
    edit(root);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void setInTile(QJsonObject& root, const char* key, const QJsonValue& v) {
    // toArray() and toObject() return copies, so the changed tile goes back into the list and the
    // list back into the root; without both steps the edit is lost. An Undefined value removes the
    // key, which is how "x missing" is made.
    QJsonArray tiles = root[QStringLiteral("tiles")].toArray();
    QJsonObject t = tiles[0].toObject();
    t[QLatin1String(key)] = v;
    tiles[0] = t;
    root[QStringLiteral("tiles")] = tiles;
}

void setInBlock(QJsonObject& root, const char* key, const QJsonValue& v) {
    QJsonArray blocks = root[QStringLiteral("blocks")].toArray();
    QJsonObject b = blocks[0].toObject();
    b[QLatin1String(key)] = v;
    blocks[0] = b;
    root[QStringLiteral("blocks")] = blocks;
}

TEST(ClipItems, DamagedDataIsRefusedWhole) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const QJsonValue tooMany = [] {
        QJsonArray a;
        // The <= is meant: it makes kMaxItems + 1 entries, one more than may be listed.
        for (int i = 0; i <= clipformat::kMaxItems; ++i) a.append(QStringLiteral("/p.png"));
        return a;
    }();
    // Cases built with edited() break one rule each, close to the limit where there is one: the
    // sample lists one picture, so index 1 is already outside, and 40000 exceeds the 16-bit
    // maximum of 32767. Picture -1 is refused too, although a tile in memory has it for "no
    // picture"; the written form never uses it.
    const Case cases[] = {
        {"no JSON", "not json {"},
        {"empty", ""},
        {"an array", "[1, 2]"},
        {"cut off", writeClipItems(sample()).chopped(3)},
        {"no version", edited([](QJsonObject& r) { r.remove(QStringLiteral("version")); })},
        {"version 0", edited([](QJsonObject& r) { r[QStringLiteral("version")] = 0; })},
        {"version as text", edited([](QJsonObject& r) { r[QStringLiteral("version")] = QStringLiteral("1"); })},
        {"version 1.5", edited([](QJsonObject& r) { r[QStringLiteral("version")] = 1.5; })},
        {"no tiles", edited([](QJsonObject& r) { r.remove(QStringLiteral("tiles")); })},
        {"tiles not a list", edited([](QJsonObject& r) { r[QStringLiteral("tiles")] = 3; })},
        {"a tile not an object", edited([](QJsonObject& r) { r[QStringLiteral("tiles")] = QJsonArray{1}; })},
        {"x beyond 32 bits", edited([](QJsonObject& r) { setInTile(r, "x", 2147483648.0); })},
        {"x not whole", edited([](QJsonObject& r) { setInTile(r, "x", 0.5); })},
        {"x missing", edited([](QJsonObject& r) { setInTile(r, "x", QJsonValue::Undefined); })},
        {"level beyond 16 bits", edited([](QJsonObject& r) { setInTile(r, "level", 40000); })},
        {"picture not listed", edited([](QJsonObject& r) { setInTile(r, "picture", 1); })},
        {"picture negative", edited([](QJsonObject& r) { setInTile(r, "picture", -1); })},
        {"layer not listed", edited([](QJsonObject& r) { setInTile(r, "layer", 5); })},
        {"flag as a number", edited([](QJsonObject& r) { setInTile(r, "isCustomLogic", 1); })},
        {"name longer than a name field", edited([](QJsonObject& r) { setInTile(r, "name", QString(256, u'a')); })},
        {"name with a NUL", edited([](QJsonObject& r) { setInTile(r, "name", QStringLiteral("a") + QChar(0)); })},
        {"caption too long", edited([](QJsonObject& r) { setInBlock(r, "caption", QString(clipformat::kMaxTextLength + 1, u'c')); })},
        {"block height as text", edited([](QJsonObject& r) { setInBlock(r, "height", QStringLiteral("9")); })},
        {"a rule not an object", edited([](QJsonObject& r) { setInTile(r, "layout", QStringLiteral("right")); })},
        {"a rule of no axis", edited([](QJsonObject& r) { setInTile(r, "layout", QJsonObject{{"horizontal", "top"}, {"vertical", "top"}, {"parent", "screen"}}); })},
        {"a rule without its parent", edited([](QJsonObject& r) { setInBlock(r, "layout", QJsonObject{{"horizontal", "left"}, {"vertical", "top"}}); })},
        {"a parent of no kind", edited([](QJsonObject& r) { setInBlock(r, "layout", QJsonObject{{"horizontal", "left"}, {"vertical", "top"}, {"parent", "notch"}}); })},
        {"an empty path", edited([](QJsonObject& r) { r[QStringLiteral("pictures")] = QJsonArray{QString()}; })},
        {"a path too long", edited([](QJsonObject& r) { r[QStringLiteral("pictures")] = QJsonArray{QString(clipformat::kMaxPathLength + 1, u'p')}; })},
        {"more pictures than the library holds", edited([&](QJsonObject& r) { r[QStringLiteral("pictures")] = tooMany; })},
        {"larger than any copy", QByteArray(clipformat::kMaxBytes + 1, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TClipRead read = readClipItems(c.bytes);
        EXPECT_FALSE(read.items);
        EXPECT_EQ(read.problem, TClipProblem::Damaged);
    }
}

// Every cut and every changed byte of a valid copy reads as items within
// the bounds, or as refused: never anything else.
TEST(ClipItems, CutOrChangedDataReadsWithinTheBoundsOrNotAtAll) {
    const QByteArray valid = writeClipItems(sample());
    auto check = [](const QByteArray& bytes) {
        const TClipRead read = readClipItems(bytes);
        // Items and a problem exclude each other: there are items exactly when the problem is
        // None.
        EXPECT_EQ(read.items.has_value(), read.problem == TClipProblem::None);
        if (!read.items) return;
        const TClipItems& items = *read.items;
        for (const TClipTile& t : items.tiles) {
            EXPECT_GE(t.picture, -1);
            // Indexes must stay below the size of the list read along with them, since a paste
            // would look them up there; -1 passes even with an empty list.
            EXPECT_LT(t.picture, items.pictures.size());
            EXPECT_GE(t.layer, -1);
            EXPECT_LT(t.layer, items.layers.size());
            EXPECT_LE(t.name.size(), clipformat::kMaxNameLength);
        }
    };
    for (qsizetype n = 0; n < valid.size(); ++n) check(valid.left(n));
    // One byte differs at a time, from a fresh copy. Some changes stay valid, such as width 40
    // turning into 90, so refusal cannot be demanded here, only the bounds.
    for (qsizetype i = 0; i < valid.size(); ++i)
        for (char c : {'0', '9', '-', '"', '}', ']', ',', ' ', '\xff'}) {
            QByteArray changed = valid;
            changed[i] = c;
            check(changed);
        }
}

TEST(ClipItems, ALaterVersionIsRefusedAsNewerWhateverItHolds) {
    // The first input has no tiles, which in version 1 would be damage. Newer is still expected,
    // so the version has to be judged before the rest.
    for (const QByteArray& bytes : {QByteArray(R"({"version": 2})"),
                                    edited([](QJsonObject& r) { r[QStringLiteral("version")] = 7; })}) {
        const TClipRead read = readClipItems(bytes);
        EXPECT_FALSE(read.items);
        EXPECT_EQ(read.problem, TClipProblem::Newer);
    }
}

TEST(ClipItems, LayerNamesAreTheTextAfterTheNumber) {
    EXPECT_EQ(layerNameOfText(QStringLiteral("0*背景层")), QStringLiteral("背景层"));
    // A second star ends the name: "3*a*b" gives "a". Text without a star, as below, is the name
    // as a whole.
    EXPECT_EQ(layerNameOfText(QStringLiteral("3*a*b")), QStringLiteral("a"));
    EXPECT_EQ(layerNameOfText(QStringLiteral("手写的层")), QStringLiteral("手写的层"));
}

// The fullest copy the editor can write: every table at its end, every
// picture and layer listed, every field there.
QByteArray fullestCopy() {
    TClipBuilder b;
    for (int i = 0; i < clipformat::kMaxItems; ++i) {
        TClipTile t;
        t.name = QStringLiteral("img_%1").arg(i);
        // Must differ from the default, as a default rule is not written and the copy would be
        // smaller than the fullest.
        t.rule = {TAxisRule::Stretch, TAxisRule::End, TLayoutParent::SafeArea};
        b.addTile(t, QStringLiteral("/art/%1.png").arg(i), QStringLiteral("层%1").arg(i));
        TClipBlock k;
        k.name = QStringLiteral("UI%1").arg(i);
        k.caption = QStringLiteral("自定义UI");
        k.rule = t.rule;
        b.addBlock(k);
    }
    return writeClipItems(b.take());
}

// `count` values of the kind `one` makes, as the text of a JSON list.
QByteArray listOf(qsizetype count, const std::function<QByteArray(qsizetype)>& one) {
    // Each result of `one` goes in as raw JSON, so texts must bring their own quotes. A count of 3
    // with plain numbers gives [0,1,2], and a count of 0 gives [].
    QByteArray out = "[";
    for (qsizetype i = 0; i < count; ++i) {
        if (i) out += ',';
        out += one(i);
    }
    return out + ']';
}

// Keys a later writer might add are passed over, but what they hold counts
// against the bounds before anything is parsed: millions of values under
// one of them are refused at once, without memory beyond the data's own.
TEST(ClipItems, UnknownKeysCostNoMoreThanTheBounds) {
    const QByteArray valid = writeClipItems(sample());
    // Drops the closing brace, appends the key and closes again; this relies on the writer's
    // output ending in that brace, with no newline after it.
    auto withRootKey = [&](const QByteArray& value) { return valid.chopped(1) + ",\"later\":" + value + '}'; };
    auto withTileKey = [&](const QByteArray& value) {
        QByteArray out = valid;
        return out.replace("\"tiles\":[{", "\"tiles\":[{\"later\":" + value + ',');
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        int tiles;  // as read; -1: refused
    };
    // 5,000,001 values in about 10 MB of text.
    const QByteArray millions = '[' + QByteArray("0,").repeated(5'000'000) + "0]";
    // The same key is repeated 2,000,001 times, so a count of distinct keys would see just one.
    const QByteArray manyKeys = '{' + QByteArray(R"("k":0,)").repeated(2'000'000) + R"("k":0})";
    // The accepted cases keep the bounds from being too strict: the fullest copy must pass, and
    // commas or brackets inside a text must not count, even after an escaped quote.
    const Case cases[] = {
        {"a few numbers", withRootKey(listOf(1000, [](qsizetype i) { return QByteArray::number(i); })), 3},
        {"a long text", withRootKey('"' + QByteArray(1 << 20, 'x') + '"'), 3},
        {"commas in texts are no values",
         withRootKey(listOf(20000, [](qsizetype) { return QByteArray(R"(",,,,,,,,,,\",[{")"); })), 3},
        {"the fullest copy", fullestCopy(), clipformat::kMaxItems},
        {"millions of numbers", withRootKey(millions), -1},
        {"millions of numbers in a tile", withTileKey(millions), -1},
        {"millions of keys", withRootKey(manyKeys), -1},
        {"lists in lists", withRootKey(QByteArray(1'000'000, '[') + QByteArray(1'000'000, ']')), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made after the inputs and right before the read, so that their own size is not taken for
        // the reader's.
        hostile::PeakMemory peak;
        const TClipRead read = readClipItems(c.bytes);
        EXPECT_EQ(read.items ? int(read.items->tiles.size()) : -1, c.tiles);
        EXPECT_EQ(read.problem, c.tiles >= 0 ? TClipProblem::None : TClipProblem::Damaged);
        if (!read.items && peak.available()) {
            // 16 MiB is about 3 bytes for each of the 5,000,001 numbers, too little to hold them
            // parsed. Accepted copies are not measured, as their items need memory.
            EXPECT_LT(peak.growthBytes(), 16 << 20);
        }
    }
}

}  // namespace
