// How steps are formed and replayed: one drag is one step, a run of nudges
// folds into one, refused commands leave none, the short-cuts, the bound,
// and random work undone and redone as a whole.
#include <QRandomGenerator>

#include "shell/EditStep.h"
#include "shell/UndoFixture.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

namespace {

// Pins down when work on the canvas becomes a step of its own, joins the step before it, or leaves
// none. The tests drive the fixture's design mostly through mouse and key events, then read
// form->history for the number of steps and compare state() texts for the content. Those texts
// include the selection, so a starting text is taken after whatever selecting the later undo
// should not reverse. The last test mixes the commands at random and replays the whole run
// backwards and forwards.
TEST_F(UndoTest, OneDragIsOneStepAndADragBackToItsStartIsNone) {
    const QPoint c = centreOf(tile(1));
    // Sent by hand to get twelve moves within one press; the last move, 12 * 3 and 12, ends where
    // the button is released.
    QTest::mousePress(designer.canvas(), Qt::LeftButton, {}, c);
    for (int i = 1; i <= 12; ++i) QTest::mouseMove(designer.canvas(), c + QPoint(i * 3, i));
    QTest::mouseRelease(designer.canvas(), Qt::LeftButton, {}, c + QPoint(36, 12));
    EXPECT_EQ(form->history->count(), 1);

    // Read again because the first drag moved the tile.
    const QPoint d = centreOf(tile(1));
    designer.drag(d, d + QPoint(40, 40));
    // The tile is back where it was, but each drag had a distance, so the count goes from 1 to 3.
    designer.drag(d + QPoint(40, 40), d);  // two steps: there and back
    EXPECT_EQ(form->history->count(), 3);
    designer.drag(d, d + QPoint(0, 0));
    EXPECT_EQ(form->history->count(), 3) << "a press without a move is no step";
}

TEST_F(UndoTest, NudgesOfOneItemFoldUntilAnotherCommand) {
    form->isOpenKeyPadAdjust = true;
    // Selects the tile without a step, so that the keys have a target.
    designer.drag(centreOf(tile(0)), centreOf(tile(0)));
    const std::string start = state();
    designer.keys(QStringLiteral("DDDS"));
    EXPECT_EQ(form->history->count(), 1);
    designer.drag(centreOf(tile(2)), centreOf(tile(2)));  // another item: a new run
    designer.keys(QStringLiteral("AA"));
    EXPECT_EQ(form->history->count(), 2);
    // The drag is the third step, and the nudge after it must not fold into the second across it,
    // which makes four.
    const QPoint c = centreOf(tile(2));
    designer.drag(c, c + QPoint(5, 5));  // another command ends the run
    designer.keys(QStringLiteral("W"));
    EXPECT_EQ(form->history->count(), 4);

    // After an undo a nudge starts a step of its own.
    form->M_Undo->Click();
    // Three steps remain done after the undo. The new nudge neither joins the drag before it nor
    // keeps the undone one: 3 + 1 = 4, and nothing is left to redo.
    designer.keys(QStringLiteral("W"));
    EXPECT_EQ(form->history->count(), 4);
    EXPECT_FALSE(form->history->canRedo());

    // Four undos take back the nudge, the drag, the two A and the first run of four keys.
    for (int i = 0; i < 4; ++i) form->M_Undo->Click();
    EXPECT_EQ(state(), start);
}

TEST_F(UndoTest, NudgesThatEndWhereTheyBeganLeaveNoStep) {
    form->isOpenKeyPadAdjust = true;
    designer.drag(centreOf(block(0)), centreOf(block(0)));
    // The four keys cancel out, so the step begun by the first key has to disappear again and not
    // stay as an empty one.
    designer.keys(QStringLiteral("DSAW"));
    EXPECT_EQ(form->history->count(), 0);
    EXPECT_FALSE(form->M_Undo->action()->isEnabled());
}

TEST_F(UndoTest, OneSliderDragIsOneStep) {
    designer.rightPress(centreOf(block(1)));
    QSlider* s = form->frm_LogicTileAdjust->trBar_Height->slider();
    // Between down and up the slider counts as being dragged, so the eight values from 60 to 200
    // belong to one step.
    s->setSliderDown(true);
    for (int v = 60; v <= 200; v += 20) s->setValue(v);
    s->setSliderDown(false);
    // The block with tag 1 has its record at index 2; the fixture gave it a height of 50, which
    // undo must bring back.
    EXPECT_EQ(form->doc().LogicTileData[2].height, 200);
    EXPECT_EQ(form->history->count(), 1);
    form->M_Undo->Click();
    EXPECT_EQ(form->doc().LogicTileData[2].height, 50);
    EXPECT_EQ(block(1)->Height(), 50);
}

TEST_F(UndoTest, RefusedCommandsLeaveNoStep) {
    designer.click(form->btn_delNewMapLevel);  // no layer selected
    // The last row of the layer list, which is the background layer.
    selectLayer(2);
    designer.click(form->btn_delNewMapLevel);  // the background layer
    designer.click(form->btn_downMapLevel);    // already at the bottom
    // Not a number, so the size must be refused as a whole.
    designer.type(form->txt_mapW, QStringLiteral("wide"));
    designer.click(form->btn_createMapSize);
    designer.type(form->txt_renamelevel, QStringLiteral("  "));
    designer.click(form->btn_mapLevelRename);
    EXPECT_EQ(form->history->count(), 0);
    // Five commands were refused, and each owes the designer at least one message.
    EXPECT_GE(dialogs.messages.size(), 5);
}

// A refused one-place layer move still puts a tile placed since the last
// re-stack into its layer's place: that belongs to the step before it, whose
// redo then stacks the canvas the same way.
TEST_F(UndoTest, ARefusedLayerMoveReStacksAsPartOfTheStepBefore) {
    // Keeps the lines of state() that start with tile or block: the widgets in stacking order and
    // the digests of their records. The selection line is left out because the test selects
    // different layers.
    auto canvasLines = [this] {
        QStringList lines = QString::fromStdString(state()).split(u'\n');
        lines.removeIf([](const QString& l) { return !l.startsWith(QStringLiteral("tile ")) && !l.startsWith(QStringLiteral("block ")); });
        return lines;
    };
    // The new tile goes on the rearmost layer, so standing in front is clearly the wrong place for
    // it.
    selectLayer(2);
    designer.doubleClickNode(form->tv_map, form->tv_map->Items()[0]->Item(1));  // in front until a re-stack
    ASSERT_EQ(form->history->count(), 1);
    const QStringList placedInFront = canvasLines();
    selectLayer(0);
    designer.click(form->btn_upMapLevel);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("已经在顶层")});
    EXPECT_EQ(form->history->count(), 1) << "a refused move is no step of its own";
    const QStringList reStacked = canvasLines();
    // Fatal, because without a visible re-stack the replays below would prove nothing.
    ASSERT_NE(reStacked, placedInFront) << "the placed tile went behind the front layers";

    form->M_Undo->Click();
    form->M_Redo->Click();
    EXPECT_EQ(canvasLines(), reStacked);
    // The second round shows that replaying does not alter the stored step.
    form->M_Undo->Click();
    form->M_Redo->Click();
    EXPECT_EQ(canvasLines(), reStacked);
}

TEST_F(UndoTest, ShortCutsUndoAndRedo) {
    const std::string before = state();
    const QPoint c = centreOf(tile(3));
    designer.drag(c, c + QPoint(-8, 22));
    const std::string after = state();
    QWidget* w = form->window();
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state(), before);
    QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(state(), after);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is a second key for redo, equal to Ctrl+Y.
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state(), after);
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 移动图块"));
}

TEST_F(UndoTest, ALoadClearsTheHistory) {
    const QPoint c = centreOf(tile(0));
    designer.drag(c, c + QPoint(3, 3));
    ASSERT_TRUE(form->history->canUndo());
    form->history->clear();  // what a load does before it replaces the design
    EXPECT_FALSE(form->M_Undo->action()->isEnabled());
    // With no step to name, the caption falls back to the bare word.
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销"));
}

TEST_F(UndoTest, TheHistoryKeepsItsNewestStepsWithinItsBound) {
    const QPoint c = centreOf(tile(0));
    QPoint at = c;
    for (int i = 0; i < TEditHistory::kMaxSteps + 5; ++i) {
        // Alternates one pixel right and one left, so the tile stays in place over any number of
        // drags while each one is still a real move. The variable at follows the tile so that the
        // next press hits it.
        const QPoint to = at + QPoint(i % 2 ? -1 : 1, 0);
        designer.drag(at, to);
        at = to;
    }
    // Five more drags than fit were made, so the five oldest steps are gone.
    EXPECT_EQ(form->history->count(), TEditHistory::kMaxSteps);
    EXPECT_LT(form->history->cost(), size_t(4) << 20) << "drags record only the moved tile";
}

// Random work through real events, then all of it undone and redone.
TEST_F(UndoTest, RandomWorkUndoneAndRedoneAsAWhole) {
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    QRandomGenerator rng(20261216);
    form->isOpenKeyPadAdjust = true;
    // Taken before anything is selected; undoing everything must also clear the selection.
    const std::string first = state();
    const QPoint start = centreOf(tile(0));
    designer.drag(start, start + QPoint(4, 4));
    for (int i = 0; i < 60; ++i) {
        // Collected anew in each round, because the commands add tiles and may hide or replace
        // widgets.
        const auto tiles = design::canvasWidgets<TImage>(*form);
        std::vector<TImage*> shown;
        for (TImage* t : tiles)
            if (t->Visible()) shown.push_back(t);
        switch (rng.bounded(8)) {
        // Two of the eight numbers lead here, so tile drags come up twice as often. The upper
        // bound is exclusive: offsets run from -30 to 29, and 0,0 leaves no step.
        case 0: case 1:
            if (!shown.empty()) {
                const QPoint c = centreOf(shown[rng.bounded(int(shown.size()))]);
                designer.drag(c, c + QPoint(rng.bounded(-30, 30), rng.bounded(-30, 30)));
            }
            break;
        case 2:
            // One to three presses of the same key, which act on whatever is selected at that
            // moment.
            designer.keys(QString(QChar("WASD"[rng.bounded(4)])).repeated(1 + rng.bounded(3)));
            break;
        case 3:
            designer.doubleClickNode(form->tv_map, form->tv_map->Items()[0]->Item(rng.bounded(3)));
            break;
        case 4: {
            // The number of layers is read each time because this case itself adds and deletes
            // them.
            selectLayer(rng.bounded(form->tv_level->Items().TopCount()));
            TButton* moves[] = {form->btn_upMapLevel, form->btn_downMapLevel, form->btn_topMapLevel,
                                form->btn_bottomMapLevel, form->btn_createNewMapLevel, form->btn_delNewMapLevel};
            // Refused moves are welcome here; they must not upset the replay.
            designer.click(moves[rng.bounded(6)]);
            break;
        }
        case 5: {
            const QPoint c = centreOf(block(rng.bounded(2)) ? block(rng.bounded(2)) : block(0));
            designer.drag(c, c + QPoint(rng.bounded(-20, 20), rng.bounded(-20, 20)));
            break;
        }
        case 6:
            if (!shown.empty()) {
                designer.rightPress(centreOf(shown[rng.bounded(int(shown.size()))]));
                designer.type(form->frm_PicsAdjust->txt_level, QString::number(rng.bounded(3)));
                designer.click(form->frm_PicsAdjust->btn_SaveLevel);
            }
            break;
        case 7:
            // Widths from 900 to 1299.
            designer.type(form->txt_mapW, QString::number(900 + rng.bounded(400)));
            designer.click(form->btn_createMapSize);
            break;
        }
    }
    const std::string last = state();
    // Read before the undoing starts and used for both directions. It is not simply the number of
    // rounds, since nudges fold and refused commands leave nothing; it must stay within kMaxSteps,
    // or the oldest steps would be dropped and the first state out of reach.
    const int steps = form->history->count();
    // Makes sure that enough of the random work was recorded for the replay to mean something.
    ASSERT_GT(steps, 20);
    QWidget* w = form->window();
    for (int i = 0; i < steps; ++i) QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state(), first);
    for (int i = 0; i < steps; ++i) QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(state(), last);
}

}  // namespace
