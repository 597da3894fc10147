// Loading a project file set into the main window of a later run.
#include <QDir>
#include <QTemporaryDir>

#include "LayerFileSpellings.h"
#include "project/ProjectFormat.h"
#include "support/Design.h"
#include "support/FormFixture.h"
#include "support/HostileFiles.h"
#include "support/PictureMessages.h"
#include "toolkit/CodePage.h"
#include "toolkit/StringList.h"

using namespace design;
using picturemessages::unreadableCount;

namespace {

// The end of each load is told by its last message: this text when the load went through,
// kLoadError when a file stopped it. The tests compare the dialogs' texts literally, so these must
// match the window's wording to the character.
const QString kLoaded = QStringLiteral("所有数据加载完毕,若重新加载新UI工程，请关闭程序后再打开");
const QString kLoadError = QStringLiteral("加载地图错误");
const QString kBadPicture = QStringLiteral("不可识别的图片");

// Gives the bytes of a text file in the code page, without an encoding mark, from a literal that
// is UTF-8 in this source.
QByteArray gbk(const char* utf8) { return CodePage::toAnsi(QString::fromUtf8(utf8)); }

// Fields not set here stay zero. The name counts from one, so tag 0 is named "img_ui1". The size
// of 30 by 20 differs from the pictures the tests make, which shows whether a widget took its size
// from the record or from its picture.
TImgTileData tileRecord(int tag, int16_t picture = 0, int x = 0, int y = 0) {
    TImgTileData r{};
    r.tag = tag;
    r.x = x;
    r.y = y;
    r.width = 30;
    r.height = 20;
    r.imgIndex = picture;
    r.isVisible = 1;
    r.isExist = 1;
    writeNameField(r.tileName, QStringLiteral("img_ui") + QString::number(tag + 1));
    return r;
}

// Copies the records as they lie in memory, which is also the layout of the record files, so a
// file holds count times sizeof(Record) bytes with no header. An empty vector gives an empty file.
template <class Record>
QByteArray bytesOf(const std::vector<Record>& records) {
    return QByteArray(reinterpret_cast<const char*>(records.data()), qsizetype(records.size() * sizeof(Record)));
}
// Two plain overloads stand before the template because a braced list such as
// recordBytes({tileRecord(0)}) gives a template nothing to deduce Record from. With these, the
// element type picks the overload.
QByteArray recordBytes(const std::vector<TImgTileData>& records) { return bytesOf(records); }
QByteArray recordBytes(const std::vector<TLogicTileData>& records) { return bytesOf(records); }

// The block counterpart of tileRecord, with the size left to the caller because a block has no
// picture to take one from. Tag 0 is named "custom_UI1".
TLogicTileData blockRecord(int tag, int x, int y, int w, int h) {
    TLogicTileData r{};
    r.tag = tag;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.isExist = 1;
    writeNameField(r.tileName, QStringLiteral("custom_UI") + QString::number(tag + 1));
    return r;
}

// Fixture for tests that put project files into a directory of their own and load them through the
// window's own handler. A test with several cases calls restart() before each one, because a
// successful load leaves the load button disabled for the rest of that window's life.
class LoadTest : public FormTest {
protected:
    // Lives as long as the test, not as long as the window, so files of one case are still there
    // in the next unless they are overwritten or removed.
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) { fixtures::makeFile(at(name), bytes); }
    // A later run of the program: a fresh main window.
    void restart() {
        // The old window goes before the new one is made; the assignment alone would build the
        // second while the first still existed. The recorded messages and requests are emptied
        // too, so that checks on the whole list or on requests.at(0) see this run alone.
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        dialogs.messages.clear();
        dialogs.requests.clear();
    }
    // The answer has to be queued first, since the file dialog is asked for while the handler
    // runs. The handler is called directly, so a disabled button does not keep it from running.
    void load(const QString& name) {
        dialogs.answerFile(at(name));
        form->btn_loadMapClick(form->btn_loadMap);
    }
    // Takes the base name without an extension; the save adds one for each of the five files, so
    // "menu" gives "menu.Res_Korvalin_dat" and the others.
    void save(const QString& base) {
        dialogs.answerFile(at(base));
        form->btn_saveMapClick(form->btn_saveMap);
    }
    static QString readOk(const QString& path) { return QStringLiteral("读取 ") + path + QStringLiteral(" 成功"); }
};

// Builds a design, saves it, keeps copies of its record tables, loads it in a new window and
// compares the tables byte by byte. A second save under another name then has to give the same
// five files.
TEST_F(LoadTest, RoundTripIntoALaterRunGivesTheSameProject) {
    addPicture(*form, fixtures::makePng(at("btn_ok.png"), 32, 16, Qt::blue));
    addPicture(*form, fixtures::makePng(at("Bg.PNG"), 40, 30, Qt::green));
    setLayers(*form, {QStringLiteral("0*顶层"), QStringLiteral("1*图层"), QStringLiteral("2*背景层")});
    form->model->editableDocument().ScreenW = 800;
    form->model->editableDocument().ScreenH = 480;
    form->model->editableDocument().mapW = 1500;
    form->model->editableDocument().mapH = 1200;
    addTile(*form, 0, 10, 20, 0);
    addTile(*form, 1, 100, 50, 2);
    // A tile that no longer exists keeps its record: it counts in the table and in the file, but
    // gets no widget after the load.
    addTile(*form, 0, 7, 7, 1).isExist = 0;
    TImgTileData& renamed = addTile(*form, 1, 600, 300, 1);
    writeNameField(renamed.tileName, QStringLiteral("按钮"));
    // A value in a field that the checks on the view do not look at; the byte comparison below
    // notices if saving or loading drops it.
    renamed.filler = 0x5A;
    addBlock(*form, 30, 40, 120, 60);
    addBlock(*form, 1, 1).isExist = 0;
    writeNameField(addBlock(*form, 500, 400, 80, 90).tileName, QStringLiteral("关闭"));
    save("menu");
    ASSERT_EQ(dialogs.messages.size(), 2);

    // Deep copies, needed because restart() destroys the document these bytes come from. Four tile
    // records of 288 bytes and three block records of 284 are taken, the ones marked as not
    // existing among them.
    const QByteArray tiles(reinterpret_cast<const char*>(form->doc().imgTileData.bytes()), 4 * 288);
    const QByteArray blocks(reinterpret_cast<const char*>(form->doc().LogicTileData.bytes()), 3 * 284);
    restart();
    // Scrolled before the load, so that the widget positions checked below show whether the load
    // subtracts the current offsets of 100 and 40.
    form->SBar_HMapView->SetPosition(100);
    form->SBar_VMapView->SetPosition(40);
    load("menu.UI_Korvalin_dat");

    EXPECT_EQ(dialogs.messages, (QStringList{readOk(at("menu.UI_Korvalin_dat")),
                                             readOk(at("menu.Custom_UI_Korvalin_dat")), kLoaded}));
    EXPECT_EQ(dialogs.requests.at(0).filter, QStringLiteral("*.UI_Korvalin_dat|*.UI_Korvalin_dat"));
    EXPECT_EQ(form->doc().imgLoadCount, 2);
    EXPECT_EQ(form->doc().imgTileCount, 4);
    EXPECT_EQ(form->doc().logicTileCount, 3);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(form->doc().imgTileData.bytes()), 4 * 288), tiles);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(form->doc().LogicTileData.bytes()), 3 * 284), blocks);
    EXPECT_EQ(pictureNodeTexts(*form), (QStringList{"资源", "0*btn_ok", "1*Bg"}));
    EXPECT_EQ(layerTexts(*form), (QStringList{"0*顶层", "1*图层", "2*背景层"}));
    EXPECT_EQ(std::tuple(form->doc().ScreenW, form->doc().ScreenH, form->doc().mapW, form->doc().mapH), std::tuple(800, 480, 1500, 1200));
    EXPECT_EQ(form->txt_mapW->Text(), QStringLiteral("1500"));
    // The scroll range is the part of the background that does not fit the canvas, here 1500 less
    // the canvas width.
    EXPECT_EQ(form->SBar_HMapView->Max(), 1500 - form->GroupBox2->Width());
    EXPECT_FALSE(form->btn_loadMap->Enabled());
    // Only a save names the project in the window; the load leaves the box as it was.
    EXPECT_EQ(form->txt_mapName->Text(), QStringLiteral("当前载入的UI工程名"));

    // Widgets only for existing tiles, at their canvas positions less the scroll offsets.
    ASSERT_EQ(canvasWidgets<TImage>(*form).size(), 3u);
    ASSERT_EQ(canvasWidgets<TButton>(*form).size(), 2u);
    const TImage* bg = widgetWithTag<TImage>(*form, 3);
    ASSERT_TRUE(bg);
    // The record says 600, 300; less the offsets 100 and 40 this is 500, 260. The size is that of
    // picture 1, 40 by 30.
    EXPECT_EQ(bg->BoundsRect(), QRect(500, 260, 40, 30));
    EXPECT_EQ(bg->Name(), QStringLiteral("gameImg_3"));
    // A tile scrolled out of view keeps a widget at negative coordinates: 10 - 100 = -90 and 20 -
    // 40 = -20.
    EXPECT_EQ(widgetWithTag<TImage>(*form, 0)->BoundsRect(), QRect(-90, -20, 32, 16));
    const TButton* close = widgetWithTag<TButton>(*form, 2);
    ASSERT_TRUE(close);
    EXPECT_EQ(close->BoundsRect(), QRect(400, 360, 80, 90));
    EXPECT_EQ(close->Caption(), QStringLiteral("关闭"));
    EXPECT_EQ(close->Name(), QStringLiteral("logicTile_2"));
    EXPECT_EQ(widgetWithTag<TButton>(*form, 1), nullptr);

    // Comparing files instead of fields also covers line ends, encoding and the spelling of the
    // picture names, such as the capitals of "Bg.PNG".
    save("again");
    for (const char* ext : {".Res_Korvalin_dat", ".level_Korvalin_dat", ".Ex_Korvalin_dat", ".UI_Korvalin_dat",
                            ".Custom_UI_Korvalin_dat"}) {
        SCOPED_TRACE(ext);
        EXPECT_EQ(readAll(at(QStringLiteral("again") + ext)), readAll(at(QStringLiteral("menu") + ext)));
    }
}

// Loads the same small project with its three text files in different encodings and line ends,
// then saves it and checks what the save makes of them.
TEST_F(LoadTest, TextFilesInEveryEncodingAndLineEnd) {
    struct Case {
        const char* what;
        TextEncoding encoding;
        QString lineEnd;
        bool finalBreak;
    };
    // Two of the cases have no break after the last line, which must still count as a line; in the
    // size file a lost last line would leave three numbers of four.
    const std::vector<Case> cases = {
        {"code page, CR LF", TextEncoding::Ansi, "\r\n", true}, {"code page, LF", TextEncoding::Ansi, "\n", false},
        {"code page, CR", TextEncoding::Ansi, "\r", true},      {"UTF-8", TextEncoding::Utf8, "\n", true},
        {"UTF-16LE", TextEncoding::Utf16LE, "\r\n", false},     {"UTF-16BE", TextEncoding::Utf16BE, "\r", true},
    };
    fixtures::makePng(at("图.png"), 8, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // encodeLines ends what it is given with CR LF, so the lines are joined here with the
        // case's own line end and passed as one string. The added CR LF is then cut off: two bytes
        // in the code page and UTF-8, four in UTF-16.
        auto text = [&](const QStringList& lines) {
            QString t = lines.join(c.lineEnd) + (c.finalBreak ? c.lineEnd : QString());
            return encodeLines({t}, c.encoding).chopped(c.encoding == TextEncoding::Ansi || c.encoding == TextEncoding::Utf8 ? 2 : 4);
        };
        const QStringList pictures{"图.png"}, layers{"0*前景", "1*背景层"}, sizes{"320", "240", "300", "200"};
        write("p.Res_Korvalin_dat", text(pictures));
        write("p.level_Korvalin_dat", text(layers));
        write("p.Ex_Korvalin_dat", text(sizes));
        write("p.UI_Korvalin_dat", recordBytes({tileRecord(0)}));
        load("p.UI_Korvalin_dat");
        EXPECT_EQ(dialogs.messages.last(), kLoaded);
        EXPECT_EQ(pictureNodeTexts(*form), (QStringList{"资源", "0*图"}));
        EXPECT_EQ(layerTexts(*form), layers);
        EXPECT_EQ(std::tuple(form->doc().ScreenW, form->doc().ScreenH, form->doc().mapW, form->doc().mapH), std::tuple(320, 240, 300, 200));
        EXPECT_EQ(form->SBar_HMapView->Max(), 0);  // the background fits the canvas
        EXPECT_EQ(form->SBar_VMapView->Max(), 0);

        // Later saves keep the encoding, with its mark and CR LF line ends;
        // each case saves a project of its own.
        const QString q = QStringLiteral("q_") + QString::number(&c - cases.data());
        save(q);
        EXPECT_EQ(readAll(at(q + ".Res_Korvalin_dat")), encodeLines(pictures, c.encoding));
        EXPECT_EQ(readAll(at(q + ".level_Korvalin_dat")), encodeLines(layers, c.encoding));
        EXPECT_EQ(readAll(at(q + ".Ex_Korvalin_dat")), encodeLines(sizes, c.encoding));
    }
}

// The three text files have three encodings. The size file is read last and is in the code page,
// so the save writes the layer list in the code page although it was read as UTF-16.
TEST_F(LoadTest, TheLastTextFileReadDecidesTheEncodingOfLaterSaves) {
    fixtures::makePng(at("a.png"), 8, 8);
    write("p.Res_Korvalin_dat", encodeLines({"a.png"}, TextEncoding::Utf8));
    write("p.level_Korvalin_dat", encodeLines({"0*背景层"}, TextEncoding::Utf16LE));
    write("p.Ex_Korvalin_dat", encodeLines({"960", "640", "960", "640"}));
    write("p.UI_Korvalin_dat", recordBytes({tileRecord(0)}));
    load("p.UI_Korvalin_dat");
    save("q");
    // "0*" is 30 2A, then come three characters of two bytes each and CR LF. There is no encoding
    // mark in front.
    EXPECT_EQ(readAll(at("q.level_Korvalin_dat")), QByteArray("\x30\x2A\xB1\xB3\xBE\xB0\xB2\xE3\x0D\x0A"));
}

// The window is given the name of the tile record file, and the other files are found beside it by
// comparing names without regard to case. The picture list is matched to its pictures in the same
// way.
TEST_F(LoadTest, NamesMatchWhateverTheirCase) {
    fixtures::makePng(at("Button.PNG"), 12, 6);
    write("MENU.RES_KORVALIN_DAT", "button.png\r\n");
    write("Menu.level_korvalin_DAT", gbk("0*层\r\n"));
    write("menu.ex_korvalin_dat", "1\r\n2\r\n3\r\n4\r\n");
    write("menu.custom_ui_korvalin_dat", {});
    write("menu.UI_Korvalin_dat", recordBytes({tileRecord(0, 0, 5, 5)}));
    load("menu.UI_Korvalin_dat");
    // The message names the block file as it is spelled on the disk, and an empty block file still
    // counts as read.
    EXPECT_EQ(dialogs.messages, (QStringList{readOk(at("menu.UI_Korvalin_dat")),
                                             readOk(at("menu.custom_ui_korvalin_dat")), kLoaded}));
    // The node takes its text from the file found, "Button.PNG", and not from the line
    // "button.png" of the list.
    EXPECT_EQ(pictureNodeTexts(*form), (QStringList{"资源", "0*Button"}));
    EXPECT_EQ(form->doc().loadImages[0].imgPath, at("Button.PNG"));
    EXPECT_EQ(layerTexts(*form), QStringList{"0*层"});
    EXPECT_EQ(form->doc().mapH, 4);
    EXPECT_EQ(widgetWithTag<TImage>(*form, 0)->BoundsRect(), QRect(5, 5, 12, 6));
}

TEST_F(LoadTest, OfSeveralLayerFileSpellingsTheOneASaveWritesIsRead) {
    for (const layerspellings::Case& c : layerspellings::kCases) {
        SCOPED_TRACE(c.what);
        restart();
        // The directory outlives restart(), so the spellings of the case before would still be
        // there to be chosen.
        for (const QString& name : QDir(dir.path()).entryList({"m.*"}, QDir::Files)) QFile::remove(at(name));
        // Each file holds one layer named after the file itself, so the layer shown after the load
        // tells which file was read.
        for (const QString& name : c.present) write(name, ("0*" + name + "\r\n").toLatin1());
        load("m.UI_Korvalin_dat");
        EXPECT_EQ(dialogs.messages.last(), kLoaded);
        EXPECT_EQ(layerTexts(*form), QStringList{"0*" + c.read});
    }
}

// Tag 0 is valid for the first record, so a zero tag alone cannot mark the end of the records; it
// ends them only once a non-zero tag has been seen.
TEST_F(LoadTest, TakingStopsAtAZeroTagAfterANonZeroOne) {
    struct Case {
        const char* what;
        std::vector<int> tags;  // -1: an all-zero record
        QByteArray tail;
        int taken;
        size_t widgets;
    };
    // With tags 0, 0, 0 no non-zero tag comes first, so three records are taken, though only the
    // first exists and gets a widget. With 0, 1, 2, 0, 0 the fourth record ends the taking at
    // three. The 100 bytes at the end of the third case are less than a record and are dropped.
    const std::vector<Case> cases = {
        {"one real record, then zeros", {0, -1, -1}, {}, 3, 1},
        {"three real records, then zeros", {0, 1, 2, -1, -1}, {}, 3, 3},
        {"a part record at the end", {0, 1}, QByteArray(100, '\x07'), 2, 2},
        {"an empty file", {}, {}, 0, 0},
    };
    fixtures::makePng(at("a.png"), 8, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        std::vector<TImgTileData> records;
        for (int t : c.tags) records.push_back(t < 0 ? TImgTileData{} : tileRecord(t));
        write("p.Res_Korvalin_dat", "a.png\r\n");
        write("p.UI_Korvalin_dat", recordBytes(records) + c.tail);
        load("p.UI_Korvalin_dat");
        EXPECT_EQ(dialogs.messages.last(), kLoaded);
        EXPECT_EQ(form->doc().imgTileCount, c.taken);
        EXPECT_EQ(canvasWidgets<TImage>(*form).size(), c.widgets);
    }
}

TEST_F(LoadTest, AMissingPictureKeepsItsPlaceAndItsName) {
    fixtures::makePng(at("a.png"), 8, 8);
    fixtures::makePng(at("c.png"), 16, 12);
    // Two ways to be unreadable are covered: gone.png has no file, while b.png has one that does
    // not decode.
    fixtures::makeFile(at("b.png"), "not a picture");
    write("p.Res_Korvalin_dat", "a.png\r\ngone.png\r\nb.png\r\nc.png\r\n");
    // The third tile names picture 3. If the unreadable pictures 1 and 2 were left out of the
    // table, c.png would move to index 1 and this tile would lose its picture.
    write("p.UI_Korvalin_dat", recordBytes({tileRecord(0, 0), tileRecord(1, 1, 50, 60), tileRecord(2, 3)}));
    load("p.UI_Korvalin_dat");

    EXPECT_EQ(dialogs.messages, (QStringList{QStringLiteral("共2张图片不可识别：gone.png、b.png"),
                                             readOk(at("p.UI_Korvalin_dat")), kLoaded}));
    EXPECT_EQ(form->doc().imgLoadCount, 4);
    EXPECT_EQ(pictureNodeTexts(*form), (QStringList{"资源", "0*a", "3*c"}));
    // With a readable picture the widget has the picture's size, 16 by 12, not the 30 by 20 of the
    // record. The tile without one, checked below, falls back to the record.
    EXPECT_EQ(widgetWithTag<TImage>(*form, 2)->BoundsRect().size(), QSize(16, 12));
    // The tile of the missing picture stays where it is and can be seen.
    const TImage* missing = widgetWithTag<TImage>(*form, 1);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->HasPicture());
    EXPECT_TRUE(missing->OutlineWhenEmpty());
    EXPECT_EQ(missing->BoundsRect(), QRect(50, 60, 30, 20));

    save("q");
    EXPECT_EQ(readAll(at("q.Res_Korvalin_dat")), QByteArray("a.png\r\ngone.png\r\nb.png\r\nc.png\r\n"));
}

// Pictures that cannot be read are named in one message, however many:
// one box for each kept the user clicking for as long as there were boxes.
TEST_F(LoadTest, AbsentPicturesAreNamedInOneMessage) {
    struct Case {
        int absent;
        QString message;
    };
    // One unreadable picture gives the plain text without a name. Up to three are named in full,
    // and beyond that the first three are followed by "等", while the count stays exact. The 2001
    // lines still fit the picture table, so no message about a full table joins the list.
    const Case cases[] = {
        {1, kBadPicture},
        {3, QStringLiteral("共3张图片不可识别：m0.png、m1.png、m2.png")},
        {2001, QStringLiteral("共2001张图片不可识别：m0.png、m1.png、m2.png 等")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.absent);
        restart();
        QByteArray lines;
        for (int i = 0; i < c.absent; ++i) lines += "m" + QByteArray::number(i) + ".png\r\n";
        write("p.Res_Korvalin_dat", lines);
        write("p.UI_Korvalin_dat", recordBytes({tileRecord(0)}));
        load("p.UI_Korvalin_dat");
        EXPECT_EQ(dialogs.messages, (QStringList{c.message, readOk(at("p.UI_Korvalin_dat")), kLoaded}));
        EXPECT_EQ(form->doc().imgLoadCount, c.absent);
    }
}

// Each case spoils one file of a project that otherwise has a single good tile record, then checks
// the last message, what was taken and whether another load is possible.
TEST_F(LoadTest, DamagedFilesNeverCrashOrReachPastATable) {
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> files;  // extension key, bytes ("<none>": no file)
        QString lastMessage;
        int badPictures;
        int tiles;
        QStringList layers;
    };
    const QByteArray oneTile = recordBytes({tileRecord(0)});
    std::vector<TImgTileData> tooMany;
    for (int t = 0; t < 2003; ++t) tooMany.push_back(tileRecord(t));
    const QStringList startLayers{"0*背景层"};
    // A bad size file ends the load before the tile records are read, hence no tiles. An empty
    // layer file leaves the starting layer, and lines without a number get their position as one.
    // Surplus records and pictures are cut at 2001 and the load goes on; a missing tile record
    // file gives an empty design rather than an error.
    const std::vector<Case> cases = {
        {"size line not a number", {{"Ex", "960\r\nabc\r\n960\r\n640\r\n"}}, kLoadError, 0, 0, startLayers},
        {"size file too short", {{"Ex", "960\r\n640\r\n960\r\n"}}, kLoadError, 0, 0, startLayers},
        {"empty size file", {{"Ex", ""}}, kLoadError, 0, 0, startLayers},
        {"layers without a star", {{"level", gbk("top\r\n1*图层\r\nback\r\n")}}, kLoaded, 0, 1, {"0*top", "1*图层", "2*back"}},
        {"empty layer file", {{"level", ""}}, kLoaded, 0, 1, startLayers},
        {"huge layer file", {{"level", QByteArray(5 << 20, 'x')}}, kLoadError, 0, 0, startLayers},
        {"too many layers", {{"level", QByteArray(40000, '\n')}}, kLoadError, 0, 0, startLayers},
        {"more records than the table", {{"UI", recordBytes(tooMany) + "xyz"}}, kLoaded, 0, 2001, startLayers},
        {"picture lines reaching out", {{"Res", "../out.png\r\nsub/in.png\r\nsub\\in.png\r\n..\r\n\r\n"}}, kLoaded, 5, 1,
         startLayers},
        {"missing tile record file", {{"UI", "<none>"}}, kLoaded, 0, 0, startLayers},
        {"more pictures than the table", {{"Res", QByteArray("gone.png\r\n").repeated(2002)}}, kLoaded, 2001, 1,
         startLayers},
    };
    // The project lies in "p", so "../out.png" names this real picture, and "sub/in.png" is real
    // as well. They count as unreadable because of the path in their line, not because a file is
    // absent. With ".." and the empty line that makes five.
    fixtures::makePng(at("out.png"), 8, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        QDir(at("p")).removeRecursively();
        QDir(dir.path()).mkpath("p/sub");
        fixtures::makePng(at("p/sub/in.png"), 8, 8);
        std::map<QString, QByteArray> files{{"UI", oneTile}};
        for (const auto& [ext, bytes] : c.files) files[ext] = bytes;
        for (const auto& [ext, bytes] : files)
            if (bytes != "<none>") write("p/p." + ext + "_Korvalin_dat", bytes);
        load("p/p.UI_Korvalin_dat");
        EXPECT_EQ(dialogs.messages.last(), c.lastMessage);
        EXPECT_EQ(unreadableCount(dialogs.messages), c.badPictures);
        EXPECT_EQ(form->doc().imgTileCount, c.tiles);
        EXPECT_EQ(layerTexts(*form), c.layers);
        EXPECT_EQ(form->btn_loadMap->Enabled(), c.lastMessage != kLoaded);
        // Of these cases only the one with 2002 picture lines reaches a count high enough to
        // expect the message about the full table; the others have none or five unreadable
        // pictures.
        EXPECT_EQ(dialogs.messages.contains(TableFull::kPictures), c.badPictures > kTableEntries - 1);
    }
}

TEST_F(LoadTest, PictureIndicesThatNameNoPictureGiveOutlinedTiles) {
    fixtures::makePng(at("a.png"), 8, 8);
    write("p.Res_Korvalin_dat", "a.png\r\n");
    // One picture is loaded, so the indices are tried below zero, past the table and just past the
    // last picture. The fourth tile names picture 0 and shows that valid indices still work beside
    // them.
    write("p.UI_Korvalin_dat", recordBytes({tileRecord(0, -5, 1, 2), tileRecord(1, 3000), tileRecord(2, 1),
                                            tileRecord(3, 0)}));
    load("p.UI_Korvalin_dat");
    EXPECT_EQ(dialogs.messages.last(), kLoaded);
    for (int tag : {0, 1, 2}) {
        const TImage* w = widgetWithTag<TImage>(*form, tag);
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->HasPicture());
        EXPECT_EQ(w->BoundsRect().size(), QSize(30, 20));
    }
    EXPECT_TRUE(widgetWithTag<TImage>(*form, 3)->HasPicture());
}

TEST_F(LoadTest, LoadsOncePerRunAndReplacesTheOldCanvas) {
    addPicture(*form, fixtures::makePng(at("a.png"), 8, 8));
    addTile(*form, 0, 1, 1);
    addTile(*form, 0, 2, 2);
    addBlock(*form, 0, 0);
    // The selected tile belongs to the old canvas, whose widgets the load replaces, so the
    // selection has to be dropped with them.
    form->model->setSelection(form->model->selection().pressed(TItemRef::tile(1)));
    write("p.UI_Korvalin_dat", recordBytes({tileRecord(0)}));
    dialogs.answerSave(TSaveAnswer::Discard);  // the imported picture was never saved
    load("p.UI_Korvalin_dat");
    EXPECT_EQ(dialogs.messages.last(), kLoaded);
    EXPECT_EQ(form->selectImg(), nullptr);
    EXPECT_EQ(canvasWidgets<TImage>(*form).size(), 1u);
    EXPECT_TRUE(canvasWidgets<TButton>(*form).empty());
    EXPECT_EQ(form->doc().imgLoadCount, 0);
    // Without a picture list the tree keeps its nodes, and the tile shows no picture.
    EXPECT_EQ(pictureNodeTexts(*form), (QStringList{"图片", "0*a"}));
    EXPECT_FALSE(widgetWithTag<TImage>(*form, 0)->HasPicture());

    const size_t shown = dialogs.requests.size();
    // The button is disabled by now, but the handler is called past it. It has to return by itself
    // before it asks for a file, so the number of requests stays the same.
    form->btn_loadMapClick(form->btn_loadMap);
    EXPECT_EQ(dialogs.requests.size(), shown);
}

TEST_F(LoadTest, TheCurrentLayerStaysWithinTheLoadedLayers) {
    struct Case {
        int before;
        QByteArray layers;
        int after;
    };
    const Case cases[] = {
        {2, gbk("0*图层\r\n1*背景层\r\n"), 1},  // beyond the loaded list: its last layer
        {1, gbk("0*a\r\n1*b\r\n2*背景层\r\n"), 1},  // within it: left as it was
    };
    for (const Case& c : cases) {
        restart();
        // A new window has one layer, so neither 1 nor 2 names a layer yet. The index is judged
        // against the loaded list, not the one before it.
        form->model->editableDocument().nowSelectLevel = c.before;
        write("l.level_Korvalin_dat", c.layers);
        write("l.UI_Korvalin_dat", recordBytes({tileRecord(0)}));
        load("l.UI_Korvalin_dat");
        EXPECT_EQ(form->doc().nowSelectLevel, c.after);
    }
}

TEST_F(LoadTest, PicturesThatAreNoRegularFilesOrTooLargeAreUnreadableAndNothingWaits) {
    fixtures::makePng(at("a.png"), 8, 8);
    fixtures::makePng(at("c.png"), 6, 4);
    // Opening a pipe for reading waits until someone writes to it, and the device below never
    // comes to an end. Both have to be told apart from regular files before they are read.
    hostile::makeFifo(at("pipe.png"));
    hostile::linkTo(at("zero.png"), "/dev/zero");
    QDir(dir.path()).mkdir("folder.png");
    // At four bytes a pixel the claimed size would need 40,000,000,000 bytes, so the picture has
    // to be turned down by its header, before memory is taken for it.
    write("claims.png", hostile::pngClaiming(100000, 100000));
    {
        // A readable picture in a file past the size limit (sparse: it takes no room).
        QFile big(fixtures::makePng(at("big.png"), 4, 4));
        // One byte past the limit. The front of the file is still a good picture, so the size
        // alone makes it unreadable.
        ASSERT_TRUE(big.open(QIODevice::ReadWrite) && big.resize(TPngImage::kMaxFileBytes + 1));
    }
    write("p.Res_Korvalin_dat", "a.png\r\npipe.png\r\nzero.png\r\nfolder.png\r\nbig.png\r\nclaims.png\r\nc.png\r\n");
    write("p.UI_Korvalin_dat", recordBytes({tileRecord(0, 0), tileRecord(1, 1), tileRecord(2, 6)}));

    // Started before the load, because a load that waits on the pipe would otherwise never come
    // back to the test.
    hostile::PipeWatchdog watchdog({at("pipe.png")});
    hostile::PeakMemory peak;
    load("p.UI_Korvalin_dat");
    EXPECT_FALSE(watchdog.stop()) << "a named pipe was opened and waited for";
    if (peak.available()) {
        EXPECT_LT(peak.growthBytes(), 64 << 20);
    }
    // The pipe, the device, the folder, the oversized file and the false claim. The two good
    // pictures keep indices 0 and 6.
    EXPECT_EQ(unreadableCount(dialogs.messages), 5);
    EXPECT_EQ(dialogs.messages.last(), kLoaded);
    EXPECT_EQ(form->doc().imgLoadCount, 7);
    EXPECT_EQ(pictureNodeTexts(*form), (QStringList{"资源", "0*a", "6*c"}));
    EXPECT_EQ(widgetWithTag<TImage>(*form, 2)->BoundsRect().size(), QSize(6, 4));
    EXPECT_FALSE(widgetWithTag<TImage>(*form, 1)->HasPicture());
}

// Unlike a picture, which only loses its place in the view, a project file that is no regular file
// ends the load with the error message, and the button stays enabled for another try.
TEST_F(LoadTest, ProjectFilesThatAreNoRegularFilesEndTheLoadWithoutWaiting) {
    struct Case {
        const char* what;
        QString ext;
        bool pipe;  // else a link to an endless device
    };
    const Case cases[] = {
        {"picture list as a pipe", "Res", true},         {"layer list as a pipe", "level", true},
        {"size file as a pipe", "Ex", true},             {"size file as an endless device", "Ex", false},
        {"tile records as a pipe", "UI", true},          {"block records as an endless device", "Custom_UI", false},
        {"block records as a pipe", "Custom_UI", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        QDir(at("p")).removeRecursively();
        QDir(dir.path()).mkdir("p");
        write("p/p.UI_Korvalin_dat", recordBytes({tileRecord(0)}));
        const QString path = at("p/p." + c.ext + "_Korvalin_dat");
        // The name has to be free before a pipe or a link can be made under it; in the "UI" case
        // it holds the record file written just above.
        QFile::remove(path);
        if (c.pipe) hostile::makeFifo(path);
        else hostile::linkTo(path, "/dev/zero");
        hostile::PipeWatchdog watchdog({path});
        load("p/p.UI_Korvalin_dat");
        EXPECT_FALSE(watchdog.stop()) << "a named pipe was opened and waited for";
        EXPECT_EQ(dialogs.messages.last(), kLoadError);
        EXPECT_TRUE(form->btn_loadMap->Enabled());
    }
}

TEST_F(LoadTest, DecodedPicturesStayWithinTheirBudgetAndKeepTheirIndices) {
    // Files of a few bytes whose headers claim the largest picture each: they
    // take their claim from the budget, though their pixels are cut short.
    const qint64 claim = qint64(8192) * 4096 * 4;
    const int claimsInBudget = int(ProjectLimits::kDecodedPicturesBytes / claim);
    ASSERT_EQ(claim, TPngImage::kMaxDecodedBytes);
    write("claim.png", hostile::pngClaiming(8192, 4096));
    fixtures::makePng(at("a.png"), 8, 8);
    struct Case {
        const char* what;
        int claims;
        bool fits;
    };
    // When the claims use up the budget, even the 256 bytes of the 8 by 8 picture find no room.
    // With one claim fewer they do. In both cases a.png keeps its entry in the table at index
    // c.claims, which is the index the tile names.
    const Case cases[] = {{"the budget taken whole", claimsInBudget, false},
                          {"room left", claimsInBudget - 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        write("p.Res_Korvalin_dat", QByteArray("claim.png\r\n").repeated(c.claims) + "a.png\r\n");
        write("p.UI_Korvalin_dat", recordBytes({tileRecord(0, int16_t(c.claims))}));
        hostile::PeakMemory peak;
        load("p.UI_Korvalin_dat");
        EXPECT_EQ(dialogs.messages.last(), kLoaded);
        EXPECT_EQ(unreadableCount(dialogs.messages), c.claims + (c.fits ? 0 : 1));
        EXPECT_EQ(form->doc().imgLoadCount, c.claims + 1);
        EXPECT_EQ(bool(form->doc().loadImages[c.claims].imgByteData), c.fits);
        EXPECT_EQ(widgetWithTag<TImage>(*form, 0)->HasPicture(), c.fits);
        EXPECT_EQ(pictureNodeTexts(*form).size(), c.fits ? 2 : 1);
        if (peak.available()) {
            // The bound is half of what one claimed picture would take, so it fails if a claim is
            // backed by memory instead of only being counted.
            EXPECT_LT(peak.growthBytes(), 64 << 20);
        }
    }
}

TEST_F(LoadTest, PlaceholderLinesAreSavedBackAsTheyWereRead) {
    fixtures::makePng(at("a.png"), 8, 8);
    fixtures::makeFile(at("x"), "not a picture");
    // Eight lines, of which only a.png can be read: paths outside the folder, a path with a
    // backslash, an empty line, a file that is no picture, an absent one and "..". The save must
    // give them back unchanged, as nothing else keeps what the list said.
    const QByteArray lines = gbk("../x\r\n/etc/hostname\r\na.png\r\nsub\\图.png\r\n\r\nx\r\ngone.PNG\r\n..\r\n");
    write("p.Res_Korvalin_dat", lines);
    write("p.UI_Korvalin_dat", recordBytes({tileRecord(0, 2)}));
    load("p.UI_Korvalin_dat");
    EXPECT_EQ(unreadableCount(dialogs.messages), 7);
    save("q");
    EXPECT_EQ(readAll(at("q.Res_Korvalin_dat")), lines);
}

// Puts positions and sizes at the ends of the 32-bit range, where subtracting a scroll offset or
// adding a width would overflow. The widgets get limited values, while the records have to be
// saved as they were read.
TEST_F(LoadTest, RecordsAtTheEndsOfTheNumbersKeepTheirValuesAndDrawOnlyWhatIsSeen) {
    constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX;
    fixtures::makePng(at("a.png"), 8, 8);
    write("p.Res_Korvalin_dat", "a.png\r\n");
    write("p.Ex_Korvalin_dat", "960\r\n640\r\n2147483647\r\n2147483647\r\n");
    std::vector<TImgTileData> tiles{tileRecord(0, 0, kMin, kMax), tileRecord(1, 0, kMax, kMin),
                                    tileRecord(2, 5, kMax, 0)};
    // Picture index 5 names nothing, so this tile's widget takes its size from the record, and
    // both ends of the range are tried: the largest width becomes 65535 and the negative height 0.
    tiles[2].width = kMax;
    tiles[2].height = kMin;
    // Block 2 starts at the lowest x with the largest width, so its right edge is at -1, just left
    // of the canvas. Blocks 0 and 3 cover the canvas and reach far past it, which matters for the
    // drawing below.
    const std::vector<TLogicTileData> blocks{blockRecord(0, 0, 0, 32767, 32767), blockRecord(1, kMax, kMin, kMax, kMax),
                                             blockRecord(2, kMin, 0, kMax, 50), blockRecord(3, -10, -10, kMax, kMax)};
    write("p.UI_Korvalin_dat", recordBytes(tiles));
    write("p.Custom_UI_Korvalin_dat", recordBytes(blocks));
    load("p.UI_Korvalin_dat");
    ASSERT_EQ(dialogs.messages.last(), kLoaded);

    const int canvasWidth = form->GroupBox2->Width();
    // Run at three scroll positions, since the offset is subtracted anew at each of them.
    auto checkPlaces = [&](const char* when) {
        SCOPED_TRACE(when);
        const int h = form->SBar_HMapView->Position();
        for (TControl* w : canvasWidgets<TControl>(*form)) {
            const QRect r = w->BoundsRect();
            // QRect::right() is left + width - 1, so an empty rectangle has right one less than
            // left; anything smaller means a coordinate wrapped around. The 64-bit values keep the
            // check itself from overflowing at the lowest left.
            EXPECT_GE(qint64(r.right()), qint64(r.left()) - 1) << w->Name().toStdString();
        }
        // Far left stays left of the canvas, far right right of it, at any scroll position.
        EXPECT_LT(widgetWithTag<TImage>(*form, 0)->Left(), 0);
        // The subtraction is done in 64 bits, and the lower of the two bounds is used because a
        // widget's place may be limited, as long as it does not come into view.
        EXPECT_GE(widgetWithTag<TImage>(*form, 1)->Left(), std::min<qint64>(qint64(kMax) - h, canvasWidth));
        EXPECT_LT(widgetWithTag<TButton>(*form, 2)->Left(), 0);
    };
    checkPlaces("after the load");
    EXPECT_EQ(widgetWithTag<TImage>(*form, 2)->BoundsRect().size(), QSize(65535, 0));
    EXPECT_EQ(widgetWithTag<TButton>(*form, 1)->BoundsRect().size(), QSize(65535, 65535));

    {
        // The canvas draws the blocks far larger than itself as the part it shows.
        hostile::PeakMemory peak;
        // A block of 65535 by 65535 would take about 17 GB at four bytes a pixel, so the drawing
        // has to be cut to the visible part to stay under the bound.
        const QImage drawn = form->GroupBox2->clientWidget()->grab().toImage();
        EXPECT_FALSE(drawn.isNull());
        if (peak.available()) {
            EXPECT_LT(peak.growthBytes(), 64 << 20);
        }
    }

    form->SBar_HMapView->SetPosition(1000);
    checkPlaces("scrolled a little");
    form->SBar_HMapView->SetPosition(form->SBar_HMapView->Max());
    checkPlaces("scrolled to the far end");
    // The last scroll position is the map width less the canvas width, so a tile at x = 2147483647
    // ends up exactly at the canvas's right edge, one step out of view.
    EXPECT_EQ(widgetWithTag<TImage>(*form, 1)->Left(), canvasWidth);

    save("q");
    // The limits of 65535 and the shifted places belong to the widgets alone; if they were written
    // back to the document, these files would differ from what was loaded.
    EXPECT_EQ(readAll(at("q.UI_Korvalin_dat")), recordBytes(tiles));
    EXPECT_EQ(readAll(at("q.Custom_UI_Korvalin_dat")), recordBytes(blocks));
}

}  // namespace
