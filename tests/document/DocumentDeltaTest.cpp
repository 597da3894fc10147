// A step's record of the document: what it keeps, and that folding later
// steps into it replays as if they had been one.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cstring>

#include "document/DocumentDelta.h"
#include "project/ProjectBytes.h"

namespace {

// Random changes of a few bytes here and there: counts, records, sizes,
// layer texts, the current layer.
void scribble(TDesignDocument& d, QRandomGenerator& rng) {
    const int edits = 1 + rng.bounded(6);
    for (int e = 0; e < edits; ++e) {
        switch (rng.bounded(5)) {
        case 0: {
            // The count grows in about one of three tries, up to 40, and never shrinks. While it
            // is 0 there is no record to change; after that the index stays within 1 to the count.
            if (d.imgTileCount < 40 && rng.bounded(3) == 0) ++d.imgTileCount;
            if (d.imgTileCount == 0) break;
            auto* r = reinterpret_cast<uint8_t*>(&d.imgTileData[1 + rng.bounded(d.imgTileCount)]);
            r[rng.bounded(int(sizeof(TImgTileData)))] = uint8_t(rng.bounded(256));
            break;
        }
        case 1: {
            if (d.logicTileCount < 40 && rng.bounded(3) == 0) ++d.logicTileCount;
            if (d.logicTileCount == 0) break;
            auto* r = reinterpret_cast<uint8_t*>(&d.LogicTileData[1 + rng.bounded(d.logicTileCount)]);
            r[rng.bounded(int(sizeof(TLogicTileData)))] = uint8_t(rng.bounded(256));
            break;
        }
        case 2: d.mapW = rng.bounded(3000); break;
        case 3: d.levelTexts.append(QString::number(d.levelTexts.size()) + QStringLiteral("*图层")); break;
        case 4: d.nowSelectLevel = rng.bounded(4); break;
        }
    }
}

// What a replay must bring back: the bytes a save would write, and the current layer beside them.
// A step that moves only the current layer counts as empty, yet applying it must still restore
// that layer.
struct Picture {
    TProjectBytes bytes;
    int32_t current;
    bool operator==(const Picture&) const = default;
};
Picture pictureOf(const TDesignDocument& d) { return {projectFileBytes(d), d.nowSelectLevel}; }

TEST(DocumentDelta, AStepThatChangesNothingIsEmpty) {
    TDesignDocument d;
    d.imgTileCount = 3;
    const TDocumentSnapshot before(d);
    EXPECT_TRUE(TDocumentDelta::between(before, d).isEmpty());
    d.nowSelectLevel = 2;  // the current layer alone is no change of the design
    EXPECT_TRUE(TDocumentDelta::between(before, d).isEmpty());
}

TEST(DocumentDelta, KeepsOnlyTheBytesThatChanged) {
    TDesignDocument d;
    // Puts the whole table in use, so a delta that kept all of it would show in the cost.
    d.imgTileCount = kTableEntries;
    const TDocumentSnapshot before(d);
    d.imgTileData[1000].x = 5;
    d.imgTileData[1000].y = 7;
    const TDocumentDelta delta = TDocumentDelta::between(before, d);
    EXPECT_EQ(delta.tileNumbers(), std::vector<int>{1000});
    // The old and new bytes of a whole record would come to 2 × 288 = 576, over this limit.
    EXPECT_LT(delta.cost(), 400u) << "a move keeps its eight bytes, not the record or the table";
}

// Random runs of steps: each step undone and redone alone, and all of them
// folded into one and replayed.
TEST(DocumentDelta, StepsReplayAloneAndFolded) {
    for (quint32 seed = 1; seed <= 200; ++seed) {
        // The seed fixes the whole run, so the seed in a failure message is enough to repeat it.
        QRandomGenerator rng(seed);
        TDesignDocument d;
        scribble(d, rng);
        const Picture first = pictureOf(d);
        std::vector<TDocumentDelta> steps;
        // pictures[i] is the state before step i and pictures[i + 1] the state after it.
        std::vector<Picture> pictures{first};
        // The bound is drawn anew on each pass. i = 0 always passes, so steps[0] exists, and i = 5
        // never does, so a run has one to five steps.
        for (int i = 0; i < 1 + rng.bounded(5); ++i) {
            const TDocumentSnapshot before(d);
            scribble(d, rng);
            steps.push_back(TDocumentDelta::between(before, d));
            pictures.push_back(pictureOf(d));
        }
        // Undo goes from the newest step to the oldest, as each delta is applied to the state its
        // own step left. The test comes before the decrement, so three steps give i = 2, 1, 0 and
        // the unsigned index ends the loop in time.
        for (size_t i = steps.size(); i-- > 0;) {
            steps[i].apply(d, true);
            ASSERT_EQ(pictureOf(d), pictures[i]) << "seed " << seed << " undo of step " << i;
        }
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i].apply(d, false);
            ASSERT_EQ(pictureOf(d), pictures[i + 1]) << "seed " << seed << " redo of step " << i;
        }
        TDocumentDelta all = steps[0];
        // The redo loop has brought d back to its last state, which the folds get. Steps are
        // folded oldest first, so the result spans from the first picture to the last.
        for (size_t i = 1; i < steps.size(); ++i) all.fold(steps[i], d);
        all.apply(d, true);
        ASSERT_EQ(pictureOf(d), first) << "seed " << seed << " folded undo";
        all.apply(d, false);
        ASSERT_EQ(pictureOf(d), pictures.back()) << "seed " << seed << " folded redo";
    }
}

TEST(DocumentDelta, StepsThatCancelOutFoldToNothing) {
    TDesignDocument d;
    d.logicTileCount = 2;
    TDocumentSnapshot s0(d);
    d.LogicTileData[2].x += 1;
    d.LogicTileData[2].y += 300;  // another span of the same record
    TDocumentDelta there = TDocumentDelta::between(s0, d);
    // Taken between the two changes, so the second delta starts where the first ends and leads
    // back to s0. Folded, both spans have equal old and new bytes and must drop out.
    TDocumentSnapshot s1(d);
    d.LogicTileData[2].x -= 1;
    d.LogicTileData[2].y -= 300;
    there.fold(TDocumentDelta::between(s1, d), d);
    EXPECT_TRUE(there.isEmpty());
}

}  // namespace
