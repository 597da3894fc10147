// A project named on the editor's command line is loaded at start, as
// "载入UI工程" loads the same file.
#include <QTemporaryDir>

#include "support/Design.h"
#include "support/FormFixture.h"
#include "support/Run.h"

using namespace design;

namespace {

class OpenAtStartTest : public FormTest {
protected:
    // The folder and its files go when the fixture does, so each test starts with an empty one.
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
};

TEST_F(OpenAtStartTest, LoadsAsTheButtonWould) {
    addPicture(*form, fixtures::makePng(at("btn.png"), 16, 8));
    addTile(*form, 0, 30, 40);
    addBlock(*form, 5, 6);
    // The name is given without an ending; saving adds it, as the paths loaded below show.
    dialogs.answerFile(at("menu"));
    form->btn_saveMapClick(form->btn_saveMap);

    std::vector<QStringList> messages;
    std::vector<int> counts;
    for (bool byButton : {true, false}) {
        // The old window is destroyed first. Assigning directly would build the new one while the
        // old still lived.
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        dialogs.messages.clear();
        if (byButton) {
            dialogs.answerFile(at("menu.UI_Korvalin_dat"));
            form->btn_loadMapClick(form->btn_loadMap);
        } else {
            form->loadProjectFrom(at("menu.UI_Korvalin_dat"));
        }
        messages.push_back(dialogs.messages);
        // One number packs three counts: one picture, one tile and one block give 100 + 10 + 1 =
        // 111.
        counts.push_back(form->doc().imgLoadCount * 100 + form->doc().imgTileCount * 10 + form->doc().logicTileCount);
        EXPECT_FALSE(form->btn_loadMap->Enabled());
    }
    // The first entry comes from the button and the second from the direct load, so equal lists
    // mean that both report alike.
    EXPECT_EQ(messages[0], messages[1]);
    EXPECT_EQ(counts[0], 111);
    EXPECT_EQ(counts[1], 111);
}

TEST_F(OpenAtStartTest, TheEditorTellsItsCommandLine) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child process start without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const run::Result r = run::program(QStringLiteral(UIDESIGNER_PATH), {"--help"}, env);
    EXPECT_TRUE(r.ok()) << r.all().toStdString();
    EXPECT_TRUE(r.out.contains("[project]")) << r.out.toStdString();
}

}  // namespace
