#pragma once
// A small design of picture tiles and blocks at known places, and a
// designer who selects and arranges them with real mouse and key events.
// Saves are checked byte for byte: the files before a command, with the
// fields it is expected to change written into them.
#include <QTemporaryDir>
#include <QtEndian>

#include "canvas/CanvasViewport.h"
#include "project/ProjectBytes.h"
#include "support/Design.h"
#include "support/Designer.h"
#include "support/FormFixture.h"
#include "model/EditHistory.h"

// Items in failure messages as "tile 3" or "block 0".
inline void PrintTo(const TItemRef& i, std::ostream* os) { *os << (i.isBlock() ? "block " : "tile ") << i.tag; }

class SelectionTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        designer.form = form.get();
        // Keys go to the focused control, as they do for the designer.
        form->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
        const QSize sizes[] = {{40, 30}, {30, 20}, {20, 24}};
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.filePath(QStringLiteral("p%1.png").arg(i));
            fixtures::makePng(path, sizes[i].width(), sizes[i].height(), Qt::darkGreen, false);
            design::addPicture(*form, path);
        }
    }

    TImage* addTile(int picture, int x, int y, int16_t level = 0) {
        design::addTile(*form, picture, x, y, level);
        return design::widgetWithTag<TImage>(*form, form->doc().imgTileCount - 1);
    }
    TButton* addBlock(int x, int y, int w = 100, int h = 100) {
        design::addBlock(*form, x, y, w, h);
        return design::widgetWithTag<TButton>(*form, form->doc().logicTileCount - 1);
    }
    static TItemRef itemOf(const TControl* w) {
        return qobject_cast<const TButton*>(w) ? TItemRef::block(w->Tag()) : TItemRef::tile(w->Tag());
    }
    std::vector<TItemRef> itemsOf(std::initializer_list<const TControl*> ws) {
        std::vector<TItemRef> out;
        for (const TControl* w : ws) out.push_back(itemOf(w));
        return out;
    }

    QWidget* canvas() { return form->GroupBox2->widget(); }
    // The canvas pixel of a view point at the zoom.
    QPoint screenOf(QPoint view) {
        const double z = form->canvasViewport->view().zoom;
        return QPoint(int(std::ceil(view.x() * z)), int(std::ceil(view.y() * z)));
    }
    QPoint inside(const TControl* w) { return screenOf(w->BoundsRect().topLeft() + QPoint(3, 3)); }
    void click(const TControl* w, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(canvas(), Qt::LeftButton, mods, inside(w));
    }
    void ctrlClick(const TControl* w) { click(w, Qt::ControlModifier); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : form->window(), k, mods);
    }
    // A left-button drag on the canvas in real events, with modifiers.
    void dragOnCanvas(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
        QTest::mousePress(canvas(), Qt::LeftButton, mods, from);
        moveWith((from + to) / 2, mods);
        moveWith(to, mods);
        QTest::mouseRelease(canvas(), Qt::LeftButton, mods, to);
    }
    void moveWith(QPoint at, Qt::KeyboardModifiers mods) {
        QMouseEvent e(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, mods);
        QApplication::sendEvent(canvas(), &e);
    }
    std::vector<TItemRef> selected() { return form->selectedItems(); }

    // ---- Saves, byte for byte
    TProjectBytes saved() {
        return projectFileBytes(form->doc());
    }
    // The record files of `before` with one field of an item's record set.
    static void setField(TProjectBytes& b, const TItemRef& item, size_t offset, int32_t value) {
        QByteArray& file = item.isBlock() ? b.customUi : b.ui;
        const qsizetype at = qsizetype(item.tag) * (item.isBlock() ? sizeof(TLogicTileData) : sizeof(TImgTileData)) + offset;
        qToLittleEndian<int32_t>(value, file.data() + at);
    }
    static void setPlace(TProjectBytes& b, const TItemRef& item, int32_t x, int32_t y) {
        setField(b, item, offsetof(TImgTileData, x), x);
        setField(b, item, offsetof(TImgTileData, y), y);
    }
    static void setDeleted(TProjectBytes& b, const TItemRef& item) {
        QByteArray& file = item.isBlock() ? b.customUi : b.ui;
        const size_t size = item.isBlock() ? sizeof(TLogicTileData) : sizeof(TImgTileData);
        const size_t flag = item.isBlock() ? offsetof(TLogicTileData, isExist) : offsetof(TImgTileData, isExist);
        file[qsizetype(item.tag * size + flag)] = 0;
    }

    QTemporaryDir dir;
    Designer designer{nullptr};
};
