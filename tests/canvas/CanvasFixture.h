#pragma once
// A main window with pictures in its library, and helpers that place tiles
// and drive the canvas with real mouse events.
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cmath>

#include "canvas/CanvasViewport.h"
#include "support/Fixtures.h"
#include "support/FormFixture.h"

class CanvasTest : public FormTest {
protected:
    // Imports a w × h picture (right half transparent); returns its entry.
    int importPicture(int w, int h, QColor colour = Qt::red) {
        const QString path = fixtures::makePng(dir.filePath(QStringLiteral("pic%1.png").arg(form->doc().imgLoadCount)), w, h, colour);
        dialogs.answerFile(path);
        form->btn_loadImg->Click();
        return form->doc().imgLoadCount - 1;
    }
    // Double-clicks the node of picture n.
    TImage* placeTile(int n) {
        form->tv_map->SetSelected(form->tv_map->Items()[0]->Item(n));
        form->tv_mapDblClick(form->tv_map);
        return form->selectImg();
    }
    TButton* placeBlock() {
        form->tv_logicArea->SetSelected(form->tv_logicArea->Items()[0]);
        form->tv_logicAreaDblClick(form->tv_logicArea);
        return form->selectBtn();
    }
    void scrollTo(int h, int v) {
        form->SBar_HMapView->SetPosition(h);
        form->SBar_VMapView->SetPosition(v);
    }
    QWidget* canvas() const { return form->GroupBox2->widget(); }
    double zoom() const { return form->canvasViewport->view().zoom; }

    // Ctrl+0, then Ctrl+= or Ctrl+- until the zoom is `z`.
    void zoomWithKeys(double z) {
        QWidget* w = form->window();
        QTest::keyClick(w, Qt::Key_0, Qt::ControlModifier);
        for (int i = 0; i < 20 && zoom() < z - 1e-9; ++i) QTest::keyClick(w, Qt::Key_Equal, Qt::ControlModifier);
        for (int i = 0; i < 20 && zoom() > z + 1e-9; ++i) QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
        ASSERT_DOUBLE_EQ(zoom(), z);
    }
    // The canvas pixel where background pixel `bg` begins.
    QPoint screenOf(QPoint bg) const {
        const QPoint view = bg - QPoint(form->SBar_HMapView->Position(), form->SBar_VMapView->Position());
        return QPoint(int(std::ceil(view.x() * zoom())), int(std::ceil(view.y() * zoom())));
    }
    // A real mouse move with these buttons and modifier keys held.
    void moveWith(QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers mods) {
        QMouseEvent e(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, held, mods);
        QApplication::sendEvent(canvas(), &e);
    }
    // Presses the item one screen pixel inside its top-left corner and
    // drags it by `by` background pixels (whole screen pixels at the zoom).
    // Check is run before the release.
    template <class Check>
    void dragBy(const TControl* w, QPoint by, Qt::KeyboardModifiers mods, Check&& check) {
        const QPoint from = screenOf(w->BoundsRect().topLeft() + QPoint(form->SBar_HMapView->Position(),
                                                                          form->SBar_VMapView->Position())) +
                            QPoint(1, 1);
        const QPoint to = from + QPoint(int(std::lround(by.x() * zoom())), int(std::lround(by.y() * zoom())));
        QTest::mousePress(canvas(), Qt::LeftButton, mods, from);
        moveWith((from + to) / 2, Qt::LeftButton, mods);
        moveWith(to, Qt::LeftButton, mods);
        check();
        QTest::mouseRelease(canvas(), Qt::LeftButton, mods, to);
    }
    void dragBy(const TControl* w, QPoint by, Qt::KeyboardModifiers mods = {}) {
        dragBy(w, by, mods, [] {});
    }
    TImgTileData& recordOf(const TImage* img) { return form->model->editableDocument().imgTileData[img->Tag() + 1]; }
    TLogicTileData& recordOf(const TButton* btn) { return form->model->editableDocument().LogicTileData[btn->Tag() + 1]; }

    QTemporaryDir dir;
};
