// An item's record written whole through the model: it says which item
// changed, and a step brings back the record byte for byte.
#include <gtest/gtest.h>

#include <cstring>

#include "model/RecordCommand.h"
#include "model/FrameRecorder.h"

namespace {

using Frames = TFrameRecorder;

TEST(ModelRecords, ARenamingIsOneStepThatComesBackByteForByte) {
    TDesignModel model;
    TEditHistory history;
    Frames frames;
    TDesignDocument& d = model.editableDocument();
    d.logicTileCount = 3;
    writeNameField(d.LogicTileData[3].tileName, QStringLiteral("a_much_longer_name"));
    const TLogicTileData before = d.LogicTileData[3];
    std::vector<TItemRef> said;
    QObject::connect(&model, &TDesignModel::itemsChanged, [&](const std::vector<TItemRef>& items) { said = items; });

    TLogicTileData after = before;
    writeNameField(after.tileName, QStringLiteral("ok"));  // the bytes past the name stay
    after.logicSt = 7;
    ASSERT_TRUE(model.setRecord(3, after));
    EXPECT_FALSE(model.setRecord(3, after));
    EXPECT_EQ(said, std::vector<TItemRef>{TItemRef::block(2)});
    history.push(new TRecordCommand<TLogicTileData>(model, frames, QStringLiteral("重命名自定义UI图块"), 3, before, after, {}, {}));

    history.undo();
    EXPECT_EQ(std::memcmp(&d.LogicTileData[3], &before, sizeof before), 0);
    history.redo();
    EXPECT_EQ(std::memcmp(&d.LogicTileData[3], &after, sizeof after), 0);
    EXPECT_EQ(readNameField(d.LogicTileData[3].tileName), QStringLiteral("ok"));
}

}  // namespace
