#include "canvas/LaidOutItems.h"

#include <QPainter>

#include "toolkit/PngImage.h"

namespace {

const QColor kBlockFill(225, 225, 225);
const QColor kBlockEdge(112, 112, 112);

const TPngImage* pictureOf(const TDesignDocument& doc, int16_t imgIndex) {
    return imgIndex >= 0 && imgIndex < doc.imgLoadCount ? doc.loadImages[imgIndex].imgByteData.get() : nullptr;
}

}  // namespace

void paintLaidOutItems(QPainter& p, const TDesignModel& model, const TDeviceLayout& layout, const QRect& area,
                       bool blocksShown) {
    const TDesignDocument& doc = model.document();
    for (const int32_t tag : model.tileStack()) {
        if (tag < 0 || size_t(tag) >= layout.tiles.size()) continue;
        const TImgTileData& r = doc.imgTileData[tag + 1];
        if (!r.isExist || !r.isVisible) continue;
        const TItemBox& b = layout.tiles[size_t(tag)];
        const QRect box(b.x, b.y, b.width, b.height);
        if (!box.intersects(area)) continue;
        const TPngImage* picture = pictureOf(doc, r.imgIndex);
        if (!picture || picture->Empty()) {
            p.setPen(QPen(Qt::red, 0, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(0, 0, -1, -1));
        } else if (box.size() == picture->image().size()) {
            p.drawImage(box.topLeft(), picture->image());
        } else {
            p.drawImage(box, picture->image());  // stretched as its rule stretches it
        }
    }
    if (!blocksShown) return;
    p.setPen(QPen(kBlockEdge, 0));
    p.setBrush(kBlockFill);
    for (const int32_t tag : model.blockStack()) {
        if (tag < 0 || size_t(tag) >= layout.blocks.size() || !doc.LogicTileData[tag + 1].isExist) continue;
        const TItemBox& b = layout.blocks[size_t(tag)];
        const QRect box(b.x, b.y, b.width, b.height);
        if (box.isEmpty() || !box.intersects(area)) continue;
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.drawText(box, Qt::AlignCenter, model.blockCaption(tag));
    }
}
