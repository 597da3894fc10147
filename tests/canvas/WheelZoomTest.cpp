// Zooming about the pointer with real Ctrl+wheel events: through any run of
// steps the background pixel under the pointer stays under it, within a
// screen pixel, also where the view has to go past the background's edges
// for that; the keys and "适合窗口" keep the view within the background.
#include <QWheelEvent>

#include "CanvasFixture.h"

namespace {

class WheelZoom : public CanvasTest {
protected:
    void setMapSize(int w, int h) {
        form->txt_mapW->SetText(QString::number(w));
        form->txt_mapH->SetText(QString::number(h));
        form->btn_createMapSize->Click();
    }
    QPoint scroll() const { return {form->SBar_HMapView->Position(), form->SBar_VMapView->Position()}; }
    void wheel(QPoint at, int delta, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QWheelEvent e(at, canvas()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(canvas(), &e);
    }
    // How far, in screen pixels, the pointer lies from the screen area of a
    // background pixel: 0 when it is on it.
    double offBy(QPoint pointer, QPoint pixel) const {
        const double left = (pixel.x() - scroll().x()) * zoom(), top = (pixel.y() - scroll().y()) * zoom();
        auto off = [&](double p, double from) { return std::max({0.0, from - p, p - (from + std::max(zoom(), 1.0)) + 1}); };
        return std::max(off(pointer.x(), left), off(pointer.y(), top));
    }
    QPoint pixelUnder(QPoint screen) const {
        return scroll() + QPoint(int(std::floor(screen.x() / zoom())), int(std::floor(screen.y() / zoom())));
    }
};

TEST_F(WheelZoom, ThePixelUnderThePointerStaysThroughAnyRun) {
    struct Run {
        const char* what;
        QSize window;       // the main window: the canvas follows it
        QSize background;
        double zoom;        // at the start
        QPoint scroll;      // at the start
        QPoint pixel;       // the background pixel the pointer is on
        std::vector<int> turns;
    };
    const Run runs[] = {
        // The whole background fits at 25 %: zooming in, the view has to
        // start left of and above where it can scroll to.
        {"25 % to 400 % on (896, 300) of a fitting background", {1900, 1000}, {2340, 1080}, 0.25, {0, 0}, {896, 300},
         std::vector<int>(8, 120)},
        {"the same in a small window", {}, {2340, 1080}, 0.25, {0, 0}, {896, 300}, std::vector<int>(8, 120)},
        {"out from 100 % past fitting down to 10 %", {}, {2000, 1500}, 1, {300, 200}, {700, 500},
         std::vector<int>(9, -120)},
        {"in to 800 % and out again", {}, {2000, 1500}, 1, {40, 30}, {60, 380},
         {120, 120, 120, 120, 120, 120, 120, -120, -120, -120, -120, -120, -120, -120}},
        {"half notches that add up", {}, {2000, 1500}, 1, {500, 400}, {700, 600}, {60, 60, 60, 60, -60, -60, -60, 60}},
        {"near the far corner of a small background", {}, {960, 640}, 1, {492, 240}, {950, 630},
         {120, 120, -120, -120, -120, -120, -120, 120, 120}},
        {"on the veil left of the background", {}, {2000, 1500}, 0.5, {0, 0}, {10, 10}, {-120, -120, 120, 120, 120, 120}},
    };
    const QSize usual = form->window()->size();
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        form->window()->resize(r.window.isValid() ? r.window : usual);
        QCoreApplication::processEvents();
        setMapSize(r.background.width(), r.background.height());
        form->canvasViewport->zoomTo(r.zoom, QPointF(0, 0));
        scrollTo(r.scroll.x(), r.scroll.y());
        ASSERT_EQ(scroll(), r.scroll);
        const QPoint pointer = screenOf(r.pixel);
        ASSERT_TRUE(canvas()->rect().contains(pointer));
        ASSERT_EQ(pixelUnder(pointer), r.pixel);
        double z = zoom();
        for (size_t i = 0; i < r.turns.size(); ++i) {
            wheel(pointer, r.turns[i]);
            EXPECT_LE(offBy(pointer, r.pixel), 1) << "turn " << i << " at " << zoom() * 100 << " %";
            z = zoom();
        }
        EXPECT_NE(z, r.zoom);
        form->canvasViewport->zoomTo(1.0, QPointF(0, 0));
    }
}

TEST_F(WheelZoom, TheKeysAndFittingKeepTheViewOnTheBackground) {
    setMapSize(2340, 1080);
    // Out about a point away from the corner: the view starts left of and
    // above the background's corner, where the wheel took it.
    wheel({300, 100}, -120);
    ASSERT_LT(scroll().x(), 0);
    ASSERT_LT(scroll().y(), 0);
    // Fitting shows the background from its corner, and the bars do not
    // go past it any more.
    QTest::mouseClick(form->btn_fitView->widget(), Qt::LeftButton);
    EXPECT_EQ(scroll(), QPoint(0, 0));
    EXPECT_EQ(form->SBar_VMapView->Min(), 0);
    EXPECT_EQ(form->SBar_HMapView->Min(), 0);
    // The wheel alone scrolls within the background.
    wheel({300, 100}, 120, {});
    EXPECT_EQ(scroll(), QPoint(0, 0));
    // Ctrl+0 zooms about the canvas's middle, within the background.
    wheel({300, 100}, -120);
    ASSERT_LT(scroll().y(), 0);
    QTest::keyClick(form->window(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_GE(scroll().x(), 0);
    EXPECT_GE(scroll().y(), 0);
    EXPECT_EQ(form->SBar_VMapView->Min(), 0);
}

}  // namespace
