// The arrange commands through the buttons above the canvas and the menu
// "排列", with real mouse events: the places they give, one step each, the
// saved bytes, and what they leave alone.
#include <QMenu>
#include <QMenuBar>

#include "SelectionFixture.h"
#include "windows/Frm_PicAdjust.h"

namespace {

class ArrangeCommands : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        // Mixed sizes; bounds 10, 10 to 355, 190.
        a = addTile(0, 10, 10);          // 40 × 30
        b = addTile(1, 200, 40);         // 30 × 20
        c = addBlock(100, 150, 60, 40);
        d = addBlock(330, 90, 25, 55);
        form->history->clear();
    }
    TButton* button(const char* name) {
        auto* b = form->findChild<TButton*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // Opens the menu "排列" on the menu bar and clicks the item.
    void chooseFromMenu(const QString& caption, const QString& submenu = {}) {
        auto* bar = form->window()->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QAction* arrange = nullptr;
        for (QAction* m : bar->actions())
            if (m->text() == QStringLiteral("排列")) arrange = m;
        ASSERT_NE(arrange, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(arrange).center());
        QMenu* menu = arrange->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        if (!submenu.isEmpty()) {
            QAction* sub = nullptr;
            for (QAction* x : menu->actions())
                if (x->text() == submenu) sub = x;
            ASSERT_NE(sub, nullptr);
            // The pointer on the item, then the arrow key opens its menu.
            QTest::mouseMove(menu, menu->actionGeometry(sub).center());
            menu->setActiveAction(sub);
            QTest::keyClick(menu, Qt::Key_Right);
            menu = sub->menu();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        }
        QAction* item = nullptr;
        for (QAction* x : menu->actions())
            if (x->text() == caption) item = x;
        ASSERT_NE(item, nullptr) << caption.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
    void selectAll() {
        click(a);
        for (const TControl* w : {static_cast<const TControl*>(c), static_cast<const TControl*>(b), static_cast<const TControl*>(d)})
            ctrlClick(w);
        ASSERT_EQ(selected(), itemsOf({a, c, b, d}));
    }

    TImage *a = nullptr, *b = nullptr;
    TButton *c = nullptr, *d = nullptr;
};

// Each command on a, c, b, d selected in that order. Places and sizes
// expected for a, b, c, d; the others of the record stay.
struct Expected {
    QRect a, b, c, d;
};

TEST_F(ArrangeCommands, EachButtonIsOneStepWithTheExpectedSave) {
    struct Case {
        const char* button;
        const char* step;
        Expected expected;
    };
    const Case cases[] = {
        {"btn_alignLeft", "左对齐", {{10, 10, 40, 30}, {10, 40, 30, 20}, {10, 150, 60, 40}, {10, 90, 25, 55}}},
        {"btn_alignRight", "右对齐", {{315, 10, 40, 30}, {325, 40, 30, 20}, {295, 150, 60, 40}, {330, 90, 25, 55}}},
        // Centre 10 + 345 / 2; an odd difference leaves its pixel to the right.
        {"btn_alignHCentre", "水平居中", {{162, 10, 40, 30}, {167, 40, 30, 20}, {152, 150, 60, 40}, {170, 90, 25, 55}}},
        {"btn_alignTop", "顶端对齐", {{10, 10, 40, 30}, {200, 10, 30, 20}, {100, 10, 60, 40}, {330, 10, 25, 55}}},
        {"btn_alignBottom", "底端对齐", {{10, 160, 40, 30}, {200, 170, 30, 20}, {100, 150, 60, 40}, {330, 135, 25, 55}}},
        {"btn_alignVCentre", "垂直居中", {{10, 85, 40, 30}, {200, 90, 30, 20}, {100, 80, 60, 40}, {330, 72, 25, 55}}},
        // Across: a, c, b, d from the left; 345 − 155 = 190 free = 3 × 63 + 1:
        // the gaps are 64, 63, 63, the leftover pixel to the leftmost gap.
        {"btn_spreadH", "水平等距分布", {{10, 10, 40, 30}, {237, 40, 30, 20}, {114, 150, 60, 40}, {330, 90, 25, 55}}},
        // Down: a, b, d, c from the top; 180 − 145 = 35 free = 3 × 11 + 2:
        // the gaps are 12, 12, 11.
        {"btn_spreadV", "垂直等距分布", {{10, 10, 40, 30}, {200, 52, 30, 20}, {100, 150, 60, 40}, {330, 84, 25, 55}}},
        // Blocks only, to the first selected block's size.
        {"btn_sameWidth", "等宽", {{10, 10, 40, 30}, {200, 40, 30, 20}, {100, 150, 60, 40}, {330, 90, 60, 55}}},
        {"btn_sameHeight", "等高", {{10, 10, 40, 30}, {200, 40, 30, 20}, {100, 150, 60, 40}, {330, 90, 25, 40}}},
    };
    selectAll();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        const TProjectBytes before = saved();
        designer.click(button(k.button));
        TProjectBytes expected = before;
        const std::pair<const TControl*, QRect> items[] = {{a, k.expected.a}, {b, k.expected.b}, {c, k.expected.c}, {d, k.expected.d}};
        for (const auto& [w, r] : items) {
            setPlace(expected, itemOf(w), r.x(), r.y());
            setField(expected, itemOf(w), offsetof(TImgTileData, width), r.width());
            setField(expected, itemOf(w), offsetof(TImgTileData, height), r.height());
            // The widget shows the record's place and size.
            EXPECT_EQ(w->BoundsRect(), r) << w->Name().toStdString();
        }
        EXPECT_TRUE(saved() == expected);
        EXPECT_EQ(form->history->count(), 1);
        EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 ") + QString::fromUtf8(k.step));
        // The selection stays, and undo brings everything back.
        EXPECT_EQ(selected(), itemsOf({a, c, b, d}));
        form->M_Undo->Click();
        EXPECT_TRUE(saved() == before);
        EXPECT_EQ(d->BoundsRect(), QRect(330, 90, 25, 55));
        form->history->clear();
    }
}

TEST_F(ArrangeCommands, OneItemAlignsToTheScreen) {
    struct Case {
        const char* button;
        QPoint place;
    };
    // The screen is 960 × 640; the tile 40 × 30.
    const Case cases[] = {
        {"btn_alignLeft", {0, 10}}, {"btn_alignRight", {920, 10}}, {"btn_alignHCentre", {460, 10}},
        {"btn_alignTop", {10, 0}}, {"btn_alignBottom", {10, 610}}, {"btn_alignVCentre", {10, 305}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        click(a);
        designer.click(button(k.button));
        EXPECT_EQ(QPoint(form->doc().imgTileData[1].x, form->doc().imgTileData[1].y), k.place);
        EXPECT_EQ(a->BoundsRect().topLeft(), k.place);
        form->M_Undo->Click();
    }
}

TEST_F(ArrangeCommands, TheMenuAndItsAlignToChoice) {
    selectAll();
    chooseFromMenu(QStringLiteral("右对齐"));
    EXPECT_EQ(form->doc().LogicTileData[1].x, 295);
    form->M_Undo->Click();
    // To the first selected item (a, 10 to 50).
    chooseFromMenu(QStringLiteral("最先选中的图块"), QStringLiteral("对齐到"));
    chooseFromMenu(QStringLiteral("右对齐"));
    EXPECT_EQ(form->doc().imgTileData[1].x, 10);
    EXPECT_EQ(form->doc().imgTileData[2].x, 20);
    EXPECT_EQ(form->doc().LogicTileData[1].x, -10);
    EXPECT_EQ(form->doc().LogicTileData[2].x, 25);
    form->M_Undo->Click();
    // To the screen.
    chooseFromMenu(QStringLiteral("屏幕"), QStringLiteral("对齐到"));
    chooseFromMenu(QStringLiteral("底端对齐"));
    EXPECT_EQ(form->doc().imgTileData[1].y, 610);
    EXPECT_EQ(form->doc().LogicTileData[2].y, 585);
    chooseFromMenu(QStringLiteral("水平等距分布"));
    EXPECT_EQ(form->doc().LogicTileData[1].x, 114);
}

// A command without what it needs is disabled on its button and in the
// menu, and a click on it changes nothing and leaves no step; the
// selection that gives it enough enables it again.
TEST_F(ArrangeCommands, TooFewItemsDisableTheCommandAndLeaveNoStep) {
    struct Case {
        const char* button;
        std::vector<const TControl*> tooFew, enough;
    };
    const Case cases[] = {
        {"btn_spreadH", {a, c}, {a, b, c}},     // three or more
        {"btn_spreadV", {a, b}, {b, c, d}},
        {"btn_sameWidth", {a, b, c}, {c, d}},   // two blocks or more
        {"btn_sameHeight", {a, b}, {a, c, d}},  // tiles keep their pictures' size
        {"btn_alignLeft", {}, {b}},
    };
    auto select = [&](const std::vector<const TControl*>& ws) {
        std::vector<TItemRef> items;
        for (const TControl* w : ws) items.push_back(itemOf(w));
        form->selectItems(items);
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        TMenuItem* item = form->findChild<TMenuItem*>(QString::fromLatin1(k.button).replace(QStringLiteral("btn_"), QStringLiteral("M_")));
        ASSERT_NE(item, nullptr);
        select(k.tooFew);
        EXPECT_FALSE(button(k.button)->Enabled());
        EXPECT_FALSE(item->action()->isEnabled());
        const TProjectBytes before = saved();
        designer.click(button(k.button));
        EXPECT_TRUE(saved() == before);
        EXPECT_EQ(form->history->count(), 0);
        select(k.enough);
        EXPECT_TRUE(button(k.button)->Enabled());
        EXPECT_TRUE(item->action()->isEnabled());
    }
    // Esc empties the selection: nothing to align.
    canvas()->setFocus();
    key(Qt::Key_Escape);
    EXPECT_FALSE(button("btn_alignLeft")->Enabled());
    // The properties window deletes the one selected tile: nothing again.
    const int b_tag = b->Tag();
    click(b);
    EXPECT_TRUE(button("btn_alignLeft")->Enabled());
    QTest::mousePress(canvas(), Qt::RightButton, {}, inside(b));
    QTest::mouseRelease(canvas(), Qt::RightButton, {}, inside(b));
    ASSERT_TRUE(form->frm_PicsAdjust->Visible());
    designer.click(form->frm_PicsAdjust->btn_Del);
    EXPECT_FALSE(form->doc().imgTileData[b_tag + 1].isExist);
    EXPECT_FALSE(button("btn_alignLeft")->Enabled());
}

TEST_F(ArrangeCommands, HiddenAndDeletedTilesStayWhereTheyAre) {
    selectAll();
    // b deleted with its layer after it was selected.
    form->model->editableDocument().imgTileData[b->Tag() + 1].isExist = 0;
    b->Hide();
    designer.click(button("btn_alignTop"));
    EXPECT_EQ(form->doc().imgTileData[b->Tag() + 1].y, 40);
    EXPECT_EQ(form->doc().LogicTileData[2].y, 10);
}

}  // namespace
