// The chosen item's anchor marks on the canvas: set with the property panel's
// presets by real clicks, computed as lines from the item to its parent and
// drawn there; they follow the parent list, undo and the selection.
#include <QComboBox>
#include <QPaintEvent>
#include <QToolButton>

#include "PropertyPanelFixture.h"
#include "properties/LayoutSection.h"

namespace {

const QColor kAnchor(0, 160, 80);

class AnchorMarksTest : public PropertyPanelTest {
protected:
    void SetUp() override {
        PropertyPanelTest::SetUp();
        // A screen that the canvas shows whole, so that every mark is seen.
        TDesignSizes sizes = form->model->sizes();
        sizes.screenW = 320, sizes.screenH = 240;
        form->model->setSizes(sizes);
        ASSERT_GT(canvas()->width(), 330);
        ASSERT_GT(canvas()->height(), 250);
    }
    const TAnchorMarks& marks() { return form->canvasViewport->anchorMarksShown(); }
    void pressPreset(int across, int down) {
        QToolButton* b = form->propertyPanel->layout()->preset(across, down);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    QColor pixel(QPointF at) { return canvas()->grab().toImage().pixelColor(at.toPoint()); }
};

TEST_F(AnchorMarksTest, TheChosenItemsRuleIsDrawnFromItToItsParent) {
    const QRectF screen = form->canvasViewport->parentRect(TLayoutParent::Screen);
    ASSERT_EQ(screen, QRectF(0, 0, form->doc().ScreenW, form->doc().ScreenH));
    const double w = screen.width(), h = screen.height();
    // a: 40 × 30 at 10, 10; its middle at 30, 25.
    struct Case {
        const char* what;
        int across, down;
        std::vector<TAnchorLine> lines;
    };
    const Case cases[] = {
        {"靠左 + 靠上", 0, 0, {{QLineF(10, 25, 0, 25)}, {QLineF(30, 10, 30, 0)}}},
        {"靠右 + 靠下", 2, 2, {{QLineF(50, 25, w, 25)}, {QLineF(30, 40, 30, h)}}},
        {"居中 + 居中", 1, 1, {{QLineF(30, 25, w / 2, 25)}, {QLineF(30, 25, 30, h / 2)}}},
        {"拉伸 + 靠下", 3, 2,
         {{QLineF(10, 25, 0, 25), Qt::DashLine}, {QLineF(50, 25, w, 25), Qt::DashLine}, {QLineF(30, 40, 30, h)}}},
    };
    click(a);
    ASSERT_TRUE(marks().shown) << "the default rule is drawn too";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        pressPreset(k.across, k.down);
        EXPECT_EQ(marks().parent, screen);
        EXPECT_EQ(marks().lines, k.lines);
        // On the canvas (zoom 1, not scrolled): the middle of the first
        // line, and the tick at its end on the parent.
        const QLineF& first = k.lines.front().line;
        if (k.lines.front().style == Qt::SolidLine) EXPECT_EQ(pixel(first.center()), kAnchor);
        EXPECT_EQ(pixel(first.p2() + QPointF(first.p2().x() > 0 ? -1 : 0, -2)), kAnchor);
    }
    // The drawn line goes with the rule: undone, the one before is drawn.
    QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(marks().lines.front().line, QLineF(30, 25, w / 2, 25));
    EXPECT_NE(pixel(QPointF(5, 25)), kAnchor);

    // A move carries them along.
    QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(form->window(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(form->model->layoutRule(itemOf(a)).isDefault());
    EXPECT_EQ(pixel(QPointF(5, 25)), kAnchor);
    dragOnCanvas(inside(a), inside(a) + QPoint(20, 10));
    EXPECT_EQ(marks().lines.front().line, QLineF(30, 35, 0, 35));
    EXPECT_EQ(pixel(QPointF(15, 35)), kAnchor);
    EXPECT_NE(pixel(QPointF(5, 25)), kAnchor) << "the old line is painted over";

    // Nothing selected: no marks.
    form->clearSelection();
    EXPECT_FALSE(marks().shown);
    EXPECT_NE(pixel(QPointF(15, 35)), kAnchor);
}

TEST_F(AnchorMarksTest, ASafeAreaParentIsTheScreenLessItsMargins) {
    form->setLayoutSettings({TFitRule::None, {10, 20, 30, 40}});
    const QRectF safe(10, 20, form->doc().ScreenW - 40, form->doc().ScreenH - 60);
    EXPECT_EQ(form->canvasViewport->parentRect(TLayoutParent::SafeArea), safe);
    click(c);  // a block, 60 × 40 at 100, 150
    QComboBox* parent = form->propertyPanel->layout()->parentList();
    parent->setFocus();
    QTest::keyClick(parent, Qt::Key_Down);
    ASSERT_EQ(form->model->layoutRule(itemOf(c)).parent, TLayoutParent::SafeArea);
    EXPECT_EQ(marks().parent, safe);
    EXPECT_EQ(marks().lines.front().line, QLineF(100, 170, 10, 170));
    EXPECT_EQ(pixel(QPointF(50, 170)), kAnchor);
    EXPECT_NE(pixel(QPointF(5, 170)), kAnchor) << "the line stops at the safe area";
    // Several selected: one item's marks would read as the group's, so none.
    ctrlClick(a);
    EXPECT_FALSE(marks().shown);
    EXPECT_NE(pixel(QPointF(50, 170)), kAnchor);
    // c taken out again: a alone, and its marks.
    ctrlClick(c);
    ASSERT_TRUE(marks().shown);
    EXPECT_EQ(marks().parent, form->canvasViewport->parentRect(TLayoutParent::Screen));
    EXPECT_EQ(marks().lines.front().line, QLineF(10, 25, 0, 25));
}

// Catches the areas the canvas paints.
class PaintSpy : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

TEST_F(AnchorMarksTest, AMovePaintsOverWhereTheMarksWereAndAreAndLittleElse) {
    click(a);  // 靠左 + 靠上: across at y 25 from x 10, down at x 30 from y 10
    // Dragged right, 10 pixels and 10 more: at the second move the line
    // across grows from x 20 to 30 at its item end, the one down moves from
    // x 40 to 50.
    const QPoint from = inside(a);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
    moveWith(from + QPoint(10, 0), {});
    QCoreApplication::processEvents();
    PaintSpy spy;
    canvas()->installEventFilter(&spy);
    moveWith(from + QPoint(20, 0), {});
    QCoreApplication::processEvents();
    canvas()->removeEventFilter(&spy);
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, from + QPoint(20, 0));
    ASSERT_EQ(marks().lines, (std::vector<TAnchorLine>{{QLineF(30, 25, 0, 25)}, {QLineF(50, 10, 50, 0)}}));
    for (const QPoint p : {QPoint(25, 25), QPoint(28, 25), QPoint(40, 3), QPoint(40, 0), QPoint(50, 3), QPoint(50, 0)})
        EXPECT_TRUE(spy.painted.contains(p)) << p.x() << ", " << p.y();
    // Its far end stays: the parent's edge is not painted again.
    EXPECT_FALSE(spy.painted.contains(QPoint(2, 25)));
    EXPECT_EQ(pixel(QPointF(20, 25)), kAnchor);
    EXPECT_NE(pixel(QPointF(40, 5)), kAnchor);
}

}  // namespace
