// Painting a device's layout leaves out the items that blocks in front
// hide wholly; the pixels come out exactly as when every item is drawn.
#include <QPainter>

#include "CanvasFixture.h"
#include "canvas/LaidOutItems.h"
#include "layout/DesignLayout.h"

namespace {

class LaidOutItemsTest : public CanvasTest {};

// The layout's items painted as the preview paints them, seen at `zoom`
// from `scroll`.
QImage paintAt(const TDesignModel& model, const TDeviceLayout& layout, bool blocksShown, double zoom, QPoint scroll,
               QImage onto, TLaidOutCache& cache) {
    QPainter p(&onto);
    const QTransform t = QTransform::fromScale(zoom, zoom).translate(-scroll.x(), -scroll.y());
    p.setTransform(t);
    p.setRenderHint(QPainter::SmoothPixmapTransform, zoom < 1.0);
    const QRect area = t.inverted().mapRect(QRectF(onto.rect())).toAlignedRect().adjusted(-1, -1, 1, 1);
    paintLaidOutItems(p, model, layout, area, blocksShown, &cache);
    return onto;
}

TEST_F(LaidOutItemsTest, ItemsHiddenByBlocksAreLeftOutWithoutChangingAPixel) {
    // An opaque picture, stretched on the device, under one block or two.
    importPicture(64, 32, Qt::red);
    const int tile = placeTile(0)->Tag();
    const int low = placeBlock()->Tag();
    const int high = placeBlock()->Tag();
    const QRect block(40, 30, 50, 40);
    struct Case {
        const char* what;
        QRect tile;
        QRect lowBlock;  // under the other block
    };
    const Case cases[] = {
        {"the same box", block, {}},
        {"inside by one pixel", block.adjusted(1, 1, -1, -1), {}},
        {"inside by two pixels", block.adjusted(2, 2, -2, -2), {}},
        {"well inside", block.adjusted(10, 10, -10, -10), {}},
        {"one pixel past the left", block.adjusted(-1, 0, 0, 0), {}},
        {"one pixel past the right", block.adjusted(0, 0, 1, 0), {}},
        {"one pixel past the bottom", block.adjusted(0, 0, 0, 1), {}},
        {"past the edge of the view", QRect(-30, 35, 100, 20), {}},
        {"under two blocks side by side", QRect(20, 40, 60, 10), QRect(10, 30, 35, 40)},
        {"a block wholly under the other", QRect(200, 200, 10, 10), block.adjusted(5, 5, -5, -5)},
    };
    const struct {
        double zoom;
        QPoint scroll;
    } views[] = {{1.0, {0, 0}}, {1.0, {45, 3}}, {0.37, {0, 0}}, {0.5, {1, 1}}, {1.5, {7, 0}}, {3.0, {30, 20}}};
    const QRect away(5000, 5000, 10, 10);
    for (const Case& c : cases)
        for (const auto& v : views) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << v.zoom << " from " << v.scroll.x() << "," << v.scroll.y());
            TDeviceLayout all = layOutDesign(form->doc(), designScreen(form->doc()));
            const auto put = [](std::vector<TItemBox>& boxes, int tag, const QRect& r) {
                boxes[size_t(tag)] = {r.x(), r.y(), r.width(), r.height()};
            };
            put(all.tiles, tile, c.tile);
            put(all.blocks, low, c.lowBlock.isEmpty() ? away : c.lowBlock);
            put(all.blocks, high, block);
            // Each kind on its own, the pictures first: nothing is left out.
            TDeviceLayout blocksOnly = all;
            put(blocksOnly.tiles, tile, away);
            QImage paper(180, 120, QImage::Format_ARGB32_Premultiplied);
            paper.fill(Qt::white);
            TLaidOutCache cache;
            const QImage expected = paintAt(*form->model, blocksOnly, true, v.zoom, v.scroll,
                                            paintAt(*form->model, all, false, v.zoom, v.scroll, paper, cache), cache);
            EXPECT_EQ(paintAt(*form->model, all, true, v.zoom, v.scroll, paper, cache), expected);
        }
}

}  // namespace
