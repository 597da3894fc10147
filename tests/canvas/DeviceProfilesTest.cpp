// The device list: built in, extended by the user's file, and the built-in
// list alone with a message when that file is broken. A profile only fills
// the screen size: the project keeps the size and nothing else.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "devices/DeviceText.h"
#include "shell/Maker.h"
#include "toolkit/widgets/Forms.h"
#include "CanvasFixture.h"
#include "support/Design.h"
#include "model/EditHistory.h"

namespace {

const QString kBroken = QStringLiteral("设备列表文件有误，已改用内置设备列表：");

class DeviceProfiles : public CanvasTest {
protected:
    void SetUp() override {
        // Tests have a configuration folder of their own: the user's file is
        // never read.
        path = userDevicesPath();
        ASSERT_TRUE(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + u'/')) << path.toStdString();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        CanvasTest::SetUp();
    }
    void TearDown() override {
        CanvasTest::TearDown();
        QFile::remove(path);
    }
    // A new main window that reads this file of the user's.
    void restartWith(const QByteArray& json) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
        f.close();
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
    }
    QStringList shownNames() const {
        QStringList names = form->cmb_device->Items();
        names.removeFirst();  // the screen size of one's own
        return names;
    }
    // Opens the list and clicks the profile at this place of it.
    void choose(int profile) {
        QComboBox* box = form->cmb_device->comboBox();
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex item = box->model()->index(profile + 1, 0);
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    }
    QStringList builtInNames() const {
        QStringList out;
        for (const TDeviceProfile& d : builtInDevices()) out << d.name;
        return out;
    }
    QString path;
};

TEST_F(DeviceProfiles, BuiltInListHasLandscapeAndPortraitScreensWithSafeAreas) {
    EXPECT_EQ(shownNames(), builtInNames());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "a missing file is no fault";
    // The list shows the profile of the screen size at start.
    EXPECT_EQ(form->cmb_device->Text(), QStringLiteral("经典 3:2 960×640 横屏"));
    const std::vector<TDeviceProfile> list = builtInDevices();
    auto find = [&](int w, int h) {
        auto it = std::find_if(list.begin(), list.end(), [&](const TDeviceProfile& d) { return d.width == w && d.height == h; });
        return it == list.end() ? nullptr : &*it;
    };
    for (QSize s : {QSize(960, 640), QSize(1920, 1080), QSize(2340, 1080), QSize(2532, 1170), QSize(2436, 1125)}) {
        SCOPED_TRACE(s.width());
        ASSERT_NE(find(s.width(), s.height()), nullptr) << "landscape";
        ASSERT_NE(find(s.height(), s.width()), nullptr) << "portrait";
    }
    // A notch takes the left of a landscape screen and the top of a portrait one.
    EXPECT_GT(find(2532, 1170)->safe.left, 0);
    EXPECT_GT(find(1170, 2532)->safe.top, 0);
    EXPECT_GT(find(1170, 2532)->safe.bottom, 0) << "the home indicator";
    EXPECT_EQ(find(960, 640)->safe, TSafeInsets{});
    for (const TDeviceProfile& d : list) {
        EXPECT_LT(d.safe.left + d.safe.right, d.width) << d.name.toStdString();
        EXPECT_LT(d.safe.top + d.safe.bottom, d.height) << d.name.toStdString();
    }
}

TEST_F(DeviceProfiles, BrokenUserFileLeavesTheBuiltInListWithAMessage) {
    const QByteArray broken[] = {
        "not json",
        "{\"devices\": 5}",
        "[{\"name\": \"a\", \"width\": 100, \"height\": 100}]",
        "{\"devices\": [{\"name\": \"no height\", \"width\": 100}]}",
        "{\"devices\": [{\"name\": \"\", \"width\": 100, \"height\": 100}]}",
        "{\"devices\": [{\"name\": \"half\", \"width\": 100.5, \"height\": 100}]}",
        "{\"devices\": [{\"name\": \"wide notch\", \"width\": 100, \"height\": 100, \"safe\": {\"left\": 60, \"right\": 40}}]}",
        "{\"devices\": [{\"name\": \"negative\", \"width\": 100, \"height\": 100, \"safe\": {\"top\": -1}}]}",
        "{\"devices\": [{\"name\": \"ok\", \"width\": 10, \"height\": 10}, {\"name\": \"bad\", \"width\": 0, \"height\": 10}]}",
    };
    for (const QByteArray& json : broken) {
        SCOPED_TRACE(json.toStdString());
        dialogs.messages.clear();
        restartWith(json);
        EXPECT_EQ(shownNames(), builtInNames());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].startsWith(kBroken + u'\n' + path)) << dialogs.messages[0].toStdString();
    }
}

TEST_F(DeviceProfiles, UserFileAddsProfilesAndReplacesThoseOfTheSameName) {
    const QString first = builtInNames().first();
    restartWith(QStringLiteral(R"({"devices": [
        {"name": "折叠屏 2208×1768", "width": 2208, "height": 1768, "safe": {"top": 60}},
        {"name": "%1", "width": 960, "height": 640, "safe": {"left": 30, "right": 30}}
    ]})").arg(first).toUtf8());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    QStringList want = builtInNames();
    want << QStringLiteral("折叠屏 2208×1768");
    EXPECT_EQ(shownNames(), want);
    EXPECT_EQ(form->canvasViewport->view().devices.front().safe, (TSafeInsets{30, 0, 30, 0}));
    EXPECT_EQ(form->canvasViewport->view().devices.back().safe, (TSafeInsets{0, 60, 0, 0}));
}

TEST_F(DeviceProfiles, AProfileSetsTheScreenSizeAsOneStepAndTheProjectKeepsOnlyTheSize) {
    const std::vector<TDeviceProfile> list = builtInDevices();
    const int tall = int(std::find_if(list.begin(), list.end(), [](const TDeviceProfile& d) {
                             return d.width == 2532 && d.height == 1170;
                         }) - list.begin());
    importPicture(10, 10);
    placeTile(0);  // a project needs a tile to be saved
    form->history->clear();
    choose(tall);
    EXPECT_EQ(form->cmb_device->ItemIndex(), tall + 1);
    EXPECT_EQ(form->txt_screenW->Text(), "2532");
    EXPECT_EQ(form->txt_screenH->Text(), "1170");
    EXPECT_EQ(form->doc().ScreenW, 2532);
    EXPECT_EQ(form->doc().ScreenH, 1170);
    ASSERT_NE(form->canvasViewport->shownDevice(), nullptr);
    EXPECT_GT(form->canvasViewport->shownDevice()->safe.left, 0);
    EXPECT_EQ(form->history->count(), 1);

    // Saved, the size file holds the four sizes as ever.
    dialogs.answerFile(dir.filePath(QStringLiteral("phone")));
    form->btn_saveMap->Click();
    EXPECT_EQ(design::readAll(dir.filePath(QStringLiteral("phone.Ex_Korvalin_dat"))), "2532\r\n1170\r\n960\r\n640\r\n");

    // The list follows the screen size however it changes: undone, the
    // profile of 960 × 640 shows, with nothing to shade.
    QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->doc().ScreenW, 960);
    ASSERT_NE(form->canvasViewport->shownDevice(), nullptr);
    EXPECT_EQ(form->canvasViewport->shownDevice()->safe, TSafeInsets{});
    EXPECT_EQ(form->cmb_device->Text(), QStringLiteral("经典 3:2 960×640 横屏"));
    QTest::keyClick(form->window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->cmb_device->ItemIndex(), tall + 1);
    // A size of no profile, typed by hand: none.
    form->txt_screenW->SetText("2500");
    form->btn_createScreen->Click();
    EXPECT_EQ(form->canvasViewport->shownDevice(), nullptr);
    EXPECT_EQ(form->cmb_device->ItemIndex(), 0);
}

// The command-line tool has no application object: it finds the device file
// by the editor's name, where the editor, named as it starts, keeps it.
TEST(DeviceFile, TheToolLooksWhereTheEditorKeepsIt) {
    auto* app = static_cast<TApplication*>(QCoreApplication::instance());
    const QString title = app->Title(), name = QCoreApplication::applicationName();
    app->SetTitle(Maker::kApplicationTitle);  // as the editor's main names it
    EXPECT_EQ(userDevicesPath(), editorDevicesPath());
    app->SetTitle(title);
    QCoreApplication::setApplicationName(name);
}

}  // namespace
