// The window-free project reader: the editor's reading rules, with and
// without decoding the pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <numeric>
#include <thread>

#include "LayerFileSpellings.h"
#include "project/ProjectBytes.h"
#include "project/ProjectReader.h"
#include "project/ReaderDecoding.h"
#include "support/DocumentBuilder.h"
#include "support/Fixtures.h"
#include "toolkit/CodePage.h"
#include "toolkit/StringList.h"

namespace {

// Copies count times size bytes out of a table, so two tables can be compared whole with
// EXPECT_EQ, fields that no test names included. The table must hold at least that many records,
// as nothing here checks it.
QByteArray tableBytes(const uint8_t* bytes, int count, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(count) * qsizetype(size));
}

// Gives a test its own temporary folder and one document that read() fills. The document outlives
// a single read, so a test that reads several times either replaces doc first or relies on the new
// read overwriting what the last one left.
class ReaderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) { fixtures::makeFile(at(name), bytes); }
    std::unique_ptr<TDesignDocument> doc = docs::fresh();
    TProjectReadResult read(const QString& name, TProjectReadOptions options = {}) {
        return readProject(at(name), *doc, options);
    }
};

TEST_F(ReaderTest, ReadsBackWhatASaveWrote) {
    auto saved = docs::fresh();
    docs::addPicture(*saved, fixtures::makePng(at("btn_ok.png"), 32, 16));
    docs::addPicture(*saved, fixtures::makePng(at("背景.png"), 40, 30));
    saved->levelTexts = QStringList{"0*顶层", "1*图层", "2*背景层"};
    saved->ScreenW = 800;
    // ScreenH and mapW are left as docs::fresh() sets them, so the sizes expected below, 800, 640,
    // 960 and 1200, mix two changed values with two defaults.
    saved->mapH = 1200;
    docs::addTile(*saved, 0, 10, 20, 32, 16, 2, QStringLiteral("按钮"));
    // A tile marked as not existing is still a record of the file: it counts towards the two tiles
    // read back and its bytes must match.
    docs::addTile(*saved, 1, 5, 5).isExist = 0;
    docs::addBlock(*saved, 30, 40, 120, 60);
    docs::writeProject(*saved, at("menu"));

    TProjectReadOptions withSizes;
    // Asks for width and height without a decoder, which is how bg gets 40 by 30 below while its
    // imgByteData stays null.
    withSizes.pictureSizes = true;
    const TProjectReadResult r = read("menu.UI_Korvalin_dat", withSizes);

    EXPECT_TRUE(r.ok) << r.failure.toStdString();
    EXPECT_TRUE(r.pictureListRead && r.layerListRead && r.sizeFileRead);
    EXPECT_EQ(r.recordFilesRead, (QStringList{at("menu.UI_Korvalin_dat"), at("menu.Custom_UI_Korvalin_dat")}));
    EXPECT_TRUE(r.unreadablePictures.empty());
    EXPECT_EQ(std::tuple(doc->imgLoadCount, doc->imgTileCount, doc->logicTileCount), std::tuple(2, 2, 1));
    EXPECT_EQ(tableBytes(doc->imgTileData.bytes(), 2, 288), tableBytes(saved->imgTileData.bytes(), 2, 288));
    EXPECT_EQ(tableBytes(doc->LogicTileData.bytes(), 1, 284), tableBytes(saved->LogicTileData.bytes(), 1, 284));
    EXPECT_EQ(doc->levelTexts, saved->levelTexts);
    EXPECT_EQ(std::tuple(doc->ScreenW, doc->ScreenH, doc->mapW, doc->mapH), std::tuple(800, 640, 960, 1200));
    // The size is that of the record file read last: one block of 284 bytes. The tile file read
    // before it holds two records, 576 bytes.
    EXPECT_EQ(doc->nowLoadFileSize, 284);
    const TImgData& bg = doc->loadImages[1];
    EXPECT_EQ(bg.imgPath, at("背景.png"));
    EXPECT_EQ(readNameField(bg.imgName), QStringLiteral("背景.png"));
    EXPECT_EQ(std::tuple(bg.idex, bg.frameWidth, bg.frameHeight, bg.isFileFound), std::tuple(1, 40, 30, true));
    EXPECT_EQ(bg.imgByteData, nullptr);  // never decoded
}

TEST_F(ReaderTest, FindsSiblingsAndPicturesWhateverTheirLetterCase) {
    auto saved = docs::fresh();
    // The list names Button.png, which is not on disk at this point. The file made after the save
    // is Button.PNG, so finding it needs a match that ignores case.
    docs::addPicture(*saved, at("Button.png"));
    docs::addTile(*saved, 0, 1, 2);
    docs::writeProject(*saved, at("menu"));
    fixtures::makePng(at("Button.PNG"), 8, 8);
    for (const char* ext : {".Res_Korvalin_dat", ".level_Korvalin_dat", ".Ex_Korvalin_dat"})
        QFile::rename(at(QStringLiteral("menu") + ext), at(QStringLiteral("MENU") + QString(ext).toUpper()));
    QFile::rename(at("menu.UI_Korvalin_dat"), at("Menu.ui_korvalin_DAT"));

    const TProjectReadResult r = read("menu.UI_Korvalin_dat");

    EXPECT_TRUE(r.ok && r.pictureListRead && r.layerListRead && r.sizeFileRead);
    // The result reports the spelling found on disk, not the one asked for. No block was added, so
    // the tile file is the one record file expected.
    EXPECT_EQ(r.recordFilesRead, QStringList{at("Menu.ui_korvalin_DAT")});
    EXPECT_EQ(doc->imgTileCount, 1);
    EXPECT_EQ(doc->loadImages[0].imgPath, at("Button.PNG"));
    EXPECT_EQ(readNameField(doc->loadImages[0].imgName), QStringLiteral("Button.PNG"));
    EXPECT_TRUE(doc->loadImages[0].isFileFound);
}

TEST_F(ReaderTest, UnreadablePictureLinesKeepTheirNumbers) {
    fixtures::makePng(at("a.png"), 4, 4);
    fixtures::makePng(at("d.png"), 6, 2);
    write("not.png", "not a picture");
    write("p.Res_Korvalin_dat", "a.png\r\nmissing.png\r\n../a.png\r\nnot.png\r\n\r\nd.png\r\n");
    TProjectReadOptions withSizes;
    withSizes.pictureSizes = true;
    const TProjectReadResult r = read("p.UI_Korvalin_dat", withSizes);

    ASSERT_TRUE(r.ok);
    EXPECT_EQ(doc->imgLoadCount, 6);
    EXPECT_EQ(r.unreadablePictures, (std::vector<int>{1, 2, 4}));
    struct Entry {
        QString name;
        bool found;
        int w;
    };
    const std::vector<Entry> expected = {
        {"a.png", true, 4}, {"missing.png", false, 0}, {"a.png", false, 0},
        {"not.png", true, 0}, {"", false, 0}, {"d.png", true, 6},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const TImgData& e = doc->loadImages[i];
        EXPECT_EQ(e.idex, i);
        EXPECT_EQ(readNameField(e.imgName), expected[size_t(i)].name);
        EXPECT_EQ(e.isFileFound, expected[size_t(i)].found);
        EXPECT_EQ(e.frameWidth, expected[size_t(i)].w);
    }
    EXPECT_EQ(doc->loadImages[2].imgPath, at("../a.png"));  // as listed, never looked for
}

TEST_F(ReaderTest, ADecoderDecidesWhichPicturesAreReadable) {
    fixtures::makePng(at("a.png"), 4, 4);
    write("b.png", "x");
    write("p.Res_Korvalin_dat", "a.png\r\nb.png\r\nc.png\r\n");
    QStringList asked;
    TProjectReadOptions options;
    options.decode = [&](const QStringList& paths) {
        asked = paths;
        return std::vector<TDecodedPicture>{{std::shared_ptr<TPngImage>(), QSize()}, {nullptr, QSize()}, {}};
    };
    const TProjectReadResult r = read("p.UI_Korvalin_dat", options);
    // Only found files are handed to the decoder; not decoded is unreadable.
    EXPECT_EQ(asked, (QStringList{at("a.png"), at("b.png"), QString()}));
    EXPECT_EQ(r.unreadablePictures, (std::vector<int>{0, 1, 2}));
}

// Where taking stops depends on the tags. With tags 0, 1, 2 and then zeros, the tag falls back to
// 0 at the fourth record and 3 are taken. With tag 0 and then zeros it does not fall, and all 4
// are taken. The zero records left behind in the first case are not reported as dropped.
TEST_F(ReaderTest, RecordsAreTakenUnderTheStopRule) {
    // Builds a tile file: a 288-byte record for each tag, then blank records, then loose zero
    // bytes. For example, records({0, 1}, 0, 100) gives 2 * 288 + 100 = 676 bytes.
    auto records = [](std::vector<int> tags, int zeros, int trailing) {
        QByteArray b;
        for (int t : tags) {
            TImgTileData r{};
            r.tag = t;
            r.isExist = 1;
            b += QByteArray(reinterpret_cast<const char*>(&r), 288);
        }
        return b + QByteArray(288 * zeros + trailing, '\0');
    };
    // Tags rising from 0 to kTableEntries - 1 give the stop rule no reason to end early, so the
    // size of the table is what limits these cases.
    std::vector<int> full(kTableEntries);
    std::iota(full.begin(), full.end(), 0);
    struct Case {
        const char* what;
        QByteArray bytes;
        int taken;
        // Counts whole records beyond the table, while cutBytes counts the bytes of an unfinished
        // last record. Three blank records and 5 bytes after a full table therefore give 3 and 5,
        // and 287 bytes give 0 and 287, one byte short of a record.
        qint64 pastTable;  // what the result tells was left out
        int cutBytes;
    };
    const std::vector<Case> cases = {
        {"three real records, then zeros", records({0, 1, 2}, 2, 0), 3, 0, 0},
        {"one real record, then zeros: all taken", records({0}, 3, 0), 4, 0, 0},
        {"a trailing part-record is left", records({0, 1}, 0, 100), 2, 0, 100},
        {"an empty file", QByteArray(), 0, 0, 0},
        {"a full table", records(full, 0, 0), kTableEntries, 0, 0},
        {"records past the table and a cut one", records(full, 3, 5), kTableEntries, 3, 5},
        {"a cut record just past the table", records(full, 0, 287), kTableEntries, 0, 287},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("r.UI_Korvalin_dat", c.bytes);
        const TProjectReadResult r = read("r.UI_Korvalin_dat");
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(doc->imgTileCount, c.taken);
        // This follows the file's length up to the table's capacity, not the records taken: the
        // 676-byte case gives 676 although 2 records, 576 bytes, are taken.
        EXPECT_EQ(doc->nowLoadFileSize, std::min<qint64>(c.bytes.size(), TImgTileTable::byteCapacity()));
        EXPECT_EQ(std::tuple(r.droppedTiles.pastTable, r.droppedTiles.cutBytes), std::tuple(c.pastTable, c.cutBytes));
        // The file is named even when nothing was dropped, so droppedTiles.file alone does not
        // tell that records were lost.
        EXPECT_EQ(r.droppedTiles.file, at("r.UI_Korvalin_dat"));
        EXPECT_FALSE(r.droppedBlocks.any());
    }
    // The block record file is told apart.
    write("r.Custom_UI_Korvalin_dat", QByteArray(284 * 2 + 7, '\0'));
    // The block file holds 2 * 284 + 7 = 575 bytes: two whole blocks, and 7 bytes reported as cut
    // under droppedBlocks.
    const TProjectReadResult r = read("r.UI_Korvalin_dat");
    EXPECT_EQ(std::tuple(r.droppedBlocks.pastTable, r.droppedBlocks.cutBytes), std::tuple(qint64(0), 7));
}

TEST_F(ReaderTest, LayerListRules) {
    struct Case {
        const char* what;
        QByteArray file;
        QStringList texts;
        // Each case starts with layer 2 selected. Three layers leave it at 2, two bring it to 1
        // and one brings it to 0, so the selection stays on a layer that exists.
        int selectedAfter;
    };
    const std::vector<Case> cases = {
        {"as listed", "0*a\r\n1*b\r\n2*c\r\n", {"0*a", "1*b", "2*c"}, 2},
        {"lines without a star are numbered", "top\nmiddle\n", {"0*top", "1*middle"}, 1},
        {"an empty file gives the background layer", "", {QStringLiteral("0*背景层")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->nowSelectLevel = 2;
        write("l.level_Korvalin_dat", c.file);
        ASSERT_TRUE(read("l.UI_Korvalin_dat").ok);
        EXPECT_EQ(doc->levelTexts, c.texts);
        EXPECT_EQ(doc->nowSelectLevel, c.selectedAfter);
    }
}

TEST_F(ReaderTest, DamagedFilesStopTheReadingWhereTheyAre) {
    struct Case {
        const char* what;
        const char* file;
        QByteArray bytes;
    };
    QByteArray tooManyLayers;
    // The loop includes its upper bound, so the file has 32769 lines.
    for (int i = 0; i <= 32768; ++i) tooManyLayers += "x\n";
    const std::vector<Case> cases = {
        {"three sizes", "d.Ex_Korvalin_dat", "1\r\n2\r\n3\r\n"},
        {"a size that is not a number", "d.Ex_Korvalin_dat", "1\r\nwide\r\n3\r\n4\r\n"},
        {"more layers than a level names", "d.level_Korvalin_dat", tooManyLayers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder per case keeps the damaged file of one case from stopping the next one early.
        QTemporaryDir d;
        auto saved = docs::fresh();
        docs::addPicture(*saved, d.filePath("a.png"));
        docs::addTile(*saved, 0, 1, 1);
        docs::writeProject(*saved, d.filePath("d"));
        fixtures::makeFile(d.filePath(c.file), c.bytes);
        doc = docs::fresh();
        const TProjectReadResult r = readProject(d.filePath("d.UI_Korvalin_dat"), *doc);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failedFile, d.filePath(c.file));
        EXPECT_FALSE(r.failure.isEmpty());
        // Sizes are taken all or none; the picture list read before stays read.
        EXPECT_EQ(std::tuple(doc->ScreenW, doc->ScreenH, doc->mapW, doc->mapH), std::tuple(960, 640, 960, 640));
        EXPECT_EQ(doc->imgLoadCount, 1);
        // The saved tile is on disk but not in the document, because the record files are read
        // after the layer and size files and a failure there ends the reading first.
        EXPECT_EQ(doc->imgTileCount, 0);
        EXPECT_TRUE(r.recordFilesRead.isEmpty());
    }
}

TEST_F(ReaderTest, MissingFilesLeaveWhatTheyWouldHaveReplaced) {
    doc->levelTexts = QStringList{"0*kept"};
    doc->mapW = 1234;
    // Even the tile file that is asked for does not exist. That is no failure: ok stays true, and
    // the flags and the empty list are what tell that nothing was read.
    const TProjectReadResult none = read("nothing.UI_Korvalin_dat");
    EXPECT_TRUE(none.ok);
    EXPECT_FALSE(none.pictureListRead || none.layerListRead || none.sizeFileRead);
    EXPECT_TRUE(none.recordFilesRead.isEmpty());
    EXPECT_EQ(doc->levelTexts, QStringList{"0*kept"});
    EXPECT_EQ(doc->mapW, 1234);
    EXPECT_EQ(doc->imgTileCount + doc->logicTileCount + doc->imgLoadCount, 0);
}

TEST_F(ReaderTest, TheLastTextFileWithAMarkSetsTheEncoding) {
    write("e.Res_Korvalin_dat", encodeLines({"a.png"}, TextEncoding::Ansi));
    // The size file is read after the picture list, so its UTF-16 replaces the encoding noted
    // before. The fourth line arriving as mapH 4 shows that the text was also decoded that way.
    write("e.Ex_Korvalin_dat", encodeLines({"1", "2", "3", "4"}, TextEncoding::Utf16LE));
    ASSERT_TRUE(read("e.UI_Korvalin_dat").ok);
    EXPECT_EQ(doc->projectTextEncoding, TextEncoding::Utf16LE);
    EXPECT_EQ(doc->mapH, 4);
}

TEST_F(ReaderTest, APictureListLongerThanTheLibraryIsCut) {
    QStringList lines;
    // Three lines more than the library holds. None of these pictures exists, so the unreadable
    // ones number exactly kSize: the cut lines are reported through picturesCut and not as
    // unreadable, and ok stays true.
    for (int i = 0; i < TImgDataTable::kSize + 3; ++i) lines << QStringLiteral("p%1.png").arg(i);
    write("big.Res_Korvalin_dat", encodeLines(lines));
    const TProjectReadResult r = read("big.UI_Korvalin_dat");
    EXPECT_TRUE(r.ok && r.picturesCut);
    EXPECT_EQ(doc->imgLoadCount, TImgDataTable::kSize);
    EXPECT_EQ(int(r.unreadablePictures.size()), TImgDataTable::kSize);
}

}  // namespace

namespace {

TEST_F(ReaderTest, OfSeveralLayerFileSpellingsTheOneASaveWritesIsRead) {
    for (const layerspellings::Case& c : layerspellings::kCases) {
        SCOPED_TRACE(c.what);
        // Clears the spellings of the case before, which could otherwise be picked instead. QDir
        // matches name filters without regard to case by default, so names starting with a capital
        // M go too.
        for (const QString& name : QDir(dir.path()).entryList({"m.*"}, QDir::Files)) QFile::remove(at(name));
        // Each file's single layer is named after the file itself, so the layer text read back
        // tells which spelling was chosen.
        for (const QString& name : c.present) write(name, ("0*" + name + "\r\n").toLatin1());
        ASSERT_TRUE(read("m.UI_Korvalin_dat").ok);
        EXPECT_EQ(doc->levelTexts, QStringList{"0*" + c.read});
    }
}

// A document read and written back gives the picture list it was read
// from, the lines of pictures that could not be read included; with a
// decoder, a file that does not decode counts as not found, without one it
// counts as found.
TEST_F(ReaderTest, UnreadablePicturesKeepTheirLinesForASave) {
    fixtures::makePng(at("a.png"), 4, 4);
    write("not.png", "not a picture");
    const QByteArray lines = CodePage::toAnsi(QStringLiteral("a.png\r\n../a.png\r\n缺.png\r\nnot.png\r\n\r\nsub\\a.png\r\n"));
    write("p.Res_Korvalin_dat", lines);
    struct Case {
        const char* what;
        bool decoder;
        std::vector<int> unreadable;
        std::vector<bool> found;
    };
    const Case cases[] = {
        {"names only", false, {1, 2, 4, 5}, {true, false, false, true, false, false}},
        {"decoded", true, {1, 2, 3, 4, 5}, {true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc = docs::fresh();
        TProjectReadOptions options;
        if (c.decoder) options.decode = pngPictureDecoder();
        const TProjectReadResult r = read("p.UI_Korvalin_dat", options);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.unreadablePictures, c.unreadable);
        for (int i = 0; i < doc->imgLoadCount; ++i) EXPECT_EQ(doc->loadImages[i].isFileFound, c.found[size_t(i)]) << i;
        // Compares raw bytes, so the blank line, the folder parts and the line ends must all
        // survive the read and the save.
        EXPECT_EQ(projectFileBytes(*doc).res, lines);
    }
}

// The pictures decode on a thread of their own while the other files are
// read; what runs meanwhile sees every other file read, and no picture yet.
TEST_F(ReaderTest, PicturesDecodeWhileTheOtherFilesAreRead) {
    auto saved = docs::fresh();
    docs::addPicture(*saved, fixtures::makePng(at("a.png"), 4, 4));
    saved->levelTexts = QStringList{"0*a", "1*b"};
    saved->mapW = 1500;
    docs::addTile(*saved, 0, 1, 2);
    docs::addBlock(*saved, 3, 4);
    docs::writeProject(*saved, at("w"));

    struct Case {
        const char* what;
        QByteArray sizes;
        bool ok;
    };
    const Case cases[] = {{"all read", "1\r\n2\r\n1500\r\n4\r\n", true}, {"stopped at the size file", "1\r\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the size file that the save wrote. A single line is too few sizes and stops the
        // reading there, after the layer list and before the record files.
        write("w.Ex_Korvalin_dat", c.sizes);
        doc = docs::fresh();
        std::thread::id decodedOn;
        int calls = 0;
        TProjectReadOptions options;
        // Wraps the real decoder to note the thread it runs on. The note is read after readProject
        // has returned, when the decoding is over.
        options.decode = [&, decode = pngPictureDecoder(1)](const QStringList& paths) {
            decodedOn = std::this_thread::get_id();
            return decode(paths);
        };
        options.whileDecoding = [&](const TProjectReadResult& meanwhile) {
            // Counting the calls matters because the checks in this callback would pass unnoticed
            // if it were not run at all.
            ++calls;
            EXPECT_EQ(meanwhile.ok, c.ok);
            EXPECT_TRUE(meanwhile.layerListRead);
            EXPECT_EQ(meanwhile.sizeFileRead, c.ok);
            EXPECT_EQ(meanwhile.recordFilesRead.size(), c.ok ? 2 : 0);
            EXPECT_EQ(doc->levelTexts, saved->levelTexts);
            EXPECT_EQ(doc->imgLoadCount, 0);
            EXPECT_FALSE(meanwhile.pictureListRead);
        };
        const TProjectReadResult r = read("w.UI_Korvalin_dat", options);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(r.ok, c.ok);
        // The pictures are delivered even when the size file stopped the reading: ok is false, yet
        // the list is read and its one picture decoded.
        EXPECT_TRUE(r.pictureListRead);
        EXPECT_NE(decodedOn, std::this_thread::get_id());
        EXPECT_EQ(doc->imgLoadCount, 1);
        EXPECT_TRUE(doc->loadImages[0].imgByteData);
        if (!c.ok) {
            EXPECT_EQ(r.failedFile, at("w.Ex_Korvalin_dat"));
        }
    }
}

}  // namespace
