// The export's encoding and JSON choices and its checks, as the designer
// meets them in the editor.
#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>

#include "export/ExportFiles.h"
#include "support/Design.h"
#include "support/Designer.h"
#include "support/FormFixture.h"

using namespace design;

namespace {

// Drives the export through the form's own controls, then checks the messages the dialogs recorded
// and the bytes on disk. A test picks an encoding or JSON, queues a file name in dialogs and
// clicks the export button; the name has to be queued before the click, because the click asks for
// it. Every test starts from cleared settings and a document with one 64 by 32 picture and one
// tile at 100, 50. The choices live in the settings store, so they outlast a form, while the list
// of questions and messages grows over the whole test.
class ExportChoicesTest : public FormTest {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
    void SetUp() override {
        // Cleared before the base set-up, because a new form takes over the remembered choices; a
        // leftover UTF-8 would break the checks of the defaults.
        QSettings(QStringLiteral("uidesigner"), QStringLiteral("uidesigner")).clear();
        FormTest::SetUp();
        addPicture(*form, fixtures::makePng(at("btn.png"), 64, 32));
        writeNameField(addTile(*form, 0, 100, 50).tileName, QStringLiteral("开始"));
    }
    void exportAs(const QString& base) {
        dialogs.answerFile(base);
        Designer(form.get()).click(form->btnOutputPostion);
    }
    void chooseUtf8() {
        QComboBox* combo = form->cmb_exportEncoding->comboBox();
        combo->setFocus();
        // One Down goes from item 0 to item 1, so this picks UTF-8 only while the first item is
        // current.
        QTest::keyClick(combo, Qt::Key_Down);
    }
};

TEST_F(ExportChoicesTest, Utf8AndJsonChosenWithKeysAndMouse) {
    EXPECT_EQ(form->cmb_exportEncoding->Items(), (QStringList{"代码页936", "UTF-8"}));
    EXPECT_EQ(form->cmb_exportEncoding->Text(), QStringLiteral("代码页936"));
    EXPECT_FALSE(form->chb_exportJson->Checked());
    chooseUtf8();
    Designer(form.get()).click(form->chb_exportJson);
    ASSERT_EQ(form->cmb_exportEncoding->Text(), QStringLiteral("UTF-8"));
    ASSERT_TRUE(form->chb_exportJson->Checked());

    exportAs(at("UIPos"));
    const QString base = at("UIPos");
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("保存 ") + base + QStringLiteral(".java、") + base +
                                            QStringLiteral(".h 和 ") + base + QStringLiteral(".json 成功")});
    // Built by the same exportFiles from the same document, with the two choices set and the rest
    // left at the defaults.
    TExportRequest expected;
    expected.encoding = TCodeEncoding::Utf8;
    expected.json = true;
    for (const TExportFile& f : exportFiles(form->doc(), expected)) {
        SCOPED_TRACE(f.suffix.toStdString());
        EXPECT_EQ(readAll(base + f.suffix), f.bytes);
    }
    EXPECT_TRUE(readAll(base + ".java").contains(QStringLiteral("int[] 开始 = {0 , 100 , 50 };").toUtf8()));
}

TEST_F(ExportChoicesTest, TheChoicesAreRememberedForTheNextRun) {
    chooseUtf8();
    Designer(form.get()).click(form->chb_exportJson);
    // The old form is gone before the new one is built, as between two runs, so the choices can
    // come only from the settings store.
    form.reset();
    form = std::make_unique<TForm1>(nullptr);
    EXPECT_EQ(form->cmb_exportEncoding->ItemIndex(), 1);
    EXPECT_TRUE(form->chb_exportJson->Checked());

    // Going back to the defaults has to be remembered too, over the values stored before.
    form->cmb_exportEncoding->SetItemIndex(0);
    form->chb_exportJson->SetChecked(false);
    form.reset();
    form = std::make_unique<TForm1>(nullptr);
    EXPECT_EQ(form->cmb_exportEncoding->ItemIndex(), 0);
    EXPECT_FALSE(form->chb_exportJson->Checked());
}

TEST_F(ExportChoicesTest, ErrorsAreAskedAboutBeforeTheDialog) {
    // The space makes the name an error, and as the fixture already added a tile this one is
    // reported as number 2.
    writeNameField(addTile(*form, 0, 0, 0).tileName, QStringLiteral("my button"));
    dialogs.answerYesNo(false);
    Designer(form.get()).click(form->btnOutputPostion);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].startsWith(QStringLiteral("输出前的检查发现以下错误，输出的代码将无法编译：\n\n"
                                                               "错误：图块 2 “my button”：名称含有空格")))
        << dialogs.questions[0].toStdString();
    EXPECT_TRUE(dialogs.questions[0].endsWith(QStringLiteral("\n\n仍要输出吗？")));
    EXPECT_TRUE(dialogs.requests.empty());  // no file dialog
    EXPECT_TRUE(dialogs.messages.empty());

    dialogs.answerYesNo(true);
    exportAs(at("anyway"));
    // Two, since the question from the refused try is still in the list.
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_TRUE(QFile::exists(at("anyway.java")) && QFile::exists(at("anyway.h")));
}

TEST_F(ExportChoicesTest, WarningsAreListedWithTheResult) {
    // One block earns both warnings: x 5000 lies beyond the 960 wide background, and 20 is below
    // the 44 pixels asked for.
    addBlock(*form, 5000, 10, 20, 20);
    exportAs(at("UIPos"));
    EXPECT_TRUE(dialogs.questions.empty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString base = at("UIPos");
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("保存 ") + base + QStringLiteral(".java 和 ") + base +
                  QStringLiteral(".h 成功\n\n输出前的检查有以下警告：\n"
                                 "警告：自定义UI图块 1 “custom_UI1”：完全在 960 × 640 的背景之外；请移到背景上，或加大背景\n"
                                 "警告：自定义UI图块 1 “custom_UI1”：大小为 20 × 20 像素，太小，难以点中；请至少设为 44 × 44 像素"));
}

}  // namespace
