// The editor's commands on the model alone, without a window: each is one
// command of the model, and undo and redo bring back the design byte for
// byte (the five files' bytes, the marks, the export settings, the stacking
// and what each block shows).
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <functional>

#include "core/TextHelpers.h"
#include "model/FrameRecorder.h"
#include "model/ItemEditCommands.h"
#include "model/ItemsCommands.h"
#include "model/LayerCommands.h"
#include "model/LayoutRulesCommand.h"
#include "model/MarkCommand.h"
#include "model/MoveItemsCommand.h"
#include "model/RecordCommand.h"
#include "project/ProjectBytes.h"

namespace {

// Six tiles on three layers, two blocks, stacked by layer: the design of the
// window's command table. The front layer is locked and the middle one
// hidden, and a tile and a block hold a flag of existence a file may hold.
class ModelCommands : public ::testing::Test {
public:
    void SetUp() override {
        model.setLayerTexts({QStringLiteral("0*前景"), QStringLiteral("1*中景"), QStringLiteral("2*背景层")});
        std::vector<TNewItem> items;
        const struct { int pic, x, y, level; } tiles[] = {
            {0, 10, 10, 2}, {1, 60, 20, 1}, {2, 100, 40, 0}, {0, 140, 60, 1}, {1, 30, 120, 0}, {2, 200, 150, 2},
        };
        // Tiles go in first and in this order, so they become tile records 1 to 6 with tags 0 to
        // 5; the two blocks get tags 0 and 1 of their own.
        for (const auto& t : tiles) items.push_back(tile(t.pic, t.x, t.y, t.level));
        // Existence values other than 1 must survive undo as they are. A command that wrote a
        // plain 1 when bringing an item back would change the bytes and fail.
        items[3].tile.isExist = 2;
        items.push_back(block(250, 30, QStringLiteral("开始")));
        items.back().blockRecord.isExist = 0xFF;
        items.push_back(block(300, 200, QStringLiteral("返回")));
        model.addItems(items);
        // The new items are stacked by layer before any state is taken, so that a command's own
        // restacking records just what that command changed.
        model.restackTiles();
        model.setLayerMarks(0, {true, false});
        model.setLayerMarks(1, {false, true});
    }

    // A tile of 40 by 30 whose name is made from its x, such as img_ui60, so that the tiles of the
    // design can be told apart in the bytes.
    static TNewItem tile(int picture, int x, int y, int level) {
        TNewItem n;
        n.tile = TImgTileData{0, x, y, 40, 30, 0, int16_t(picture), int16_t(level), 1, 1, 0, {}, 0};
        writeNameField(n.tile.tileName, QStringLiteral("img_ui%1").arg(x));
        return n;
    }
    // A block of 80 by 60. Its caption travels beside the record and not in it, which is why
    // state() has to add the captions on its own.
    static TNewItem block(int x, int y, const QString& caption) {
        TNewItem n;
        n.block = true;
        n.caption = caption;
        n.blockRecord = TLogicTileData{0, x, y, 80, 60, 0, 0, 1, {}, {}};
        writeNameField(n.blockRecord.tileName, QStringLiteral("custom_UI%1").arg(x));
        return n;
    }

    // Everything a step may change.
    std::string state() const {
        // The state is put into one string, so a single comparison covers it and a failure prints
        // the parts that differ.
        const TDesignDocument& d = model.document();
        const TProjectBytes b = projectFileBytes(d);
        QStringList s;
        s << QString::fromLatin1((b.res + b.level + b.ex + b.ui + b.customUi).toHex());
        // The tables whole, past their counts too: what a later add writes over.
        QCryptographicHash tables(QCryptographicHash::Sha1);
        // The file bytes do not show leftovers beyond the counts, so both tables are hashed over
        // their full capacity. An undone placement that left its record behind would be caught
        // here.
        tables.addData(QByteArrayView(d.imgTileData.bytes(), d.imgTileData.byteCapacity()));
        tables.addData(QByteArrayView(d.LogicTileData.bytes(), d.LogicTileData.byteCapacity()));
        s << QString::fromLatin1(tables.result().toHex());
        // Tiles and blocks have separate stacks, written in order with a bar between them. Each
        // block is followed by its caption, as in 0=开始.
        QStringList order;
        for (int32_t t : model.tileStack()) order << QString::number(t);
        order << QStringLiteral("|");
        for (int32_t t : model.blockStack()) order << QString::number(t) + u'=' + model.blockCaption(t);
        s << order.join(u' ');
        for (int i = 0; i < model.layerCount(); ++i)
            s << QStringLiteral("layer %1 %2%3").arg(i).arg(d.marks.layer(i).locked).arg(d.marks.layer(i).hidden);
        // Rules are numbered from 1 like the records. The loop runs to the longer of the two
        // reaches for both kinds, so a rule left on an item past the shorter one is seen too.
        for (int k = 1; k <= std::max(d.layoutRules.tileReach(), d.layoutRules.blockReach()); ++k)
            for (const bool block : {false, true}) {
                const TLayoutRule r = d.layoutRules.rule(block, k);
                s << QStringLiteral("rule %1 %2: %3 %4 %5").arg(block).arg(k).arg(int(r.horizontal)).arg(int(r.vertical)).arg(int(r.parent));
            }
        s << fitName(d.layoutSettings.fit);
        s << d.exportSettings.className;
        return s.join(u'\n').toStdString();
    }

    // Items added as the editor adds them, recorded as a command of this kind.
    template <class Command>
    THistoryCommand* add(const std::vector<TNewItem>& items) {
        // The model is changed first and fills in what was added; the command is then built from
        // that record and takes it over. The same pattern holds for the whole table: change the
        // model, then describe the change to a command.
        TItemsAdded added;
        model.addItems(items, &added);
        return new Command(model, frames, QStringLiteral("步骤"), std::move(added));
    }
    template <class Command>
    THistoryCommand* remove(const std::vector<TItemRef>& items) {
        // The removal record carries what undo needs to put the items back, so it must be filled
        // by the same call that removes them.
        TItemsRemoval removal;
        model.removeItems(items, &removal);
        return new Command(model, frames, QStringLiteral("步骤"), std::move(removal));
    }
    // The tiles are restacked after the layer has moved, because their order follows the layer
    // numbers. The command keeps both the layer change and the stack change, and undo needs the
    // two together.
    THistoryCommand* moveLayer(TDesignModel::TLayerMove move, int position) {
        TLayerChange change;
        model.moveLayer(move, position, &change);
        return new TMoveLayerCommand(model, frames, QStringLiteral("步骤"), std::move(change), model.restackTiles());
    }

    // Members are destroyed in reverse order, so the history goes first, before the model and the
    // recorder that its commands were built with. Keep the history last.
    TDesignModel model;
    TFrameRecorder frames;
    TEditHistory history;
};

using Layers = TDesignModel::TLayerMove;

// One row of the table: a name for the test and a function that changes the fixture's model and
// returns the new command, not yet pushed.
struct Command {
    const char* name;
    std::function<THistoryCommand*(ModelCommands&)> run;
};

// Each row runs twice: alone on a fresh design, and after all rows above it in the last test. A
// new row has to work in both places, and on the fresh design it must change something.
const Command kCommands[] = {
    {"place tile", [](ModelCommands& t) { return t.add<TPlaceItemsCommand>({ModelCommands::tile(1, 0, 0, 0)}); }},
    {"place block", [](ModelCommands& t) { return t.add<TPlaceItemsCommand>({ModelCommands::block(0, 0, QStringLiteral("自定义UI"))}); }},
    {"paste", [](ModelCommands& t) {
         TNewItem a = ModelCommands::tile(2, 20, 20, 1), b = ModelCommands::block(270, 50, QStringLiteral("开始"));
         // Just the block is given a position; the two tiles keep the default, so one paste covers
         // both ways of adding.
         b.position = 0;
         return t.add<TPasteItemsCommand>({a, ModelCommands::tile(0, 25, 25, 2), b});
     }},
    {"duplicate beside the originals", [](ModelCommands& t) {
         TNewItem a = ModelCommands::tile(2, 20, 20, 1), b = ModelCommands::block(270, 50, QStringLiteral("开始"));
         a.position = 1;
         b.position = 1;
         return t.add<TDuplicateItemsCommand>({a, b});
     }},
    {"delete a set", [](ModelCommands& t) { return t.remove<TDeleteItemsCommand>({TItemRef::tile(3), TItemRef::block(0)}); }},
    {"cut", [](ModelCommands& t) { return t.remove<TCutItemsCommand>({TItemRef::tile(0), TItemRef::tile(4), TItemRef::block(1)}); }},
    {"move a set", [](ModelCommands& t) -> THistoryCommand* {
         // The tile moves from 60, 20 to 61, 25, and the block goes from 300, 200 to 280, 190
         // while growing from 80 by 60 to 90 by 70, so the step covers a change of size as well as
         // of place.
         const auto& moves = t.model.placeItems({{TItemRef::tile(1), 61, 25, 0, 0}, {TItemRef::block(1), 280, 190, 90, 70}});
         return new TMoveItemsCommand(t.model, t.frames, QStringLiteral("移动所选图块"), 1, -1, moves, {}, {});
     }},
    {"tile name", [](ModelCommands& t) -> THistoryCommand* {
         TImgTileData r = t.model.document().imgTileData[2];
         // The old record is copied before the name is written into r, since the command needs the
         // record from both sides of the change.
         const TImgTileData before = r;
         writeNameField(r.tileName, QStringLiteral("开始按钮"));
         t.model.setRecord(2, r);
         return new TRecordCommand<TImgTileData>(t.model, t.frames, QStringLiteral("图片重命名"), 2, before, r, {}, {});
     }},
    {"block name", [](ModelCommands& t) -> THistoryCommand* {
         const TBlockName before = t.model.blockName(0);
         t.model.renameBlock(0, QStringLiteral("返回键"));
         // The new name is read back from the model, so the command holds the name as the model
         // stored it and not the text that was passed in.
         return new TBlockNameCommand(t.model, t.frames, QStringLiteral("重命名自定义UI图块"), 0, before, t.model.blockName(0));
     }},
    {"tile level", [](ModelCommands& t) -> THistoryCommand* {
         std::vector<TLevelChange> levels;
         t.model.setTileLevels({6}, 0, &levels);  // from the back layer to the front
         // The levels are changed in the statement before, so the restacking in this call already
         // sees tile 6 on the front layer.
         return new TTileLayerCommand(t.model, t.frames, QStringLiteral("修改图块图层"), std::move(levels), t.model.restackTiles());
     }},
    {"level of a set", [](ModelCommands& t) -> THistoryCommand* {
         std::vector<TLevelChange> levels;
         // On the fresh design these tiles lie on layers 2, 1, 0 and 2. Tile 2 is already on layer
         // 1, so the set mixes tiles that move with one that does not.
         t.model.setTileLevels({1, 2, 3, 6}, 1, &levels);
         return new TTileLayerCommand(t.model, t.frames, QStringLiteral("修改图层"), std::move(levels), t.model.restackTiles());
     }},
    {"name of a set", [](ModelCommands& t) -> THistoryCommand* {
         std::vector<TNameBefore> before;
         const QString name = QStringLiteral("按钮");
         // The items end with one shared name but had different ones, so the command takes the new
         // name once and the old ones as a list.
         t.model.renameItems({TItemRef::tile(1), TItemRef::tile(4), TItemRef::block(1)}, name, &before);
         return new TRenameItemsCommand(t.model, t.frames, QStringLiteral("修改名称"), name, std::move(before));
     }},
    {"captions of a set", [](ModelCommands& t) -> THistoryCommand* {
         std::vector<TCaptionChange> captions;
         // Both blocks get the same text from different ones, so undo must give each its own
         // caption back.
         t.model.setBlockCaptions({{0, QStringLiteral("确定")}, {1, QStringLiteral("确定")}}, &captions);
         return new TBlockCaptionsCommand(t.model, t.frames, QStringLiteral("修改显示文字"), std::move(captions));
     }},
    {"tile picture", [](ModelCommands& t) -> THistoryCommand* {
         const TTilePicture before = TTilePicture::of(t.model.document().imgTileData[5]);
         const TTilePicture after{33, 44, 64, 48, 2};
         t.model.setTilePicture(5, after);
         return new TTilePictureCommand(t.model, t.frames, QStringLiteral("更换图片"), 5, before, after);
     }},
    {"new layer", [](ModelCommands& t) -> THistoryCommand* {
         TLayerChange change;
         // The new layer holds no tiles, so there is no stack change to hand over, unlike when a
         // layer is moved or deleted.
         t.model.addLayerAtTop(&change);
         return new TNewLayerCommand(t.model, t.frames, QStringLiteral("新建图层"), std::move(change));
     }},
    {"delete layer", [](ModelCommands& t) -> THistoryCommand* {
         TLayerChange change;
         TItemsRemoval tiles;
         // On the fresh design layer 1 is the hidden one and holds tiles 2 and 4, and tile 4 has
         // the existence value 2. Undo therefore has to bring back the layer with its mark, its
         // two tiles as they were, and the number of the layer behind it.
         t.model.deleteLayer(1, &change, &tiles);
         return new TDeleteLayerCommand(t.model, t.frames, QStringLiteral("删除图层"), std::move(change), std::move(tiles),
                                        t.model.restackTiles());
     }},
    {"rename layer", [](ModelCommands& t) -> THistoryCommand* {
         const QString before = t.model.layerTexts()[0];
         t.model.renameLayer(0, QStringLiteral("按钮层"));
         // A layer's text holds a number before the name, as in 0*前景, while renameLayer is given
         // the name alone. Both texts are therefore taken from the model.
         return new TRenameLayerCommand(t.model, t.frames, QStringLiteral("图层命名"), 0, before, t.model.layerTexts()[0]);
     }},
    {"layer up", [](ModelCommands& t) { return t.moveLayer(Layers::Up, 1); }},
    {"layer down", [](ModelCommands& t) { return t.moveLayer(Layers::Down, 0); }},
    {"layer to top", [](ModelCommands& t) { return t.moveLayer(Layers::ToTop, 2); }},
    {"layer to bottom", [](ModelCommands& t) { return t.moveLayer(Layers::ToBottom, 0); }},
    {"lock layer", [](ModelCommands& t) -> THistoryCommand* {
         const TLayerMarks before = t.model.document().marks.layer(2);
         // The setter is the command's own static function, called here with the same target and
         // marks that the command is then given.
         TMarkCommand::set(t.model, TMarkCommand::Target::Layer, 2, {true, false});
         return new TMarkCommand(t.model, t.frames, QStringLiteral("锁定图层"), TMarkCommand::Target::Layer, 2, before,
                                 {true, false}, {}, {});
     }},
    {"screen size", [](ModelCommands& t) -> THistoryCommand* {
         const TDesignSizes before = t.model.sizes();
         TDesignSizes after = before;
         after.screenW = 1280;
         // The sizes are replaced as a whole; copying the old ones and changing the width leaves
         // the others as they were.
         t.model.setSizes(after);
         return new TSizesCommand(t.model, t.frames, QStringLiteral("生成屏幕大小"), before, after, {}, {});
     }},
    {"layout rules of a set", [](ModelCommands& t) -> THistoryCommand* {
         // One tile and one block get the same rule, so both kinds show up in the rule lines of
         // state().
         auto changes = t.model.setLayoutRules({TItemRef::tile(0), TItemRef::block(1)}, {TAxisRule::End, TAxisRule::Stretch, {}});
         return new TLayoutRulesCommand(t.model, t.frames, QStringLiteral("修改布局规则"), changes, {}, {});
     }},
    {"fit rule", [](ModelCommands& t) -> THistoryCommand* {
         const TLayoutSettings before = t.model.layoutSettings();
         const TLayoutSettings after{TFitRule::Fill, {0, 10, 0, 0}};
         t.model.setLayoutSettings(after);
         return new TLayoutSettingsCommand(t.model, t.frames, QStringLiteral("修改适配规则"), before, after, {}, {});
     }},
    {"paste with rules", [](ModelCommands& t) {
         TNewItem a = ModelCommands::tile(2, 20, 20, 1), b = ModelCommands::block(270, 50, QStringLiteral("开始"));
         // The rules travel with the new items, so undoing the paste must take them away again and
         // redo must bring them back.
         a.rule = {TAxisRule::Centre, TAxisRule::End, TLayoutParent::SafeArea};
         b.rule = {TAxisRule::Proportional, TAxisRule::Proportional, TLayoutParent::Screen};
         return t.add<TPasteItemsCommand>({a, b});
     }},
    {"export settings", [](ModelCommands& t) -> THistoryCommand* {
         const TExportSettings before = t.model.document().exportSettings;
         TExportSettings after = before;
         after.className = QStringLiteral("MenuPos");
         t.model.setExportSettings(after);
         return new TExportSettingsCommand(t.model, t.frames, QStringLiteral("修改输出设置"), before, after, {}, {});
     }},
};

// The fixture stays a plain test class, so the last test can use it without a parameter, and the
// parameter is added just here.
class EachModelCommand : public ModelCommands, public ::testing::WithParamInterface<Command> {};

TEST_P(EachModelCommand, UndoAndRedoBringTheDesignBackByteForByte) {
    const std::string before = state();
    history.push(GetParam().run(*this));
    const std::string after = state();
    // A command that did nothing would pass every check below, so the test stops here if the state
    // is the same.
    ASSERT_NE(before, after) << "the command changed nothing";
    ASSERT_EQ(history.count(), 1);
    history.undo();
    EXPECT_EQ(state(), before);
    history.redo();
    EXPECT_EQ(state(), after);
    // The second undo starts from what redo built rather than from the first run, so it catches a
    // redo that restores the design but spoils the command's own record.
    history.undo();
    EXPECT_EQ(state(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, EachModelCommand, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& info) {
                             std::string n = info.param.name;
                             // GoogleTest takes letters, digits and underscores in these names, so
                             // delete a set becomes delete_a_set. Two rows whose names differ just
                             // in other characters would clash. The cast is needed because isalnum
                             // is undefined for negative char values.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// The whole table one after the other, then all undone and all redone.
TEST_F(ModelCommands, TheWholeTableUndoneAndRedoneAsAWhole) {
    const std::string first = state();
    for (const Command& c : kCommands) history.push(c.run(*this));
    const std::string last = state();
    // The count includes undone commands and stays the same during the loop, so both loops run
    // once for each pushed command.
    for (int i = 0; i < history.count(); ++i) history.undo();
    EXPECT_EQ(state(), first);
    for (int i = 0; i < history.count(); ++i) history.redo();
    // Later rows work on what earlier ones left, so this also checks that each redo rebuilds the
    // exact design the next command was recorded on.
    EXPECT_EQ(state(), last);
}

}  // namespace
