// What the property panel shows: the values the selected items share and blanks
// for the others, the fields that are not theirs disabled; it follows the
// selection, drags, nudges, the layer commands, undo and redo, and is
// hidden and shown again from the menu "视图".
#include <QMenu>
#include <QMenuBar>

#include "PropertyPanelFixture.h"

#include "properties/PropertyTexts.h"
#include "windows/Frm_PicAdjust.h"

namespace {

// What a field shows: its text, and whether it can be typed into (E), only
// shows a value (R) or is not one of the selected items' (-).
struct Shown {
    const char* text;
    char how;
};

TEST_F(PropertyPanelTest, ItShowsWhatTheSelectedItemsShare) {
    struct Case {
        const char* what;
        std::vector<TControl*> items;
        QString heading;
        // name, picture, layer, X, Y, width, height, caption
        Shown fields[kPropertyFields];
    };
    const Case cases[] = {
        {"nothing", {}, propertyTexts::kNothingSelected,
         {{"", '-'}, {"", '-'}, {"", '-'}, {"", '-'}, {"", '-'}, {"", '-'}, {"", '-'}, {"", '-'}}},
        {"one tile", {a}, propertyTexts::kOneTile,
         {{"img_ui1", 'E'}, {"p0.png", 'R'}, {"0", 'E'}, {"10", 'E'}, {"10", 'E'}, {"40", 'R'}, {"30", 'R'}, {"", '-'}}},
        {"one block", {c}, propertyTexts::kOneBlock,
         {{"custom_UI1", 'E'}, {"", '-'}, {"", '-'}, {"100", 'E'}, {"150", 'E'}, {"60", 'E'}, {"40", 'E'}, {"自定义UI", 'E'}}},
        {"two tiles of one layer", {a, f}, propertyTexts::severalSelected(2),
         {{"", 'E'}, {"", 'R'}, {"0", 'E'}, {"10", 'E'}, {"", 'E'}, {"", 'R'}, {"", 'R'}, {"", '-'}}},
        {"tiles and blocks", {a, b, c, d}, propertyTexts::severalSelected(4),
         {{"", 'E'}, {"", '-'}, {"", '-'}, {"", 'E'}, {"", 'E'}, {"", 'R'}, {"", 'R'}, {"", '-'}}},
        {"blocks of one caption", {c, d, e}, propertyTexts::severalSelected(3),
         {{"", 'E'}, {"", '-'}, {"", '-'}, {"", 'E'}, {"", 'E'}, {"", 'E'}, {"", 'E'}, {"自定义UI", 'E'}}},
    };
    // f shares a's X, not its Y.
    form->model->placeItems({{itemOf(f), 10, 99}});
    form->history->clear();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        form->clearSelection();
        for (size_t i = 0; i < k.items.size(); ++i) click(k.items[i], i ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(form->propertyPanel->heading()->text(), k.heading);
        for (int i = 0; i < kPropertyFields; ++i) {
            SCOPED_TRACE(i);
            QLineEdit* e = field(F(i));
            EXPECT_EQ(e->text(), QString::fromUtf8(k.fields[i].text));
            EXPECT_EQ(e->isEnabled(), k.fields[i].how != '-');
            if (e->isEnabled()) {
                EXPECT_EQ(e->isReadOnly(), k.fields[i].how == 'R');
            }
        }
    }
}

TEST_F(PropertyPanelTest, ItFollowsDragsNudgesTheLayerCommandsUndoAndRedo) {
    selectOnCanvas({c});
    designer.drag(inside(c), inside(c) + screenOf(QPoint(30, 20)));
    EXPECT_EQ(form->model->placeOf(itemOf(c)).x, 130);
    EXPECT_EQ(field(F::X)->text(), QStringLiteral("130"));
    EXPECT_EQ(field(F::Y)->text(), QStringLiteral("170"));
    QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field(F::X)->text(), QStringLiteral("100"));
    EXPECT_EQ(field(F::Y)->text(), QStringLiteral("150"));
    QTest::keyClick(form->window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(field(F::X)->text(), QStringLiteral("130"));
    // A nudge with an arrow key: the press gave the canvas the keyboard.
    click(c);
    ASSERT_TRUE(canvas()->hasFocus());
    QTest::keyClick(canvas(), Qt::Key_Right);
    EXPECT_EQ(field(F::X)->text(), QStringLiteral("131"));

    // A layer moved in the layer manager renumbers the tile's layer.
    selectOnCanvas({a});
    EXPECT_EQ(field(F::Layer)->text(), QStringLiteral("0"));
    designer.clickNode(form->tv_level, form->tv_level->Items().Item(0));
    designer.click(form->btn_downMapLevel);
    EXPECT_EQ(form->doc().imgTileData[a->Tag() + 1].level, 1);
    EXPECT_EQ(field(F::Layer)->text(), QStringLiteral("1"));

    // A rename in the tile's properties window.
    designer.rightPress(inside(a));
    ASSERT_TRUE(form->frm_PicsAdjust->Showing());
    designer.type(form->frm_PicsAdjust->txtRename, QStringLiteral("logo"));
    designer.click(form->frm_PicsAdjust->btnRename);
    EXPECT_EQ(field(F::Name)->text(), QStringLiteral("logo"));
    form->frm_PicsAdjust->Hide();

    // The selected items deleted: nothing is left to show.
    selectOnCanvas({a, c});
    QTest::keyClick(form->window(), Qt::Key_Delete);
    EXPECT_EQ(form->propertyPanel->heading()->text(), propertyTexts::kNothingSelected);
    EXPECT_FALSE(field(F::X)->isEnabled());
}

TEST_F(PropertyPanelTest, TheViewMenuHidesAndShowsIt) {
    auto* bar = form->window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* view = nullptr;
    for (QAction* m : bar->actions())
        if (m->text() == QStringLiteral("视图")) view = m;
    ASSERT_NE(view, nullptr);
    auto choose = [&] {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(view).center());
        QMenu* menu = view->menu();
        if (!QTest::qWaitForWindowExposed(menu)) return false;
        for (QAction* x : menu->actions())
            if (x->text() == propertyTexts::kTitle) {
                EXPECT_TRUE(x->isCheckable());
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(x).center());
                return true;
            }
        return false;
    };
    const int clientWidth = form->GroupBox2->Width();
    ASSERT_TRUE(form->propertyPanel->isVisible());
    EXPECT_TRUE(form->propertyPanel->toggleViewAction()->isChecked());
    ASSERT_TRUE(choose());
    EXPECT_FALSE(form->propertyPanel->isVisible());
    EXPECT_FALSE(form->propertyPanel->toggleViewAction()->isChecked());
    QCoreApplication::processEvents();
    EXPECT_GT(form->GroupBox2->Width(), clientWidth) << "the canvas takes the panel's room";

    // Hidden, it still catches up with what happened meanwhile.
    selectOnCanvas({d});
    ASSERT_TRUE(choose());
    EXPECT_TRUE(form->propertyPanel->isVisible());
    EXPECT_TRUE(form->propertyPanel->toggleViewAction()->isChecked());
    EXPECT_EQ(field(F::X)->text(), QStringLiteral("330"));
    EXPECT_EQ(form->propertyPanel->heading()->text(), propertyTexts::kOneBlock);
}

}  // namespace
