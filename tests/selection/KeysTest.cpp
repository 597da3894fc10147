// The keys that move the selection and the controls that keep their keys:
// typing into a box or a list never moves the design, the arrow keys nudge
// while the canvas has the keyboard, Ctrl+A selects a box's text. Every key
// is a real key event to the control with the keyboard, every save is
// compared byte for byte.
#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>
#include <QTreeWidget>

#include "objects/ObjectList.h"
#include "selection/SelectionFixture.h"
#include "shell/Maker.h"

namespace {

const QString kNudgingHint = QStringLiteral("开启键盘微调，快捷键WASD，打字输入时请关闭");

class Keys : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        // Three cards and a block, with nothing in the history.
        a = addTile(0, 10, 10);
        b = addTile(1, 100, 10);
        c = addTile(2, 200, 10);
        d = addBlock(300, 200, 60, 40);
        form->history->clear();
    }
    // A click on an item of several selected keeps them: Esc first.
    void selectAlone(const TControl* w) {
        pressBesideTheItems();
        QTest::keyClick(canvas(), Qt::Key_Escape);
        click(w);
    }
    void selectAll3() {
        selectAlone(a);
        ctrlClick(b);
        ctrlClick(c);
        ASSERT_EQ(selected(), itemsOf({a, b, c}));
    }
    void nudgingOn() {
        designer.click(form->btn_OpenKeyPadAdjust);
        ASSERT_TRUE(form->isOpenKeyPadAdjust);
    }
    // A press beside the items: the canvas takes the keyboard and the
    // selection stays.
    void pressBesideTheItems() { QTest::mouseClick(canvas(), Qt::LeftButton, {}, screenOf(QPoint(420, 380))); }
    // The steps of the history that nudged something.
    bool anyNudgeStep() {
        for (int i = form->history->index(); i > 0; --i) {
            if (form->history->undoText().startsWith(QStringLiteral("微调"))) return true;
            form->history->undo();
        }
        return false;
    }
    QString undoCaption() const { return form->M_Undo->Caption(); }

    TImage* a = nullptr;
    TImage* b = nullptr;
    TImage* c = nullptr;
    TButton* d = nullptr;
};

// The designer's day: three cards selected, nudging on, "items" typed into
// the layer-name box and the layer renamed. Nothing but the layer's name
// changes, and no nudge is recorded.
TEST_F(Keys, TypingALayerNameMovesNoneOfTheSelectedCards) {
    selectAll3();
    nudgingOn();
    EXPECT_EQ(dialogs.messages, QStringList{kNudgingHint});  // the first switch-on's hint
    designer.clickNode(form->tv_level, form->tv_level->Items().Top(0));
    const TProjectBytes before = saved();
    QLineEdit* box = form->txt_renamelevel->lineEdit();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // its text, not the about box
    QTest::keyClicks(box, QStringLiteral("items"));
    EXPECT_EQ(box->text(), QStringLiteral("items"));
    EXPECT_TRUE(saved() == before);
    EXPECT_EQ(form->history->count(), 0);
    EXPECT_EQ(dialogs.messages, QStringList{kNudgingHint});

    designer.click(form->btn_mapLevelRename);
    TProjectBytes expected = before;
    expected.level = QByteArrayLiteral("0*items\r\n");
    EXPECT_TRUE(saved() == expected);
    EXPECT_EQ(form->history->count(), 1);
    EXPECT_EQ(undoCaption(), QStringLiteral("撤销 图层命名"));
    EXPECT_EQ(selected(), itemsOf({a, b, c}));
    // The canvas takes the keys back at a press beside the items: they move.
    pressBesideTheItems();
    QTest::keyClick(canvas(), Qt::Key_S);
    setPlace(expected, itemOf(a), 10, 11);
    setPlace(expected, itemOf(b), 100, 11);
    setPlace(expected, itemOf(c), 200, 11);
    EXPECT_TRUE(saved() == expected);
    EXPECT_EQ(undoCaption(), QStringLiteral("撤销 微调所选图块"));
}

// Whatever control keeps its keys has the keyboard, with several items or
// one selected and nudging on: W, A, S, D and the arrows move nothing.
TEST_F(Keys, NoKeyMovesTheDesignWhileABoxOrAListHasTheKeyboard) {
    struct Case {
        const char* what;
        std::function<QWidget*()> focus;  // gives the control the keyboard with real events
        bool arrows;  // the arrows too (a device list would choose a device by them)
    };
    auto clickIn = [](QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        return w;
    };
    const Case cases[] = {
        {"the layer-name box", [&] { return clickIn(form->txt_renamelevel->lineEdit()); }, true},
        {"a size box", [&] { return clickIn(form->txt_screenW->lineEdit()); }, true},
        {"the layer list's name editor",
         [&]() -> QWidget* {
             QTreeWidget* tree = form->tv_level->treeWidget();
             designer.clickNode(form->tv_level, form->tv_level->Items().Top(0));
             QTest::keyClick(tree, Qt::Key_F2);
             // The editor that opened (one closed before may linger).
             auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
             return editor && tree->isAncestorOf(editor) ? editor : nullptr;
         },
         true},
        {"the layer list",
         [&] {
             designer.clickNode(form->tv_level, form->tv_level->Items().Top(0));
             return static_cast<QWidget*>(form->tv_level->treeWidget());
         },
         true},
        {"the picture tree",
         [&] {
             designer.clickNode(form->tv_map, form->tv_map->Items()[0]);
             return static_cast<QWidget*>(form->tv_map->treeWidget());
         },
         true},
        {"the object list's filter",
         [&] {
             designer.chooseTab(form->pageCtl_Res, 2);
             return clickIn(form->objectList->filterEdit());
         },
         true},
        {"the object list",
         [&] {
             designer.chooseTab(form->pageCtl_Res, 2);
             QTreeView* v = form->objectList->view();
             QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 2)).center());
             return static_cast<QWidget*>(v);
         },
         false},  // its arrows choose another row, which the canvas then selects
        {"the grid step", [&] { return clickIn(form->cmb_gridStep->comboBox()->lineEdit()); }, true},
        {"the device list",
         [&] {
             QComboBox* box = form->cmb_device->comboBox();
             box->setFocus(Qt::MouseFocusReason);
             return static_cast<QWidget*>(box);
         },
         false},
    };
    nudgingOn();
    for (bool several : {true, false}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.what) + (several ? ", several selected" : ", one selected"));
            if (several) selectAll3();
            else selectAlone(b);
            const TProjectBytes before = saved();
            QWidget* target = k.focus();
            ASSERT_TRUE(target);
            ASSERT_TRUE(target->hasFocus()) << "the control has the keyboard";
            // Up and right only, so that no two nudges would cancel out.
            for (Qt::Key key : {Qt::Key_W, Qt::Key_D}) {
                QTest::keyClick(QApplication::focusWidget(), key);
                QTest::keyClick(QApplication::focusWidget(), key, Qt::ShiftModifier);
            }
            if (k.arrows)
                for (Qt::Key key : {Qt::Key_Up, Qt::Key_Right}) QTest::keyClick(QApplication::focusWidget(), key);
            TProjectBytes after = saved();
            EXPECT_EQ(after.ui, before.ui);
            EXPECT_EQ(after.customUi, before.customUi);
            EXPECT_FALSE(anyNudgeStep());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // leaves an editor
            form->history->clear();
        }
    }
}

// With the canvas holding the keyboard the arrows move the selected items,
// nudging on or off: one pixel, Shift ten or the grid's step while the grid
// is shown; a run, W, A, S, D included, is one step that undo takes back.
TEST_F(Keys, ArrowKeysMoveTheSelectionWhileTheCanvasHasTheKeyboard) {
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers mods = {};
    };
    struct Case {
        const char* what;
        std::vector<const TControl*> items;  // selected, the first one pressed first
        bool nudging;
        bool grid;  // shown, with a step of 16
        std::vector<Press> keys;
        QPoint by;
        QString step;  // empty: no step
    };
    const Case cases[] = {
        {"one tile", {b}, false, false, {{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down}}, {2, 1}, "微调图块"},
        {"one block", {d}, false, false, {{Qt::Key_Left}, {Qt::Key_Up, Qt::ShiftModifier}}, {-1, -10}, "微调自定义UI图块"},
        {"several", {a, c, d}, false, false, {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Down}}, {-10, 1}, "微调所选图块"},
        {"with the grid shown", {a, b}, false, true, {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Up}}, {16, -1}, "微调所选图块"},
        {"arrows and letters, nudging on", {a, b}, true, false,
         {{Qt::Key_Right}, {Qt::Key_D}, {Qt::Key_Up}, {Qt::Key_W, Qt::ShiftModifier}}, {2, -11}, "微调所选图块"},
        {"one tile, arrows and letters", {c}, true, false, {{Qt::Key_Down}, {Qt::Key_S}}, {0, 2}, "微调图块"},
        {"there and back", {a}, false, false, {{Qt::Key_Right}, {Qt::Key_Left}}, {0, 0}, ""},
        {"Ctrl with an arrow", {a, b}, false, false, {{Qt::Key_Right, Qt::ControlModifier}}, {0, 0}, ""},
    };
    form->cmb_gridStep->SetItemIndex(3);
    ASSERT_EQ(form->canvasViewport->view().gridStep, 16);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.nudging != form->isOpenKeyPadAdjust) designer.click(form->btn_OpenKeyPadAdjust);
        if (k.grid != form->canvasViewport->view().showGrid) designer.click(form->chb_showGrid);
        selectAlone(k.items.front());
        for (size_t i = 1; i < k.items.size(); ++i) ctrlClick(k.items[i]);
        ASSERT_TRUE(canvas()->hasFocus());
        const TProjectBytes before = saved();
        TProjectBytes expected = before;
        for (const TControl* w : k.items) {
            const QPoint to = form->itemRect(itemOf(w)).topLeft() + k.by;
            setPlace(expected, itemOf(w), to.x(), to.y());
        }
        for (const Press& p : k.keys) QTest::keyClick(canvas(), p.key, p.mods);
        EXPECT_TRUE(saved() == expected);
        if (k.step.isEmpty()) {
            EXPECT_FALSE(form->history->canUndo());
            continue;
        }
        EXPECT_EQ(form->history->count(), 1);
        EXPECT_EQ(undoCaption(), QStringLiteral("撤销 ") + k.step);
        form->M_Undo->Click();
        EXPECT_TRUE(saved() == before) << "one step takes the whole run back";
        form->M_Redo->Click();
        EXPECT_TRUE(saved() == expected);
        form->history->clear();
    }
    // Without the keyboard the canvas's arrows are the control's: a button
    // pressed last takes them, and nothing moves.
    click(a);
    designer.click(form->btn_logicVisible);
    designer.click(form->btn_logicVisible);
    const TProjectBytes before = saved();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(saved() == before);
}

// Ctrl+A in a box, or in the layer list's name editor, selects its text and
// opens nothing; elsewhere it is the about box.
TEST_F(Keys, CtrlASelectsTheTextOfABox) {
    struct Case {
        const char* what;
        std::function<QLineEdit*()> box;
    };
    const Case cases[] = {
        {"the layer-name box",
         [&] {
             designer.type(form->txt_renamelevel, QStringLiteral("cards"));
             return form->txt_renamelevel->lineEdit();
         }},
        {"a size box",
         [&] {
             QLineEdit* e = form->txt_mapW->lineEdit();
             QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
             return e;
         }},
        {"the layer list's name editor",
         [&] {
             QTreeWidget* tree = form->tv_level->treeWidget();
             designer.clickNode(form->tv_level, form->tv_level->Items().Top(0));
             QTest::keyClick(tree, Qt::Key_F2);
             auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
             return editor && tree->isAncestorOf(editor) ? editor : nullptr;
         }},
    };
    nudgingOn();
    dialogs.messages.clear();
    selectAll3();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QLineEdit* box = k.box();
        ASSERT_TRUE(box && box->hasFocus());
        box->deselect();
        ASSERT_FALSE(box->text().isEmpty());
        const TProjectBytes before = saved();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_TRUE(saved() == before);
        EXPECT_EQ(form->history->count(), 0);
        QTest::keyClick(box, Qt::Key_Escape);
    }
    // On the canvas, Ctrl+A is the about box, and nudges nothing.
    pressBesideTheItems();
    const TProjectBytes before = saved();
    QTest::keyClick(canvas(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialogs.messages, QStringList{Maker::kAboutText});
    EXPECT_TRUE(saved() == before);
}

}  // namespace
