// The editor's export checks its numbers under the anchor the designer
// picked, as uipos export does under --anchor.
#include <QTemporaryDir>
#include <limits>

#include "support/Design.h"
#include "support/FormFixture.h"

using namespace design;

namespace {

using LintEditorTest = FormTest;

TEST_F(LintEditorTest, TheNumbersAreCheckedUnderTheChosenAnchor) {
    QTemporaryDir dir;
    addPicture(*form, fixtures::makePng(dir.filePath("btn.png"), 8, 4));
    // Its top-left corner is an int; its centre lies past the range.
    addBlock(*form, 0, 0).x = std::numeric_limits<int32_t>::max() - 10;
    const auto click = [](TWinControl* control) {
        QWidget* w = control->widget();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    };
    struct Case {
        TWinControl* anchor;
        const char* question;  // nullptr: none, the files are written
    };
    const std::vector<Case> cases = {
        {form->RadioButton3,
         "错误：自定义UI图块 1 “custom_UI1”：使用居中锚点时输出的 x 值为 2147483687，超出 int 范围 -2147483648 至 "
         "2147483647，代码无法编译；请把它移近背景，或缩小它"},
        {form->RadioButton2, nullptr},
        {form->RadioButton1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question ? c.question : "no question");
        dialogs.questions.clear();
        dialogs.requests.clear();
        QFile::remove(dir.filePath("UIPos.h"));
        click(c.anchor);
        if (c.question)
            dialogs.answerYesNo(false);
        else
            dialogs.answerFile(dir.filePath("UIPos"));
        click(form->btnOutputPostion);
        EXPECT_EQ(dialogs.questions.size(), c.question ? 1 : 0);
        if (c.question) {
            EXPECT_TRUE(dialogs.questions.value(0).contains(QString::fromUtf8(c.question)))
                << dialogs.questions.value(0).toStdString();
        }
        EXPECT_EQ(dialogs.requests.size(), c.question ? 0u : 1u);
        EXPECT_EQ(QFile::exists(dir.filePath("UIPos.h")), !c.question);
    }
}

}  // namespace
