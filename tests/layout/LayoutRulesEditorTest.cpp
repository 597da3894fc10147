// The layout rules in the editor: each change is a step that the edit menu
// undoes, and the rules go with the items through copy and paste, a save and
// a load, and a recovery copy; the five project files stay as they were.
#include <QFileInfo>

#include "clipboard/ClipboardFixture.h"
#include "project/ProjectFormat.h"
#include "unsaved/RecoveryStore.h"

namespace {

// Keeps to the top-right corner of the safe area. The tests give this rule to item a and look for
// it again after an undo, a paste and a redo.
const TLayoutRule kCorner{TAxisRule::End, TAxisRule::Start, TLayoutParent::SafeArea};

class LayoutRulesEditor : public ClipboardTest {
protected:
    QString base() const { return dir.filePath(QStringLiteral("menu")); }
    // The dialog's answer has to be in place before the click, which asks for the file name.
    // base() has no extension; the tests add the one they look for.
    void save() {
        dialogs.answerFile(base());
        designer.click(form->btn_saveMap);
    }
    // A fresh editor that loads the project at base.
    void reopen(const QString& tileFile) {
        // The old form goes before the new one is built; a plain assignment would build the second
        // while the first still lives. Afterwards the tests name items by TItemRef, not by the
        // fixture's a, b and c.
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        // designer keeps a plain pointer, which would otherwise still point at the destroyed form.
        designer.form = form.get();
        ASSERT_TRUE(form->loadProjectFrom(tileFile));
    }
    TLayoutRule ruleOf(const TControl* w) { return form->model->layoutRule(itemOf(w)); }
};

TEST_F(LayoutRulesEditor, EachChangeIsAStepOfTheEditMenu) {
    int said = 0;
    // Counts changes of item rules. Two of the three steps below change rules, so it reaches 2;
    // undoing the settings step adds nothing, and undoing the two rule steps brings it to 4.
    QObject::connect(form->model.get(), &TDesignModel::layoutRulesChanged, [&](const std::vector<TItemRef>&) { ++said; });
    form->setLayoutRules(itemsOf({a, c}), {TAxisRule::End, TAxisRule::Start, TLayoutParent::SafeArea});
    // An empty field leaves that part of the rule alone: a goes from End, Start, SafeArea to End,
    // Stretch, SafeArea, as the redo at the end shows.
    form->setLayoutRules(itemsOf({a}), {{}, TAxisRule::Stretch, {}});
    form->setLayoutRules(itemsOf({a}), {{}, TAxisRule::Stretch, {}});  // nothing changes: no step
    form->setLayoutSettings({TFitRule::ShowAll, {}});
    EXPECT_EQ(form->history->count(), 3);
    EXPECT_EQ(said, 2);
    EXPECT_EQ(undoCaption(), QStringLiteral("撤销 修改适配规则"));
    pressEmptyCanvas();
    ctrl(Qt::Key_Z);
    EXPECT_EQ(form->model->layoutSettings().fit, TFitRule::None);
    EXPECT_EQ(undoCaption(), QStringLiteral("撤销 修改布局规则"));
    ctrl(Qt::Key_Z);
    EXPECT_EQ(ruleOf(a), kCorner);
    EXPECT_EQ(ruleOf(c), kCorner);
    ctrl(Qt::Key_Z);
    EXPECT_TRUE(form->doc().layoutRules.empty());
    EXPECT_EQ(said, 4);
    for (int i = 0; i < 3; ++i) ctrl(Qt::Key_Y);
    EXPECT_EQ(ruleOf(a), (TLayoutRule{TAxisRule::End, TAxisRule::Stretch, TLayoutParent::SafeArea}));
    EXPECT_EQ(form->model->layoutSettings().fit, TFitRule::ShowAll);
    EXPECT_TRUE(form->isModified());
}

TEST_F(LayoutRulesEditor, CopiesAndDuplicatesKeepTheirRules) {
    form->setLayoutRules(itemsOf({a}), {TAxisRule::End, TAxisRule::Start, TLayoutParent::SafeArea});
    form->setLayoutRules(itemsOf({c}), {TAxisRule::Stretch, TAxisRule::End, {}});
    select({a, b, c});
    ctrl(Qt::Key_C);
    pointTo(QPoint(300, 200));
    ctrl(Qt::Key_V);
    // Two tiles and one block became four and two. TItemRef counts from 0, so the copies are tiles
    // 2 and 3 and block 1.
    ASSERT_EQ(form->doc().imgTileCount, 4);
    ASSERT_EQ(form->doc().logicTileCount, 2);
    EXPECT_EQ(form->model->layoutRule(TItemRef::tile(2)), kCorner);  // a's copy, at the back like a
    EXPECT_TRUE(form->model->layoutRule(TItemRef::tile(3)).isDefault());
    EXPECT_EQ(form->model->layoutRule(TItemRef::block(1)), (TLayoutRule{TAxisRule::Stretch, TAxisRule::End}));
    ctrl(Qt::Key_Z);
    // The copies' rules have to go with them, or an item later put at the same index would take
    // over a rule nobody gave it.
    EXPECT_TRUE(form->model->layoutRule(TItemRef::tile(2)).isDefault());
    EXPECT_TRUE(form->model->layoutRule(TItemRef::block(1)).isDefault());
    ctrl(Qt::Key_Y);
    EXPECT_EQ(form->model->layoutRule(TItemRef::tile(2)), kCorner);

    form->selectItems(itemsOf({c}));
    pressEmptyCanvas();
    ctrl(Qt::Key_D);
    EXPECT_EQ(form->model->layoutRule(TItemRef::block(2)), (TLayoutRule{TAxisRule::Stretch, TAxisRule::End}));
}

TEST_F(LayoutRulesEditor, ASaveKeepsTheRulesBesideTheFiveFilesAndALoadBringsThemBack) {
    save();
    // Taken before the items have rules, these bytes show that the second save puts nothing of the
    // rules into the five files.
    const TProjectBytes before = saved();
    form->setLayoutRules(itemsOf({b}), {TAxisRule::Centre, TAxisRule::End, TLayoutParent::SafeArea});
    form->setLayoutSettings({TFitRule::FitHeight, {0, 0, 0, 21}});
    save();
    EXPECT_EQ(saved(), before);
    for (const auto& [ext, bytes] : std::initializer_list<std::pair<const char*, QByteArray>>{
             {".Res_Korvalin_dat", before.res}, {".level_Korvalin_dat", before.level}, {".Ex_Korvalin_dat", before.ex},
             {".UI_Korvalin_dat", before.ui}, {".Custom_UI_Korvalin_dat", before.customUi}})
        EXPECT_EQ(design::readAll(base() + ext), bytes) << ext;
    EXPECT_TRUE(design::readAll(base() + ProjectExt::kView).contains("\"version\": 3"));

    reopen(base() + ProjectExt::kUi);
    EXPECT_EQ(form->model->layoutRule(TItemRef::tile(1)), (TLayoutRule{TAxisRule::Centre, TAxisRule::End, TLayoutParent::SafeArea}));
    EXPECT_TRUE(form->model->layoutRule(TItemRef::tile(0)).isDefault());
    EXPECT_EQ(form->model->layoutSettings(), (TLayoutSettings{TFitRule::FitHeight, {0, 0, 0, 21}}));
    // Loading sets rules and settings without making steps of them.
    EXPECT_FALSE(form->history->canUndo());

    // Back to the defaults, the save removes the view file again.
    form->setLayoutRules({TItemRef::tile(1)}, {TAxisRule::Start, TAxisRule::Start, TLayoutParent::Screen});
    // Empty settings mean no fit rule and no margins, and replace the old ones whole. An empty
    // field of a rule would leave the old value, so the call above names all three.
    form->setLayoutSettings({});
    save();
    EXPECT_FALSE(QFileInfo::exists(base() + ProjectExt::kView));
}

TEST_F(LayoutRulesEditor, ARecoveryCopyCarriesTheRules) {
    form->setLayoutRules(itemsOf({a, c}), {TAxisRule::Proportional, TAxisRule::Centre, {}});
    form->setLayoutSettings({TFitRule::Fill, {}});
    TRecoveryStore store(dir.filePath(QStringLiteral("recovery")));
    store.write(form->doc());
    // A copy, because reopen destroys the form the document belongs to.
    const TItemRules rules = form->doc().layoutRules;
    reopen(store.session() + QStringLiteral("/a/recovery") + ProjectExt::kUi);
    EXPECT_EQ(form->doc().layoutRules, rules);
    EXPECT_EQ(form->model->layoutSettings().fit, TFitRule::Fill);
}

}  // namespace
