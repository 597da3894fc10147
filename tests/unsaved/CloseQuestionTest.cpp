// Closing the editor with unsaved changes asks whether to save them.
#include <QFile>

#include "unsaved/UnsavedFixture.h"

namespace {

using CloseQuestion = UnsavedTest;

bool isOpen(TForm1& f) { return f.window()->isVisible(); }

TEST_F(CloseQuestion, AnUnchangedDesignClosesWithoutAQuestion) {
    QTest::keyClick(form->window(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(isOpen(*form));
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(CloseQuestion, TheAnswerDecidesWhetherTheEditorCloses) {
    const QString saved = at(QStringLiteral("menu"));
    // Nothing here creates the folder "missing", so a save to this path fails; that is the "save
    // fails" case.
    const QString missing = at(QStringLiteral("missing/menu"));
    struct Case {
        const char* what;
        TSaveAnswer answer;
        std::optional<QString> saveAs;  // the save dialog's answer, when it is shown
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"cancel", TSaveAnswer::Cancel, {}, false, false},
        {"discard", TSaveAnswer::Discard, {}, true, false},
        {"save", TSaveAnswer::Save, saved, true, true},
        {"save, dialog cancelled", TSaveAnswer::Save, std::nullopt, false, false},
        {"save fails", TSaveAnswer::Save, missing, false, false},
    };
    // Each way of closing the window asks.
    const std::function<void(TForm1&)> closings[] = {
        [](TForm1& f) { QTest::keyClick(f.window(), Qt::Key_F4, Qt::ControlModifier); },
        [](TForm1& f) { f.M_Exit->Click(); },
        [](TForm1& f) { f.window()->close(); },
    };
    // The counter picks one way of closing for each case, not every pairing: the five cases use 0,
    // 1, 2, 0, 1, so "cancel" goes by Ctrl+F4, "discard" by M_Exit and "save" by closing the
    // window.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A file left by an earlier round would make the existence check below pass or fail for
        // the wrong case. The path in saved has no extension, so it is added here.
        QFile::remove(saved + QStringLiteral(".UI_Korvalin_dat"));
        newForm();
        dialogs.questions.clear();
        dialogs.messages.clear();
        dragTile(0, {12, 9});
        dialogs.answerSave(c.answer);
        const bool savesAsked = c.answer == TSaveAnswer::Save;
        if (savesAsked) dialogs.answerFile(c.saveAs);

        closings[n++ % 3](*form);

        // The list was cleared for this case, so equality also demands that the question came
        // exactly once, even where the save then fails.
        EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("是否保存对当前UI工程的修改？")});
        EXPECT_EQ(isOpen(*form), !c.closes);
        EXPECT_EQ(QFile::exists(saved + QStringLiteral(".UI_Korvalin_dat")), c.written);
        if (!c.closes) {
            // Still the design as it was, unsaved.
            EXPECT_EQ(design::canvasWidgets<TImage>(*form).size(), 1u);
            EXPECT_EQ(form->doc().imgTileData[1].x, 52);
            EXPECT_EQ(title(), kMarked);
        }
    }
    // The messages are cleared at the start of each round, so only those of the last case are left
    // here. "save fails" has to stay last in the table.
    EXPECT_TRUE(dialogs.messages.contains(QStringLiteral("保存失败")));
}

TEST_F(CloseQuestion, ADesignThatCannotBeSavedStaysOpenUntilDiscarded) {
    // No tile ever placed: a save is refused, but the imported picture would be lost.
    form = std::make_unique<TForm1>(nullptr);
    // The assignment above destroyed the fixture's editor, so the designer must point at the new
    // one before it clicks anything.
    designer.form = form.get();
    form->Show();
    dialogs.answerFile(fixtures::makePng(at(QStringLiteral("icon.png")), 8, 8));
    designer.click(form->btn_loadImg);

    dialogs.answerSave(TSaveAnswer::Save);
    form->Close();
    EXPECT_TRUE(isOpen(*form));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("地图没有任何图块不允许保存"));

    dialogs.answerSave(TSaveAnswer::Discard);
    form->Close();
    EXPECT_FALSE(isOpen(*form));
}

TEST_F(CloseQuestion, ADragUnderWayCountsAsAChange) {
    const QPoint c = design::widgetWithTag<TImage>(*form, 0)->BoundsRect().center();
    // The button stays down while the window is asked to close; the release comes only after the
    // cancelled close, at the point the move reached.
    QTest::mousePress(designer.canvas(), Qt::LeftButton, {}, c);
    QTest::mouseMove(designer.canvas(), c + QPoint(30, 0));
    dialogs.answerSave(TSaveAnswer::Cancel);
    QTest::keyClick(form->window(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(isOpen(*form));
    QTest::mouseRelease(designer.canvas(), Qt::LeftButton, {}, c + QPoint(30, 0));
}

}  // namespace
