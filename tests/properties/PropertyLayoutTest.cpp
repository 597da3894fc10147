// The section "布局" of the property panel, driven with real mouse and key
// events: a preset or a list is one step for all the selected items, kept
// in the view file while the five project files stay as they were, undone
// and redone; several items that differ show blanks; the fit rule is the
// project's, one step too.
#include <QComboBox>
#include <QKeyEvent>
#include <QToolButton>

#include "PropertyPanelFixture.h"
#include "properties/LayoutSection.h"
#include "project/ViewMarksFile.h"

namespace {

class PropertyLayoutTest : public PropertyPanelTest {
protected:
    TLayoutSection* section() { return form->propertyPanel->layout(); }
    TLayoutRule ruleOf(const TControl* w) { return form->model->layoutRule(itemOf(w)); }
    QByteArray viewFile() { return viewMarksBytes(form->doc()); }
    // The view file of the design with these items' rules set.
    QByteArray viewFileWith(std::initializer_list<const TControl*> ws, TLayoutRule rule) {
        TItemRules& rules = form->model->editableDocument().layoutRules;
        const TItemRules kept = rules;
        for (const TControl* w : ws) rules.set(itemOf(w).isBlock(), w->Tag() + 1, rule);
        const QByteArray bytes = viewMarksBytes(form->doc());
        rules = kept;
        return bytes;
    }
    void undo() { QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier); }
    void redo() { QTest::keyClick(form->window(), Qt::Key_Y, Qt::ControlModifier); }
    // Chooses the entry of the list by typing its caption into it, as an
    // input method delivers it.
    void choose(QComboBox* list, const QString& text) {
        QTest::mouseClick(form->propertyPanel->heading(), Qt::LeftButton);
        list->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(list, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(list, &release);
    }
};

TEST_F(PropertyLayoutTest, APresetIsOneStepForEverySelectedItem) {
    struct Case {
        int across, down;
        TLayoutRule rule;
    };
    const Case cases[] = {
        {2, 0, {TAxisRule::End, TAxisRule::Start}},       // the top-right corner
        {1, 1, {TAxisRule::Centre, TAxisRule::Centre}},   // the middle
        {3, 2, {TAxisRule::Stretch, TAxisRule::End}},     // a bar along the bottom
        {0, 3, {TAxisRule::Start, TAxisRule::Stretch}},   // a column at the left
        {3, 3, {TAxisRule::Stretch, TAxisRule::Stretch}}, // all of the parent
    };
    const TProjectBytes files = saved();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "preset " << k.across << ", " << k.down);
        form->clearSelection();
        form->history->clear();
        selectOnCanvas({a, c, d});
        ASSERT_EQ(selected().size(), 3u);
        const QByteArray before = viewFile(), expected = viewFileWith({a, c, d}, k.rule);
        ASSERT_NE(before, expected);

        QToolButton* preset = section()->preset(k.across, k.down);
        QTest::mouseClick(preset, Qt::LeftButton, {}, preset->rect().center());
        EXPECT_EQ(form->history->count(), 1);
        EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 修改布局规则"));
        EXPECT_EQ(viewFile(), expected);
        EXPECT_EQ(saved(), files) << "the five project files do not hold the rules";
        EXPECT_TRUE(ruleOf(b).isDefault()) << "b is not selected";
        EXPECT_TRUE(preset->isChecked());
        EXPECT_EQ(section()->horizontal()->currentText(), axisRuleCaption(k.rule.horizontal, false));
        EXPECT_EQ(section()->vertical()->currentText(), axisRuleCaption(k.rule.vertical, true));

        undo();
        EXPECT_EQ(viewFile(), before);
        EXPECT_FALSE(preset->isChecked());
        EXPECT_EQ(selected().size(), 3u);
        redo();
        EXPECT_EQ(viewFile(), expected);
        EXPECT_TRUE(preset->isChecked());
        // The same preset again changes nothing: no step.
        QTest::mouseClick(preset, Qt::LeftButton, {}, preset->rect().center());
        EXPECT_EQ(form->history->count(), 1);
        EXPECT_TRUE(preset->isChecked());
        undo();
    }
    EXPECT_TRUE(form->doc().layoutRules.empty());
}

TEST_F(PropertyLayoutTest, TheListsShowWhatTheItemsShareAndSetOnePart) {
    form->setLayoutRules(itemsOf({a}), {TAxisRule::End, TAxisRule::Centre, TLayoutParent::SafeArea});
    form->setLayoutRules(itemsOf({c}), {TAxisRule::Stretch, TAxisRule::Centre, {}});
    form->history->clear();
    selectOnCanvas({a, c});
    QComboBox *across = section()->horizontal(), *down = section()->vertical(), *parent = section()->parentList();
    // Mixed: blanks, and no preset pressed; what they share is shown.
    EXPECT_EQ(across->currentIndex(), -1);
    EXPECT_EQ(across->currentText(), QString());
    EXPECT_EQ(down->currentText(), QStringLiteral("居中"));
    EXPECT_EQ(parent->currentIndex(), -1);
    for (int i = 0; i < TLayoutSection::kPresetSide; ++i)
        for (int j = 0; j < TLayoutSection::kPresetSide; ++j) EXPECT_FALSE(section()->preset(i, j)->isChecked());

    // 按比例 across: the vertical rule and the parent of each stay its own.
    choose(across, QStringLiteral("按比例"));
    EXPECT_EQ(ruleOf(a), (TLayoutRule{TAxisRule::Proportional, TAxisRule::Centre, TLayoutParent::SafeArea}));
    EXPECT_EQ(ruleOf(c), (TLayoutRule{TAxisRule::Proportional, TAxisRule::Centre, TLayoutParent::Screen}));
    EXPECT_EQ(form->history->count(), 1);
    EXPECT_EQ(across->currentText(), QStringLiteral("按比例"));
    EXPECT_EQ(parent->currentText(), QString());

    // The keyboard: the parent list from blank to its first entry, the
    // vertical one to its last.
    parent->setFocus();
    QTest::keyClick(parent, Qt::Key_Down);
    EXPECT_EQ(parent->currentText(), QStringLiteral("屏幕 (默认)"));
    EXPECT_EQ(ruleOf(a).parent, TLayoutParent::Screen);
    EXPECT_EQ(form->history->count(), 2);
    QTest::keyClick(parent, Qt::Key_Down);
    EXPECT_EQ(ruleOf(a).parent, TLayoutParent::SafeArea);
    EXPECT_EQ(ruleOf(c).parent, TLayoutParent::SafeArea);
    choose(down, QStringLiteral("靠下"));
    EXPECT_EQ(ruleOf(c), (TLayoutRule{TAxisRule::Proportional, TAxisRule::End, TLayoutParent::SafeArea}));
    EXPECT_EQ(form->history->count(), 4);

    // Undo takes back one part at a time, and the lists follow.
    undo();
    EXPECT_EQ(down->currentText(), QStringLiteral("居中"));
    undo();
    undo();
    EXPECT_EQ(parent->currentIndex(), -1);
    undo();
    EXPECT_EQ(across->currentIndex(), -1);
    EXPECT_EQ(ruleOf(a), (TLayoutRule{TAxisRule::End, TAxisRule::Centre, TLayoutParent::SafeArea}));

    // One of them: its own rule, and its preset pressed.
    form->clearSelection();
    click(a);
    EXPECT_EQ(across->currentText(), QStringLiteral("靠右"));
    EXPECT_EQ(parent->currentText(), QStringLiteral("安全区"));
    EXPECT_TRUE(section()->preset(2, 1)->isChecked());
    // A rule set by other means shows at once.
    form->setLayoutRules(itemsOf({a}), {TAxisRule::Start, {}, {}});
    EXPECT_EQ(across->currentText(), QStringLiteral("靠左"));
    EXPECT_TRUE(section()->preset(0, 1)->isChecked());
}

TEST_F(PropertyLayoutTest, TheFitRuleIsTheProjectsAndOneStep) {
    form->clearSelection();
    QComboBox* fit = section()->fitList();
    // Nothing selected: no item's rule to set, the project's fit rule is.
    EXPECT_FALSE(section()->preset(0, 0)->isEnabled());
    EXPECT_FALSE(section()->horizontal()->isEnabled());
    EXPECT_EQ(section()->horizontal()->currentText(), QString());
    EXPECT_TRUE(fit->isEnabled());
    EXPECT_EQ(fit->currentText(), QStringLiteral("不缩放"));
    const TProjectBytes files = saved();
    const QByteArray before = viewFile();

    choose(fit, QStringLiteral("按宽适配"));
    EXPECT_EQ(form->model->layoutSettings().fit, TFitRule::FitWidth);
    EXPECT_EQ(form->history->count(), 1);
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 修改适配规则"));
    EXPECT_TRUE(viewFile().contains("\"fit\": \"fit-width\""));
    EXPECT_EQ(saved(), files);
    choose(fit, QStringLiteral("按宽适配"));  // the same again: no step
    EXPECT_EQ(form->history->count(), 1);
    fit->setFocus();
    QTest::keyClick(fit, Qt::Key_End);
    EXPECT_EQ(form->model->layoutSettings().fit, TFitRule::Fill);
    EXPECT_EQ(form->history->count(), 2);

    undo();
    EXPECT_EQ(fit->currentText(), QStringLiteral("按宽适配"));
    undo();
    EXPECT_EQ(fit->currentText(), QStringLiteral("不缩放"));
    EXPECT_EQ(viewFile(), before);
    redo();
    EXPECT_EQ(fit->currentText(), QStringLiteral("按宽适配"));
    // With items selected the fit rule is still the project's one.
    click(c);
    EXPECT_EQ(fit->currentText(), QStringLiteral("按宽适配"));
    EXPECT_TRUE(section()->horizontal()->isEnabled());
}

}  // namespace
