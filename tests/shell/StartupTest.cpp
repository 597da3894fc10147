// The main window right after start-up, its layout rule, menus and link.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "library/Frm_PicShowPas.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

#include "shell/HelpText.h"
#include "shell/Maker.h"
#include "support/FormFixture.h"

using StartUp = FormTest;

// Exercises the main window the fixture has built: first its initial state and design geometry,
// then how it reacts to resizing, menus, short-cuts and the link label. The tests act on the
// controls reached through form and read the result back from those controls, from doc(), or from
// the lists in dialogs, where message texts and visited addresses arrive in order. Fixed pixel
// numbers hold only for the design size; once the window is resized, the expected values are
// worked out from where the layer group stands.
TEST_F(StartUp, EditorStateAndControls) {
    EXPECT_EQ(form->doc().imgLoadCount, 0);
    EXPECT_EQ(form->doc().imgTileCount, 0);
    EXPECT_EQ(form->doc().logicTileCount, 0);
    ASSERT_EQ(form->tv_map->Items().Count(), 1);
    EXPECT_EQ(form->tv_map->Items()[0]->Text(), "图片");
    ASSERT_EQ(form->tv_level->Items().Count(), 1);
    EXPECT_EQ(form->tv_level->Items()[0]->Text(), "0*背景层");
    EXPECT_EQ(form->tv_level->Selected(), nullptr);
    EXPECT_EQ(form->doc().nowSelectLevel, 0);
    EXPECT_EQ(form->tv_logicArea->Items().Count(), 1);
    EXPECT_EQ(form->tv_logicArea->Items()[0]->Text(), "自定义UI");
    // Pairs each text box with the number the document holds, so one expected string checks both
    // what is shown and what is stored.
    const std::pair<TEdit*, int32_t> sizes[] = {
        {form->txt_screenW, form->doc().ScreenW}, {form->txt_screenH, form->doc().ScreenH},
        {form->txt_mapW, form->doc().mapW},       {form->txt_mapH, form->doc().mapH}};
    const QString shown[] = {"960", "640", "960", "640"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sizes[i].first->Text(), shown[i]);
        EXPECT_EQ(QString::number(sizes[i].second), shown[i]);
    }
    EXPECT_TRUE(form->isLogicVisible);
    EXPECT_FALSE(form->isOpenKeyPadAdjust);
    EXPECT_EQ(form->pageCtl_Res->TabIndex(), 0);
    EXPECT_EQ(form->PageControl2->TabIndex(), 0);
    EXPECT_EQ(form->PageControl2->ActivePage()->Caption(), "UI设计区域");
    EXPECT_TRUE(form->RadioButton1->Checked());
    EXPECT_FALSE(form->RadioButton2->Checked());
    for (TMemo* m : {form->mmo_Save, form->mmo_java, form->mmo_cpp}) EXPECT_FALSE(m->widget()->isVisible());
    EXPECT_FALSE(form->txt_mapMoudelBak->widget()->isVisible());
    EXPECT_FALSE(form->btn_viewAllMap->widget()->isVisible());
    EXPECT_TRUE(form->btn_loadMap->Enabled());
    // The tool windows exist, owned by the main window, and stay hidden.
    for (TForm* tool : {static_cast<TForm*>(form->frm_picShow), static_cast<TForm*>(form->frm_PicsAdjust),
                        static_cast<TForm*>(form->frm_LogicTileAdjust)}) {
        // Fatal on null, because the next lines dereference the pointer.
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->parent(), form.get());
        EXPECT_FALSE(tool->Showing());
    }
    // Code that reaches the window through the global must get this very instance.
    EXPECT_EQ(Form1, form.get());
}

TEST_F(StartUp, CanvasLayoutRuleWithTheDesignGeometry) {
    EXPECT_EQ(form->ClientWidth(), 1024);
    EXPECT_EQ(form->ClientHeight(), 696);
    // The canvas width follows from this edge: 488 - 20 = 468.
    EXPECT_EQ(form->GroupBox1->Left(), 488);
    // Below the horizontal scroll bar (248 + 17) and above the status line.
    EXPECT_EQ(form->GroupBox2->BoundsRect(), QRect(6, 265, 468, 400));
    // The bar touches the canvas on its right, 6 + 468 = 474, and shares its top and height.
    EXPECT_EQ(form->SBar_VMapView->BoundsRect(), QRect(474, 265, 17, 400));
    // The canvas ends at 265 + 400 = 665, and the status line starts two pixels lower.
    EXPECT_EQ(form->lab_canvasStatus->BoundsRect().topLeft(), QPoint(6, 667));
    EXPECT_EQ(form->SBar_HMapView->Left(), 286);
    EXPECT_EQ(form->SBar_HMapView->Width(), 468);
    EXPECT_EQ(form->Edit8->Left(), 286);
    EXPECT_EQ(form->SBar_HMapView->Min(), 0);
    // The scroll range is the part of the map that does not fit: 960 - 468 = 492 across and 640 -
    // 400 = 240 down.
    EXPECT_EQ(form->SBar_HMapView->Max(), 492);
    EXPECT_EQ(form->SBar_VMapView->Min(), 0);
    EXPECT_EQ(form->SBar_VMapView->Max(), 240);
    EXPECT_EQ(form->SBar_HMapView->Position(), 0);
    EXPECT_EQ(form->SBar_VMapView->Position(), 0);
}

TEST_F(StartUp, ResizingAndTheSplitterRefitTheCanvas) {
    form->SetClientSize(1400, 900);
    form->SetWindowState(wsMaximized);
    // Lets the pending resize events run before any geometry is read.
    QCoreApplication::processEvents();
    // The maximised size depends on the screen, so this first proves that the layout moved at all;
    // the checks after it use relations, not pixels.
    EXPECT_NE(form->GroupBox1->Left(), 488) << "the layer manager follows the window";
    EXPECT_EQ(form->GroupBox2->Width(), form->GroupBox1->Left() - 20);
    // On a wide screen the canvas can exceed the 960 of the map, and the range then stops at 0
    // instead of going negative.
    EXPECT_EQ(form->SBar_HMapView->Max(), std::max(0, 960 - form->GroupBox2->Width()));

    // Mouse positions are relative to the splitter. The move from x 4 to x -46 shifts it 50 to the
    // left; once it has followed, the same screen point is x 4 again, hence the release there.
    QWidget* split = form->Splitter1->widget();
    QTest::mousePress(split, Qt::LeftButton, {}, {4, 300});
    QTest::mouseMove(split, {-46, 300});
    QTest::mouseRelease(split, Qt::LeftButton, {}, {4, 300});  // the splitter moved under the pointer
    EXPECT_EQ(form->Splitter1->Left(), 223);
    EXPECT_EQ(form->GroupBox2->Width(), form->GroupBox1->Left() - 20);
    // The bar and Edit8 keep their distance to the splitter: 223 + 8 + 5 = 236, which is 50 less
    // than the 286 of the design geometry.
    EXPECT_EQ(form->SBar_HMapView->Left(), 223 + 8 + 5);
    EXPECT_EQ(form->Edit8->Left(), 223 + 8 + 5);
    EXPECT_EQ(form->SBar_HMapView->Width(), form->GroupBox2->Width());
    EXPECT_EQ(form->SBar_VMapView->Left(), 6 + form->GroupBox2->Width());
    EXPECT_EQ(form->SBar_HMapView->Max(), std::max(0, 960 - form->GroupBox2->Width())) << "the scroll maxima follow";
}

TEST_F(StartUp, HelpAboutAndSite) {
    const QString help = helpText();
    // Paragraphs are parted by two bare carriage returns, and a line feed anywhere in the text
    // fails the test further down. The size check is fatal because indexes 0 and 5 are read next.
    const QStringList paragraphs = help.split("\r\r");
    ASSERT_EQ(paragraphs.size(), 6);
    EXPECT_EQ(paragraphs[0], "导入图片：选择要导入的图片，建议使用Png格式");
    EXPECT_EQ(paragraphs[5], "图层管理器：类似PS中的图层概念，鼠标右键点击图片在弹出的属性栏里面可以设置图片的层级，背景层在最后面");
    EXPECT_FALSE(help.contains('\n'));

    form->N12->Click();
    form->M_About->Click();
    form->M_Site->Click();
    // Comparing whole lists also proves that the site item shows no message and that the other two
    // visit nothing.
    EXPECT_EQ(dialogs.messages, (QStringList{help, Maker::kAboutText}));
    EXPECT_EQ(dialogs.urls, QStringList{Maker::kWebSite});
    EXPECT_TRUE(Maker::kWebSite.contains("example.com"));
}

// Runs a table of gestures on one label. The address list is emptied before each gesture, so each
// count stands alone, while the messages are checked once at the end for all of them.
TEST_F(StartUp, ClickingTheLinkLabelVisitsTheSite) {
    QLabel* l = form->Label12->label();
    const QPoint inside = l->rect().center();
    struct Case {
        const char* what;
        std::function<void()> gesture;
        int visits;
    };
    const Case cases[] = {
        {"a click", [&] { QTest::mouseClick(l, Qt::LeftButton, {}, inside); }, 1},
        {"a double click",
         [&] {
             // What the platform sends: the second press comes as a double click.
             QTest::mouseClick(l, Qt::LeftButton, {}, inside);
             // A label that acted on each release would visit twice in this sequence; one visit is
             // expected.
             QTest::mouseDClick(l, Qt::LeftButton, {}, inside);
             QTest::mouseRelease(l, Qt::LeftButton, {}, inside);
         },
         1},
        {"a right click", [&] { QTest::mouseClick(l, Qt::RightButton, {}, inside); }, 0},
        {"released outside the label",
         [&] {
             // The release lands 5 pixels past the right edge at the same height, so neither the
             // press alone nor a release outside may count.
             QTest::mousePress(l, Qt::LeftButton, {}, inside);
             QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(l->width() + 5, inside.y()));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.urls.clear();
        c.gesture();
        // The list constructor repeats the address visits times, so 0 stands for an empty list.
        EXPECT_EQ(dialogs.urls, QStringList(c.visits, Maker::kWebSite));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StartUp, MenuShortCuts) {
    EXPECT_EQ(form->M_Exit->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_EQ(form->N12->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(form->M_About->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(form->M_Site->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    // Qt delivers short-cuts only to an active window, so the key presses below mean nothing until
    // this wait succeeds.
    form->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    // Ctrl+A is the about box wherever no text box has the keyboard.
    QWidget* button = form->btn_saveMap->widget();
    button->setFocus();
    QTest::keyClick(button, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+H must still reach the menu while a text box has the keyboard.
    form->txt_mapW->SetFocus();
    QTest::keyClick(form->txt_mapW->lineEdit(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(dialogs.messages, (QStringList{Maker::kAboutText, helpText()}));
    // Has to stay the last key press, since it closes the window the others need.
    QTest::keyClick(form->txt_mapW->lineEdit(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(form->window()->isVisible()) << "Ctrl+F4 closes the main window";
    EXPECT_TRUE(dialogs.messages.size() == 2) << "closing asks nothing";
}

TEST_F(StartUp, LinkLabelLeavesNoTraceAfterEnterAndLeave) {
    QLabel* l = form->Label12->label();
    const QColor colour = l->palette().color(QPalette::WindowText);
    EXPECT_EQ(colour, QColor(Qt::blue));
    // The events are sent straight to the label, so the test does not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(l, &enter);
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(l->font().underline());
    EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
    QCoreApplication::sendEvent(l, &leave);
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_FALSE(l->font().underline());
    // Qt sets this attribute while a widget has a cursor of its own; cleared, it shows that the
    // hand was removed and not just replaced by another shape.
    EXPECT_FALSE(l->testAttribute(Qt::WA_SetCursor));
}
