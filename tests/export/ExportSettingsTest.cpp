// The export settings in the editor, as the designer meets them: typed and
// clicked, refused when a name cannot be used, one step each, kept with the
// project and exported as uipos exports the saved project.
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include "export/ExportNames.h"
#include "project/ProjectFormat.h"
#include "support/Design.h"
#include "support/Designer.h"
#include "support/FormFixture.h"
#include "tool/UiposTool.h"

using namespace design;

namespace {

// Makes the export settings with keyboard and mouse and follows them through undo and redo,
// refusal, saving, loading and export. The design made in SetUp is marked as being on disk, so
// isModified reports only what a test changes afterwards. The helper chooseAll makes six choices
// that together must equal changed(), and the undo and redo loops rely on that number. The
// designer works on one form at a time and has to be pointed at the new one when a test replaces
// it.
class ExportSettingsTest : public FormTest {
protected:
    QTemporaryDir dir;
    // Starts without a form, and SetUp fills it in once the base fixture is ready.
    Designer designer{nullptr};
    QString at(const QString& name) const { return dir.filePath(name); }
    void SetUp() override {
        QSettings(QStringLiteral("uidesigner"), QStringLiteral("uidesigner")).clear();
        FormTest::SetUp();
        designer.form = form.get();
        addPicture(*form, fixtures::makePng(at("btn.png"), 64, 32));
        addTile(*form, 0, 100, 50);
        // Comes after the picture and the tile, which would otherwise count as unsaved changes.
        form->markDesignOnDisk();
    }
    void enter(TEdit* edit, const QString& text) {
        designer.type(edit, text);
        // Return finishes the entry, and the name is then either taken or refused.
        QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    }
    void chooseCpp11() {
        QComboBox* combo = form->cmb_cppStandard->comboBox();
        combo->setFocus();
        // Home goes to the first item, C++11, whatever is current; the default is the last one,
        // C++17.
        QTest::keyClick(combo, Qt::Key_Home);
    }
    // Differs from the defaults in each field it sets, so every choice made in chooseAll is a real
    // change.
    TExportSettings changed() const {
        TExportSettings s;
        s.className = QStringLiteral("MenuPos");
        s.javaPackage = QStringLiteral("game.menu");
        s.cppNamespace = QStringLiteral("game::menu");
        s.cppStandard = TCppStandard::Cpp11;
        s.yUp = true;
        s.anchor = TExportAnchor::Centre;
        return s;
    }
    // Makes every choice of `changed` with the keyboard and the mouse.
    void chooseAll() {
        enter(form->txt_exportClass, QStringLiteral("MenuPos"));
        enter(form->txt_exportPackage, QStringLiteral("game.menu"));
        enter(form->txt_exportNamespace, QStringLiteral("game::menu"));
        chooseCpp11();
        designer.click(form->chb_yUp);
        designer.click(form->RadioButton3);
    }
};

TEST_F(ExportSettingsTest, EachChoiceIsAStepThatMarksTheProjectUnsaved) {
    EXPECT_EQ(form->txt_exportClass->Text(), QStringLiteral("UIPos"));
    EXPECT_EQ(form->cmb_cppStandard->Items(), (QStringList{"C++11", "C++14", "C++17"}));
    EXPECT_EQ(form->cmb_cppStandard->Text(), QStringLiteral("C++17"));
    EXPECT_EQ(form->chb_yUp->Caption(), QStringLiteral("Y轴向上"));
    ASSERT_FALSE(form->isModified());

    chooseAll();
    EXPECT_EQ(form->doc().exportSettings, changed());
    EXPECT_TRUE(form->isModified());
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 修改输出设置"));
    // Leaving a box unchanged is no step.
    enter(form->txt_exportClass, QStringLiteral("MenuPos"));

    // One undo for each choice. Had the unchanged class name above become a step, six undos would
    // take back that one and five choices, and the class would still be MenuPos.
    for (int i = 0; i < 6; ++i) form->M_Undo->Click();
    EXPECT_EQ(form->doc().exportSettings, TExportSettings{});
    // Undoing to the state that was marked as on disk makes the project unmodified again, not just
    // equal in its settings.
    EXPECT_FALSE(form->isModified());
    EXPECT_EQ(form->txt_exportClass->Text(), QStringLiteral("UIPos"));
    EXPECT_EQ(form->txt_exportNamespace->Text(), QString());
    EXPECT_EQ(form->cmb_cppStandard->Text(), QStringLiteral("C++17"));
    EXPECT_FALSE(form->chb_yUp->Checked());
    EXPECT_TRUE(form->RadioButton1->Checked());
    EXPECT_FALSE(form->RadioButton3->Checked());

    for (int i = 0; i < 6; ++i) form->M_Redo->Click();
    EXPECT_EQ(form->doc().exportSettings, changed());
    EXPECT_EQ(form->txt_exportPackage->Text(), QStringLiteral("game.menu"));
    EXPECT_TRUE(form->chb_yUp->Checked());
    EXPECT_TRUE(form->RadioButton3->Checked());
}

TEST_F(ExportSettingsTest, ANameThatCannotBeUsedIsRefusedWithAMessage) {
    struct Case {
        // A pointer to member, so that the table names the box and the loop finds it in the
        // current form.
        TEdit* TForm1::*edit;
        TExportNameKind kind;
        const char* typed;
    };
    // A keyword, an empty class name, an empty part between two dots and a part that starts with a
    // digit.
    const Case cases[] = {
        {&TForm1::txt_exportClass, TExportNameKind::Class, "class"},
        {&TForm1::txt_exportClass, TExportNameKind::Class, ""},
        {&TForm1::txt_exportPackage, TExportNameKind::Package, "game..ui"},
        {&TForm1::txt_exportNamespace, TExportNameKind::Namespace, "game::2d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.messages.clear();
        TEdit* edit = form.get()->*c.edit;
        const QString before = edit->Text();
        enter(edit, QString::fromUtf8(c.typed));
        // The result of the check is dereferenced, so a case added to the table must be a name
        // that the check refuses.
        EXPECT_EQ(dialogs.messages, QStringList{exportNameProblemZh(*checkExportName(c.kind, QString::fromUtf8(c.typed)))});
        // The box goes back to the last accepted name instead of keeping text the document does
        // not have.
        EXPECT_EQ(edit->Text(), before);
        EXPECT_EQ(form->doc().exportSettings, TExportSettings{});
        EXPECT_FALSE(form->isModified());
    }
}

TEST_F(ExportSettingsTest, KeptWithTheProjectAndExportedAsTheToolExportsIt) {
    chooseAll();
    const QString base = at("menu");
    dialogs.answerFile(base);
    designer.click(form->btn_saveMap);
    ASSERT_FALSE(form->isModified());
    // The settings are in the view file, while the load below is given the ui file, so loading has
    // to find the one beside the other.
    EXPECT_TRUE(readAll(base + ProjectExt::kView).contains("\"class\": \"MenuPos\""));

    // A new editor that loads the project shows them again.
    form.reset();
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
    // The old form has been destroyed, so the designer must not be used before this.
    designer.form = form.get();
    dialogs.answerFile(base + ProjectExt::kUi);
    designer.click(form->btn_loadMap);
    EXPECT_EQ(form->doc().exportSettings, changed());
    EXPECT_EQ(form->txt_exportClass->Text(), QStringLiteral("MenuPos"));
    EXPECT_EQ(form->cmb_cppStandard->Text(), QStringLiteral("C++11"));
    EXPECT_TRUE(form->chb_yUp->Checked());
    EXPECT_TRUE(form->RadioButton3->Checked());

    // Drops earlier messages, so that the single one counted below is the export's.
    dialogs.messages.clear();
    dialogs.answerFile(at("editor"));
    designer.click(form->btnOutputPostion);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The note appears because the class is in a package and the file is called editor.java, not
    // MenuPos.java.
    EXPECT_TRUE(dialogs.messages[0].endsWith(QStringLiteral(
        "成功\n\n注意：类 MenuPos 在包中是 public 的，javac 要求它在文件 MenuPos.java 中")))
        << dialogs.messages[0].toStdString();
    // The tool gets no options for class, package or anchor, so equal files show that it read them
    // from the saved project.
    const TToolRun tool = runUipos({"export", base + ProjectExt::kUi, "--out", at("tool")});
    ASSERT_EQ(tool.exitCode, UiposExit::kOk) << tool.err.toStdString();
    for (const char* suffix : {".java", ".h"}) {
        SCOPED_TRACE(suffix);
        EXPECT_EQ(readAll(at("editor") + suffix), readAll(at("tool") + suffix));
    }
    // C++11 has no inline variables; static members of a class template can be defined in a header
    // that several sources include.
    EXPECT_TRUE(readAll(at("editor.h")).contains("class MenuPos : public MenuPos_values<MenuPos> {};"));
    EXPECT_TRUE(readAll(at("editor.java")).startsWith("package game.menu;\r\n"));
    // The centre is at 100 + 32 = 132 and 50 + 16 = 66; with y up on a background 640 high, 640 -
    // 66 = 574.
    EXPECT_TRUE(readAll(at("editor.java")).contains("img_ui1 = {0 , 132 , 574 };"));  // centre, y up on 640
}

}  // namespace
