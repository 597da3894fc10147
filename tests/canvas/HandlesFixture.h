#pragma once
// The design of the selection tests, with a designer's hand on the handles
// of a selected block and the screen as the canvas left it: what the
// canvas shows after a command is compared with a paint of all of it.
#include <QScreen>
#include <cmath>

#include "canvas/ResizeHandles.h"
#include "selection/SelectionFixture.h"

class HandlesTest : public SelectionTest {
protected:
    double zoom() const { return form->canvasViewport->view().zoom; }
    QPoint scroll() const { return {form->SBar_HMapView->Position(), form->SBar_VMapView->Position()}; }
    // The screen pixel where a background pixel begins.
    QPoint screenAt(QPoint bg) const {
        const QPoint v = bg - scroll();
        return QPoint(int(std::lround(v.x() * zoom())), int(std::lround(v.y() * zoom())));
    }
    // The middle of a handle: on the dark line just outside the block's
    // edge (its corner), or half-way along it.
    QPoint handleCentre(const TButton* b, TResizeHandle h) const {
        const TLogicTileData& r = form->doc().LogicTileData[b->Tag() + 1];
        const QPoint tl = screenAt({r.x, r.y}), br = screenAt({r.x + r.width, r.y + r.height});
        const int sx = handleSideX(h), sy = handleSideY(h);
        return QPoint(sx < 0 ? tl.x() - 1 : sx > 0 ? br.x() : tl.x() + (br.x() - tl.x()) / 2,
                      sy < 0 ? tl.y() - 1 : sy > 0 ? br.y() : tl.y() + (br.y() - tl.y()) / 2);
    }
    // Presses a handle, drags it by `by` screen pixels in two moves with
    // the modifiers held, runs `check` and releases.
    template <class Check>
    void dragHandle(const TButton* b, TResizeHandle h, QPoint by, Qt::KeyboardModifiers mods, Check&& check) {
        const QPoint from = handleCentre(b, h);
        QTest::mousePress(canvas(), Qt::LeftButton, mods, from);
        moveWith(from + by / 2, mods);
        moveWith(from + by, mods);
        check();
        QTest::mouseRelease(canvas(), Qt::LeftButton, mods, from + by);
    }
    void dragHandle(const TButton* b, TResizeHandle h, QPoint by, Qt::KeyboardModifiers mods = {}) {
        dragHandle(b, h, by, mods, [] {});
    }
    QRect boxOf(const TButton* b) const {
        const TLogicTileData& r = form->doc().LogicTileData[b->Tag() + 1];
        return QRect(r.x, r.y, r.width, r.height);
    }
    static void setBox(TProjectBytes& bytes, const TItemRef& block, const QRect& box) {
        setField(bytes, block, offsetof(TLogicTileData, x), box.x());
        setField(bytes, block, offsetof(TLogicTileData, y), box.y());
        setField(bytes, block, offsetof(TLogicTileData, width), box.width());
        setField(bytes, block, offsetof(TLogicTileData, height), box.height());
    }
    void zoomTo(double z) {
        form->canvasViewport->zoomTo(z, QPointF(0, 0));
        form->SBar_HMapView->SetPosition(0);
        form->SBar_VMapView->SetPosition(0);
    }

    // ---- The screen: what the canvas painted, bit by bit, since it was shown
    QImage onScreen() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QPoint at = canvas()->mapTo(form->window(), QPoint(0, 0));
        return form->window()
            ->screen()
            ->grabWindow(form->window()->winId(), at.x(), at.y(), canvas()->width(), canvas()->height())
            .toImage();
    }
    // The screen is what painting all of the canvas now shows; where it is
    // not, the first pixels that differ are named.
    void expectWholePaint(const std::string& what) {
        const QImage shown = onScreen();
        canvas()->update();
        const QImage whole = onScreen();
        if (shown == whole) return;
        std::string differ;
        int n = 0;
        for (int y = 0; y < shown.height() && n < 5; ++y)
            for (int x = 0; x < shown.width() && n < 5; ++x)
                if (shown.pixel(x, y) != whole.pixel(x, y)) differ += " (" + std::to_string(x) + "," + std::to_string(y) + ")", ++n;
        ADD_FAILURE() << what << ": the canvas shows what a whole paint does not at" << differ;
    }
    QString status() const { return form->lab_canvasStatus->Caption(); }
};
