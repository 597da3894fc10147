// Moves through the model, without a window: what the model writes and
// says, and that a move step undoes, redoes and folds a run into one step
// while recording only the items it moved.
#include <gtest/gtest.h>

#include "model/MoveItemsCommand.h"
#include "model/FrameRecorder.h"

namespace {

using Frames = TFrameRecorder;

class ModelMoves : public ::testing::Test {
protected:
    void SetUp() override {
        TDesignDocument& d = model.editableDocument();
        d.imgTileCount = 3;
        d.logicTileCount = 1;
        for (int k = 1; k <= 3; ++k) d.imgTileData[k] = TImgTileData{k - 1, 10 * k, 20 * k, 40, 30, 0, 0, 0, 1, 1, 0, {}, 0};
        d.imgTileData[3].isExist = 0;  // deleted
        d.LogicTileData[1] = TLogicTileData{0, 300, 200, 80, 60, 0, 0, 1, {}, {}};
    }

    // Moves through a step of this kind and key, as the editor pushes one.
    void move(int kind, int key, const std::vector<TItemPlace>& places) {
        const TStepFrame before = frames.now;
        frames.now.currentLayer++;  // the frame the step ends in
        history.push(new TMoveItemsCommand(model, frames, QStringLiteral("微调所选图块"), kind, key,
                                           model.placeItems(places), before, frames.now));
    }

    std::vector<TItemPlace> placesOf(std::initializer_list<TItemRef> items) {
        std::vector<TItemPlace> out;
        for (const TItemRef& i : items) out.push_back(model.placeOf(i));
        return out;
    }

    TDesignModel model;
    TEditHistory history;
    Frames frames;
};

TEST_F(ModelMoves, PlacesLiveItemsAndSaysWhatMoved) {
    int said = 0;
    QObject::connect(&model, &TDesignModel::itemsPlaced, [&] { ++said; });
    const std::vector<TItemMove> moves = model.placeItems({
        {TItemRef::tile(0), 11, 22, 999, 999},  // a tile keeps its picture's size
        {TItemRef::tile(2), 5, 5, 1, 1},        // deleted: left alone
        {TItemRef::block(0), -7, 8, 90, 70},    // a block takes the size
        {TItemRef::tile(40), 1, 1, 1, 1},       // no such record
    });
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].before, (TItemPlace{TItemRef::tile(0), 10, 20, 40, 30}));
    EXPECT_EQ(moves[0].after, (TItemPlace{TItemRef::tile(0), 11, 22, 40, 30}));
    EXPECT_EQ(moves[1].after, (TItemPlace{TItemRef::block(0), -7, 8, 90, 70}));
    const TDesignDocument& d = model.document();
    EXPECT_EQ(d.imgTileData[3].x, 30);
    EXPECT_EQ(d.LogicTileData[1].width, 90);
    ASSERT_EQ(said, 1);
    EXPECT_TRUE(model.placeItems({{TItemRef::tile(2), 0, 0, 0, 0}}).empty());
    EXPECT_EQ(said, 1) << "nothing moved, nothing said";
}

TEST_F(ModelMoves, UndoAndRedoPutBackPlacesSizesAndTheFrame) {
    const std::vector<TItemPlace> start = placesOf({TItemRef::tile(1), TItemRef::block(0)});
    std::vector<TItemPlace> to = start;
    to[0].x += 100;
    to[1].width = 12;
    const TStepFrame first = frames.now;
    move(7, -1, to);
    const TStepFrame last = frames.now;
    history.undo();
    EXPECT_EQ(placesOf({TItemRef::tile(1), TItemRef::block(0)}), start);
    EXPECT_EQ(frames.now, first);
    history.redo();
    EXPECT_EQ(placesOf({TItemRef::tile(1), TItemRef::block(0)}), to);
    EXPECT_EQ(frames.now, last);
}

TEST_F(ModelMoves, ARunOfTheSameItemsIsOneStepAndBackWhereItBeganIsNone) {
    const TItemRef a = TItemRef::tile(0), b = TItemRef::block(0);
    auto nudge = [&](int key, std::initializer_list<TItemRef> items, int dx) {
        std::vector<TItemPlace> p = placesOf(items);
        for (TItemPlace& i : p) i.x += dx;
        move(3, key, p);
    };
    nudge(5, {a, b}, 1);
    nudge(5, {a, b}, 1);
    EXPECT_EQ(history.count(), 1);
    nudge(6, {a, b}, 1);  // another run
    nudge(6, {a}, 1);     // other items
    nudge(-1, {a}, 1);    // never folds
    nudge(-1, {a}, 1);
    EXPECT_EQ(history.count(), 5);
    history.clear();
    nudge(5, {a, b}, 1);
    nudge(5, {a, b}, -1);
    EXPECT_EQ(history.count(), 0) << "D then A moved nothing";
    EXPECT_EQ(model.placeOf(a).x, 16);

    history.clear();
    const TItemPlace start = model.placeOf(b);
    for (int i = 0; i < 50; ++i) nudge(9, {b}, 2);
    ASSERT_EQ(history.count(), 1);
    history.undo();
    EXPECT_EQ(model.placeOf(b), start);
}

TEST_F(ModelMoves, AStepHoldsOnlyWhatItMoved) {
    // Every record of both tables live: a step over one item costs the same.
    TDesignDocument& d = model.editableDocument();
    d.imgTileCount = d.logicTileCount = kTableEntries;
    for (int k = 1; k <= kTableEntries; ++k) d.imgTileData[k].isExist = d.LogicTileData[k].isExist = 1;
    std::vector<TItemPlace> one = placesOf({TItemRef::tile(1000)});
    one[0].y += 1;
    move(3, 1, one);
    EXPECT_LT(history.cost(), 1024u);
}

}  // namespace
