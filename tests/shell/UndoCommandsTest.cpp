// Every command of the editor is one step: undo brings the design, the
// canvas, the selection and the layer list back to before it, byte for byte,
// and redo to after it.
#include <functional>

#include "shell/UndoFixture.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

namespace {

// Puts the editor's commands through one common check of undo and redo. Each row of the table
// holds a test name, the text its step shows in the menu, a preparation and the command itself;
// googletest turns the rows into separate tests, each on a freshly built design. The test takes
// the fixture's state() text around the command, then expects undo to give back the first text and
// redo the second. Preparation must not record a step, because exactly one is expected after the
// command has run.
struct Command {
    const char* name;
    // UTF-8 text that follows the undo or redo word in the menu captions; it must match the step's
    // own text exactly.
    const char* stepText;
    // What the designer does first (select a layer, open a window): no step.
    std::function<void(UndoTest&)> prepare;
    std::function<void(UndoTest&)> run;
    // Replacing a picture imports it, and an import stays when it is undone.
    bool imports = false;
};

// Stands in for rows without preparation, so that the test can call prepare unconditionally;
// calling an empty std::function would throw.
void nothing(UndoTest&) {}

// Presses the middle of the item, so nothing in front may cover that point. The rows then work in
// the adjust window of that kind of item.
void onTileWindow(UndoTest& t, int tag) { t.designer.rightPress(t.centreOf(t.tile(tag))); }
void onBlockWindow(UndoTest& t, int tag) { t.designer.rightPress(t.centreOf(t.block(tag))); }

const Command kCommands[] = {
    {"place tile", "放置图块", nothing, [](UndoTest& t) {
         // The fixture imports three pictures, so the children of the root node are 0 to 2 and
         // this places the second.
         t.designer.doubleClickNode(t.form->tv_map, t.form->tv_map->Items()[0]->Item(1));
     }},
    {"place block", "放置自定义UI图块", [](UndoTest& t) { t.designer.chooseTab(t.form->pageCtl_Res, 1); },
     [](UndoTest& t) { t.designer.doubleClickNode(t.form->tv_logicArea, t.form->tv_logicArea->Items()[0]); }},
    {"drag tile", "移动图块", nothing, [](UndoTest& t) {
         // The centre is read once, before the drag, because it moves with the tile.
         const QPoint c = t.centreOf(t.tile(1));
         t.designer.drag(c, c + QPoint(17, 9));
     }},
    {"drag block", "移动自定义UI图块", nothing, [](UndoTest& t) {
         const QPoint c = t.centreOf(t.block(0));
         t.designer.drag(c, c + QPoint(-20, 30), Qt::MiddleButton);
     }},
    {"nudge tile", "微调图块",
     [](UndoTest& t) {
         // Key nudging is off at start-up. The five keys that follow must fold into one step, and
         // they do not cancel out: one D is left over, so the design really changes.
         t.form->isOpenKeyPadAdjust = true;
         t.designer.drag(t.centreOf(t.tile(2)), t.centreOf(t.tile(2)));  // a press that selects
     },
     [](UndoTest& t) { t.designer.keys(QStringLiteral("DDSWA")); }},
    {"nudge block", "微调自定义UI图块",
     [](UndoTest& t) {
         // The same set-up for a block; a drag without distance selects it and records nothing.
         t.form->isOpenKeyPadAdjust = true;
         t.designer.drag(t.centreOf(t.block(1)), t.centreOf(t.block(1)));
     },
     [](UndoTest& t) { t.designer.keys(QStringLiteral("SSD")); }},
    {"tile position", "修改图块坐标", [](UndoTest& t) { onTileWindow(t, 3); }, [](UndoTest& t) {
         // Both coordinates are typed before the one click that applies them, so together they
         // make a single step.
         t.designer.type(t.form->frm_PicsAdjust->txt_XPos, QStringLiteral("77"));
         t.designer.type(t.form->frm_PicsAdjust->txt_YPos, QStringLiteral("88"));
         t.designer.click(t.form->frm_PicsAdjust->btn_SavePos);
     }},
    {"tile level", "修改图块图层", [](UndoTest& t) { onTileWindow(t, 2); }, [](UndoTest& t) {
         t.designer.type(t.form->frm_PicsAdjust->txt_level, QStringLiteral("2"));
         t.designer.click(t.form->frm_PicsAdjust->btn_SaveLevel);
     }},
    {"tile name", "图片重命名", [](UndoTest& t) { onTileWindow(t, 0); }, [](UndoTest& t) {
         t.designer.type(t.form->frm_PicsAdjust->txtRename, QStringLiteral("开始按钮"));
         t.designer.click(t.form->frm_PicsAdjust->btnRename);
     }},
    {"tile picture", "更换图片", [](UndoTest& t) { onTileWindow(t, 4); }, [](UndoTest& t) {
         // The answer must be in place before the click that asks for a file. This picture was
         // written to disk by the fixture but not imported, so the command adds to the picture
         // list.
         t.dialogs.answerFile(t.extraPicture());
         t.designer.click(t.form->frm_PicsAdjust->btn_SavePic);
     }, true},
    {"delete tile", "删除图块", [](UndoTest& t) { onTileWindow(t, 5); },
     [](UndoTest& t) { t.designer.click(t.form->frm_PicsAdjust->btn_Del); }},
    {"block position", "修改自定义UI图块坐标", [](UndoTest& t) { onBlockWindow(t, 1); }, [](UndoTest& t) {
         // Only x is typed, and a negative value has to be accepted.
         t.designer.type(t.form->frm_LogicTileAdjust->txt_XPos, QStringLiteral("-5"));
         t.designer.click(t.form->frm_LogicTileAdjust->btn_SavePos);
     }},
    {"block width", "修改自定义UI图块宽度", [](UndoTest& t) { onBlockWindow(t, 0); }, [](UndoTest& t) {
         // Five key presses change the value five times, yet one step is expected.
         QSlider* s = t.form->frm_LogicTileAdjust->trBar_Width->slider();
         for (int i = 0; i < 5; ++i) QTest::keyClick(s, Qt::Key_Right);
     }},
    {"block name", "重命名自定义UI图块", [](UndoTest& t) { onBlockWindow(t, 0); }, [](UndoTest& t) {
         t.designer.type(t.form->frm_LogicTileAdjust->txtReName, QStringLiteral("返回"));
         t.designer.click(t.form->frm_LogicTileAdjust->btnReName);
     }},
    {"delete block", "删除自定义UI图块", [](UndoTest& t) { onBlockWindow(t, 0); },
     [](UndoTest& t) { t.designer.click(t.form->frm_LogicTileAdjust->btn_Del); }},
    {"new layer", "新建图层", [](UndoTest& t) { t.selectLayer(1); },
     [](UndoTest& t) { t.designer.click(t.form->btn_createNewMapLevel); }},
    {"delete layer", "删除图层", [](UndoTest& t) { t.selectLayer(1); },
     [](UndoTest& t) { t.designer.click(t.form->btn_delNewMapLevel); }},
    {"rename layer", "图层命名", [](UndoTest& t) { t.selectLayer(0); }, [](UndoTest& t) {
         t.designer.type(t.form->txt_renamelevel, QStringLiteral("按钮层"));
         t.designer.click(t.form->btn_mapLevelRename);
     }},
    {"layer up", "上移图层", [](UndoTest& t) { t.selectLayer(1); },
     [](UndoTest& t) { t.designer.click(t.form->btn_upMapLevel); }},
    {"layer down", "下移图层", [](UndoTest& t) { t.selectLayer(0); },
     [](UndoTest& t) { t.designer.click(t.form->btn_downMapLevel); }},
    {"layer to top", "置顶图层", [](UndoTest& t) { t.selectLayer(2); },
     [](UndoTest& t) { t.designer.click(t.form->btn_topMapLevel); }},
    {"layer to bottom", "置底图层", [](UndoTest& t) { t.selectLayer(0); },
     [](UndoTest& t) { t.designer.click(t.form->btn_bottomMapLevel); }},
    {"screen size", "生成屏幕大小", [](UndoTest& t) { t.designer.type(t.form->txt_screenW, QStringLiteral("1280")); },
     [](UndoTest& t) { t.designer.click(t.form->btn_createScreen); }},
    {"background size", "生成背景大小",
     [](UndoTest& t) {
         // Typing into the boxes is preparation because it records no step; only the button
         // applies the size.
         t.designer.type(t.form->txt_mapW, QStringLiteral("2000"));
         t.designer.type(t.form->txt_mapH, QStringLiteral("1500"));
     },
     [](UndoTest& t) { t.designer.click(t.form->btn_createMapSize); }},
};

// The state with the picture list as it is now: an import is never undone.
std::string withPicturesOf(std::string state, const std::string& now) {
    // Relies on state() writing the picture list as its first line.
    auto line = [](const std::string& s) { return s.substr(0, s.find('\n')); };
    // Swaps that first line and keeps the rest: "res aa", "level 01" with a present list of "res
    // aabb" becomes "res aabb", "level 01".
    return line(now) + state.substr(line(state).size());
}

// Joins the fixture with the table row. As it is an UndoTest, the test can hand itself to the
// row's functions.
class EachCommand : public UndoTest, public ::testing::WithParamInterface<Command> {};

TEST_P(EachCommand, IsOneStepThatUndoAndRedoReplayExactly) {
    const Command& c = GetParam();
    c.prepare(*this);
    // Taken after the preparation, so a selection made there belongs to what undo must restore.
    std::string before = state();
    c.run(*this);
    const std::string after = state();
    // Fatal, since with equal texts the comparisons below would pass without proving anything.
    ASSERT_NE(before, after) << "the command changed nothing";
    EXPECT_EQ(form->history->count(), 1);
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 ") + QString::fromUtf8(c.stepText));
    EXPECT_TRUE(form->M_Undo->action()->isEnabled());
    EXPECT_FALSE(form->M_Redo->action()->isEnabled());

    // Waits until the command has run, because the grown picture list is known only then.
    if (c.imports) before = withPicturesOf(before, after);
    form->M_Undo->Click();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(form->M_Redo->Caption(), QStringLiteral("重做 ") + QString::fromUtf8(c.stepText));
    // The only step is now undone, so nothing may be left to undo.
    EXPECT_FALSE(form->M_Undo->action()->isEnabled());
    form->M_Redo->Click();
    EXPECT_EQ(state(), after);
    // A second undo shows that redo left the step able to restore the old state again.
    form->M_Undo->Click();
    EXPECT_EQ(state(), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, EachCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "tile
                             // picture" becomes "tile_picture". Row names must stay distinct after
                             // this change.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
