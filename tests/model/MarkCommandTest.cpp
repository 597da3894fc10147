// The marks and the export settings as steps of the model, without a window:
// each command says what changed, undo and redo put back only its own value.
#include <gtest/gtest.h>

#include "model/MarkCommand.h"
#include "model/FrameRecorder.h"

namespace {

using Frames = TFrameRecorder;

// Each row is applied through the model's own setter first and only then pushed as a step, so the
// command records a change already made. The empty mark passed as the old value holds because
// nothing was marked in the fresh model.
TEST(ModelMarks, EachTargetIsOneStepThatUndoAndRedoReplay) {
    using T = TMarkCommand::Target;
    TDesignModel model;
    TEditHistory history;
    Frames frames;
    model.setLayerTexts({"0*A", "1*背景层"});
    int said = 0;
    QObject::connect(&model, &TDesignModel::marksChanged, [&] { ++said; });
    // A copy, not a reference, so the later setters cannot alter what undo is compared with.
    const TViewMarks start = model.document().marks;

    struct Row {
        T target;
        int index;
        TLayerMarks after;
    } rows[] = {{T::Layer, 1, {true, true}}, {T::Tile, 7, {true, false}}, {T::Block, 3, {true, false}}};
    // The tile and block setters take a bare lock flag, so their rows leave hidden false to match
    // the mark that redo must write.
    for (const Row& r : rows) {
        const bool changed = r.target == T::Layer ? model.setLayerMarks(r.index, r.after)
                             : r.target == T::Tile ? model.setTileLocked(r.index, true)
                                                   : model.setBlockLocked(r.index, true);
        ASSERT_TRUE(changed);
        history.push(new TMarkCommand(model, frames, QStringLiteral("锁定"), r.target, r.index, {}, r.after, {}, {}));
    }
    EXPECT_FALSE(model.setTileLocked(7, true)) << "the same lock again changes nothing";
    // One signal per setter that changed something: 3 rows give 3, while the pushes and the
    // refused repeat add none.
    EXPECT_EQ(said, 3);
    const TViewMarks all = model.document().marks;
    EXPECT_TRUE(all.layer(1).hidden);
    EXPECT_TRUE(all.tileLocked(7) && all.blockLocked(3));

    // Steps come off in reverse, block 3, tile 7, then layer 1, each clearing just its own mark.
    for (int i = 0; i < 3; ++i) history.undo();
    EXPECT_EQ(model.document().marks, start);
    for (int i = 0; i < 3; ++i) history.redo();
    EXPECT_EQ(model.document().marks, all);
}

TEST(ModelMarks, ExportSettingsComeBackWhole) {
    TDesignModel model;
    TEditHistory history;
    Frames frames;
    const TExportSettings before = model.document().exportSettings;
    TExportSettings after = before;
    after.className = QStringLiteral("MenuPos");
    after.yUp = true;
    ASSERT_TRUE(model.setExportSettings(after));
    // False for equal settings tells the caller there is nothing to push as a step.
    EXPECT_FALSE(model.setExportSettings(after));
    history.push(new TExportSettingsCommand(model, frames, QStringLiteral("修改输出设置"), before, after, {}, {}));
    history.undo();
    EXPECT_EQ(model.document().exportSettings, before);
    history.redo();
    EXPECT_EQ(model.document().exportSettings, after);
}

TEST(ModelMarks, SizesComeBackWholeAndSayTheyChanged) {
    TDesignModel model;
    TEditHistory history;
    Frames frames;
    int said = 0;
    QObject::connect(&model, &TDesignModel::sizesChanged, [&] { ++said; });
    const TDesignSizes before = model.sizes();
    // Only mapW keeps its old value; the negative height must be stored as given, not clamped.
    const TDesignSizes after{1280, 720, before.mapW, -5};
    ASSERT_TRUE(model.setSizes(after));
    EXPECT_FALSE(model.setSizes(after));
    history.push(new TSizesCommand(model, frames, QStringLiteral("生成屏幕大小"), before, after, {}, {}));
    history.undo();
    EXPECT_EQ(model.sizes(), before);
    history.redo();
    EXPECT_EQ(model.sizes(), after);
    EXPECT_EQ(model.document().mapH, -5);
    // The first setSizes, the undo and the redo each signal once; the repeated setSizes and the
    // push stay silent.
    EXPECT_EQ(said, 3);
}

}  // namespace
