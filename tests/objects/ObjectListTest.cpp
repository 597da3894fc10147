// The object list "对象": the live tiles and blocks front to back, the
// filter by name typed key by key, and the selection both ways, with real
// mouse and key events.
#include <QLineEdit>
#include <functional>

#include "marks/MarksFixture.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

namespace {

class ObjectListTest : public MarksTest {
public:
    // The shown rows, one text each: the name, kind, layer, picture,
    // position and note columns.
    QStringList rows() {
        QStringList out;
        for (int r = 0; r < objects()->rowCount(); ++r) {
            QStringList cells;
            for (int c = TObjectListModel::ColName; c < TObjectListModel::ColumnCount; ++c)
                cells << objects()->index(r, c).data().toString();
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(ObjectListTest, ListsTheLiveItemsFrontToBackWithTheirColumns) {
    // A deleted tile is not listed; one outside the screen says so.
    form->model->editableDocument().imgTileData[1].isExist = 0;
    tile(0)->Hide();
    tileRecord(3).x = 2000;
    showObjects();
    EXPECT_EQ(form->TabSheet6->Caption(), QStringLiteral("对象"));
    EXPECT_EQ(rows(), (QStringList{
                          QStringLiteral("custom_UI2|自定义UI图块|—||60, 300|"),
                          QStringLiteral("custom_UI1|自定义UI图块|—||250, 250|"),
                          QStringLiteral("img_ui3|图块|0*前景|p2.png|100, 100|"),
                          QStringLiteral("img_ui4|图块|1*中景|p0.png|2000, 150|屏幕外"),
                          QStringLiteral("img_ui2|图块|1*中景|p1.png|200, 20|"),
                      }));
}

TEST_F(ObjectListTest, FiltersByNameAsTheUserTypes) {
    showObjects();
    QLineEdit* filter = form->objectList->filterEdit();
    filter->setFocus();
    QTest::keyClicks(filter, QStringLiteral("IMG"));
    EXPECT_EQ(objects()->rowCount(), 4);
    QTest::keyClicks(filter, QStringLiteral("_ui3"));
    ASSERT_EQ(objects()->rowCount(), 1);
    EXPECT_EQ(objects()->rowAt(0).k, 3);
    QTest::keyClick(filter, Qt::Key_Backspace);
    EXPECT_EQ(objects()->rowCount(), 4);
    filter->selectAll();
    QTest::keyClick(filter, Qt::Key_Delete);
    EXPECT_EQ(objects()->rowCount(), 6);
}

TEST_F(ObjectListTest, ChoosingARowSelectsItsItemAndAPressOnTheCanvasChoosesItsRow) {
    showObjects();
    clickObjectCell(false, 2, TObjectListModel::ColName);
    EXPECT_EQ(form->selectImg(), tile(1));
    EXPECT_TRUE(form->isSelectImg());
    clickObjectCell(true, 1, TObjectListModel::ColName);
    EXPECT_EQ(form->selectBtn(), block(0));
    EXPECT_TRUE(form->isSelectBtn());

    QTest::mouseClick(designer.canvas(), Qt::LeftButton, {}, inside(tile(2)));
    const QModelIndexList chosen = objectView()->selectionModel()->selectedRows();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(objects()->rowAt(chosen[0].row()).k, 3);
    EXPECT_FALSE(objects()->rowAt(chosen[0].row()).block);
}

TEST_F(ObjectListTest, SeveralRowsAreSeveralSelectedItemsBothWays) {
    showObjects();
    clickObjectCell(false, 1, TObjectListModel::ColName);
    clickObjectCell(true, 1, TObjectListModel::ColName, false, Qt::ControlModifier);
    EXPECT_EQ(form->selectedItems(), (std::vector<TItemRef>{TItemRef::tile(0), TItemRef::block(0)}));
    // The row chosen last is the item its window and nudging act on.
    EXPECT_EQ(form->selectBtn(), block(0));
    EXPECT_TRUE(form->isSelectBtn());

    QTest::mouseClick(designer.canvas(), Qt::LeftButton, Qt::ControlModifier, inside(tile(2)));
    std::vector<int> chosen;
    for (const QModelIndex& i : objectView()->selectionModel()->selectedRows()) chosen.push_back(objects()->rowAt(i.row()).k);
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<int>{1, 1, 3}));
    QTest::keyClick(form->window(), Qt::Key_Escape);
    EXPECT_TRUE(objectView()->selectionModel()->selectedRows().isEmpty());
}

TEST_F(ObjectListTest, FindsATileHiddenBehindAnotherAndOneOutsideTheView) {
    // Tag 4 on the back layer lies under tag 2, where a press takes tag 2.
    design::addTile(*form, 0, 100, 100, 2);
    form->orderImgs();
    form->txt_mapW->SetText(QStringLiteral("4000"));
    form->btn_createMapSizeClick(nullptr);
    design::addBlock(*form, 3500, 10);
    form->history->clear();
    showObjects();

    clickObjectCell(false, 5, TObjectListModel::ColName, true);
    EXPECT_EQ(form->selectImg(), tile(4));
    EXPECT_TRUE(form->frm_PicsAdjust->Visible());
    EXPECT_EQ(form->frm_PicsAdjust->txtRename->Text(), QStringLiteral("img_ui5"));

    clickObjectCell(true, 3, TObjectListModel::ColName, true);
    EXPECT_EQ(form->selectBtn(), block(2));
    EXPECT_TRUE(form->frm_LogicTileAdjust->Visible());
    // The canvas scrolled to show it.
    EXPECT_TRUE(designer.canvas()->rect().contains(block(2)->BoundsRect().center()));
}

TEST_F(ObjectListTest, FollowsTheDesignAndSwitchesMarksWithoutChoosingTheRow) {
    showObjects();
    clickObjectCell(false, 1, TObjectListModel::ColName);
    clickObjectCell(false, 2, TObjectListModel::ColEye);
    EXPECT_EQ(shownTiles(), "1010");
    EXPECT_EQ(form->selectImg(), tile(0));
    clickObjectCell(true, 2, TObjectListModel::ColLock);
    EXPECT_TRUE(form->isLocked(block(1)));

    // A rename in the tile's window shows in the list, undo takes it back.
    clickObjectCell(false, 3, TObjectListModel::ColName, true);
    designer.type(form->frm_PicsAdjust->txtRename, QStringLiteral("btn_play"));
    designer.click(form->frm_PicsAdjust->btnRename);
    EXPECT_EQ(objects()->index(objects()->shownRowOf(false, 3), TObjectListModel::ColName).data().toString(),
              QStringLiteral("btn_play"));
    QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(objects()->index(objects()->shownRowOf(false, 3), TObjectListModel::ColName).data().toString(),
              QStringLiteral("img_ui3"));
    // A tile placed is listed at once.
    designer.doubleClickNode(form->tv_map, form->tv_map->Items().GetFirstNode()->Item(1));
    EXPECT_GE(objects()->shownRowOf(false, 5), 0);
}

TEST_F(ObjectListTest, FollowsTheModelsOwnOperationsWhileShown) {
    // One change after the other, each made on the model alone with the
    // list in view, and what tag 3's row shows after it: the lock's tip and
    // the cells; empty when it has no row.
    const struct {
        const char* what;
        std::function<void(TDesignModel&)> change;
        QString row;
    } steps[] = {
        {"placed", [](TDesignModel& m) { m.placeItems({{TItemRef::tile(3), 2000, 150}}); },
         QStringLiteral("锁定|img_ui4|图块|1*中景|p0.png|2000, 150|屏幕外")},
        {"layer renamed", [](TDesignModel& m) { m.renameLayer(1, QStringLiteral("远景")); },
         QStringLiteral("锁定|img_ui4|图块|1*远景|p0.png|2000, 150|屏幕外")},
        {"layer locked", [](TDesignModel& m) { m.setLayerMarks(1, {true, false}); },
         QStringLiteral("锁定|img_ui4|图块|1*远景|p0.png|2000, 150|屏幕外，图层已锁定")},
        {"tile locked", [](TDesignModel& m) { m.setTileLocked(4, true); },
         QStringLiteral("解锁|img_ui4|图块|1*远景|p0.png|2000, 150|屏幕外，图层已锁定")},
        {"screen widened", [](TDesignModel& m) { m.setSizes({3000, 640, 4000, 640}); },
         QStringLiteral("解锁|img_ui4|图块|1*远景|p0.png|2000, 150|图层已锁定")},
        {"removed", [](TDesignModel& m) { m.removeItems({TItemRef::tile(3)}); }, QString()},
    };
    showObjects();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(*form->model);
        const int row = objects()->shownRowOf(false, 4);
        QString text;
        if (row >= 0) {
            QStringList cells{objects()->index(row, TObjectListModel::ColLock).data(Qt::ToolTipRole).toString()};
            for (int c = TObjectListModel::ColName; c < TObjectListModel::ColumnCount; ++c)
                cells << objects()->index(row, c).data().toString();
            text = cells.join(u'|');
        }
        EXPECT_EQ(text, s.row);
    }
}

TEST_F(ObjectListTest, HighlightsTheSelectionTheModelIsGiven) {
    showObjects();
    const std::vector<TItemRef> items{TItemRef::tile(3), TItemRef::block(1)};
    form->model->setSelection(TDesignSelection::of(items, {}));
    std::vector<std::pair<bool, int>> chosen;
    for (const QModelIndex& i : objectView()->selectionModel()->selectedRows())
        chosen.emplace_back(objects()->rowAt(i.row()).block, objects()->rowAt(i.row()).k);
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<std::pair<bool, int>>{{false, 4}, {true, 2}}));
    // The one selected last is the current row.
    EXPECT_EQ(objectView()->currentIndex().row(), objects()->shownRowOf(true, 2));
    form->model->setSelection({});
    EXPECT_TRUE(objectView()->selectionModel()->selectedRows().isEmpty());
}

}  // namespace
