// Locks and hidden layers go with their layers and items as the layer list
// changes, and a step records and undoes them.
#include <gtest/gtest.h>

#include "document/DocumentDelta.h"
#include "document/ViewMarks.h"

namespace {

// The marks of positions 0..n-1 as letters: L locked, H hidden, B both, . none.
std::string layers(const TViewMarks& m, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        // Positions past the last mark are read here too: after a removal from "L.H." three layers
        // are left, yet four letters are compared, so layer() has to answer "no marks" beyond the
        // end.
        const TLayerMarks l = m.layer(i);
        s += l.locked && l.hidden ? 'B' : l.locked ? 'L' : l.hidden ? 'H' : '.';
    }
    return s;
}

// The inverse of layers(). Dots are set as well, with both flags false, so "L..." also passes
// unmarked positions after the last mark through setLayer.
TViewMarks marked(const std::string& letters) {
    TViewMarks m;
    for (int i = 0; i < int(letters.size()); ++i)
        m.setLayer(i, {letters[size_t(i)] == 'L' || letters[size_t(i)] == 'B', letters[size_t(i)] == 'H' || letters[size_t(i)] == 'B'});
    return m;
}

TEST(ViewMarks, LayerMarksFollowTheirLayersThroughEveryChangeOfTheList) {
    // In moveLayer the second number is where the layer ends up once it has been taken out: moving
    // 0 to 3 in "L.B." leaves ".B." and then puts L last, which gives ".B.L".
    struct Case {
        const char* what;
        std::string before;
        void (*change)(TViewMarks&);
        std::string after;
    } cases[] = {
        {"new layer at the top", "L.H.", [](TViewMarks& m) { m.insertLayer(0); }, ".L.H."},
        {"delete a marked layer", "L.H.", [](TViewMarks& m) { m.removeLayer(2); }, "L..."},
        {"delete the layer before a marked one", "L.H.", [](TViewMarks& m) { m.removeLayer(1); }, "LH.."},
        {"up", "..H.", [](TViewMarks& m) { m.moveLayer(2, 1); }, ".H.."},
        {"down, onto the last", "..H.", [](TViewMarks& m) { m.moveLayer(2, 3); }, "...H"},
        {"to the top", "L.B.", [](TViewMarks& m) { m.moveLayer(2, 0); }, "BL.."},
        {"to the bottom", "L.B.", [](TViewMarks& m) { m.moveLayer(0, 3); }, ".B.L"},
        {"an unmarked layer to the bottom", "L...", [](TViewMarks& m) { m.moveLayer(1, 3); }, "L..."},
        {"fewer layers than marked", "L.HB", [](TViewMarks& m) { m.keepLayers(3); }, "L.H."},
    };
    for (const Case& c : cases) {
        TViewMarks m = marked(c.before);
        c.change(m);
        // The number of positions to read comes from the expected string, because a change can
        // lengthen the list: insertLayer(0) turns the four letters "L.H." into the five of
        // ".L.H.".
        EXPECT_EQ(layers(m, int(c.after.size())), c.after) << c.what;
        // Unmarked layers at the end are no marks: the same marks compare equal.
        EXPECT_EQ(m, marked(c.after)) << c.what;
    }
}

TEST(ViewMarks, ItemLocksAreByRecordNumberAndNothingMarkedIsEmpty) {
    TViewMarks m;
    EXPECT_TRUE(m.empty());
    m.setTileLocked(7, true);
    m.setTileLocked(3, true);
    // Locking a tile twice must leave one entry, and the list comes out ascending whatever the
    // order of locking: 7, 3, 7 reads back as {3, 7}.
    m.setTileLocked(7, true);
    m.setBlockLocked(2, true);
    EXPECT_EQ(m.lockedTiles(), (std::vector<int>{3, 7}));
    EXPECT_TRUE(m.tileLocked(3));
    // Tiles and blocks are numbered apart, so locking tile 3 must not lock block 3.
    EXPECT_FALSE(m.blockLocked(3));
    EXPECT_FALSE(m.tileLocked(2));
    m.setTileLocked(3, false);
    m.setTileLocked(7, false);
    m.setBlockLocked(2, false);
    m.setLayer(5, {true, false});
    // Clearing position 5 must not leave a row of unmarked positions behind, or empty() would
    // still be false.
    m.setLayer(5, {});
    EXPECT_TRUE(m.empty());
}

TEST(ViewMarks, AStepRecordsTheMarksAndUndoesThem) {
    TDesignDocument doc;
    // Set before the snapshot, so that undoing has to bring layer 0 back to H and not merely clear
    // its marks.
    doc.marks.setLayer(0, {false, true});
    const TDocumentSnapshot before(doc);
    doc.marks.setTileLocked(4, true);
    doc.marks.setLayer(0, {true, true});
    const TViewMarks after = doc.marks;
    TDocumentDelta d = TDocumentDelta::between(before, doc);
    EXPECT_FALSE(d.isEmpty());
    d.apply(doc, true);
    EXPECT_FALSE(doc.marks.tileLocked(4));
    EXPECT_EQ(layers(doc.marks, 1), "H");
    d.apply(doc, false);
    EXPECT_EQ(doc.marks, after);

    // Locking and unlocking again folds to no change at all.
    const TDocumentSnapshot s2(doc);
    doc.marks.setBlockLocked(1, true);
    TDocumentDelta lock = TDocumentDelta::between(s2, doc);
    const TDocumentSnapshot s3(doc);
    doc.marks.setBlockLocked(1, false);
    // fold takes the later change together with the document as it stands after both, so the lock
    // and its removal cancel out.
    lock.fold(TDocumentDelta::between(s3, doc), doc);
    EXPECT_TRUE(lock.isEmpty());
}

}  // namespace
