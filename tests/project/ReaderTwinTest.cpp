// The window-free reader and the editor's load read every project alike: the
// same document, the same findings where the editor shows a message, and a
// window that shows what the reader read.
#include <QTemporaryDir>
#include <functional>

#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/StackOrder.h"
#include "project/ProjectFormat.h"
#include "project/ReaderDecoding.h"
#include "support/Design.h"
#include "support/DocumentBuilder.h"
#include "support/FormFixture.h"
#include "support/Fixtures.h"
#include "toolkit/StringList.h"

namespace {

using Populate = std::function<void(const QTemporaryDir&)>;

// The names include Chinese ones, so the literal's bytes are read as UTF-8 and not in the local
// encoding.
QString at(const QTemporaryDir& d, const char* name) { return d.filePath(QString::fromUtf8(name)); }

// A design saved by the editor's own writer, with its pictures beside it.
void savedDesign(const QTemporaryDir& d) {
    auto doc = docs::fresh();
    docs::addPicture(*doc, fixtures::makePng(at(d, "btn_ok.png"), 32, 16));
    docs::addPicture(*doc, fixtures::makePng(at(d, "背景.png"), 40, 30));
    doc->levelTexts = QStringList{"0*顶层", "1*背景层"};
    doc->ScreenW = 800;
    docs::addTile(*doc, 0, 10, 20, 32, 16, 1);
    // A deleted record is still saved, and both readers must bring it back in its slot.
    docs::addTile(*doc, 1, 5, 5).isExist = 0;
    // There are two pictures, so number 7 names none. The record has to survive the load all the
    // same.
    docs::addTile(*doc, 7, 5, 5);
    docs::addBlock(*doc, 30, 40, 120, 60, QStringLiteral("关闭"));
    docs::writeProject(*doc, at(d, "menu"));
}

void mixedCase(const QTemporaryDir& d) {
    savedDesign(d);
    // Here the base name changes case as well as the ending; the renames below change the ending
    // of the block file and the whole name of a picture. On a file system that tells letter case
    // apart, an exact lookup would miss all three.
    QFile::rename(at(d, "menu.level_Korvalin_dat"), at(d, "MENU.LEVEL_KORVALIN_DAT"));
    QFile::rename(at(d, "menu.Custom_UI_Korvalin_dat"), at(d, "menu.custom_ui_korvalin_dat"));
    QFile::rename(at(d, "btn_ok.png"), at(d, "BTN_OK.PNG"));
}

void unreadablePictures(const QTemporaryDir& d) {
    savedDesign(d);
    // The name says PNG but the content does not, so the file is found and then fails to decode.
    fixtures::makeFile(at(d, "fake.png"), "GIF89a");
    // Replaces the saved list. The good lines stand first and last, so a reader that stopped at
    // the first bad one would lose 背景.png.
    fixtures::makeFile(at(d, "menu.Res_Korvalin_dat"),
                       encodeLines({"btn_ok.png", "missing.png", "../btn_ok.png", "fake.png", "背景.png"}));
}

void damagedSizes(const QTemporaryDir& d) {
    savedDesign(d);
    // Two lines where a save writes four: the screen size is there and the map size is missing.
    fixtures::makeFile(at(d, "menu.Ex_Korvalin_dat"), "960\r\n640\r\n");
}

void onlyTheTileFile(const QTemporaryDir& d) {
    // Starts from a full save and takes the siblings away, so the tile records still refer to
    // pictures and layers that no file lists any more.
    savedDesign(d);
    for (const char* ext : {".Res_Korvalin_dat", ".level_Korvalin_dat", ".Ex_Korvalin_dat", ".Custom_UI_Korvalin_dat"})
        QFile::remove(at(d, "menu") + ext);
}

void unicodeTextFiles(const QTemporaryDir& d) {
    savedDesign(d);
    // The two lists use different Unicode encodings, so what is found for one file cannot simply
    // be applied to the other.
    fixtures::makeFile(at(d, "menu.Res_Korvalin_dat"), encodeLines({"btn_ok.png", "背景.png"}, TextEncoding::Utf8));
    fixtures::makeFile(at(d, "menu.level_Korvalin_dat"), encodeLines({"上", "下"}, TextEncoding::Utf16BE));
}

// Leaves the folder empty, which takes both readers down their failure path.
void noProject(const QTemporaryDir&) {}

class TwinTest : public FormTest {
protected:
    // The project loaded by the editor's own button (its messages from
    // here on), and read again by the window-free reader into doc.
    TProjectReadResult loadAndRead(const QString& project, TDesignDocument& doc) {
        // Cleared first, so that what remains afterwards belongs to this load and can be compared
        // with the reader's findings.
        dialogs.messages.clear();
        dialogs.answerFile(project);
        form->btn_loadMapClick(form->btn_loadMap);
        TProjectReadOptions options;
        // The reader is handed its picture decoder through the options, which leaves it free of
        // the window.
        options.decode = pngPictureDecoder();
        return readProject(project, doc, options);
    }

    // The editor's messages that the reader's findings in doc stand for:
    // the pictures it could not read are named by their lines.
    static QStringList messagesFor(const TProjectReadResult& r, const TDesignDocument& doc) {
        // The list is compared in order, so the steps below follow the editor's sequence:
        // unreadable pictures, a full picture table, one line for each record file read, and last
        // the outcome.
        QStringList m;
        QStringList unreadable;
        for (const int j : r.unreadablePictures) unreadable << doc.loadImages[j].listedLine.value_or(QString());
        // All unreadable pictures share one message. For the list with three bad lines, that is a
        // single entry naming the three.
        if (!unreadable.isEmpty()) m << Messages::unreadablePictures(unreadable);
        if (r.picturesCut) m << TableFull::kPictures;
        for (const QString& f : r.recordFilesRead) m << QStringLiteral("读取 ") + f + QStringLiteral(" 成功");
        m << (r.ok ? QStringLiteral("所有数据加载完毕,若重新加载新UI工程，请关闭程序后再打开")
                   : QStringLiteral("加载地图错误"));
        return m;
    }

    // b: the editor's document; its layers are the ones its layer list shows.
    static void expectSameDocument(const TDesignDocument& a, const TDesignDocument& b, const QStringList& bLayers) {
        EXPECT_EQ(std::tuple(a.imgLoadCount, a.imgTileCount, a.logicTileCount, a.nowLoadFileSize, a.nowSelectLevel),
                  std::tuple(b.imgLoadCount, b.imgTileCount, b.logicTileCount, b.nowLoadFileSize, b.nowSelectLevel));
        EXPECT_EQ(std::tuple(a.ScreenW, a.ScreenH, a.mapW, a.mapH), std::tuple(b.ScreenW, b.ScreenH, b.mapW, b.mapH));
        EXPECT_EQ(a.levelTexts, bLayers);
        EXPECT_EQ(a.projectTextEncoding, b.projectTextEncoding);
        // The comparison covers the table's full capacity and not just the records in use, so
        // bytes left behind past the last record count as a difference too.
        EXPECT_EQ(0, std::memcmp(a.imgTileData.bytes(), b.imgTileData.bytes(), size_t(TImgTileTable::byteCapacity())));
        EXPECT_EQ(0,
                  std::memcmp(a.LogicTileData.bytes(), b.LogicTileData.bytes(), size_t(TLogicTileTable::byteCapacity())));
        for (int i = 0; i < a.imgLoadCount; ++i) {
            SCOPED_TRACE(i);
            const TImgData& p = a.loadImages[i];
            const TImgData& q = b.loadImages[i];
            EXPECT_EQ(p.imgPath, q.imgPath);
            EXPECT_EQ(nameFieldBytes(p.imgName), nameFieldBytes(q.imgName));
            // The picture itself is compared only as present or absent, next to its frame sizes;
            // pixels are not looked at.
            EXPECT_EQ(std::tuple(p.idex, p.frameWidth, p.frameHeight, bool(p.imgByteData), p.isFileFound),
                      std::tuple(q.idex, q.frameWidth, q.frameHeight, bool(q.imgByteData), q.isFileFound));
            EXPECT_EQ(p.listedLine, q.listedLine);
        }
    }
};

TEST_F(TwinTest, TheReaderReadsAsTheEditorLoads) {
    const std::vector<std::pair<const char*, Populate>> cases = {
        {"a saved design", savedDesign},
        {"siblings and pictures in another letter case", mixedCase},
        {"pictures missing, outside the folder, not PNG", unreadablePictures},
        {"a damaged size file", damagedSizes},
        {"only the tile record file", onlyTheTileFile},
        {"text files with byte-order marks", unicodeTextFiles},
        {"no project file at all", noProject},
    };
    for (const auto& [what, populate] : cases) {
        SCOPED_TRACE(what);
        QTemporaryDir d;
        populate(d);
        const QString project = d.filePath("menu.UI_Korvalin_dat");

        // Form and document are both new for each row, since a load into a used one would mix two
        // projects.
        form = std::make_unique<TForm1>(nullptr);
        auto doc = docs::fresh();
        const TProjectReadResult r = loadAndRead(project, *doc);

        EXPECT_EQ(dialogs.messages, messagesFor(r, *doc));
        expectSameDocument(*doc, form->doc(), design::layerTexts(*form));
    }
}

// Tiles on several layers, a hidden one, a deleted one, one of a picture
// that cannot be read and one of a number no picture has; blocks, one
// deleted; a background larger than the canvas.
void stackedDesign(const QTemporaryDir& d) {
    auto doc = docs::fresh();
    docs::addPicture(*doc, fixtures::makePng(at(d, "a.png"), 32, 16));
    // This file is never created, so the picture keeps its number but has no image.
    docs::addPicture(*doc, at(d, "gone.png"));
    docs::addPicture(*doc, fixtures::makePng(at(d, "c.png"), 12, 40));
    doc->levelTexts = QStringList{"0*上", "1*中", "2*背景层"};
    doc->mapW = 3000;
    doc->mapH = 2000;
    const int16_t levels[] = {2, 0, 1, 1, 2, 0};
    // Pictures are used in turn, so i = 1 and i = 4 get the missing one. The record size of 20 by
    // 10 differs from both real pictures, 32 by 16 and 12 by 40, which lets the test tell whose
    // size a widget took.
    for (int i = 0; i < 6; ++i) docs::addTile(*doc, i % 3, 40 * i, 30 * i, 20, 10, levels[i]);
    // Counted from 1, so this is the tile made with i = 1, and the deleted one below was made with
    // i = 3.
    doc->imgTileData[2].isVisible = 0;
    doc->imgTileData[4].isExist = 0;
    // Far beyond the three pictures, so using the number without a range check would read outside
    // the picture list.
    docs::addTile(*doc, 2001, 500, 400, 50, 60, 1);
    docs::addBlock(*doc, 30, 40, 120, 60, QStringLiteral("关闭"));
    // Deleted between two live blocks, so the live ones are not numbered in a row.
    docs::addBlock(*doc, 70, 80).isExist = 0;
    docs::addBlock(*doc, 900, 700, 10, 20);
    docs::writeProject(*doc, at(d, "menu"));
}

const std::vector<std::pair<const char*, Populate>>& projects() {
    // Built on the first call and kept, so the returned reference stays valid for the caller's
    // loop.
    static const std::vector<std::pair<const char*, Populate>> all = {
        {"a saved design", savedDesign},
        {"tiles on several layers, hidden, deleted, without pictures", stackedDesign},
        {"pictures missing, outside the folder, not PNG", unreadablePictures},
        {"a damaged size file", damagedSizes},
        {"only the tile record file", onlyTheTileFile},
    };
    return all;
}

// The window shows the document that the reader read from the same files:
// the readable pictures, the layers, the sizes, and the canvas widgets of
// the live tiles in stacking order and of the live blocks, at their places
// less the scroll positions.
TEST_F(TwinTest, TheWindowShowsWhatTheReaderRead) {
    for (const auto& [what, populate] : projects()) {
        SCOPED_TRACE(what);
        QTemporaryDir d;
        populate(d);
        const QString project = d.filePath("menu.UI_Korvalin_dat");

        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        // Two different positions, neither of them zero, so a missed subtraction or swapped axes
        // would put the widgets in the wrong place.
        form->SBar_HMapView->SetPosition(15);
        form->SBar_VMapView->SetPosition(25);
        // Has to be taken before the load: it is what the layer list should still show when the
        // project has no layer file.
        const QStringList shownLayers = design::layerTexts(*form);
        auto doc = docs::fresh();
        const TProjectReadResult r = loadAndRead(project, *doc);

        QStringList pictureNodes{"资源"};
        // Pictures without an image get no node, but the others keep their own number. With
        // gone.png at 1, the nodes are numbered 0 and 2.
        for (int i = 0; i < doc->imgLoadCount; ++i)
            if (doc->loadImages[i].imgByteData)
                pictureNodes << numberedNodeText(i, fileNameWithoutExtension(doc->loadImages[i].imgPath));
        // Without a picture list there is no claim here about the nodes.
        if (r.pictureListRead) {
            EXPECT_EQ(design::pictureNodeTexts(*form), pictureNodes);
        }
        EXPECT_EQ(design::layerTexts(*form), r.layerListRead ? doc->levelTexts : shownLayers);
        EXPECT_EQ(form->tv_level->Selected(), nullptr);
        EXPECT_EQ((QStringList{form->txt_screenW->Text(), form->txt_screenH->Text(), form->txt_mapW->Text(),
                               form->txt_mapH->Text()}),
                  sizeLines(doc->ScreenW, doc->ScreenH, doc->mapW, doc->mapH));

        // Read after the load, so the expected places follow the positions the window has now.
        const int h = form->SBar_HMapView->Position(), v = form->SBar_VMapView->Position();
        std::vector<int> tileOrder;
        // A failed read leaves the order empty, and the canvas is then expected to hold no tiles.
        if (r.ok) tileOrder = stacking::tileStackingOrder(doc->imgTileData, doc->imgTileCount);
        const auto tiles = design::canvasWidgets<TImage>(*form);
        // Has to stop the test on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(tiles.size(), tileOrder.size());
        for (size_t i = 0; i < tiles.size(); ++i) {
            const TImgTileData& t = doc->imgTileData[tileOrder[i]];
            SCOPED_TRACE(t.tag);
            EXPECT_EQ(tiles[i]->Tag(), t.tag);
            // The range is checked before the lookup; number 2001 gives no picture instead of a
            // read past the end.
            const bool named = t.imgIndex >= 0 && t.imgIndex < doc->imgLoadCount;
            const TPngImage* picture = named ? doc->loadImages[t.imgIndex].imgByteData.get() : nullptr;
            // An image sets the widget's size and the record's size is the fallback. The first
            // stacked tile is 32 by 16 although its record says 20 by 10, while the one of
            // gone.png stays 20 by 10.
            const QSize size = picture ? QSize(picture->Width(), picture->Height()) : QSize(t.width, t.height);
            // With the scroll positions at 15 and 25, the tile at 500, 400 stands at 485, 375.
            EXPECT_EQ(tiles[i]->BoundsRect(), QRect(QPoint(t.x - h, t.y - v), size));
            EXPECT_EQ(tiles[i]->HasPicture(), picture != nullptr);
            EXPECT_EQ(tiles[i]->OutlineWhenEmpty(), picture == nullptr);
        }
        std::vector<int> blockTags;
        // Block records count from 1 and widget tags from 0. With the second of three blocks
        // deleted, the tags are 0 and 2, and adding 1 leads back to records 1 and 3.
        for (int k = 1; r.ok && k <= doc->logicTileCount; ++k)
            if (doc->LogicTileData[k].isExist) blockTags.push_back(k - 1);
        const auto blocks = design::canvasWidgets<TButton>(*form);
        ASSERT_EQ(blocks.size(), blockTags.size());
        for (size_t i = 0; i < blocks.size(); ++i) {
            const TLogicTileData& b = doc->LogicTileData[blockTags[i] + 1];
            EXPECT_EQ(blocks[i]->Tag(), blockTags[i]);
            EXPECT_EQ(blocks[i]->BoundsRect(), QRect(b.x - h, b.y - v, b.width, b.height));
            EXPECT_EQ(blocks[i]->Caption(), readNameField(b.tileName));
        }
        // Stacked as the layer commands stack: they find nothing to move.
        form->orderImgs();
        EXPECT_EQ(design::canvasWidgets<TImage>(*form), tiles);
    }
}

}  // namespace
