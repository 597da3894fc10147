// The project file formats without a window: lines, sizes, layers, records,
// names and the reading bounds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <random>

#include "project/PictureDecoding.h"
#include "project/ProjectFiles.h"
#include "project/ProjectFormat.h"
#include "support/Fixtures.h"
#include "support/HostileFiles.h"

namespace {

// The shared base is what stands before the first record extension, so a doubled extension is
// dropped as a whole: menu.UI_Korvalin_dat.UI_Korvalin_dat still leads to menu.Res_Korvalin_dat. A
// chosen name without that extension leaves an empty base, and its siblings are names that begin
// with the dot.
TEST(ProjectFormat, SiblingsShareTheRecordFilesBaseName) {
    struct Case {
        QString chosen, res, level, ex, custom;
    };
    const std::vector<Case> cases = {
        {"/d/ui/menu.UI_Korvalin_dat", "/d/ui/menu.Res_Korvalin_dat", "/d/ui/menu.Level_Korvalin_dat",
         "/d/ui/menu.Ex_Korvalin_dat", "/d/ui/menu.Custom_UI_Korvalin_dat"},
        {"/d/ui/menu.UI_Korvalin_dat.UI_Korvalin_dat", "/d/ui/menu.Res_Korvalin_dat", "/d/ui/menu.Level_Korvalin_dat",
         "/d/ui/menu.Ex_Korvalin_dat", "/d/ui/menu.Custom_UI_Korvalin_dat"},
        {"/d/ui/noext", "/d/ui/.Res_Korvalin_dat", "/d/ui/.Level_Korvalin_dat", "/d/ui/.Ex_Korvalin_dat",
         "/d/ui/.Custom_UI_Korvalin_dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        const TSiblingPaths p = siblingPaths(c.chosen);
        EXPECT_EQ(p.folder, QStringLiteral("/d/ui/"));
        EXPECT_EQ(QStringList({p.res, p.level, p.ex, p.customUi}), QStringList({c.res, c.level, c.ex, c.custom}));
    }
}

TEST(ProjectFormat, PictureListLinesEndInLowerCasePng) {
    TImgDataTable pictures;
    int32_t count = 0;
    for (const char* path : {"D:\\art\\Button.PNG", "/x/a.png.png", "/x/noext", "/x/图.png"})
        appendPicture(pictures, count, nullptr, QString::fromUtf8(path));
    EXPECT_EQ(pictureListLines(pictures, count), (QStringList{"Button.png", "a.png", ".png", "图.png"}));
    // The count decides how many lines come out, not what the table still holds: four entries are
    // there, yet a count of 0 gives none.
    EXPECT_TRUE(pictureListLines(pictures, 0).isEmpty());
    // A line a load kept without its picture goes back as it was read.
    for (const char* line : {"../x", "/etc/hostname", "", "sub\\b.PNG", "noext"}) {
        const int i = appendPicture(pictures, count, nullptr, QStringLiteral("/x/") + line);
        // A kept line goes before the name derived from the path, even when it is empty. Derived
        // names would turn sub\b.PNG into b.png, and the next save would then change a line that
        // the load could not use.
        pictures[i].listedLine = QString::fromUtf8(line);
        EXPECT_EQ(pictureListLines(pictures, count).last(), QString::fromUtf8(line));
    }
    // Sizes are written as they are, without limits: a negative number, zero and the largest
    // 32-bit value all pass.
    EXPECT_EQ(sizeLines(960, -5, 0, 2147483647), (QStringList{"960", "-5", "0", "2147483647"}));
}

// The first four lines are all or nothing: one that is no number, is empty or lies past 32 bits
// voids the whole result instead of becoming 0. Further lines are not looked at, so junk after the
// fourth does no harm. A leading space is allowed and $ starts a hexadecimal number, so $10 is
// read as 16.
TEST(ProjectFormat, SizeLinesMustBeFourNumbers) {
    using Sizes = std::array<int32_t, 4>;
    const std::vector<std::pair<QStringList, std::optional<Sizes>>> cases = {
        {{"960", "640", "320", "240"}, Sizes{960, 640, 320, 240}},
        {{"1", "-2", "3", "4", "junk", "more"}, Sizes{1, -2, 3, 4}},
        {{"1", "2", "3"}, std::nullopt},
        {{}, std::nullopt},
        {{"1", "2", "3a", "4"}, std::nullopt},
        {{"1", "2", "$10", " 4"}, Sizes{1, 2, 16, 4}},
        {{"1", "", "3", "4"}, std::nullopt},
        {{"1", "2", "3", "2147483648"}, std::nullopt},
    };
    for (const auto& [lines, expected] : cases) {
        SCOPED_TRACE(lines.join(u'|').toStdString());
        EXPECT_EQ(parseSizeLines(lines), expected);
    }
}

// A line without a star gets its own position and a star put before it: "top" at place 0 becomes
// 0*top and an empty line at place 2 becomes 2*. Lines that have a star are left alone, even with
// a second one in the name. No lines at all give the one default layer, and one line more than
// kMaxLayers gives no result instead of a shortened list.
TEST(ProjectFormat, LayerTextsAlwaysHoldAStarAndAtLeastOneLayer) {
    EXPECT_EQ(layerNodeTexts({"0*a", "1*b*c", "2*"}), (QStringList{"0*a", "1*b*c", "2*"}));
    EXPECT_EQ(layerNodeTexts({"top", "1*b", ""}), (QStringList{"0*top", "1*b", "2*"}));
    EXPECT_EQ(layerNodeTexts({}), QStringList{"0*背景层"});
    EXPECT_EQ(layerNodeTexts(QStringList(ProjectLimits::kMaxLayers + 1, "x")), std::nullopt);
    EXPECT_EQ(layerNodeTexts(QStringList(ProjectLimits::kMaxLayers, "x"))->size(), ProjectLimits::kMaxLayers);
}

// Dots are harmless inside a name, so a..png passes; only the whole names . and .. are refused. A
// backslash is refused like a slash, though some file systems allow it in a name, because the line
// could then mean a path elsewhere.
TEST(ProjectFormat, PictureLinesNameOnlyFilesInTheProjectsFolder) {
    for (const char* ok : {"a.png", "..a.png", "a..png", "图 片.png"}) EXPECT_TRUE(isPlainFileName(QString::fromUtf8(ok))) << ok;
    for (const char* bad : {"../a.png", "sub/a.png", "sub\\a.png", "/etc/passwd", "..", ".", ""})
        EXPECT_FALSE(isPlainFileName(QString::fromUtf8(bad))) << bad;
}

// Builds a record file in memory and takes it back the way a load does: the raw bytes go into
// scratch, and takeRecords then copies the accepted ones to table. Both tables count their entries
// from 1, while the tags written here start at 0.
template <class T>
struct Records {
    TRecordTable<T> scratch, table;
    QByteArray file;
    void add(int32_t tag, uint8_t marker = 1) {
        // Value initialisation zeroes the fields not set here, so tag 0 with marker 0 gives the
        // all-zero record that the cases need.
        T r{};
        r.tag = tag;
        r.isExist = marker;
        file += QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
    }
    // fillScratch returns the number of bytes it placed, and takeRecords needs that number to tell
    // whole records from a part record at the end.
    int take() { return takeRecords(scratch, table, fillScratch(scratch, file)); }
};

// Taking ends at the first tag 0 that follows a non-zero tag. Tags 0, 0, 0 are all taken, since no
// non-zero tag came before; 0, 1, 2, 0, 0 end after three; 5, 0 end after one. The zeros behind a
// single real record therefore count as taken, although their markers say that they do not exist.
TEST(ProjectFormat, TakingRecordsFollowsTheStopRule) {
    struct Case {
        const char* what;
        std::vector<int> tags;  // -1: an all-zero record
        int tail;
        int taken;
    };
    const std::vector<Case> cases = {
        {"one real record then zeros", {0, -1, -1}, 0, 3},
        {"three real records then zeros", {0, 1, 2, -1, -1}, 0, 3},
        {"a part record is ignored", {0, 1}, 283, 2},
        {"a first record with a non-zero tag", {5, -1}, 0, 1},
        {"only a part record", {}, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records<TImgTileData> tiles;
        Records<TLogicTileData> blocks;
        for (int t : c.tags) {
            tiles.add(std::max(t, 0), t >= 0);
            blocks.add(std::max(t, 0), t >= 0);
        }
        // The longest tail used, 283 bytes, is one short of a block record of 284 and five short
        // of a tile record of 288, so it completes neither. Its bytes are 0xFF so that a part
        // record copied by mistake would show in the marker checked below.
        tiles.file += QByteArray(c.tail, '\xFF');
        blocks.file += QByteArray(c.tail, '\xFF');
        EXPECT_EQ(tiles.take(), c.taken);
        EXPECT_EQ(blocks.take(), c.taken);
        // Compares whole records, so fields that no other check names must also arrive unchanged.
        // 288 is the size of a tile record.
        for (int k = 1; k <= c.taken; ++k) EXPECT_EQ(std::memcmp(&tiles.table[k], &tiles.scratch[k], 288), 0);
        if (c.taken < kTableEntries) {
            EXPECT_EQ(tiles.table[c.taken + 1].isExist, 0);
        }
    }
}

// The table holds 2001 records of 284 bytes, which makes the 568284 expected here. The file has
// three records and four bytes more; both the reader from disk and the one from memory must stop
// at the capacity, or they would write past the end of scratch.
TEST(ProjectFormat, RecordFilesAreReadNoFurtherThanTheTable) {
    Records<TLogicTileData> blocks;
    // Only the first tag is 0, so the stop rule never ends the taking early and the table size is
    // the only limit left.
    for (int t = 0; t < kTableEntries + 3; ++t) blocks.add(t);
    blocks.file += "tail";
    QTemporaryDir dir;
    const QString path = fixtures::makeFile(dir.filePath("b.Custom_UI_Korvalin_dat"), blocks.file);
    const qint64 read = readRecordFile(path, blocks.scratch.bytes(), TLogicTileTable::byteCapacity());
    EXPECT_EQ(read, 568284);
    EXPECT_EQ(takeRecords(blocks.scratch, blocks.table, read), kTableEntries);
    // Entries count from 1 and tags from 0, so the last entry holds the tag one below its own
    // index.
    EXPECT_EQ(blocks.table[kTableEntries].tag, kTableEntries - 1);
    EXPECT_EQ(fillScratch(blocks.scratch, blocks.file), 568284);
    EXPECT_THROW(readRecordFile(dir.filePath("none"), blocks.scratch.bytes(), 10), EFileError);
}

// An exact spelling comes before any other, and only without one is the case ignored. Among
// several other spellings the first in name order is taken: Same.PNG finds SAME.png, as capitals
// sort before small letters. An exact name is returned without asking what it is, even a folder or
// a link that leads nowhere.
TEST(ProjectFiles, NamesAreFoundWhateverTheirCase) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    fixtures::makeFile(folder + "Button.PNG", "x");
    fixtures::makeFile(folder + "menu.level_Korvalin_dat", "x");
    fixtures::makeFile(folder + "same.png", "exact");
    // This needs a file system that tells case apart; elsewhere the second file would overwrite
    // the first and the cases for both names would fail.
    fixtures::makeFile(folder + "SAME.png", "other");
    QDir(folder).mkdir("dir.png");
    QFile::link(folder + "Button.PNG", folder + "link.png");
    QFile::link(folder + "nowhere", folder + "broken.png");
    const std::vector<std::pair<const char*, std::optional<QString>>> cases = {
        {"Button.png", folder + "Button.PNG"},
        {"button.png", folder + "Button.PNG"},
        {"same.png", folder + "same.png"},
        {"Same.PNG", folder + "SAME.png"},  // the first in name order
        {"nothing.png", std::nullopt},
        {"dir.png", folder + "dir.png"},  // as written, whatever it is
        {"Dir.PNG", std::nullopt},        // but a folder is no other spelling of a file
        {"LINK.png", folder + "link.png"},
        {"broken.png", folder + "broken.png"},
        {".", folder + "."},
    };
    // Asked name by name or answered from one listing: the same answers.
    for (const auto names : {TFolderLookup::Names::Few, TFolderLookup::Names::Many}) {
        TFolderLookup lookup(folder, names);
        for (const auto& [name, found] : cases) {
            SCOPED_TRACE(std::string(name) + (names == TFolderLookup::Names::Many ? " from a listing" : ""));
            EXPECT_EQ(lookup.find(QString::fromUtf8(name)), found);
        }
    }
    // The case is ignored in the file name here; a folder that does not exist gives no result
    // instead of an error.
    EXPECT_EQ(findIgnoringCase(folder + "menu.Level_Korvalin_dat"), folder + "menu.level_Korvalin_dat");
    EXPECT_EQ(findIgnoringCase(folder + "gone/menu.Level_Korvalin_dat"), std::nullopt);
}

// CR LF, LF and a lone CR each end one line, and CR LF counts once, or an empty line would appear
// after "a". The last line needs no end. An empty file gives no lines, while a file one byte past
// the bound and a missing file both throw.
TEST(ProjectFiles, TextFilesAreReadWithinTheirBound) {
    QTemporaryDir dir;
    const QString ok = fixtures::makeFile(dir.filePath("ok"), "a\r\nb\nc\rd");
    EXPECT_EQ(readTextFile(ok).lines, (QStringList{"a", "b", "c", "d"}));
    EXPECT_TRUE(readTextFile(fixtures::makeFile(dir.filePath("empty"), {})).lines.isEmpty());
    const QString huge = fixtures::makeFile(dir.filePath("huge"), QByteArray(ProjectLimits::kMaxTextFileBytes + 1, '\n'));
    EXPECT_THROW(readTextFile(huge), EFileError);
    EXPECT_THROW(readTextFile(dir.filePath("none")), EFileError);
}

TEST(ProjectFiles, OnlyRegularFilesAreReadAndNothingWaits) {
    QTemporaryDir dir;
    // Each of these would harm a plain read: opening a pipe without a writer waits, /dev/zero
    // never ends, and a folder has no bytes to read. The link shows that the kind of its target
    // counts, not that of the link.
    const QStringList unreadable = {hostile::makeFifo(dir.filePath("pipe")),
                                    hostile::linkTo(dir.filePath("zero"), "/dev/zero"), dir.path()};
    hostile::PipeWatchdog watchdog({dir.filePath("pipe")});
    TLogicTileTable scratch;
    for (const QString& path : unreadable) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(readTextFile(path), EFileError);
        EXPECT_THROW(readRecordFile(path, scratch.bytes(), TLogicTileTable::byteCapacity()), EFileError);
    }
    // The exceptions alone would not show a wait that the watchdog had ended, so its own answer is
    // asked as well.
    EXPECT_FALSE(watchdog.stop()) << "a named pipe was opened and waited for";
}

// A picture costs width times height times 4 bytes, and the budget is given out in the order of
// the paths. With 480 bytes and {a, a, b}, the first takes 400, the second does not fit and takes
// nothing, and b takes the remaining 80. A cut file still takes the 4,000,000 its header states,
// so at 4,000,399 only 399 are left for the 400 of a.
TEST(PictureDecoding, PicturesPastTheBudgetStayUnreadInTheirPlaces) {
    QTemporaryDir dir;
    const QString a = fixtures::makePng(dir.filePath("a.png"), 10, 10);  // 400 bytes decoded
    const QString b = fixtures::makePng(dir.filePath("b.png"), 5, 4);    // 80 bytes
    const QString bad = fixtures::makeFile(dir.filePath("bad.png"), "not a png");
    const QString cut = fixtures::makeFile(dir.filePath("cut.png"), hostile::pngClaiming(1000, 1000));
    struct Case {
        const char* what;
        QStringList paths;
        qint64 budget;
        std::vector<bool> decoded;
    };
    const std::vector<Case> cases = {
        {"all fit exactly", {a, b, a}, 880, {true, true, true}},
        {"the last one is past it", {a, b, a}, 879, {true, true, false}},
        {"a smaller one after a refused one still fits", {a, a, b}, 480, {true, false, true}},
        {"unreadable files take nothing", {bad, a, QString(), a}, 800, {false, true, false, true}},
        {"a cut file takes what its header states", {cut, a}, 4'000'400, {false, true}},
        {"a cut file still stands in the way", {cut, a}, 4'000'399, {false, false}},
        {"no budget", {a, b}, 0, {false, false}},
    };
    for (const Case& c : cases) {
        // The number of threads must not change which pictures are refused, so the budget cannot
        // depend on which thread is done first.
        for (int threads : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << c.what << ", threads " << threads);
            const auto pictures = decodePngFiles(c.paths, threads, c.budget);
            ASSERT_EQ(pictures.size(), c.decoded.size());
            for (size_t i = 0; i < pictures.size(); ++i) EXPECT_EQ(bool(pictures[i]), c.decoded[i]) << i;
        }
    }
}

// Both out.png and sub/in.png are real pictures, so only the rule on names can refuse them. A line
// without a usable picture still gets a result, with the folder and the line as its path; a found
// one gets the spelling on disk, Case.PNG for case.png.
TEST(PictureDecoding, ListedPicturesAreLookedForOnlyInTheProjectsFolder) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QDir(dir.path()).mkpath("p/sub");
    fixtures::makePng(folder + "out.png", 3, 3);
    fixtures::makePng(folder + "p/sub/in.png", 3, 3);
    fixtures::makePng(folder + "p/Case.PNG", 6, 2);
    hostile::makeFifo(folder + "p/pipe.png");
    hostile::linkTo(folder + "p/zero.png", "/dev/zero");
    const QStringList lines = {"../out.png", "sub/in.png", "case.png", "pipe.png", "zero.png", "sub", "", "gone.png"};
    hostile::PipeWatchdog watchdog({folder + "p/pipe.png"});
    const auto listed = readListedPictures(folder + "p/", lines);
    EXPECT_FALSE(watchdog.stop()) << "a named pipe was opened and waited for";
    ASSERT_EQ(listed.size(), size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].toStdString());
        const bool readable = lines[i] == "case.png";
        EXPECT_EQ(bool(listed[size_t(i)].picture), readable);
        EXPECT_EQ(listed[size_t(i)].path, folder + "p/" + (readable ? QStringLiteral("Case.PNG") : lines[i]));
    }
}

// Pictures, broken files and empty paths take turns, and each picture is one pixel wider than its
// index. The width thus shows which file a result came from, even when several threads finish in
// another order.
TEST(PictureDecoding, ResultsFollowThePathsOrder) {
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 9; ++i) {
        if (i % 3 == 1)
            paths << fixtures::makeFile(dir.filePath(QString::number(i)), "not a png");
        else if (i % 3 == 2)
            paths << QString();
        else
            paths << fixtures::makePng(dir.filePath(QString::number(i) + ".png"), i + 1, 2);
    }
    for (int threads : {1, 2, 4}) {
        SCOPED_TRACE(threads);
        const auto pictures = decodePngFiles(paths, threads);
        ASSERT_EQ(pictures.size(), 9u);
        for (int i = 0; i < 9; ++i) {
            ASSERT_EQ(bool(pictures[size_t(i)]), i % 3 == 0) << i;
            if (i % 3 == 0) {
                EXPECT_EQ(pictures[size_t(i)]->Width(), i + 1);
            }
        }
    }
    EXPECT_TRUE(decodePngFiles({}).empty());
}

// Small picture files are kept from their headers to their pixels, larger
// ones read again; both decode alike, within the same budget.
TEST(PictureDecoding, PictureFilesTooLargeToKeepAreReadAgain) {
    QTemporaryDir dir;
    // Noise does not compress: a file past what is kept.
    QImage noise(640, 480, QImage::Format_ARGB32);
    // The fixed seed gives the same pixels on each run, so the file size and the comparison below
    // do not vary.
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, uint(random()));
    const QString big = dir.filePath("big.png");
    ASSERT_TRUE(noise.save(big, "PNG"));
    // The test proves something only while the file really is past the limit; if that limit grows,
    // it stops here instead of passing without a second read.
    ASSERT_GT(QFileInfo(big).size(), ProjectLimits::kKeptPictureFileBytes);
    const QString small = fixtures::makePng(dir.filePath("small.png"), 10, 10);
    // The big picture costs 1,228,800 bytes and a small one 400. In the last case the first small
    // one leaves 1,228,799, one too few for the big one, which is refused, and the second small
    // one still fits.
    const qint64 bigCost = 640 * 480 * 4, smallCost = 10 * 10 * 4;
    struct Case {
        qint64 budget;
        std::vector<bool> decoded;
    };
    const Case cases[] = {{bigCost + 2 * smallCost, {true, true, true}},
                          {bigCost + 2 * smallCost - 1, {true, true, false}},
                          {bigCost + smallCost - 1, {true, false, true}}};
    for (const Case& c : cases) {
        for (int threads : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.budget << ", threads " << threads);
            const auto pictures = decodePngFiles({small, big, small}, threads, c.budget);
            ASSERT_EQ(pictures.size(), 3u);
            for (size_t i = 0; i < 3; ++i) EXPECT_EQ(bool(pictures[i]), c.decoded[i]) << i;
            if (pictures[1]) {
                // Images of different formats do not compare equal, and premultiplying random
                // alpha values loses colour detail, so the source is converted in the same way
                // before it is compared.
                EXPECT_EQ(pictures[1]->image(), noise.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            }
        }
    }
}

}  // namespace
