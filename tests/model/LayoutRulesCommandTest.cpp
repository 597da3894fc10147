// The layout rules as steps of the model, without a window: a change of a
// set of items is one step that records only the rules it changed and says
// which items changed; the items a step adds and removes bring their rules.
#include <gtest/gtest.h>

#include "model/FrameRecorder.h"
#include "model/ItemsCommands.h"
#include "model/LayoutRulesCommand.h"

namespace {

class ModelLayoutRules : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<TNewItem> items(3);
        TNewItem block;
        block.block = true;
        items.push_back(block);
        model.addItems(items);
        QObject::connect(&model, &TDesignModel::layoutRulesChanged,
                         [this](const std::vector<TItemRef>& items) { said.push_back(items); });
    }
    // Sets the change as the editor's step does.
    bool step(const std::vector<TItemRef>& items, const TLayoutRuleChange& change) {
        std::vector<TRuleChange> changes = model.setLayoutRules(items, change);
        if (changes.empty()) return false;
        history.push(new TLayoutRulesCommand(model, frames, QStringLiteral("修改布局规则"), std::move(changes), {}, {}));
        return true;
    }
    TDesignModel model;
    TEditHistory history;
    TFrameRecorder frames;
    std::vector<std::vector<TItemRef>> said;
};

TEST_F(ModelLayoutRules, ASetChangesAsOneStepThatRecordsOnlyWhatChanged) {
    const TItemRef a = TItemRef::tile(0), b = TItemRef::tile(1), c = TItemRef::tile(2), bar = TItemRef::block(0);
    ASSERT_TRUE(step({a}, {TAxisRule::End, {}, {}}));
    // A preset sets both axes; a already keeps to the right, so only b, c
    // and the block change, and only they are said.
    said.clear();
    ASSERT_TRUE(step({a, b, c, bar}, {TAxisRule::End, TAxisRule::Start, {}}));
    EXPECT_EQ(said.size(), 1u);
    EXPECT_EQ(said.back(), (std::vector<TItemRef>{b, c, bar}));
    // One axis list keeps the other axis and the parent of each item.
    ASSERT_TRUE(step({b, bar}, {{}, TAxisRule::Stretch, {}}));
    ASSERT_TRUE(step({bar}, {{}, {}, TLayoutParent::SafeArea}));
    EXPECT_EQ(model.layoutRule(b), (TLayoutRule{TAxisRule::End, TAxisRule::Stretch, TLayoutParent::Screen}));
    EXPECT_EQ(model.layoutRule(bar), (TLayoutRule{TAxisRule::End, TAxisRule::Stretch, TLayoutParent::SafeArea}));
    // The same again, or items without a record, change nothing: no step.
    EXPECT_FALSE(step({bar, TItemRef::tile(7), TItemRef::block(-1)}, {{}, {}, TLayoutParent::SafeArea}));
    EXPECT_EQ(history.count(), 4);

    const TItemRules all = model.document().layoutRules;
    history.undo();
    EXPECT_EQ(model.layoutRule(bar).parent, TLayoutParent::Screen);
    EXPECT_EQ(said.back(), std::vector<TItemRef>{bar});
    history.undo();
    history.undo();
    EXPECT_EQ(model.layoutRule(a).horizontal, TAxisRule::End) << "the first step's rule stays";
    EXPECT_TRUE(model.layoutRule(b).isDefault());
    history.undo();
    EXPECT_TRUE(model.document().layoutRules.empty());
    for (int i = 0; i < 4; ++i) history.redo();
    EXPECT_EQ(model.document().layoutRules, all);
}

TEST_F(ModelLayoutRules, AStepHoldsOnlyItsChanges) {
    std::vector<TItemRef> many;
    for (int i = 0; i < 3; ++i) many.push_back(TItemRef::tile(i));
    ASSERT_TRUE(step(many, {TAxisRule::Centre, {}, {}}));
    const size_t three = history.cost();
    ASSERT_TRUE(step({TItemRef::tile(0)}, {TAxisRule::Start, {}, {}}));
    EXPECT_LT(history.cost() - three, three) << "one item's change costs less than three's";
}

TEST_F(ModelLayoutRules, TheFitRuleIsAStepOfItsOwn) {
    int said = 0;
    QObject::connect(&model, &TDesignModel::layoutSettingsChanged, [&] { ++said; });
    const TLayoutSettings after{TFitRule::FitWidth, {0, 44, 0, 34}};
    ASSERT_TRUE(model.setLayoutSettings(after));
    EXPECT_FALSE(model.setLayoutSettings(after));
    history.push(new TLayoutSettingsCommand(model, frames, QStringLiteral("修改适配规则"), {}, after, {}, {}));
    history.undo();
    EXPECT_EQ(model.layoutSettings(), TLayoutSettings{});
    history.redo();
    EXPECT_EQ(model.layoutSettings(), after);
    EXPECT_EQ(said, 3);
}

TEST_F(ModelLayoutRules, ItemsThatComeAndGoBringTheirRules) {
    // A paste: copies come with their rules, and the step takes them back.
    TNewItem copy;
    copy.rule = {TAxisRule::Centre, TAxisRule::End, TLayoutParent::SafeArea};
    TItemsAdded came;
    const std::vector<TItemRef> added = model.addItems({copy, TNewItem{}}, &came);
    history.push(new TPasteItemsCommand(model, frames, QStringLiteral("粘贴"), std::move(came)));
    EXPECT_EQ(model.layoutRule(added[0]), copy.rule);
    said.clear();
    history.undo();
    EXPECT_TRUE(model.document().layoutRules.empty());
    EXPECT_EQ(said, std::vector<std::vector<TItemRef>>{{added[0]}});
    history.redo();
    EXPECT_EQ(model.layoutRule(added[0]), copy.rule);
    EXPECT_TRUE(model.layoutRule(added[1]).isDefault());

    // A deleted item keeps its rule for an undo.
    ASSERT_TRUE(step({TItemRef::tile(0)}, {TAxisRule::End, {}, {}}));
    model.removeItems({TItemRef::tile(0)});
    EXPECT_EQ(model.layoutRule(TItemRef::tile(0)).horizontal, TAxisRule::End);
}

}  // namespace
