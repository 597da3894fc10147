#pragma once
// A design of tiles on three layers and two blocks, driven with real mouse
// and key events: the layer list's eye and lock, the canvas, the buttons.
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>

#include "marks/LayerMarkColumns.h"
#include "objects/ObjectList.h"
#include "objects/ObjectListModel.h"
#include "support/Design.h"
#include "support/Designer.h"
#include "support/FormFixture.h"
#include "model/EditHistory.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

class MarksTest : public FormTest {
public:
    using FormTest::dialogs;
    using FormTest::form;

    void SetUp() override {
        FormTest::SetUp();
        designer.form = form.get();
        const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.filePath(QStringLiteral("p%1.png").arg(i));
            fixtures::makePng(path, 40, 30, colours[i], false);
            design::addPicture(*form, path);
        }
        design::setLayers(*form, {QStringLiteral("0*前景"), QStringLiteral("1*中景"), QStringLiteral("2*背景层")});
        // Tags 0..3: one tile a layer apart, and tag 3 on layer 1 too.
        const struct { int pic, x, y, level; } tiles[] = {{0, 10, 10, 2}, {1, 200, 20, 1}, {2, 100, 100, 0}, {0, 300, 150, 1}};
        for (const auto& t : tiles) design::addTile(*form, t.pic, t.x, t.y, int16_t(t.level));
        design::addBlock(*form, 250, 250, 80, 60);
        design::addBlock(*form, 60, 300, 120, 50);
        form->orderImgs();
        form->showViewMarks();
        form->history->clear();
    }

    TImage* tile(int tag) { return design::widgetWithTag<TImage>(*form, tag); }
    TButton* block(int tag) { return design::widgetWithTag<TButton>(*form, tag); }
    TImgTileData& tileRecord(int tag) { return form->model->editableDocument().imgTileData[tag + 1]; }
    TLogicTileData& blockRecord(int tag) { return form->model->editableDocument().LogicTileData[tag + 1]; }

    // A press on the eye or the lock of the layer at this position.
    void clickLayerMark(int position, int column) {
        QTreeWidget* tree = form->tv_level->treeWidget();
        const QRect r = tree->visualRect(tree->model()->index(position, column));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    }
    void clickLayerEye(int position) { clickLayerMark(position, layerMarks::kEyeColumn); }
    void clickLayerLock(int position) { clickLayerMark(position, layerMarks::kLockColumn); }

    // The object list, shown.
    TObjectList* showObjects() {
        designer.chooseTab(form->pageCtl_Res, 2);
        QCoreApplication::processEvents();
        return form->objectList;
    }
    QTreeView* objectView() { return form->objectList->view(); }
    TObjectListModel* objects() { return form->objectList->model(); }
    // A press on a cell of the row that shows this item.
    void clickObjectCell(bool block, int k, int column, bool twice = false, Qt::KeyboardModifiers mods = {}) {
        const int row = objects()->shownRowOf(block, k);
        ASSERT_GE(row, 0);
        objectView()->scrollTo(objects()->index(row, column));
        const QPoint at = objectView()->visualRect(objects()->index(row, column)).center();
        QWidget* vp = objectView()->viewport();
        QTest::mouseClick(vp, Qt::LeftButton, mods, at);
        if (twice) {
            QTest::mouseDClick(vp, Qt::LeftButton, {}, at);
            QTest::mouseRelease(vp, Qt::LeftButton, {}, at);
        }
    }

    // A point inside the widget, in canvas pixels (the view is at 100 %).
    QPoint inside(const TControl* c, QPoint offset = {3, 3}) const { return c->BoundsRect().topLeft() + offset; }

    // The layer marks as letters: L locked, H hidden, B both, . none.
    std::string layerLetters() {
        std::string s;
        for (int i = 0; i < form->tv_level->Items().TopCount(); ++i) {
            const TLayerMarks l = form->doc().marks.layer(i);
            s += l.locked && l.hidden ? 'B' : l.locked ? 'L' : l.hidden ? 'H' : '.';
        }
        return s;
    }
    // Which tiles the canvas shows, by tag: 1 shown, 0 not.
    std::string shownTiles() {
        std::string s;
        for (int tag = 0; tag < form->doc().imgTileCount; ++tag) s += tile(tag) && tile(tag)->Visible() ? '1' : '0';
        return s;
    }

    QTemporaryDir dir;
    Designer designer{nullptr};
};
