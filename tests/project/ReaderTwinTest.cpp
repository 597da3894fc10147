// The window-free reader and the editor's load read every project alike: the
// same document, and the same findings where the editor shows a message.
#include <QTemporaryDir>
#include <functional>

#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "project/ReaderDecoding.h"
#include "support/Design.h"
#include "support/DocumentBuilder.h"
#include "support/FormFixture.h"
#include "support/Fixtures.h"
#include "toolkit/StringList.h"

namespace {

using Populate = std::function<void(const QTemporaryDir&)>;

QString at(const QTemporaryDir& d, const char* name) { return d.filePath(QString::fromUtf8(name)); }

// A design saved by the editor's own writer, with its pictures beside it.
void savedDesign(const QTemporaryDir& d) {
    auto doc = docs::fresh();
    docs::addPicture(*doc, fixtures::makePng(at(d, "btn_ok.png"), 32, 16));
    docs::addPicture(*doc, fixtures::makePng(at(d, "背景.png"), 40, 30));
    doc->levelTexts = QStringList{"0*顶层", "1*背景层"};
    doc->ScreenW = 800;
    docs::addTile(*doc, 0, 10, 20, 32, 16, 1);
    docs::addTile(*doc, 1, 5, 5).isExist = 0;
    docs::addTile(*doc, 7, 5, 5);
    docs::addBlock(*doc, 30, 40, 120, 60, QStringLiteral("关闭"));
    docs::writeProject(*doc, at(d, "menu"));
}

void mixedCase(const QTemporaryDir& d) {
    savedDesign(d);
    QFile::rename(at(d, "menu.level_Korvalin_dat"), at(d, "MENU.LEVEL_KORVALIN_DAT"));
    QFile::rename(at(d, "menu.Custom_UI_Korvalin_dat"), at(d, "menu.custom_ui_korvalin_dat"));
    QFile::rename(at(d, "btn_ok.png"), at(d, "BTN_OK.PNG"));
}

void unreadablePictures(const QTemporaryDir& d) {
    savedDesign(d);
    fixtures::makeFile(at(d, "fake.png"), "GIF89a");
    fixtures::makeFile(at(d, "menu.Res_Korvalin_dat"),
                       encodeLines({"btn_ok.png", "missing.png", "../btn_ok.png", "fake.png", "背景.png"}));
}

void damagedSizes(const QTemporaryDir& d) {
    savedDesign(d);
    fixtures::makeFile(at(d, "menu.Ex_Korvalin_dat"), "960\r\n640\r\n");
}

void onlyTheTileFile(const QTemporaryDir& d) {
    savedDesign(d);
    for (const char* ext : {".Res_Korvalin_dat", ".level_Korvalin_dat", ".Ex_Korvalin_dat", ".Custom_UI_Korvalin_dat"})
        QFile::remove(at(d, "menu") + ext);
}

void unicodeTextFiles(const QTemporaryDir& d) {
    savedDesign(d);
    fixtures::makeFile(at(d, "menu.Res_Korvalin_dat"), encodeLines({"btn_ok.png", "背景.png"}, TextEncoding::Utf8));
    fixtures::makeFile(at(d, "menu.level_Korvalin_dat"), encodeLines({"上", "下"}, TextEncoding::Utf16BE));
}

void noProject(const QTemporaryDir&) {}

class TwinTest : public FormTest {
protected:
    // The editor's messages that the reader's findings stand for.
    static QStringList messagesFor(const TProjectReadResult& r) {
        QStringList m;
        for (size_t i = 0; i < r.unreadablePictures.size(); ++i) m << Messages::kUnrecognisable;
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
        EXPECT_EQ(0, std::memcmp(a.imgTileData.bytes(), b.imgTileData.bytes(), size_t(TImgTileTable::byteCapacity())));
        EXPECT_EQ(0,
                  std::memcmp(a.LogicTileData.bytes(), b.LogicTileData.bytes(), size_t(TLogicTileTable::byteCapacity())));
        for (int i = 0; i < a.imgLoadCount; ++i) {
            SCOPED_TRACE(i);
            const TImgData& p = a.loadImages[i];
            const TImgData& q = b.loadImages[i];
            EXPECT_EQ(p.imgPath, q.imgPath);
            EXPECT_EQ(nameFieldBytes(p.imgName), nameFieldBytes(q.imgName));
            EXPECT_EQ(std::tuple(p.idex, p.frameWidth, p.frameHeight, bool(p.imgByteData)),
                      std::tuple(q.idex, q.frameWidth, q.frameHeight, bool(q.imgByteData)));
            // The editor's load cannot tell a missing file from one it could not decode.
            if (q.imgByteData) EXPECT_TRUE(p.isFileFound);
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

        form = std::make_unique<TForm1>(nullptr);
        dialogs.messages.clear();
        dialogs.answerFile(project);
        form->btn_loadMapClick(form->btn_loadMap);

        auto doc = docs::fresh();
        TProjectReadOptions options;
        options.decode = pngPictureDecoder();
        const TProjectReadResult r = readProject(project, *doc, options);

        EXPECT_EQ(dialogs.messages, messagesFor(r));
        expectSameDocument(*doc, form->document, design::layerTexts(*form));
    }
}

}  // namespace
