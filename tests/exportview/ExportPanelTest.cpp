// The export controls follow the model: settings the program sets (a load,
// an undo) show without becoming a step, and a name typed by the designer
// becomes exactly one.
#include <QLineEdit>
#include <QSettings>

#include "model/EditHistory.h"
#include "support/Designer.h"
#include "support/FormFixture.h"

namespace {

// Checks that the export controls and the settings in the document agree in both directions.
// Settings given straight to the model have to appear in the controls without touching the history
// or the modified state, while a name typed into a box has to become one step. Both tests compare
// through expectShown, which reads the controls and not the document, so the document is checked
// separately.
class ExportPanelTest : public FormTest {
protected:
    void SetUp() override {
        QSettings(QStringLiteral("uidesigner"), QStringLiteral("uidesigner")).clear();
        FormTest::SetUp();
    }
    // Each control against the settings it should show.
    void expectShown(const TExportSettings& s) {
        // All three buttons are compared, so a button left checked from the former anchor is
        // noticed as well.
        EXPECT_EQ(form->RadioButton1->Checked(), s.anchor == TExportAnchor::TopLeft);
        EXPECT_EQ(form->RadioButton2->Checked(), s.anchor == TExportAnchor::BottomLeft);
        EXPECT_EQ(form->RadioButton3->Checked(), s.anchor == TExportAnchor::Centre);
        EXPECT_EQ(form->cmb_exportEncoding->Text(), s.encoding == TCodeEncoding::Utf8 ? "UTF-8" : "代码页936");
        EXPECT_EQ(form->chb_yUp->Checked(), s.yUp);
        EXPECT_EQ(form->txt_exportClass->Text(), s.className);
        EXPECT_EQ(form->txt_exportPackage->Text(), s.javaPackage);
        EXPECT_EQ(form->txt_exportNamespace->Text(), s.cppNamespace);
        // Takes the enum value as the item index, so the enum and the list must stay in the same
        // order.
        EXPECT_EQ(form->cmb_cppStandard->ItemIndex(), int(s.cppStandard));
    }
};

TEST_F(ExportPanelTest, SettingsTheModelTakesShowWithoutAStep) {
    TExportSettings centre;
    centre.anchor = TExportAnchor::Centre;
    centre.encoding = TCodeEncoding::Utf8;
    centre.className = QStringLiteral("MenuPos");
    centre.javaPackage = QStringLiteral("game.menu");
    centre.cppNamespace = QStringLiteral("game::menu");
    centre.cppStandard = TCppStandard::Cpp11;
    centre.yUp = true;
    TExportSettings bottomLeft;
    // Names and encoding stay at their defaults here, so going from the first set to this one must
    // also clear the boxes again.
    bottomLeft.anchor = TExportAnchor::BottomLeft;
    bottomLeft.cppStandard = TCppStandard::Cpp14;
    // Back to the defaults last: every control shows a change each time.
    for (const TExportSettings& s : {centre, bottomLeft, TExportSettings{}}) {
        SCOPED_TRACE(s.className.toStdString());
        ASSERT_TRUE(form->model->setExportSettings(s));
        expectShown(s);
        EXPECT_EQ(form->doc().exportSettings, s);
        // A control that answered its own update as if the designer had changed it would add a
        // step here.
        EXPECT_EQ(form->history->count(), 0);
        EXPECT_FALSE(form->isModified());
    }
}

TEST_F(ExportPanelTest, ATypedNameIsOneStepThatUndoShowsAgain) {
    Designer designer(form.get());
    designer.type(form->txt_exportNamespace, QStringLiteral("game::menu"));
    QTest::keyClick(form->txt_exportNamespace->lineEdit(), Qt::Key_Return);
    TExportSettings typed;
    typed.cppNamespace = QStringLiteral("game::menu");
    EXPECT_EQ(form->doc().exportSettings, typed);
    // Ten characters were typed, yet the history holds one step: it is made for the finished name,
    // not for each key.
    EXPECT_EQ(form->history->count(), 1);
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 修改输出设置"));

    form->M_Undo->Click();
    EXPECT_EQ(form->doc().exportSettings, TExportSettings{});
    expectShown(TExportSettings{});
    // Nothing lies before the typed name, so the fixture's own set-up has left no step either.
    EXPECT_FALSE(form->history->canUndo());
    EXPECT_FALSE(form->isModified());
    form->M_Redo->Click();
    expectShown(typed);
    // Redo brings the same step back; showing its settings in the controls must not record
    // another.
    EXPECT_EQ(form->history->count(), 1);
}

}  // namespace
