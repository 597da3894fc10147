// Values typed into the property panel with real keys: one step for all the
// selected items, undone and redone byte for byte; values the properties
// windows' rules refuse change nothing and say why beside the field.
#include "PropertyPanelFixture.h"

#include "core/Messages.h"
#include "properties/PropertyTexts.h"

namespace {

TEST_F(PropertyPanelTest, ATypedValueIsOneStepForEverySelectedItem) {
    struct Case {
        const char* what;
        std::vector<TControl*> items;
        F field;
        QString typed;
        const char* step;
        // What the step writes: into the state before it.
        std::function<void(TState& s)> expect;
        QString shownAfter;
    };
    auto place = [](std::vector<TControl*> ws, size_t offset, int32_t v) {
        return [=](TState& s) {
            for (TControl* w : ws) setField(s.bytes, itemOf(w), offset, v);
        };
    };
    const Case cases[] = {
        {"X of two tiles and a block", {a, b, c}, F::X, QStringLiteral("100"), "修改X坐标",
         place({a, b, c}, offsetof(TImgTileData, x), 100), QStringLiteral("100")},
        {"Y of a tile and two blocks, negative", {f, c, d}, F::Y, QStringLiteral("-20"), "修改Y坐标",
         place({f, c, d}, offsetof(TImgTileData, y), -20), QStringLiteral("-20")},
        {"width of three blocks", {c, d, e}, F::Width, QStringLiteral("2000"), "修改宽度",
         place({c, d, e}, offsetof(TLogicTileData, width), 2000), QStringLiteral("2000")},
        {"height of three blocks, in hexadecimal", {c, d, e}, F::Height, QStringLiteral("$10"), "修改高度",
         place({c, d, e}, offsetof(TLogicTileData, height), 16), QStringLiteral("16")},
        {"name of tiles and a block, without its blanks", {a, f, d}, F::Name, QStringLiteral("  btn_ok "), "修改名称",
         [this](TState& s) {
             for (TControl* w : {static_cast<TControl*>(a), static_cast<TControl*>(f)})
                 setName(s.bytes, itemOf(w), form->doc().imgTileData[w->Tag() + 1].tileName, QStringLiteral("btn_ok"));
             setName(s.bytes, itemOf(d), form->doc().LogicTileData[d->Tag() + 1].tileName, QStringLiteral("btn_ok"));
         },
         QStringLiteral("btn_ok")},
        {"layer of three tiles, restacked", {a, b, f}, F::Layer, QStringLiteral("2"), "修改图层",
         [this](TState& s) {
             for (TControl* w : {static_cast<TControl*>(a), static_cast<TControl*>(b), static_cast<TControl*>(f)})
                 setLevel(s.bytes, itemOf(w), 2);
             s.tileStack = {1, 2, 0, 3};  // g, on layer 1, now in front of them
         },
         QStringLiteral("2")},
        {"caption of three blocks", {c, d, e}, F::Caption, QStringLiteral("确定"), "修改显示文字",
         [](TState& s) { s.captions = {QStringLiteral("确定"), QStringLiteral("确定"), QStringLiteral("确定")}; },
         QStringLiteral("确定")},
    };
    // Back to front: b on layer 2, g on layer 1, a and f on layer 0.
    ASSERT_EQ(form->model->tileStack(), (std::vector<int32_t>{1, 3, 2, 0}));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        form->clearSelection();
        for (size_t i = 0; i < k.items.size(); ++i) click(k.items[i], i ? Qt::ControlModifier : Qt::NoModifier);
        ASSERT_EQ(selected().size(), 3u);
        const TState before = state();
        TState expected = before;
        k.expect(expected);
        ASSERT_NE(expected.text(), before.text());

        typeInto(k.field, k.typed);
        EXPECT_EQ(state().text(), before.text()) << "typing alone changes nothing";
        enter(k.field);
        EXPECT_EQ(state().text(), expected.text());
        EXPECT_EQ(field(k.field)->text(), k.shownAfter);
        EXPECT_FALSE(reason(k.field)->isVisible());
        EXPECT_EQ(form->history->count(), 1);
        EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 ") + QString::fromUtf8(k.step));

        // Ctrl+Z and Ctrl+Y typed in the field are the edit menu's.
        QTest::keyClick(field(k.field), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(state().text(), before.text());
        EXPECT_EQ(selected().size(), 3u);
        QTest::keyClick(field(k.field), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(state().text(), expected.text());
        EXPECT_EQ(field(k.field)->text(), k.shownAfter);
        form->M_Undo->Click();
        form->history->clear();
    }
}

// Leaving the field takes its value, as Enter does: pressing Tab, a click on
// the empty canvas (which keeps the selection) or on another item.
TEST_F(PropertyPanelTest, LeavingTheFieldTakesItsValue) {
    selectOnCanvas({a, c, e});
    typeInto(F::Y, QStringLiteral("77"));
    QTest::keyClick(field(F::Y), Qt::Key_Tab);
    EXPECT_FALSE(field(F::Y)->hasFocus());
    for (const TControl* w : {static_cast<const TControl*>(a), static_cast<const TControl*>(c), static_cast<const TControl*>(e)})
        EXPECT_EQ(form->model->placeOf(itemOf(w)).y, 77);
    EXPECT_EQ(form->history->count(), 1);

    typeInto(F::X, QStringLiteral("5"));
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, screenOf(QPoint(600, 380)));
    for (const TControl* w : {static_cast<const TControl*>(a), static_cast<const TControl*>(c), static_cast<const TControl*>(e)})
        EXPECT_EQ(form->model->placeOf(itemOf(w)).x, 5);
    EXPECT_EQ(form->history->count(), 2);
    EXPECT_EQ(selected().size(), 3u);

    // The same value again, or nothing typed into a blank, is no step.
    typeInto(F::X, QStringLiteral("5"));
    enter(F::X);
    QTest::keyClick(field(F::Name), Qt::Key_Return);
    EXPECT_EQ(form->history->count(), 2);

    // A press on another item leaves the field first: the value goes to the
    // items selected before it, and the panel then shows the item pressed.
    typeInto(F::Y, QStringLiteral("60"));
    click(d);
    for (const TControl* w : {static_cast<const TControl*>(a), static_cast<const TControl*>(c), static_cast<const TControl*>(e)})
        EXPECT_EQ(form->model->placeOf(itemOf(w)).y, 60);
    EXPECT_EQ(form->model->placeOf(itemOf(d)).y, 90);
    EXPECT_EQ(form->history->count(), 3);
    EXPECT_EQ(selected(), itemsOf({d}));
    EXPECT_EQ(field(F::Y)->text(), QStringLiteral("90"));
}

TEST_F(PropertyPanelTest, ARefusedValueChangesNothingAndSaysWhyBesideTheField) {
    using namespace propertyTexts;
    struct Case {
        const char* what;
        std::vector<TControl*> items;
        F field;
        QString typed;
        QString reason;
    };
    const Case cases[] = {
        {"no number", {a, c, d}, F::X, QStringLiteral("12px"), Messages::kInputWrong},
        {"beyond 32 bits", {a, c, d}, F::Y, QStringLiteral("2147483648"), Messages::kInputWrong},
        {"empty", {c}, F::X, QString(), Messages::kInputWrong},
        {"a width below the sliders'", {c, d, e}, F::Width, QStringLiteral("0"), sideWrong()},
        {"a height beyond the sliders'", {c, d, e}, F::Height, QStringLiteral("2001"), sideWrong()},
        {"a tile's name of blanks", {a, b, c}, F::Name, QStringLiteral("   "), Messages::kTileNameWrong},
        {"a name of 255 characters", {a, b, c}, F::Name, QString(255, u'n'), Messages::kTileNameWrong},
        {"a block's empty name", {d}, F::Name, QString(), Messages::kBlockNameWrong},
        {"a layer past the list", {a, b, f}, F::Layer, QStringLiteral("3"), kNoSuchLayer},
        {"a layer before it", {a, b, f}, F::Layer, QStringLiteral("-1"), kNoSuchLayer},
        {"a layer that is no number", {a, b, f}, F::Layer, QStringLiteral("背景"), Messages::kInputWrong},
        {"a caption of blanks", {c, d, e}, F::Caption, QStringLiteral("  "), kCaptionWrong},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        form->clearSelection();
        for (size_t i = 0; i < k.items.size(); ++i) click(k.items[i], i ? Qt::ControlModifier : Qt::NoModifier);
        const std::string before = state().text();
        const QString shown = field(k.field)->text();
        typeInto(k.field, k.typed);
        enter(k.field);
        EXPECT_EQ(state().text(), before);
        EXPECT_EQ(form->history->count(), 0);
        EXPECT_TRUE(reason(k.field)->isVisible());
        EXPECT_EQ(reason(k.field)->text(), k.reason);
        // Still there to be mended ...
        EXPECT_EQ(field(k.field)->text(), k.typed);
        EXPECT_TRUE(field(k.field)->hasFocus());
        // ... and the model's value again once the field is left.
        QTest::keyClick(field(k.field), Qt::Key_Tab);
        EXPECT_EQ(field(k.field)->text(), shown);
        EXPECT_EQ(state().text(), before);
        EXPECT_EQ(form->history->count(), 0);
        EXPECT_TRUE(reason(k.field)->isVisible());
    }
    // Typing again into the field takes the reason away.
    typeInto(F::Caption, QStringLiteral("x"));
    EXPECT_FALSE(reason(F::Caption)->isVisible());
}

}  // namespace
