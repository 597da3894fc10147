// The properties windows with a model and a stand-in host, no main window:
// they read and write the model, and run each change through the host.
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "core/Records.h"
#include "model/DesignModel.h"
#include "support/ScriptedDialogs.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"
#include "windows/ItemEditorHost.h"

namespace {

// Runs every change at once and lists the steps by kind.
class FakeHost : public TItemEditorHost {
public:
    explicit FakeHost(TDesignModel& m) : model(m) {}
    TDesignModel& model;
    std::vector<TStepKind> steps;
    QPoint origin{30, 40};

    void tileLevelStep(int k, int16_t level) override {
        if (model.setTileLevels({k}, level)) steps.push_back(TStepKind::TileLevel);
        model.restackTiles();
    }
    bool tilePictureStep(int k, const TTilePicture& picture) override {
        if (!model.setTilePicture(k, picture)) return false;
        steps.push_back(TStepKind::TilePicture);
        return true;
    }
    void blockNameStep(int32_t tag, const QString& name) override {
        if (model.renameBlock(tag, name)) steps.push_back(TStepKind::BlockName);
    }
    void deleteStep(const TItemRef& item) override {
        if (!model.isLive(item)) return;
        model.removeItems({item});
        steps.push_back(item.isBlock() ? TStepKind::DeleteBlock : TStepKind::DeleteTile);
    }
    // As the editor's history: a move or write that changes nothing is no step.
    void placeStep(TStepKind kind, int, const TItemPlace& place) override {
        for (const TItemMove& m : model.placeItems({place}))
            if (!(m.before == m.after)) return steps.push_back(kind);
    }
    void recordStep(TStepKind kind, int k, const TImgTileData& record) override {
        if (model.setRecord(k, record)) steps.push_back(kind);
    }
    void recordStep(TStepKind kind, int k, const TLogicTileData& record) override {
        if (model.setRecord(k, record)) steps.push_back(kind);
    }
    QPoint viewOrigin() const override { return origin; }
    std::optional<QPoint> shownPlace(const TItemRef& item) const override {
        const TItemPlace p = model.placeOf(item);
        return QPoint(p.x, p.y);
    }
    std::shared_ptr<TPngImage> readPicture(const QString&) const override { throw std::runtime_error("no pictures"); }
    int storeReplacement(const QString&, std::shared_ptr<TPngImage>) override { return -1; }
    void showTilePicture(int32_t) override {}
};

class WindowHost : public ::testing::Test {
protected:
    WindowHost() {
        TNewItem t;
        t.tile.x = 100;
        t.tile.y = 120;
        t.tile.isVisible = 1;
        t.tile.isExist = 1;
        writeNameField(t.tile.tileName, QStringLiteral("img_ui1"));
        TNewItem b;
        b.block = true;
        b.caption = QStringLiteral("自定义UI");
        b.blockRecord.x = 200;
        b.blockRecord.y = 220;
        b.blockRecord.width = b.blockRecord.height = 50;
        b.blockRecord.isExist = 1;
        const std::vector<TItemRef> added = model.addItems({t, b});
        tile = added[0];
        block = added[1];
    }
    void press(const TItemRef& item) { model.setSelection(model.selection().pressed(item)); }
    static void type(TEdit* e, const QString& text) {
        QLineEdit* le = e->lineEdit();
        le->setFocus();
        le->selectAll();
        QTest::keyClick(le, Qt::Key_Delete);
        QTest::keyClicks(le, text);
    }
    static void click(TButton* b) { QTest::mouseClick(b->widget(), Qt::LeftButton); }

    ScriptedDialogs dialogs;
    TDesignModel model;
    FakeHost host{model};
    TItemRef tile, block;
};

TEST_F(WindowHost, SavePositionThroughEitherWindowIsOneStepOfTheHostAndMovesTheItemInTheModel) {
    TFrm_PicsAdjust tiles(nullptr, model, host);
    TFrm_LogicTileAdjust blocks(nullptr, model, host);
    struct Case {
        TItemRef item;
        TEdit *x, *y;
        TButton* save;
        TStepKind kind;
    } cases[] = {
        {tile, tiles.txt_XPos, tiles.txt_YPos, tiles.btn_SavePos, TStepKind::TilePosition},
        {block, blocks.txt_XPos, blocks.txt_YPos, blocks.btn_SavePos, TStepKind::BlockPosition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.isBlock());
        press(c.item);
        if (c.item.isBlock()) blocks.openForBlock(c.item);
        else tiles.openForTile(c.item);
        const TItemPlace was = model.placeOf(c.item);
        // The boxes show the view place: the record less the scroll positions.
        EXPECT_EQ(c.x->Text(), QString::number(was.x - host.origin.x()));
        EXPECT_EQ(c.y->Text(), QString::number(was.y - host.origin.y()));

        host.steps.clear();
        type(c.x, QStringLiteral("7"));
        type(c.y, QStringLiteral("8px"));
        click(c.save);
        EXPECT_TRUE(host.steps.empty()) << "a bad number is no step";
        EXPECT_EQ(model.placeOf(c.item), was);
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("输入不正确")});
        dialogs.messages.clear();

        type(c.y, QStringLiteral("8"));
        click(c.save);
        EXPECT_EQ(host.steps, std::vector<TStepKind>{c.kind});
        EXPECT_EQ(model.placeOf(c.item).x, 7 + host.origin.x());
        EXPECT_EQ(model.placeOf(c.item).y, 8 + host.origin.y());
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST_F(WindowHost, BlockWindowRenamesResizesAndDeletesInTheModel) {
    TFrm_LogicTileAdjust w(nullptr, model, host);
    press(block);
    w.openForBlock(block);
    EXPECT_TRUE(host.steps.empty()) << "a block in the sliders' range opens without a step";
    EXPECT_EQ(w.window()->windowTitle(), QStringLiteral("自定义UI 自定义UI图块 属性  "));

    type(w.txtReName, QStringLiteral("touch_area"));
    click(w.btnReName);
    EXPECT_EQ(model.blockCaption(block.tag), QStringLiteral("touch_area"));
    EXPECT_EQ(readNameField(model.document().LogicTileData[block.tag + 1].tileName), QStringLiteral("touch_area"));

    w.trBar_Width->slider()->setValue(80);
    EXPECT_EQ(model.placeOf(block).width, 80);
    EXPECT_EQ(w.lab_width->Caption(), QStringLiteral("宽: 80  "));

    click(w.btn_Del);
    EXPECT_FALSE(model.isLive(block));
    EXPECT_EQ(model.selection().btnTag, -1);
    EXPECT_FALSE(w.Showing());
    EXPECT_EQ(host.steps, (std::vector<TStepKind>{TStepKind::BlockName, TStepKind::BlockWidth, TStepKind::DeleteBlock}));
}

}  // namespace
