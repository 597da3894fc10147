// The editor's commands on the model alone, without a window: each is one
// command of the model, and undo and redo bring back the design byte for
// byte (the five files' bytes, the marks, the export settings, the stacking
// and what each block shows).
#include <gtest/gtest.h>

#include <functional>

#include "core/TextHelpers.h"
#include "document/DocumentDelta.h"
#include "model/DeltaCommand.h"
#include "model/FrameRecorder.h"
#include "model/LayoutRulesCommand.h"
#include "model/MarkCommand.h"
#include "model/MoveItemsCommand.h"
#include "model/RecordCommand.h"
#include "project/ProjectBytes.h"

namespace {

// Six tiles on three layers, two blocks, stacked by layer: the design of the
// window's command table.
class ModelCommands : public ::testing::Test {
public:
    void SetUp() override {
        model.setLayerTexts({QStringLiteral("0*前景"), QStringLiteral("1*中景"), QStringLiteral("2*背景层")});
        std::vector<TNewItem> items;
        const struct { int pic, x, y, level; } tiles[] = {
            {0, 10, 10, 2}, {1, 60, 20, 1}, {2, 100, 40, 0}, {0, 140, 60, 1}, {1, 30, 120, 0}, {2, 200, 150, 2},
        };
        for (const auto& t : tiles) items.push_back(tile(t.pic, t.x, t.y, t.level));
        items.push_back(block(250, 30, QStringLiteral("开始")));
        items.push_back(block(300, 200, QStringLiteral("返回")));
        model.addItems(items);
        model.restackTiles();
    }

    static TNewItem tile(int picture, int x, int y, int level) {
        TNewItem n;
        n.tile = TImgTileData{0, x, y, 40, 30, 0, int16_t(picture), int16_t(level), 1, 1, 0, {}, 0};
        writeNameField(n.tile.tileName, QStringLiteral("img_ui%1").arg(x));
        return n;
    }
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
        const TDesignDocument& d = model.document();
        const TProjectBytes b = projectFileBytes(d);
        QStringList s;
        s << QString::fromLatin1((b.res + b.level + b.ex + b.ui + b.customUi).toHex());
        QStringList order;
        for (int32_t t : model.tileStack()) order << QString::number(t);
        order << QStringLiteral("|");
        for (int32_t t : model.blockStack()) order << QString::number(t) + u'=' + model.blockCaption(t);
        s << order.join(u' ');
        for (int i = 0; i < model.layerCount(); ++i)
            s << QStringLiteral("layer %1 %2%3").arg(i).arg(d.marks.layer(i).locked).arg(d.marks.layer(i).hidden);
        s << d.exportSettings.className;
        for (int k = 1; k <= std::max(d.layoutRules.tileReach(), d.layoutRules.blockReach()); ++k)
            for (const bool block : {false, true}) {
                const TLayoutRule r = d.layoutRules.rule(block, k);
                s << QStringLiteral("rule %1 %2: %3 %4 %5").arg(block).arg(k).arg(int(r.horizontal)).arg(int(r.vertical)).arg(int(r.parent));
            }
        s << fitName(d.layoutSettings.fit);
        return s.join(u'\n').toStdString();
    }

    // A change recorded as the editor records a handler's step.
    THistoryCommand* delta(const std::function<void(TDesignModel&)>& change) {
        const TDocumentSnapshot before(model.document());
        change(model);
        return new TDeltaCommand(model, frames, QStringLiteral("步骤"), TDocumentDelta::between(before, model.document()),
                                 {}, {});
    }

    TDesignModel model;
    TFrameRecorder frames;
    TEditHistory history;
};

using Layers = TDesignModel::TLayerMove;

struct Command {
    const char* name;
    std::function<THistoryCommand*(ModelCommands&)> run;
};

const Command kCommands[] = {
    {"place tile", [](ModelCommands& t) { return t.delta([](TDesignModel& m) { m.addItems({ModelCommands::tile(1, 0, 0, 0)}); }); }},
    {"place block", [](ModelCommands& t) { return t.delta([](TDesignModel& m) { m.addItems({ModelCommands::block(0, 0, QStringLiteral("自定义UI"))}); }); }},
    {"paste beside the originals", [](ModelCommands& t) {
         return t.delta([](TDesignModel& m) {
             TNewItem a = ModelCommands::tile(2, 20, 20, 1), b = ModelCommands::block(270, 50, QStringLiteral("开始"));
             a.position = 1;
             b.position = 1;
             m.addItems({a, b});
         });
     }},
    {"delete a set", [](ModelCommands& t) { return t.delta([](TDesignModel& m) { m.removeItems({TItemRef::tile(3), TItemRef::block(0)}); }); }},
    {"move a set", [](ModelCommands& t) -> THistoryCommand* {
         const auto& moves = t.model.placeItems({{TItemRef::tile(1), 61, 25, 0, 0}, {TItemRef::block(1), 280, 190, 90, 70}});
         return new TMoveItemsCommand(t.model, t.frames, QStringLiteral("移动所选图块"), 1, -1, moves, {}, {});
     }},
    {"tile name", [](ModelCommands& t) -> THistoryCommand* {
         TImgTileData r = t.model.document().imgTileData[2];
         const TImgTileData before = r;
         writeNameField(r.tileName, QStringLiteral("开始按钮"));
         t.model.setRecord(2, r);
         return new TRecordCommand<TImgTileData>(t.model, t.frames, QStringLiteral("图片重命名"), 2, before, r, {}, {});
     }},
    {"block name", [](ModelCommands& t) {
         return t.delta([](TDesignModel& m) {
             TLogicTileData& r = m.editableDocument().LogicTileData[1];
             writeNameField(r.tileName, QStringLiteral("返回键"));
             m.setBlockCaption(0, QStringLiteral("返回键"));
         });
     }},
    {"tile level", [](ModelCommands& t) {
         return t.delta([](TDesignModel& m) {
             m.editableDocument().imgTileData[6].level = 0;  // from the back layer to the front
             m.restackTiles();
         });
     }},
    {"new layer", [](ModelCommands& t) { return t.delta([](TDesignModel& m) { m.addLayerAtTop(); }); }},
    {"delete layer", [](ModelCommands& t) { return t.delta([](TDesignModel& m) { m.deleteLayer(1); }); }},
    {"rename layer", [](ModelCommands& t) { return t.delta([](TDesignModel& m) { m.renameLayer(0, QStringLiteral("按钮层")); }); }},
    {"layer up", [](ModelCommands& t) { return t.delta([](TDesignModel& m) { m.moveLayer(Layers::Up, 1), m.restackTiles(); }); }},
    {"layer down", [](ModelCommands& t) { return t.delta([](TDesignModel& m) { m.moveLayer(Layers::Down, 0), m.restackTiles(); }); }},
    {"layer to top", [](ModelCommands& t) { return t.delta([](TDesignModel& m) { m.moveLayer(Layers::ToTop, 2), m.restackTiles(); }); }},
    {"layer to bottom", [](ModelCommands& t) { return t.delta([](TDesignModel& m) { m.moveLayer(Layers::ToBottom, 0), m.restackTiles(); }); }},
    {"lock layer", [](ModelCommands& t) -> THistoryCommand* {
         TMarkCommand::set(t.model, TMarkCommand::Target::Layer, 1, {true, false});
         return new TMarkCommand(t.model, t.frames, QStringLiteral("锁定图层"), TMarkCommand::Target::Layer, 1, {}, {true, false}, {}, {});
     }},
    {"screen size", [](ModelCommands& t) -> THistoryCommand* {
         const TDesignSizes before = t.model.sizes();
         TDesignSizes after = before;
         after.screenW = 1280;
         t.model.setSizes(after);
         return new TSizesCommand(t.model, t.frames, QStringLiteral("生成屏幕大小"), before, after, {}, {});
     }},
    {"layout rules of a set", [](ModelCommands& t) -> THistoryCommand* {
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
         return t.delta([](TDesignModel& m) {
             TNewItem a = ModelCommands::tile(2, 20, 20, 1), b = ModelCommands::block(270, 50, QStringLiteral("开始"));
             a.rule = {TAxisRule::Centre, TAxisRule::End, TLayoutParent::SafeArea};
             b.rule = {TAxisRule::Proportional, TAxisRule::Proportional, TLayoutParent::Screen};
             m.addItems({a, b});
         });
     }},
    {"export settings", [](ModelCommands& t) -> THistoryCommand* {
         const TExportSettings before = t.model.document().exportSettings;
         TExportSettings after = before;
         after.className = QStringLiteral("MenuPos");
         t.model.setExportSettings(after);
         return new TExportSettingsCommand(t.model, t.frames, QStringLiteral("修改输出设置"), before, after, {}, {});
     }},
};

class EachModelCommand : public ModelCommands, public ::testing::WithParamInterface<Command> {};

TEST_P(EachModelCommand, UndoAndRedoBringTheDesignBackByteForByte) {
    const std::string before = state();
    history.push(GetParam().run(*this));
    const std::string after = state();
    ASSERT_NE(before, after) << "the command changed nothing";
    ASSERT_EQ(history.count(), 1);
    history.undo();
    EXPECT_EQ(state(), before);
    history.redo();
    EXPECT_EQ(state(), after);
    history.undo();
    EXPECT_EQ(state(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, EachModelCommand, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// The whole table one after the other, then all undone and all redone.
TEST_F(ModelCommands, TheWholeTableUndoneAndRedoneAsAWhole) {
    const std::string first = state();
    for (const Command& c : kCommands) history.push(c.run(*this));
    const std::string last = state();
    for (int i = 0; i < history.count(); ++i) history.undo();
    EXPECT_EQ(state(), first);
    for (int i = 0; i < history.count(); ++i) history.redo();
    EXPECT_EQ(state(), last);
}

}  // namespace
