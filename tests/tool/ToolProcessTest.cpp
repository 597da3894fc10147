// The uipos program as a build server runs it: no display, no platform
// plug-in, no Qt Gui; and its export is byte for byte the editor's.
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "support/Design.h"
#include "support/FormFixture.h"
#include "support/Run.h"

using namespace design;

namespace {

// No display of any kind.
QProcessEnvironment headless() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A child inherits the environment of the test, where QT_QPA_PLATFORM may have been set to run
    // widgets without a screen.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) env.remove(name);
    return env;
}

run::Result uipos(const QStringList& args) { return run::program(QStringLiteral(UIPOS_PATH), args, headless()); }

class ToolProcessTest : public FormTest {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
};

TEST_F(ToolProcessTest, ExportsWhatTheEditorExportsForEachAnchor) {
    addPicture(*form, fixtures::makePng(at("btn_ok.png"), 64, 32));
    addPicture(*form, fixtures::makePng(at("背景.png"), 7, 5));
    addTile(*form, 1, 0, 0, 1);
    writeNameField(addTile(*form, 0, 100, 51).tileName, QStringLiteral("开始"));
    // A record marked as deleted, so that both exports have to treat such records alike; the block
    // below does the same.
    addTile(*form, 0, 3, 3).isExist = 0;
    addTile(*form, 1, -5, 9);
    addBlock(*form, 10, 20, 45, 45);
    addBlock(*form, 1, 1).isExist = 0;
    // The answer is queued before the click because the file dialog runs inside the click handler,
    // and an empty queue would cancel it.
    dialogs.answerFile(at("menu"));
    form->btn_saveMapClick(form->btn_saveMap);

    const std::vector<std::pair<TRadioButton*, const char*>> anchors = {
        {form->RadioButton1, "top-left"}, {form->RadioButton2, "bottom-left"}, {form->RadioButton3, "centre"}};
    for (const auto& [radio, anchor] : anchors) {
        SCOPED_TRACE(anchor);
        // The radio button chooses the anchor for the editor, the option of the same pair chooses
        // it for the tool.
        radio->SetChecked(true);
        dialogs.answerFile(at(QStringLiteral("editor-") + anchor));
        form->btnOutputPostionClick(form->btnOutputPostion);
        const run::Result r =
            uipos({"export", at("menu.UI_Korvalin_dat"), "--anchor", anchor, "--out", at(QStringLiteral("tool-") + anchor)});
        ASSERT_TRUE(r.ok()) << r.all().toStdString();
        for (const char* ext : {".java", ".h"}) {
            SCOPED_TRACE(ext);
            const QByteArray editor = readAll(at(QStringLiteral("editor-") + anchor + ext));
            // Guards the comparison below: two empty or missing files would be equal as well.
            EXPECT_GT(editor.size(), 200);
            EXPECT_EQ(readAll(at(QStringLiteral("tool-") + anchor + ext)), editor);
        }
    }
}

TEST_F(ToolProcessTest, RunsWithoutADisplayAndReportsOnItsStreams) {
    const run::Result help = uipos({"--help"});
    EXPECT_TRUE(help.ok());
    EXPECT_TRUE(help.out.startsWith("Usage: uipos COMMAND PROJECT"));
    EXPECT_TRUE(help.err.isEmpty());

    const run::Result missing = uipos({"lint", at("none.UI_Korvalin_dat")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.out.isEmpty());
    // Compared whole, so an extra warning on standard error would fail the test too.
    EXPECT_EQ(missing.err, "uipos: no such project file: " + at("none.UI_Korvalin_dat").toUtf8() + "\n");
}

TEST_F(ToolProcessTest, NeedsNoQtGui) {
    // The dynamic section names the libraries the program itself asks for, not those that its
    // libraries load in turn.
    const run::Result r = run::program("readelf", {"-d", QStringLiteral(UIPOS_PATH)});
    ASSERT_TRUE(r.ok()) << r.all().toStdString();
    // Shows that the listing holds library names at all; without it the two checks for absence
    // could pass on output that says nothing.
    EXPECT_TRUE(r.out.contains("libQt6Core.so"));
    EXPECT_FALSE(r.out.contains("libQt6Gui")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("libQt6Widgets"));
}

}  // namespace
