// The title marks a design that differs from what was last saved or loaded.
#include "unsaved/UnsavedFixture.h"

namespace {

using UnsavedMark = UnsavedTest;

TEST_F(UnsavedMark, AFreshEditorIsUnmarked) {
    // SetUp has already put a saved design into the fixture's form, so a bare form takes its
    // place. markDesignOnDisk was not called on it, and its title must be the plain caption all
    // the same.
    form = std::make_unique<TForm1>(nullptr);
    EXPECT_EQ(title(), kClean);
    EXPECT_FALSE(form->isModified());
}

TEST_F(UnsavedMark, EveryStepMarksAndUndoingBackToTheSavedDesignClears) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The lambdas capture only this and look form up when they run, so each one acts on the form
    // that newForm has just made.
    const Case cases[] = {
        {"drag a tile", [this] { dragTile(0, {15, 7}); }},
        {"nudge a tile",
         [this] {
             // A press and release without movement selects the tile for the nudge. It must not
             // count as a step, and the three key presses must join into one, or the count of 1
             // checked below fails.
             dragTile(0, {0, 0});
             designer.click(form->btn_OpenKeyPadAdjust);
             designer.keys(QStringLiteral("DDS"));
         }},
        {"new layer", [this] { designer.click(form->btn_createNewMapLevel); }},
        {"background size",
         [this] {
             designer.type(form->txt_mapW, QStringLiteral("1500"));
             designer.click(form->btn_createMapSize);
         }},
        {"place a block",
         [this] {
             designer.chooseTab(form->pageCtl_Res, 1);
             designer.doubleClickNode(form->tv_logicArea, form->tv_logicArea->Items()[0]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newForm();
        ASSERT_EQ(title(), kClean);
        c.change();
        // With more than one step the single undo below would not lead back to the saved design.
        ASSERT_EQ(form->history->count(), 1);
        EXPECT_EQ(title(), kMarked);
        undoKey();
        EXPECT_EQ(title(), kClean);
        redoKey();
        EXPECT_EQ(title(), kMarked);
    }
}

TEST_F(UnsavedMark, AnImportedPictureStaysMarkedUntilSaved) {
    // An import is no step, yet a save writes the picture's name: closing
    // without a question would lose it.
    dialogs.answerFile(fixtures::makePng(at(QStringLiteral("icon.png")), 8, 8));
    designer.click(form->btn_loadImg);
    // One picture comes from the fixture's design, the other is the import.
    EXPECT_EQ(form->doc().imgLoadCount, 2);
    EXPECT_EQ(title(), kMarked);

    dragTile(0, {5, 5});
    undoKey();
    EXPECT_EQ(title(), kMarked) << "undoing other steps leaves the import";

    dialogs.answerFile(at(QStringLiteral("menu")));
    designer.click(form->btn_saveMap);
    EXPECT_EQ(title(), kClean);
}

TEST_F(UnsavedMark, OnlyAWholeSaveClearsTheMark) {
    dragTile(0, {10, 0});
    struct Case {
        const char* what;
        std::optional<QString> answer;
        QString title;
    };
    // The rows share one form and run in this order: the two saves that fail must leave the mark
    // standing for the third to clear.
    const Case cases[] = {
        {"cancelled", std::nullopt, kMarked},
        {"into a folder that does not exist", at(QStringLiteral("missing/menu")), kMarked},
        {"saved", at(QStringLiteral("menu")), kClean},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.answerFile(c.answer);
        designer.click(form->btn_saveMap);
        EXPECT_EQ(title(), c.title);
    }
    EXPECT_TRUE(dialogs.messages.contains(QStringLiteral("保存失败")));

    // The saved design is the one to come back to, not the loaded one.
    undoKey();
    // The save was made after the drag, so undoing the drag now leads away from the design on disk
    // and redoing it leads back.
    EXPECT_EQ(title(), kMarked);
    redoKey();
    EXPECT_EQ(title(), kClean);
    dragTile(0, {3, 3});
    EXPECT_EQ(title(), kMarked);
}

TEST_F(UnsavedMark, ALoadedProjectIsUnmarked) {
    dialogs.answerFile(at(QStringLiteral("menu")));
    form->btn_saveMapClick(form->btn_saveMap);

    newForm();
    dragTile(0, {20, 20});
    ASSERT_EQ(title(), kMarked);
    // The drag left unsaved work, so the load needs an answer about it before it asks for a file.
    // Both answers are set before the click.
    dialogs.answerSave(TSaveAnswer::Discard);
    dialogs.answerFile(at(QStringLiteral("menu.UI_Korvalin_dat")));
    designer.click(form->btn_loadMap);
    // The disabled load button shows that the project was taken in; if it was not, the collected
    // messages say why.
    EXPECT_FALSE(form->btn_loadMap->Enabled()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(title(), kClean);
    EXPECT_FALSE(form->history->canUndo());
}

}  // namespace
