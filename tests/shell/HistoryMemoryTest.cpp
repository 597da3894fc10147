// What the history counts against what its steps really take from the
// heap: the count its bound is kept by must not fall short of the memory.
#include <malloc.h>

#include <QTemporaryDir>

#include "support/Design.h"
#include "support/Designer.h"
#include "support/FormFixture.h"
#include "model/EditHistory.h"

namespace {

// Bytes in use on the heap, mapped blocks included.
size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// 2001 tiles on two layers, every other one on each.
class HistoryMemoryTest : public FormTest {
public:
    void SetUp() override {
        FormTest::SetUp();
        designer.form = form.get();
        design::addPicture(*form, fixtures::makePng(dir.filePath(QStringLiteral("p.png")), 12, 10));
        design::setLayers(*form, {QStringLiteral("0*前景"), QStringLiteral("1*背景层")});
        for (int i = 0; i < kTableEntries; ++i)
            design::addTile(*form, 0, 20 * (i % 40), 16 * (i / 40), int16_t(i % 2));
        form->orderImgs();
        form->history->clear();
    }

    void moveLayerUp() {
        designer.clickNode(form->tv_level, form->tv_level->Items().Top(1));
        designer.click(form->btn_upMapLevel);
    }

    QTemporaryDir dir;
    Designer designer{nullptr};
};

TEST_F(HistoryMemoryTest, TheCountCoversWhatTheStepsHold) {
    struct Case {
        const char* what;
        int steps;
        void (*step)(HistoryMemoryTest&, int i);
    };
    const Case cases[] = {
        {"layer moves over 2001 tiles", 60, [](HistoryMemoryTest& t, int) { t.moveLayerUp(); }},
        {"drags of one tile", 400, [](HistoryMemoryTest& t, int i) {
             // A different tile each time, in the part of the canvas in view.
             const QPoint at(20 * (i % 20) + 5, 16 * (i / 20) + 5);
             t.designer.drag(at, at + QPoint(i % 2 ? -1 : 1, 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < c.steps; ++i) c.step(*this, i);
        ASSERT_EQ(form->history->count(), c.steps);
        const size_t counted = form->history->cost();
        const size_t before = heapInUse();
        form->history->clear();
        const size_t held = before - heapInUse();
        // Clearing also frees a little outside the steps (the edit menu's
        // captions it resets), a few hundred bytes at most.
        constexpr size_t kOutsideTheSteps = 4096;
        EXPECT_GE(counted + kOutsideTheSteps, held) << "held " << held / c.steps << " bytes a step, counted " << counted / c.steps;
        EXPECT_LE(counted, held + held / 10) << "held " << held / c.steps << " bytes a step, counted " << counted / c.steps;
    }
}

// A step that holds a stated number of bytes.
class TSizedStep : public THistoryCommand {
public:
    explicit TSizedStep(size_t bytes) : bytes_(bytes) {}
    void undo() override {}
    void redo() override {}
    size_t cost() const override { return bytes_; }

private:
    size_t bytes_;
};

TEST(HistoryBound, TheOldestStepsGoUntilTheCountIsWithinTheBound) {
    struct Case {
        const char* what;
        int steps;
        size_t bytes;  // each step's
        int kept;
    };
    const Case cases[] = {
        {"small steps, bounded by their number", 1200, 1024, TEditHistory::kMaxSteps},
        {"large steps, bounded by their bytes", 200, size_t(1) << 20, 63},
        {"a step larger than the bound stays alone", 3, TEditHistory::kMaxBytes + 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TEditHistory history;
        for (int i = 0; i < c.steps; ++i) history.push(new TSizedStep(c.bytes));
        EXPECT_EQ(history.count(), c.kept);
        EXPECT_EQ(history.index(), c.kept);
        if (c.kept > 1) {
            EXPECT_LE(history.cost(), TEditHistory::kMaxBytes);
        }
    }
}

}  // namespace
