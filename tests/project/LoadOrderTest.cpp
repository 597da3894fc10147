// What the load shows, and when: the view is built while the pictures
// decode and the messages of the files come after it, in the order the files
// were read; a file that stops the load leaves what was read before it.
#include <QTemporaryDir>
#include <functional>

#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "support/Design.h"
#include "support/Designer.h"
#include "support/FormFixture.h"
#include "support/HostileFiles.h"
#include "toolkit/StringList.h"
#include "model/EditHistory.h"

using namespace design;

namespace {

const QString kLoaded = QStringLiteral("所有数据加载完毕,若重新加载新UI工程，请关闭程序后再打开");
const QString kLoadError = QStringLiteral("加载地图错误");

// The dialogs of the test, which also look at the window when a message comes.
struct WatchingDialogs : ScriptedDialogs {
    std::function<void(const QString&)> onMessage;
    void showMessage(const QString& text) override {
        ScriptedDialogs::showMessage(text);
        if (onMessage) onMessage(text);
    }
};

QByteArray oneRecord(const void* record, size_t size) {
    return QByteArray(static_cast<const char*>(record), qsizetype(size));
}

// A project "p" of two listed pictures, the second missing, two layers,
// a background larger than the canvas, one tile and one block.
struct Project {
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
    Project() {
        fixtures::makePng(at("a.png"), 32, 16);
        fixtures::makeFile(at("p.Res_Korvalin_dat"), "a.png\r\ngone.png\r\n");
        fixtures::makeFile(at("p.level_Korvalin_dat"), encodeLines({"0*上", "1*背景层"}));
        fixtures::makeFile(at("p.Ex_Korvalin_dat"), "800\r\n480\r\n3000\r\n4000\r\n");
        TImgTileData t{};
        t.x = 10, t.y = 20, t.width = 32, t.height = 16, t.isVisible = 1, t.isExist = 1;
        fixtures::makeFile(at("p.UI_Korvalin_dat"), oneRecord(&t, sizeof t));
        TLogicTileData b{};
        b.x = 200, b.y = 100, b.width = 80, b.height = 40, b.isExist = 1;
        writeNameField(b.tileName, QStringLiteral("关闭"));
        fixtures::makeFile(at("p.Custom_UI_Korvalin_dat"), oneRecord(&b, sizeof b));
    }
    QString readOk(const char* ext) const { return QStringLiteral("读取 ") + at(QStringLiteral("p.") + ext) + " 成功"; }
};

// What the window shows of a loaded design.
struct Shown {
    QStringList pictures, layers;
    QString mapW;
    size_t tiles = 0, blocks = 0;
    bool operator==(const Shown&) const = default;
};

Shown shown(TForm1& f) {
    return {pictureNodeTexts(f), layerTexts(f), f.txt_mapW->Text(), canvasWidgets<TImage>(f).size(),
            canvasWidgets<TButton>(f).size()};
}

// While the first message of a load is up, the window already shows the
// whole loaded design, behind it; it used to show an emptied canvas then.
TEST(LoadOrder, TheLoadedDesignIsShownBehindTheFirstMessage) {
    WatchingDialogs dialogs;
    Project p;
    TForm1 form(nullptr);
    form.Show();
    std::vector<Shown> atMessages;
    dialogs.onMessage = [&](const QString&) { atMessages.push_back(shown(form)); };
    dialogs.answerFile(p.at("p.UI_Korvalin_dat"));
    form.btn_loadMapClick(form.btn_loadMap);

    EXPECT_EQ(dialogs.messages, (QStringList{Messages::kUnrecognisable, p.readOk("UI_Korvalin_dat"),
                                             p.readOk("Custom_UI_Korvalin_dat"), kLoaded}));
    const Shown loaded{{"资源", "0*a"}, {"0*上", "1*背景层"}, "3000", 1, 1};
    EXPECT_EQ(shown(form), loaded);
    ASSERT_EQ(atMessages.size(), 4u);
    for (const Shown& s : atMessages) EXPECT_EQ(s, loaded);
    EXPECT_EQ(dialogs.unexpectedDialogs, 0);
}

class LoadStopTest : public FormTest {};

// A file that cannot be read ends the load where it is: the pictures, layers
// and sizes read before it are shown, with the messages of what was read,
// and the canvas stays empty.
TEST_F(LoadStopTest, AFileThatStopsTheLoadLeavesWhatWasReadBeforeIt) {
    struct Case {
        const char* what;
        const char* ext;          // the file made unreadable
        bool pipe;                // a named pipe, else a file of this content
        QByteArray content;
        QStringList pictures, layers;
        QString mapW;
        bool tileFileRead;
    };
    const QStringList before{"图片", "0*old"}, loadedPictures{"资源", "0*a"};
    const QStringList startLayers{"0*背景层"}, loadedLayers{"0*上", "1*背景层"};
    const Case cases[] = {
        {"the picture list", "Res_Korvalin_dat", true, {}, before, startLayers, "960", false},
        {"the layer list", "level_Korvalin_dat", false, QByteArray(40000, '\n'), loadedPictures, startLayers, "960",
         false},
        {"the size file", "Ex_Korvalin_dat", false, "800\r\n", loadedPictures, loadedLayers, "960", false},
        {"the block records", "Custom_UI_Korvalin_dat", true, {}, loadedPictures, loadedLayers, "3000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        addPicture(*form, fixtures::makePng(p.at("old.png"), 8, 8));
        addTile(*form, 0, 1, 1);
        addBlock(*form, 5, 5);
        dialogs.messages.clear();

        const QString file = p.at(QStringLiteral("p.") + c.ext);
        QFile::remove(file);
        if (c.pipe) hostile::makeFifo(file);
        else fixtures::makeFile(file, c.content);
        hostile::PipeWatchdog watchdog({file});
        dialogs.answerSave(TSaveAnswer::Discard);  // the unsaved design goes
        dialogs.answerFile(p.at("p.UI_Korvalin_dat"));
        form->btn_loadMapClick(form->btn_loadMap);
        EXPECT_FALSE(watchdog.stop()) << "a named pipe was opened and waited for";

        QStringList messages;
        if (c.pictures == loadedPictures) messages << Messages::kUnrecognisable;
        if (c.tileFileRead) messages << p.readOk("UI_Korvalin_dat");
        messages << kLoadError;
        EXPECT_EQ(dialogs.messages, messages);
        EXPECT_EQ(pictureNodeTexts(*form), c.pictures);
        EXPECT_EQ(layerTexts(*form), c.layers);
        EXPECT_EQ(form->txt_mapW->Text(), c.mapW);
        EXPECT_EQ(form->doc().imgTileCount, c.tileFileRead ? 1 : 0);
        EXPECT_TRUE(canvasWidgets<TControl>(*form).empty());
        EXPECT_TRUE(form->btn_loadMap->Enabled());
    }
}

// Loaded by a click on the button, the design's tiles take the mouse at once,
// and the steps before the load are gone from the history.
TEST_F(LoadStopTest, TilesOfALoadByMouseMoveByMouse) {
    Project p;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->window()));
    Designer d(form.get());
    d.click(form->btn_createNewMapLevel);
    ASSERT_TRUE(form->history->canUndo());

    dialogs.answerSave(TSaveAnswer::Discard);  // the new layer is not kept
    dialogs.answerFile(p.at("p.UI_Korvalin_dat"));
    d.click(form->btn_loadMap);
    ASSERT_EQ(dialogs.messages.last(), kLoaded);
    EXPECT_FALSE(form->history->canUndo());

    d.drag({15, 25}, {115, 75});
    EXPECT_EQ(std::tuple(form->doc().imgTileData[1].x, form->doc().imgTileData[1].y), std::tuple(110, 70));
    EXPECT_EQ(widgetWithTag<TImage>(*form, 0)->BoundsRect(), QRect(110, 70, 32, 16));
    form->M_Undo->Click();
    EXPECT_EQ(std::tuple(form->doc().imgTileData[1].x, form->doc().imgTileData[1].y), std::tuple(10, 20));
    EXPECT_FALSE(form->history->canUndo());
}

}  // namespace
