// Names of copies: kept while free, else the first free "_N" suffix, always
// within a name field's room.
#include <gtest/gtest.h>

#include <memory>

#include "clipboard/CopyNames.h"

namespace {

// Fills a document's tables directly for one test. tile and block return the Doc itself, so calls
// can be chained.
struct Doc {
    std::unique_ptr<TDesignDocument> doc = std::make_unique<TDesignDocument>();
    Doc& tile(const QString& name, bool live = true) {
        // Entries are numbered from 1, so the count goes up first and then serves as the new
        // record's index.
        TImgTileData& r = doc->imgTileData[++doc->imgTileCount];
        writeNameField(r.tileName, name);
        r.isExist = live;
        return *this;
    }
    Doc& block(const QString& name) {
        TLogicTileData& r = doc->LogicTileData[++doc->logicTileCount];
        writeNameField(r.tileName, name);
        r.isExist = 1;
        return *this;
    }
};

TEST(CopyNames, AFreeNameIsKeptATakenOneGetsTheFirstFreeSuffix) {
    struct Case {
        const char* what;
        QStringList tiles;
        QStringList blocks;
        bool block;
        QString name, expected;
    };
    const QString a = QStringLiteral("a");
    // A suffix of _2 or higher is taken off before the search, which then runs from _2. With a and
    // a_2 taken, a copy of a_2 becomes a_3, not a_2_2; with only a_3 taken, its copy becomes a_2,
    // and a itself is not given though it is free. _1, _02 and a bare _ count as part of the name,
    // so a further suffix goes behind them.
    const Case cases[] = {
        {"free", {}, {}, false, a, a},
        {"taken", {a}, {}, false, a, QStringLiteral("a_2")},
        {"taken with _2", {a, QStringLiteral("a_2")}, {}, false, a, QStringLiteral("a_3")},
        {"a copy of a copy", {a, QStringLiteral("a_2")}, {}, false, QStringLiteral("a_2"), QStringLiteral("a_3")},
        {"a gap is filled", {QStringLiteral("a_3")}, {}, false, QStringLiteral("a_3"), QStringLiteral("a_2")},
        {"_1 is no copy's suffix", {QStringLiteral("a_1")}, {}, false, QStringLiteral("a_1"), QStringLiteral("a_1_2")},
        {"_02 is no copy's suffix", {QStringLiteral("a_02")}, {}, false, QStringLiteral("a_02"), QStringLiteral("a_02_2")},
        {"a bare _ stays", {QStringLiteral("a_")}, {}, false, QStringLiteral("a_"), QStringLiteral("a__2")},
        {"an empty name", {QString()}, {}, false, QString(), QStringLiteral("_2")},
        {"blocks and tiles apart", {a}, {}, true, a, a},
        {"a block's array is custom_ and its name", {QStringLiteral("custom_a")}, {}, true, a, QStringLiteral("a_2")},
        {"a tile meets a block's array", {}, {a}, false, QStringLiteral("custom_a"), QStringLiteral("custom_a_2")},
        {"the picture list's name", {}, {}, false, QStringLiteral("resPath"), QStringLiteral("resPath_2")},
        {"Chinese", {QStringLiteral("开始")}, {}, false, QStringLiteral("开始"), QStringLiteral("开始_2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own document and TCopyNames, since a TCopyNames also holds on to the
        // names it has given.
        Doc d;
        for (const QString& t : c.tiles) d.tile(t);
        for (const QString& b : c.blocks) d.block(b);
        TCopyNames names(*d.doc);
        EXPECT_EQ(c.block ? names.blockName(c.name) : names.tileName(c.name), c.expected);
    }
}

TEST(CopyNames, DeletedItemsDeclareNothing) {
    Doc d;
    // The record still lies within the count; isExist alone frees its name.
    d.tile(QStringLiteral("a"), false);
    EXPECT_EQ(TCopyNames(*d.doc).tileName(QStringLiteral("a")), QStringLiteral("a"));
}

TEST(CopyNames, NamesGivenAreTakenFromThenOn) {
    Doc d;
    d.tile(QStringLiteral("a"));
    // The names given below are not written to the document, so the second b gets a suffix only
    // because this same object remembers the first.
    TCopyNames names(*d.doc);
    EXPECT_EQ(names.tileName(QStringLiteral("a")), QStringLiteral("a_2"));
    EXPECT_EQ(names.tileName(QStringLiteral("a")), QStringLiteral("a_3"));
    EXPECT_EQ(names.tileName(QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(names.tileName(QStringLiteral("b")), QStringLiteral("b_2"));
}

TEST(CopyNames, TheSuffixFitsIntoTheNameField) {
    struct Case {
        const char* what;
        QString name, expected;
        QStringList alsoTaken;
    };
    const QString chinese(127, u'名');  // 254 bytes in the code page
    const QString x253(253, u'x');
    QStringList copies;
    for (int n = 2; n <= 9; ++n) copies << x253 + u'_' + QString::number(n);
    // A field holds 255 bytes of text. _2 leaves 253 of them: room for 253 letters, but for only
    // 126 two-byte characters, as no half character may stay. With _2 to _9 taken on 253 letters,
    // _10 needs a third byte and the base drops to 252.
    const Case cases[] = {
        {"255 letters", QString(255, u'x'), QString(253, u'x') + QStringLiteral("_2"), {}},
        {"127 Chinese characters", chinese, QString(126, u'名') + QStringLiteral("_2"), {}},
        {"a longer suffix shortens more", x253 + QStringLiteral("_9"), QString(252, u'x') + QStringLiteral("_10"), copies},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc d;
        d.tile(c.name);
        for (const QString& t : c.alsoTaken) d.tile(t);
        const QString got = TCopyNames(*d.doc).tileName(c.name);
        EXPECT_EQ(got, c.expected);
        // Reading the name back unchanged shows that the field's own cut at 255 bytes had nothing
        // to remove.
        TNameField field{};
        writeNameField(field, got);
        EXPECT_EQ(readNameField(field), got);
    }
}

// Many copies of one name, as a paste of many items that share it gives:
// the suffixes run on in order, each name shortened to fit its own suffix,
// with another name's copies in between. Each copy costs one look, so the
// test's time limit fails a search from "_2" again for every copy.
TEST(CopyNames, ManyCopiesOfOneNameTakeTheSuffixesInOrder) {
    struct Case {
        const char* what;
        QString name;
        bool block;
    };
    const QString longest(127, u'名');  // 254 bytes in the code page
    const Case cases[] = {
        {"tiles of the longest Chinese name", longest, false},
        {"blocks of the longest Chinese name", longest, true},
        {"tiles of a short name", QStringLiteral("btn"), false},
    };
    constexpr int kCopies = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc d;
        if (c.block) d.block(c.name);
        else d.tile(c.name);
        // The document holds just the original. The copies' names live in this one object, and
        // 10000 of them are more than a table's 2001 entries could hold.
        TCopyNames names(*d.doc);
        auto take = [&](const QString& name) { return c.block ? names.blockName(name) : names.tileName(name); };
        for (int n = 2; n <= kCopies + 1; ++n) {
            const QString suffix = u'_' + QString::number(n);
            // Two bytes a character; the suffix's bytes come off the room.
            const qsizetype keep = std::min<qsizetype>(c.name.size(), (kNameFieldSize - 1 - suffix.size()) / 2);
            // With _2 the room is 253 bytes, so 126 characters stay; with _100 it is 251, so 125;
            // with _10000 it is 249, so 124.
            const QString expected = (c.name == longest ? c.name.left(keep) : c.name) + suffix;
            const QString got = take(c.name);
            if (got != expected) {
                ADD_FAILURE() << "copy " << n << ": " << got.toStdString();
                break;
            }
            // At n = 1000 the other name is still free and is given as it is; at 2000 it becomes
            // other_2, at 10000 other_10. The first name's numbering must run on undisturbed.
            if (n % 1000 == 0) {
                const QString other = take(QStringLiteral("other"));
                ASSERT_EQ(other, n == 1000 ? QStringLiteral("other") : QStringLiteral("other_%1").arg(n / 1000));
            }
        }
    }
}

}  // namespace
