// The custom UI block properties window: layout, opening and every command.
#include <QSlider>

#include "toolkit/CodePage.h"
#include "windows/AdjustFixture.h"
#include "windows/ControlPlaces.h"

namespace {

using BlockAdjust = AdjustTest;

TEST_F(BlockAdjust, IsAHiddenFixedToolWindowOfTheMainWindowWithEveryControlInPlace) {
    TFrm_LogicTileAdjust* w = form->frm_LogicTileAdjust;
    EXPECT_FALSE(w->Showing());
    EXPECT_TRUE(w->window()->windowFlags() & Qt::Tool);
    EXPECT_EQ(w->window()->parentWidget(), form->window());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("自定义UI图块属性"));
    EXPECT_EQ(w->ClientWidth(), 354);
    EXPECT_EQ(w->ClientHeight(), 272);
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(w->window()->minimumSize(), w->window()->maximumSize());
    expectPlaces({
        {w->Label1, 8, 16, -1, -1, QStringLiteral("X坐标  ")},
        {w->txt_XPos, 50, 13, 121, 21, QStringLiteral("0")},
        {w->Label2, 8, 51, -1, -1, QStringLiteral("Y坐标 ")},
        {w->txt_YPos, 50, 48, 121, 21, QStringLiteral("0")},
        {w->btn_SavePos, 8, 80, 163, 25, QStringLiteral("保存坐标")},
        {w->lab_realX, 177, 16, -1, -1, QStringLiteral("实际X坐标    ")},
        {w->lab_realY, 177, 51, -1, -1, QStringLiteral("实际Y坐标 ")},
        {w->txtReName, 185, 76, 161, 21, QString()},
        {w->btnReName, 185, 103, 75, 25, QStringLiteral("重命名图块")},
        {w->Label6, 266, 103, -1, -1, QStringLiteral("建议英文      ")},
        {w->Label4, 8, 119, -1, -1, QStringLiteral("宽  ")},
        {w->trBar_Width, 29, 111, 150, 27, QString()},
        {w->lab_width, 8, 144, -1, -1, QStringLiteral("宽:  ")},
        {w->Label5, 8, 178, -1, -1, QStringLiteral("高  ")},
        {w->trBar_Height, 29, 168, 150, 27, QString()},
        {w->lab_height, 8, 201, -1, -1, QStringLiteral("高:    ")},
        {w->Label3, 183, 138, -1, -1, QStringLiteral("逻辑状态   ")},
        {w->chb_customLogic, 246, 134, 97, 17, QStringLiteral("自定义逻辑   ")},
        {w->cmb_logicSt, 183, 157, 163, 21, QStringLiteral("0:默认")},
        {w->btn_SaveLogicSt, 183, 184, 163, 25, QStringLiteral("保存逻辑状态")},
        {w->btn_Del, 0, 222, 354, 25, QStringLiteral("删除该图块")},
        {w->btn_Hide, 0, 247, 354, 25, QStringLiteral("隐藏")},
    });
    // The casts give the list one element type; from pointers to different control classes the
    // loop could not deduce it.
    for (TControl* c : {static_cast<TControl*>(w->Label6), static_cast<TControl*>(w->Label3),
                        static_cast<TControl*>(w->chb_customLogic), static_cast<TControl*>(w->cmb_logicSt),
                        static_cast<TControl*>(w->btn_SaveLogicSt)})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    // The list differs from the text the box shows before the first opening, which the layout
    // above gives as 0:默认.
    EXPECT_EQ(w->cmb_logicSt->Items(), QStringList{QStringLiteral("0:自定义UI图块")});
    for (TTrackBar* t : {w->trBar_Width, w->trBar_Height}) {
        EXPECT_EQ(t->Min(), 1);
        EXPECT_EQ(t->Max(), 2000);
        EXPECT_EQ(t->Position(), 1);
    }
}

TEST_F(BlockAdjust, OpeningFillsEveryBoxFromTheBlockAndShowsTheWindow) {
    // With the view scrolled down by 40, the block at canvas y 60 stands at 60 - 40 = 20 in the
    // view. The edit box must show 20 and the label the canvas value 60, so a mix-up of the two is
    // noticed.
    form->SBar_VMapView->SetPosition(40);
    TButton* block = addBlock(30, 60, 120, 80);
    writeNameField(recordOf(block).tileName, QStringLiteral("开始"));
    TFrm_LogicTileAdjust* w = rightPress(block);
    EXPECT_TRUE(w->Showing());
    EXPECT_EQ(w->txt_XPos->Text(), QStringLiteral("30"));
    EXPECT_EQ(w->txt_YPos->Text(), QStringLiteral("20"));
    EXPECT_EQ(w->cmb_logicSt->Text(), QStringLiteral("0:自定义UI图块"));
    // Labels filled by an opening end in two spaces, those filled by a saved position in three.
    // The tests below tell by this which of the two wrote a label last.
    EXPECT_EQ(w->lab_realX->Caption(), QStringLiteral("实际X坐标：30  "));
    EXPECT_EQ(w->lab_realY->Caption(), QStringLiteral("实际Y坐标：60  "));
    EXPECT_EQ(w->trBar_Width->Position(), 120);
    EXPECT_EQ(w->trBar_Height->Position(), 80);
    EXPECT_EQ(w->lab_width->Caption(), QStringLiteral("宽: 120  "));
    EXPECT_EQ(w->lab_height->Caption(), QStringLiteral("高: 80  "));
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("自定义UI 自定义UI图块 属性  "));
    EXPECT_EQ(w->txtReName->Text(), QStringLiteral("开始"));
    // Opening moves both sliders, and a slider that moves resizes the selected block. The block
    // and its record must come out with the size they had.
    EXPECT_EQ(block->Width(), 120);
    EXPECT_EQ(recordOf(block).width, 120);

    // The list has the single entry 0, so neither number has a text to show. The box must then be
    // emptied, not left with the text of the opening before.
    for (int logicSt : {57, -1}) {
        recordOf(block).logicSt = logicSt;
        rightPress(block);
        EXPECT_EQ(w->cmb_logicSt->Text(), QString()) << logicSt;
    }
}

TEST_F(BlockAdjust, OpeningBringsSizesFromAProjectIntoTheSliderRange) {
    struct Case {
        int width, height;      // as a project file gave them
        int shownW, shownH;     // after the opening
        // A Qt slider reports a change only when its value really changes. In the second row it
        // already stands at 2000 when 2500 is cut to 2000, so no change is reported, and the block
        // and record must still be brought down to 2000.
        int previousW;          // width of the block opened before, 0 for none
    } cases[] = {
        {2500, 100, 2000, 100, 0},
        {2500, 100, 2000, 100, 2000},  // the slider already stands at the end
        {0, 3000, 1, 2000, 0},
        {2000, 1, 2000, 1, 0},
    };
    // All rows use the same window, so the sliders start each row where the row before left them,
    // and the blocks pile up on the form.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " after " + std::to_string(c.previousW));
        // This opening only moves the width slider to the wanted starting place; the block it adds
        // is not looked at again.
        if (c.previousW) rightPress(addBlock(0, 0, c.previousW, 50));
        TButton* block = addBlock(5, 5, c.width, c.height);
        TFrm_LogicTileAdjust* w = rightPress(block);
        EXPECT_EQ(block->Width(), c.shownW);
        EXPECT_EQ(block->Height(), c.shownH);
        EXPECT_EQ(recordOf(block).width, c.shownW);
        EXPECT_EQ(recordOf(block).height, c.shownH);
        EXPECT_EQ(w->lab_width->Caption(), QStringLiteral("宽: ") + QString::number(c.shownW) + QStringLiteral("  "));
        EXPECT_EQ(w->lab_height->Caption(), QStringLiteral("高: ") + QString::number(c.shownH) + QStringLiteral("  "));
        // Bringing the size into range must not touch the position.
        EXPECT_EQ(recordOf(block).x, 5);
    }
}

TEST_F(BlockAdjust, EachSliderSetsItsOwnDimensionAndLabel) {
    TButton* block = addBlock(40, 50, 100, 100);
    TFrm_LogicTileAdjust* w = rightPress(block);
    // The height goes first, while the width is still 100, so a handler that wrote to the wrong
    // dimension or label would show up at once.
    w->trBar_Height->slider()->setValue(300);
    EXPECT_EQ(block->Height(), 300);
    EXPECT_EQ(recordOf(block).height, 300);
    EXPECT_EQ(w->lab_height->Caption(), QStringLiteral("高: 300  "));
    EXPECT_EQ(w->lab_width->Caption(), QStringLiteral("宽: 100  "));
    EXPECT_EQ(block->Width(), 100);

    // The slider cuts 5000 to its maximum 2000 before the block sees it. Further down -4 becomes
    // the minimum 1 in the same way, so a block cannot shrink to nothing from here.
    w->trBar_Width->slider()->setValue(5000);
    EXPECT_EQ(block->Width(), 2000);
    EXPECT_EQ(recordOf(block).width, 2000);
    EXPECT_EQ(w->lab_width->Caption(), QStringLiteral("宽: 2000  "));
    w->trBar_Width->SetPosition(-4);
    EXPECT_EQ(block->Width(), 1);
    EXPECT_EQ(recordOf(block).width, 1);
    EXPECT_EQ(block->Left(), 40);
    EXPECT_EQ(recordOf(block).x, 40);
    EXPECT_EQ(recordOf(block).y, 50);
    EXPECT_EQ(w->lab_height->Caption(), QStringLiteral("高: 300  "));
}

TEST_F(BlockAdjust, SavePositionWithABadNumberMovesNothing) {
    TButton* block = addBlock(40, 50, 100, 100);
    TFrm_LogicTileAdjust* w = rightPress(block);
    // X is a good number and only Y is bad. Both must be read before either is stored, or the
    // block would move to x 12 and keep its old y.
    w->txt_XPos->SetText(QStringLiteral("12"));
    w->txt_YPos->SetText(QStringLiteral("12px"));
    click(w->btn_SavePos);
    EXPECT_EQ(block->Left(), 40);
    EXPECT_EQ(block->Top(), 50);
    EXPECT_EQ(recordOf(block).x, 40);
    EXPECT_EQ(recordOf(block).y, 50);
    EXPECT_EQ(w->lab_realX->Caption(), QStringLiteral("实际X坐标：40  "));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("输入不正确")});

    dialogs.messages.clear();
    // From here on the view is scrolled by 100 to the right, so a typed x of 10 is stored as 10 +
    // 100 = 110. The vertical position is still 0, and y stays 7.
    form->SBar_HMapView->SetPosition(100);
    leftPress(block);
    w->txt_XPos->SetText(QStringLiteral("10"));
    w->txt_YPos->SetText(QStringLiteral("7"));
    click(w->btn_SavePos);
    EXPECT_EQ(block->Left(), 10);
    EXPECT_EQ(recordOf(block).x, 110);
    EXPECT_EQ(recordOf(block).y, 7);
    EXPECT_EQ(w->lab_realX->Caption(), QStringLiteral("实际X坐标：110   "));
    EXPECT_EQ(w->lab_realY->Caption(), QStringLiteral("实际Y坐标：7   "));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BlockAdjust, RenameLimitsTheNameAndTheBlockShowsIt) {
    TButton* block = addBlock(0, 0, 100, 100);
    TFrm_LogicTileAdjust* w = rightPress(block);
    // Renaming a block must leave the window's own title alone, which is checked after every row.
    const QString title = w->Caption();
    const QString han(1, QChar(0x94AE));  // 钮: two bytes in code page 936
    // The limit counts characters, not bytes: 254 are taken and 255 refused, for one-byte and
    // two-byte characters alike. Blanks around the name are dropped, and a name of blanks alone is
    // refused with the same message as one that is too long.
    struct Case {
        QString typed;
        bool accepted;
        QString shown;  // the block's caption afterwards
    } cases[] = {
        {QString(254, u'x'), true, QString(254, u'x')},
        {QString(255, u'x'), false, {}},
        {han.repeated(254), true, han.repeated(254)},
        {han.repeated(255), false, {}},
        {QStringLiteral("\t ok_btn  "), true, QStringLiteral("ok_btn")},
        {QStringLiteral("    "), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.left(20).toStdString() + " / " + std::to_string(c.typed.size()));
        dialogs.messages.clear();
        // Caption and record are reset for each row, so that a refused name can be seen to have
        // changed neither.
        block->SetCaption(QStringLiteral("before"));
        writeNameField(recordOf(block).tileName, QStringLiteral("before"));
        w->txtReName->SetText(c.typed);
        click(w->btnReName);
        if (c.accepted) {
            EXPECT_TRUE(dialogs.messages.isEmpty());
            EXPECT_EQ(block->Caption(), c.shown);
            // The caption keeps the whole name while the record holds at most 255 bytes. 254
            // two-byte characters make 508 bytes, of which the first 255 are stored.
            EXPECT_EQ(nameFieldBytes(recordOf(block).tileName), CodePage::toAnsi(c.shown).left(255));
        } else {
            EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("图块名不可为空")});
            EXPECT_EQ(block->Caption(), QStringLiteral("before"));
            EXPECT_EQ(readNameField(recordOf(block).tileName), QStringLiteral("before"));
        }
        EXPECT_EQ(w->Caption(), title);
    }
}

TEST_F(BlockAdjust, DeleteDestroysTheBlockAndLeavesNothingForLaterCommands) {
    TButton* other = addBlock(5, 5, 100, 100);
    // QPointer turns null when the block is destroyed, where a plain pointer would be left
    // dangling and could not be checked.
    QPointer<TButton> block = addBlock(30, 30, 100, 100);
    TFrm_LogicTileAdjust* w = rightPress(block);
    click(w->btn_Del);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(block.isNull());
    EXPECT_TRUE(form->selectBtn() == nullptr);
    EXPECT_FALSE(w->Showing());
    // Deleting clears isExist and keeps the record in its place, so the count stays at 2 and the
    // other blocks' numbers still fit. Records start at 1: the block with tag 1 has record 2.
    EXPECT_EQ(form->doc().logicTileCount, 2);
    EXPECT_EQ(form->doc().LogicTileData[2].isExist, 0);
    EXPECT_EQ(form->doc().LogicTileData[2].width, 100);

    // The nudge key must find no selected block, and must not fall back on the one that is left.
    form->isOpenKeyPadAdjust = true;
    QTest::keyClick(form->window(), Qt::Key_S);
    EXPECT_TRUE(form->selectBtn() == nullptr);
    EXPECT_EQ(other->Top(), 5);

    // A valid name, so that the rename below can only come to nothing for want of a block. The
    // position boxes likewise still hold the good numbers 30 and 30 from the opening.
    w->txtReName->SetText(QStringLiteral("name"));
    struct Case {
        TButton* button;
        QStringList messages;
    } cases[] = {
        {w->btn_SavePos, {QStringLiteral("输入不正确")}},
        {w->btn_Del, {QStringLiteral("删除错误")}},
        {w->btnReName, {}},
        {w->btn_SaveLogicSt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Name().toStdString());
        dialogs.messages.clear();
        // The window is hidden by now, so the buttons are pressed by Click and not with the mouse.
        c.button->Click();
        EXPECT_EQ(dialogs.messages, c.messages);
    }
    // The sliders are commands too, and moving them must not resize the remaining block.
    w->trBar_Width->SetPosition(700);
    w->trBar_Height->SetPosition(800);
    EXPECT_EQ(other->Width(), 100);
    EXPECT_EQ(other->Height(), 100);
    EXPECT_EQ(other->Caption(), QStringLiteral("自定义UI"));
    EXPECT_EQ(form->doc().LogicTileData[1].width, 100);
    EXPECT_EQ(readNameField(form->doc().LogicTileData[1].tileName), QStringLiteral("custom_UI1"));
}

TEST_F(BlockAdjust, CommandsActOnTheBlockSelectedWhenTheyAreGiven) {
    TButton* a = addBlock(10, 10, 100, 100);
    TButton* b = addBlock(300, 200, 50, 60);
    TFrm_LogicTileAdjust* w = rightPress(a);
    // Selecting b does not refill the window: the boxes still hold the position 10, 10 of a, and
    // the save below writes that to b.
    leftPress(b);
    click(w->btn_SavePos);
    EXPECT_EQ(b->Left(), 10);
    EXPECT_EQ(recordOf(b).y, 10);
    w->trBar_Height->SetPosition(250);
    EXPECT_EQ(b->Height(), 250);
    EXPECT_EQ(a->Height(), 100);
    w->txtReName->SetText(QStringLiteral("b"));
    click(w->btnReName);
    EXPECT_EQ(b->Caption(), QStringLiteral("b"));
    EXPECT_EQ(a->Caption(), QStringLiteral("自定义UI"));
    click(w->btn_Del);
    EXPECT_EQ(recordOf(a).isExist, 1);
    // The record is reached by its number because b is destroyed and its Tag can no longer be
    // read.
    EXPECT_EQ(form->doc().LogicTileData[2].isExist, 0);
}

TEST_F(BlockAdjust, HideOnlyHides) {
    TButton* block = addBlock(0, 0, 100, 100);
    TFrm_LogicTileAdjust* w = rightPress(block);
    click(w->btn_Hide);
    EXPECT_FALSE(w->Showing());
    // Hiding keeps the selection, unlike deleting, which also closes the window but clears it.
    EXPECT_EQ(form->selectBtn(), block);
    EXPECT_EQ(recordOf(block).isExist, 1);
}

TEST_F(BlockAdjust, HiddenLogicStateCommands) {
    TButton* block = addBlock(0, 0, 100, 100);
    TFrm_LogicTileAdjust* w = rightPress(block);
    // The reference is held through the whole test, which relies on the record staying in its
    // place.
    TLogicTileData& r = recordOf(block);

    w->chb_customLogic->SetChecked(true);
    EXPECT_EQ(w->cmb_logicSt->Text(), QStringLiteral("请在此输入自定义的数字"));
    // The number may be hexadecimal: 0x20 is 2 × 16 = 32.
    w->cmb_logicSt->SetText(QStringLiteral("0x20"));
    w->btn_SaveLogicStClick(w->btn_SaveLogicSt);
    EXPECT_EQ(r.logicSt, 32);
    EXPECT_EQ(r.isCustomLogic, 1);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("保存成功")});

    dialogs.messages.clear();
    // The flag is cleared by hand to show that the refused save below still sets it from the check
    // box, while logicSt keeps the 32 stored before.
    r.isCustomLogic = 0;
    w->cmb_logicSt->SetText(QString());
    w->btn_SaveLogicStClick(w->btn_SaveLogicSt);
    EXPECT_EQ(r.logicSt, 32);
    EXPECT_EQ(r.isCustomLogic, 1);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("输入不正确")});

    w->chb_customLogic->SetChecked(false);
    EXPECT_EQ(w->cmb_logicSt->Text(), QStringLiteral("0:自定义UI图块"));
    // Without the check mark the index of the chosen entry is stored, not a number read from the
    // text. No choice gives -1, which is stored like any other index.
    for (int index : {0, -1}) {
        dialogs.messages.clear();
        w->cmb_logicSt->SetItemIndex(index);
        w->btn_SaveLogicStClick(w->btn_SaveLogicSt);
        EXPECT_EQ(r.logicSt, index);
        EXPECT_EQ(r.isCustomLogic, 0);
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("保存成功")});
    }
}

}  // namespace
