// Stacking the picture tiles by layer, on the real canvas.
#include <QMouseEvent>
#include <QPaintEvent>

#include "canvas/CanvasItemsView.h"
#include "layers/LayerFixture.h"

namespace {

struct Tile {
    int level;
    bool visible = true;
    bool exists = true;
};

// Counts the paints of a widget and collects the area they covered.
struct PaintCounter : QObject {
    int paints = 0;
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

}  // namespace

TEST_F(LayerTest, OrderImgsSortsByLevelWithTheExactExchangeSort) {
    struct Case {
        const char* label;
        std::vector<Tile> tiles;   // back to front, as placed
        std::vector<int> after;    // indices into tiles, back to front
    } cases[] = {
        {"no tiles", {}, {}},
        {"none taking part", {{1, false}, {0, true, false}}, {0, 1}},
        // P, Q (level 1) and R (level 2): P is exchanged with R in the first
        // pass and so comes in front of Q.
        {"ties", {{1}, {1}, {2}}, {2, 1, 0}},
        {"already in order", {{3}, {1}, {1}, {0}}, {0, 1, 2, 3}},
        // -1 lies in front of layer 0, a level past the last layer behind all.
        {"levels no layer has", {{0}, {-1}, {1}, {7}}, {3, 2, 0, 1}},
        // Hidden and deleted tiles keep their order and end up in front.
        {"not taking part", {{0}, {5, true, false}, {2}, {1, false}, {-1}, {3}}, {5, 2, 0, 4, 1, 3}},
        {"block left alone", {{0}, {1}}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        TButton* block = form->canvasItems->createBlockWidget(0);
        std::vector<TControl*> widgets;
        for (const Tile& t : c.tiles) {
            TImage* w = addTile(t.level);
            record(w).isVisible = t.visible;
            record(w).isExist = t.exists;
            w->SetVisible(t.visible);
            widgets.push_back(w);
        }
        QCoreApplication::processEvents();
        const std::vector<TControl*> placed = stack();
        PaintCounter counter;
        form->GroupBox2->widget()->installEventFilter(&counter);

        form->orderImgs();
        std::vector<TControl*> expected;
        for (int i : c.after) expected.push_back(widgets[size_t(i)]);
        EXPECT_EQ(stack(), expected);
        EXPECT_EQ(form->GroupBox2->windowedChildren(), std::vector<TControl*>{block});
        // What moved is repainted; an unchanged canvas is not.
        QCoreApplication::processEvents();
        for (size_t i = 0; i < placed.size(); ++i) {
            if (placed[i] != expected[i]) {
                EXPECT_TRUE(counter.painted.contains(expected[i]->BoundsRect()));
            }
        }
        if (placed == expected) {
            EXPECT_EQ(counter.paints, 0);
        }

        // A second call moves nothing and repaints nothing.
        counter.paints = 0;
        form->orderImgs();
        QCoreApplication::processEvents();
        EXPECT_EQ(stack(), expected);
        EXPECT_EQ(counter.paints, 0);
        form->GroupBox2->widget()->removeEventFilter(&counter);
    }
}

// Three opaque tiles on one spot: which one the canvas draws there, and which
// one a press there reaches, follow the layers.
TEST_F(LayerTest, TheCanvasDrawsAndPressesTheFrontLayersTile) {
    setLayers({"A", "B", "C"});
    const QPoint at(60, 60);
    const QPoint probe = at + QPoint(20, 20);
    TImage* red = addTile(2, at, Qt::red);
    TImage* green = addTile(0, at, Qt::green);
    TImage* blue = addTile(1, at, Qt::blue);

    QWidget* canvas = form->GroupBox2->widget();
    auto drawnColour = [&] {
        QImage shot(canvas->size(), QImage::Format_ARGB32);
        shot.fill(Qt::black);
        canvas->render(&shot);
        return shot.pixelColor(probe);
    };
    TControl* pressed = nullptr;
    for (TImage* w : {red, green, blue})
        w->OnMouseDown = [&](TObject* s, TMouseButton, TShiftState, int, int) { pressed = qobject_cast<TControl*>(s); };
    auto pressedTile = [&] {
        pressed = nullptr;
        QTest::mousePress(canvas, Qt::LeftButton, {}, probe);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, probe);
        return pressed;
    };

    // Placed last, blue lies in front until the canvas is re-stacked.
    EXPECT_EQ(drawnColour(), QColor(Qt::blue));
    EXPECT_EQ(pressedTile(), blue);
    EXPECT_EQ(form->GroupBox2->lightControlAt(probe), blue);

    form->orderImgs();
    EXPECT_EQ(drawnColour(), QColor(Qt::green));
    EXPECT_EQ(pressedTile(), green);
    EXPECT_EQ(form->GroupBox2->lightControlAt(probe), green);

    // Moving layer C to the top brings red to the front.
    select(2);
    press(form->btn_topMapLevel);
    EXPECT_EQ(drawnColour(), QColor(Qt::red));
    EXPECT_EQ(pressedTile(), red);

    // Deleting its layer takes red off the canvas: it is neither drawn nor
    // pressed.
    const int redTag = red->Tag();
    press(form->btn_delNewMapLevel);
    EXPECT_EQ(form->widgetOf(TItemRef::tile(redTag)), nullptr);
    EXPECT_EQ(drawnColour(), QColor(Qt::green));
    EXPECT_EQ(pressedTile(), green);
    EXPECT_EQ(form->GroupBox2->lightControlAt(probe), green);

    // A block lies above every picture, before and after a re-stack.
    TButton* block = form->canvasItems->createBlockWidget(0);
    block->SetBounds(at.x(), at.y(), 100, 100);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(form->GroupBox2->lightControlAt(probe), block);
        const QColor drawn = drawnColour();
        for (QColor tile : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) EXPECT_NE(drawn, tile);
        form->orderImgs();
    }
}
