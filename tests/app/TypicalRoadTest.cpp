// The road of a typical use, end to end, through real mouse and key events
// on one main window; then a later run loads the project and exports it.
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "support/Designer.h"
#include "support/Fixtures.h"
#include "support/ScriptedDialogs.h"
#include "shell/MainFrm.h"
#include "toolkit/CodePage.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

namespace {

// Requires the text to end in a line break. "a\r\nb\r\n" splits into "a", "b" and an empty piece,
// and that last piece is dropped.
QStringList readLines(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = CodePage::fromAnsi(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// Gives the tags in the order of the parent's controls, which runs from back to front. Blocks are
// buttons, so the cast leaves them out.
QStringList pictureTags(TForm1* form) {
    QStringList tags;
    for (int i = 0; i < form->GroupBox2->ControlCount(); ++i)
        if (auto* img = qobject_cast<TImage*>(form->GroupBox2->Controls(i))) tags << QString::number(img->Tag());
    return tags;
}

// One row of expected output. Blocks use it as well, with pic unused.
struct Tile {
    const char* name;
    int pic, x, y, w, h;
};

}  // namespace

// Each step builds on the positions, layers and selection left by the ones before, so a changed
// coordinate early on moves the places pressed and the numbers expected later.
TEST(TypicalRoad, DesignSaveLoadInALaterRunAndExport) {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    // The three sizes differ, so a tile showing the wrong picture is caught by its bounds, and its
    // exported offsets change too.
    const QString a = fixtures::makePng(dir.filePath("a.png"), 40, 30, Qt::red, true);
    const QString b = fixtures::makePng(dir.filePath("b.png"), 30, 20, Qt::green, false);
    const QString c = fixtures::makePng(dir.filePath("c.png"), 20, 20, Qt::blue, false);

    auto form = std::make_unique<TForm1>(nullptr);
    form->Show();
    // Key events go to the active window, so the test cannot go on without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    Designer d(form.get());

    // 1. Import three pictures.
    for (const QString& p : {a, b, c}) {
        dialogs.answerFile(p);
        d.click(form->btn_loadImg);
    }
    // Asserted, because the code below indexes these entries.
    ASSERT_EQ(form->doc().imgLoadCount, 3);
    TTreeNode* pictures = form->tv_map->Items()[0];
    ASSERT_EQ(pictures->Count(), 3);
    EXPECT_EQ(pictures->Item(0)->Text(), "0*a");

    // 2. Place tiles and drag them into place.
    d.doubleClickNode(form->tv_map, pictures->Item(0));  // T0: a
    // A new tile starts at 0, 0, so what counts is the distance dragged: from 10, 10 to 110, 60
    // moves it to 100, 50.
    d.drag({10, 10}, {110, 60});
    d.doubleClickNode(form->tv_map, pictures->Item(1));  // T1: b
    d.doubleClickNode(form->tv_map, pictures->Item(2));  // T2: c, in front
    // T1 and T2 overlap at this point, and the press takes T2 because it lies in front. It moves
    // by 200, 100 and leaves T1 uncovered for the next step.
    d.drag({5, 5}, {205, 105}, Qt::MiddleButton);
    ASSERT_EQ(form->doc().imgTileCount, 3);
    EXPECT_EQ(form->doc().imgTileData[1].x, 100);
    EXPECT_EQ(form->doc().imgTileData[1].y, 50);
    EXPECT_EQ(form->doc().imgTileData[3].x, 200);

    // 3. Nudge T1 with the keyboard.
    d.drag({25, 15}, {25, 15});  // a press selects it
    d.click(form->btn_OpenKeyPadAdjust);
    EXPECT_EQ(dialogs.messages.value(0), "开启键盘微调，快捷键WASD，打字输入时请关闭");
    EXPECT_EQ(form->btn_OpenKeyPadAdjust->Caption(), "关闭键盘微调");
    // Two steps right and one down bring T1 from 0, 0 to 2, 1. The four further D keys after
    // switching off must not change that.
    d.keys("DDS");
    d.click(form->btn_OpenKeyPadAdjust);
    d.keys("DDDD");  // nudging is off now
    EXPECT_EQ(form->doc().imgTileData[2].x, 2);
    EXPECT_EQ(form->doc().imgTileData[2].y, 1);

    // 4. Custom UI blocks, above every picture.
    d.chooseTab(form->pageCtl_Res, 1);
    d.doubleClickNode(form->tv_logicArea, form->tv_logicArea->Items()[0]);
    // The press lands inside the new block at 0, 0, which is 100 square; the drag takes it to 300,
    // 200. The second block goes by 350, 320 in the same way.
    d.drag({50, 50}, {350, 250});
    d.doubleClickNode(form->tv_logicArea, form->tv_logicArea->Items()[0]);
    d.drag({50, 50}, {400, 370});
    d.chooseTab(form->pageCtl_Res, 0);
    ASSERT_EQ(form->doc().logicTileCount, 2);
    EXPECT_EQ(form->doc().LogicTileData[1].x, 300);
    EXPECT_EQ(form->doc().LogicTileData[2].y, 320);

    // 5. Two new layers; name the top one and give it a tile; send it to the bottom.
    d.click(form->btn_createNewMapLevel);
    d.click(form->btn_createNewMapLevel);
    ASSERT_EQ(form->tv_level->Items().Count(), 3);
    // New tiles go on the selected layer, so the top one is chosen before T3 is placed.
    d.clickNode(form->tv_level, form->tv_level->Items()[0]);
    EXPECT_EQ(form->doc().nowSelectLevel, 0);
    d.type(form->txt_renamelevel, QStringLiteral("前景"));
    d.click(form->btn_mapLevelRename);
    d.doubleClickNode(form->tv_map, pictures->Item(0));  // T3: a, on layer 0
    EXPECT_EQ(form->doc().imgTileData[4].level, 0);
    // The top layer goes from 0 to 2 and the two below move up by one. T3 follows its layer to 2,
    // and T0 goes from 2 to 1.
    d.click(form->btn_bottomMapLevel);
    const QStringList layers = {"0*图层", "1*背景层", "2*前景"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(form->tv_level->Items()[i]->Text(), layers[i]);
    EXPECT_EQ(form->doc().imgTileData[4].level, 2);
    EXPECT_EQ(form->doc().imgTileData[1].level, 1);

    // 6. The picture tile window: a layer number, and a name.
    d.rightPress({210, 110});
    // The press at 210, 110 lies within T2, which covers 200, 100 to 220, 120.
    ASSERT_TRUE(form->frm_PicsAdjust->Showing());
    EXPECT_EQ(form->frm_PicsAdjust->txt_level->Text(), "1");
    // No layer has the number -1; it puts T2 in front of every tile on a real layer.
    d.type(form->frm_PicsAdjust->txt_level, "-1");
    d.click(form->frm_PicsAdjust->btn_SaveLevel);
    EXPECT_EQ(form->doc().imgTileData[3].level, -1);
    // This point lies in T0 at 100, 50. The name is typed with blanks around it to show that they
    // are trimmed.
    d.rightPress({105, 55});
    d.type(form->frm_PicsAdjust->txtRename, "  btn_start ");
    d.click(form->frm_PicsAdjust->btnRename);
    d.click(form->frm_PicsAdjust->btn_Hide);
    EXPECT_EQ(readNameField(form->doc().imgTileData[1].tileName), "btn_start");

    // 7. The block window: a name that the block shows at once.
    d.rightPress({310, 210});
    // 310, 210 lies in the first block only, as the second begins at 350, 320.
    ASSERT_TRUE(form->frm_LogicTileAdjust->Showing());
    d.type(form->frm_LogicTileAdjust->txtReName, "touch_area");
    d.click(form->frm_LogicTileAdjust->btnReName);
    d.click(form->frm_LogicTileAdjust->btn_Hide);
    EXPECT_EQ(qobject_cast<TButton*>(form->selectBtn())->Caption(), "touch_area");

    // 8. Hide and show the blocks.
    d.click(form->btn_logicVisible);
    // The caption names what the next click brings, so hidden blocks go with the text for making
    // them visible.
    EXPECT_EQ(form->btn_logicVisible->Caption(), "自定义UI图块可见");
    EXPECT_FALSE(form->selectBtn()->Visible());
    d.click(form->btn_logicVisible);
    EXPECT_EQ(form->btn_logicVisible->Caption(), "自定义UI图块不可见");
    EXPECT_TRUE(form->selectBtn()->Visible());

    // 9. Save.
    dialogs.messages.clear();
    const QString base = dir.filePath("menu");
    dialogs.answerFile(base);
    d.click(form->btn_saveMap);
    // One chosen name gives two files, each with its own message in this order.
    EXPECT_EQ(dialogs.messages, (QStringList{"保存 " + base + ".UI_Korvalin_dat 成功",
                                             "保存 " + base + ".Custom_UI_Korvalin_dat 成功"}));
    EXPECT_EQ(form->txt_mapName->Text(), "menu");
    // QByteArray copies the bytes, so both snapshots outlive the window destroyed below. They
    // cover four tile records of 288 bytes and two block records of 284.
    const QByteArray tiles(reinterpret_cast<const char*>(form->doc().imgTileData.bytes()), 4 * 288);
    const QByteArray blocks(reinterpret_cast<const char*>(form->doc().LogicTileData.bytes()), 2 * 284);

    // 10. A later run loads the project.
    form.reset();
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
    // The helper still points at the destroyed window and must be turned to the new one before its
    // next click.
    d.form = form.get();
    dialogs.messages.clear();
    dialogs.answerFile(base + ".UI_Korvalin_dat");
    d.click(form->btn_loadMap);
    ASSERT_EQ(dialogs.messages.size(), 3) << dialogs.messages.join(" | ").toStdString();
    EXPECT_EQ(dialogs.messages.last(), "所有数据加载完毕,若重新加载新UI工程，请关闭程序后再打开");
    EXPECT_FALSE(form->btn_loadMap->Enabled());
    EXPECT_EQ(form->doc().imgLoadCount, 3);
    EXPECT_EQ(form->tv_map->Items()[0]->Text(), "资源");
    EXPECT_EQ(form->tv_map->Items()[0]->Item(2)->Text(), "2*c");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(form->tv_level->Items()[i]->Text(), layers[i]);
    EXPECT_EQ(form->doc().imgTileCount, 4);
    EXPECT_EQ(form->doc().logicTileCount, 2);
    // Comparing raw bytes also covers fields that no control shows.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(form->doc().imgTileData.bytes()), 4 * 288), tiles);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(form->doc().LogicTileData.bytes()), 2 * 284), blocks);
    EXPECT_EQ(form->txt_mapW->Text(), "960");

    // Widgets at their places; stacked by layer: T3 (2) at the back, T2 (-1) in front.
    const Tile placed[] = {{"btn_start", 0, 100, 50, 40, 30}, {"img_ui2", 1, 2, 1, 30, 20},
                           {"img_ui3", 2, 200, 100, 20, 20},  {"img_ui4", 0, 0, 0, 40, 30}};
    const QStringList order = pictureTags(form.get());
    ASSERT_EQ(order.size(), 4);
    // The highest level is at the back, so the order of the tags differs from the order in which
    // the tiles were placed.
    EXPECT_EQ(order.first(), "3");
    EXPECT_EQ(order.last(), "2");
    for (int i = 0; i < form->GroupBox2->ControlCount(); ++i) {
        TControl* w = form->GroupBox2->Controls(i);
        if (auto* img = qobject_cast<TImage*>(w)) {
            // The tag picks the row, so the check does not depend on the stacking.
            const Tile& t = placed[img->Tag()];
            EXPECT_EQ(img->BoundsRect(), QRect(t.x, t.y, t.w, t.h)) << t.name;
        }
    }
    // Four pictures take controls 0 to 3; finding the blocks at 4 and 5 shows that they lie above
    // every picture.
    EXPECT_EQ(qobject_cast<TButton*>(form->GroupBox2->Controls(4))->Caption(), "touch_area");
    EXPECT_EQ(qobject_cast<TButton*>(form->GroupBox2->Controls(5))->BoundsRect(), QRect(350, 320, 100, 100));

    // 11. Export under each anchor.
    struct Anchor {
        TRadioButton* radio;
        int dx2, dy2;  // offset: 0 none, 1 half, 2 whole
    };
    // The exported point is the top left, the bottom left or the centre. T0 at 100, 50 with 40 by
    // 30 gives 100, 50, then 100, 80, then 120, 65.
    const Anchor anchors[] = {{form->RadioButton1, 0, 0}, {form->RadioButton2, 0, 2}, {form->RadioButton3, 1, 1}};
    auto offset = [](int kind, int size) { return kind == 0 ? 0 : kind == 1 ? size / 2 : size; };
    int n = 0;
    for (const Anchor& an : anchors) {
        d.click(an.radio);
        // Each anchor writes to its own files, so an export cannot be checked against the one
        // before.
        const QString out = dir.filePath(QStringLiteral("UIPos%1").arg(++n));
        dialogs.messages.clear();
        dialogs.answerFile(out);
        d.click(form->btnOutputPostion);
        EXPECT_EQ(dialogs.messages, QStringList{"保存 " + out + ".java 和 " + out + ".h 成功"});

        // The class is called UIPos whatever number the file name has.
        QStringList java = {"class UIPos{", "", "  //图片资源路径", "  public final static String[] resPath = {",
                            "   \"a.png\",", "   \"b.png\",", "   \"c.png\" };", "", "  //图片坐标定义，resid,x,y",
                            "  //resid是指在resPath中的id, 如果为0就取值resPath[0]的资源, 可先利用resPath生成图片资源数组，再逐个绘制"};
        // Holds only the end of each header line, from the name onwards.
        QStringList cppData;
        for (const Tile& t : placed) {
            const int x = t.x + offset(an.dx2, t.w), y = t.y + offset(an.dy2, t.h);
            // For img_ui2 under the centre anchor, x is 2 + 15 and y is 1 + 10, so the line holds
            // 1, 17 and 11.
            java << QStringLiteral("  public final static int[] %1 = {%2 , %3 , %4 };").arg(t.name).arg(t.pic).arg(x).arg(y);
            cppData << QStringLiteral("%1[3] = {%2 , %3 , %4 };").arg(t.name).arg(t.pic).arg(x).arg(y);
        }
        java << "" << "  //注意自定义图块采取的是x,y,width,heigh的模式";
        // The second block was never renamed. Its default name already begins with custom_, and
        // the export puts the prefix before it once more, giving custom_custom_UI2.
        const Tile blockList[] = {{"touch_area", 0, 300, 200, 100, 100}, {"custom_UI2", 0, 350, 320, 100, 100}};
        for (const Tile& t : blockList) {
            const int x = t.x + offset(an.dx2, t.w), y = t.y + offset(an.dy2, t.h);
            java << QStringLiteral("  public final static int[] custom_%1 = {%2 , %3, 100 , 100};").arg(t.name).arg(x).arg(y);
            cppData << QStringLiteral("custom_%1[4] = {%2 , %3, 100 , 100};").arg(t.name).arg(x).arg(y);
        }
        java << "}";
        // The whole Java file is compared, so order, spacing and blank lines count.
        EXPECT_EQ(readLines(out + ".java"), java) << "anchor " << n;
        const QStringList cpp = readLines(out + ".h");
        EXPECT_EQ(cpp.first(), "#pragma once");
        EXPECT_EQ(cpp.last(), "};");
        for (const QString& tail : cppData) {
            bool found = false;
            // A header line may stand anywhere, but it must be indented, declare a static const
            // int and end in the expected tail.
            for (const QString& line : cpp) found = found || (line.startsWith("  ") && line.endsWith(tail) && line.contains("static const int "));
            EXPECT_TRUE(found) << tail.toStdString();
        }
    }
    // Checked once at the end, for all the steps together.
    EXPECT_EQ(dialogs.unexpectedDialogs, 0);
}
