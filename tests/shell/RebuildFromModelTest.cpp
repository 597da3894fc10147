// No widget holds design state: after a run of commands through real events,
// every view is built again from the model alone, and the screen and the
// save's bytes are what they were.
#include <QApplication>
#include <QTreeView>
#include <QTreeWidget>
#include <optional>
#include <random>

#include "objects/ObjectList.h"
#include "shell/UndoFixture.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

namespace {

// Makes random edits on one form through mouse, key and button events, then checks that the views
// can be thrown away and built again without a visible change. anyItem chooses a target from the
// model's stacks, step carries out one command on it, and screen records what is shown and what a
// save would contain. The test takes one record before rebuildViews and one after, and the two
// must match. The form and the random generator carry over from run to run, so a later run edits
// views that were themselves rebuilt.
class RebuildFromModel : public UndoTest {
public:
    // The fixed seed gives the same numbers each time the test is started, so a failing sequence
    // can be repeated.
    std::mt19937 random{20};
    // Gives 0 to n - 1, and 0 for an empty range, where the modulo would divide by zero.
    int pick(int n) { return n > 0 ? int(random() % unsigned(n)) : 0; }

    // A live item with a widget in view, of the kind asked for (none: any).
    std::optional<TItemRef> anyItem(std::optional<bool> block = std::nullopt) {
        std::vector<TItemRef> items;
        // An empty optional is unequal to both true and false, so without an argument both stacks
        // are read; false leaves just the tiles, true just the blocks.
        if (block != true)
            for (int32_t t : form->model->tileStack()) items.push_back(TItemRef::tile(t));
        if (block != false)
            for (int32_t t : form->model->blockStack()) items.push_back(TItemRef::block(t));
        // The mouse needs a point it can reach, so items go that have no widget, are hidden, or
        // have their centre outside the top left 400 by 300: x = 399 stays, x = 400 goes.
        std::erase_if(items, [&](const TItemRef& i) {
            TControl* w = form->widgetOf(i);
            return !w || !w->Visible() || !QRect(0, 0, 400, 300).contains(w->BoundsRect().center());
        });
        if (items.empty()) return std::nullopt;
        return items[size_t(pick(int(items.size())))];
    }
    QPoint centreOf(const TItemRef& i) { return form->widgetOf(i)->BoundsRect().center(); }
    // A drag that ends where it began, with the button step also uses to drag that kind of item.
    void press(const TItemRef& i) { designer.drag(centreOf(i), centreOf(i), i.isBlock() ? Qt::MiddleButton : Qt::LeftButton); }
    void key(Qt::Key k) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : form->widget(), k);
    }

    // A case that finds no item does nothing, so a run may make fewer edits than it has steps.
    void step() {
        switch (pick(12)) {
        case 0:
            designer.doubleClickNode(form->tv_map, form->tv_map->Items()[0]->Item(pick(3)));
            break;
        case 1:
            designer.chooseTab(form->pageCtl_Res, 1);
            designer.doubleClickNode(form->tv_logicArea, form->tv_logicArea->Items()[pick(form->tv_logicArea->Items().Count())]);
            designer.chooseTab(form->pageCtl_Res, 0);
            break;
        case 2:
            if (auto i = anyItem()) {
                const QPoint c = centreOf(*i);
                // Each axis moves by -20 to 20, as pick(41) gives 0 to 40.
                designer.drag(c, c + QPoint(pick(41) - 20, pick(41) - 20), i->isBlock() ? Qt::MiddleButton : Qt::LeftButton);
            }
            break;
        case 3:
            if (auto i = anyItem()) {
                form->isOpenKeyPadAdjust = true;
                press(*i);
                // One or two neighbouring letters: start 1 and length 2 give "AS", while start 3
                // gives "D" for either length, as mid stops at the end.
                designer.keys(QStringLiteral("WASD").mid(pick(4), 1 + pick(2)));
            }
            break;
        case 4:
            if (auto i = anyItem()) {
                press(*i);
                key(Qt::Key_Delete);
            }
            break;
        case 5: {
            selectLayer(pick(form->tv_level->Items().Count()));
            TButton* buttons[] = {form->btn_createNewMapLevel, form->btn_delNewMapLevel, form->btn_upMapLevel,
                                  form->btn_downMapLevel,      form->btn_topMapLevel,    form->btn_bottomMapLevel};
            designer.click(buttons[pick(6)]);
            break;
        }
        case 6:
            selectLayer(pick(form->tv_level->Items().Count()));
            designer.type(form->txt_renamelevel, QStringLiteral("L%1").arg(pick(100)));
            designer.click(form->btn_mapLevelRename);
            break;
        case 7:
            if (auto i = anyItem(false)) {
                designer.rightPress(centreOf(*i));
                // The number typed lies between 0 and the layer count less one, so it stays within
                // the list.
                designer.type(form->frm_PicsAdjust->txt_level, QString::number(pick(form->tv_level->Items().Count())));
                designer.click(form->frm_PicsAdjust->btn_SaveLevel);
            }
            break;
        case 8:
            if (auto i = anyItem(true)) {
                designer.rightPress(centreOf(*i));
                designer.type(form->frm_LogicTileAdjust->txtReName, QStringLiteral("b%1").arg(pick(100)));
                designer.click(form->frm_LogicTileAdjust->btnReName);
            }
            break;
        case 9:
            if (auto i = anyItem()) {
                press(*i);
                form->M_Duplicate->Click();
            }
            break;
        case 10: form->M_Undo->Click(); break;
        case 11: form->M_Redo->Click(); break;
        }
    }

    struct Screen {
        std::string state;
        QImage canvas, layers, objects;
        TProjectBytes bytes;
    };
    Screen screen() {
        // Both records go through the same change of page, and the pending events run before the
        // grabs, so late updates don't show up as differences.
        designer.chooseTab(form->pageCtl_Res, 2);
        QApplication::processEvents();
        Screen s{state(), form->GroupBox2->widget()->grab().toImage(), form->tv_level->treeWidget()->grab().toImage(),
                 form->objectList->view()->grab().toImage(), projectFileBytes(form->doc())};
        // The steps expect the first page in front, as case 1 also leaves it.
        designer.chooseTab(form->pageCtl_Res, 0);
        return s;
    }
};

TEST_F(RebuildFromModel, EveryViewBuiltAgainShowsTheSameAndSavesTheSame) {
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        for (int i = 0; i < 25; ++i) step();
        dialogs.messages.clear();
        const Screen before = screen();
        ASSERT_GT(form->history->count(), 0);
        // Two null images compare equal, so a failed grab would otherwise pass as a match.
        ASSERT_FALSE(before.canvas.isNull() || before.layers.isNull() || before.objects.isNull());
        form->rebuildViews();
        const Screen after = screen();
        EXPECT_EQ(after.state, before.state);
        EXPECT_TRUE(after.canvas == before.canvas) << "the canvas differs";
        EXPECT_TRUE(after.layers == before.layers) << "the layer list differs";
        EXPECT_TRUE(after.objects == before.objects) << "the object list differs";
        EXPECT_TRUE(after.bytes == before.bytes) << "the save differs";
    }
}

}  // namespace
