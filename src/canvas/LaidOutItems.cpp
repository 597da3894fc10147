#include "canvas/LaidOutItems.h"

#include <QPainter>

#include "canvas/OpaqueCover.h"

#include "toolkit/PngImage.h"

namespace {

const QColor kBlockFill(225, 225, 225);
const QColor kBlockEdge(112, 112, 112);
// Larger pictures and faces are drawn as they come, never kept.
constexpr qint64 kLargestKept = qint64(1) << 20;  // pixels
constexpr qint64 kBudget = qint64(256) << 20;     // bytes

const TPngImage* pictureOf(const TDesignDocument& doc, int16_t imgIndex) {
    return imgIndex >= 0 && imgIndex < doc.imgLoadCount ? doc.loadImages[imgIndex].imgByteData.get() : nullptr;
}

void drawFace(QPainter& p, const QRect& box, const QString& caption, bool withCaption) {
    if (!withCaption) {
        // Too small for its caption, it is too small for its edge as well.
        p.fillRect(box, kBlockFill.darker(115));
        return;
    }
    p.setPen(QPen(kBlockEdge, 0));
    p.setBrush(kBlockFill);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    if (withCaption) p.drawText(box, Qt::AlignCenter, caption);
}

}  // namespace

bool TLaidOutCache::roomFor(QSize size) {
    const qint64 pixels = qint64(size.width()) * size.height();
    if (size.isEmpty() || pixels > kLargestKept) return false;
    if (bytes_ + pixels * 4 > kBudget) clear();
    bytes_ += pixels * 4;
    return true;
}

const QImage* TLaidOutCache::picture(const QImage& source, QSize size) {
    const Key key{source.cacheKey(), size.width(), size.height()};
    if (const auto it = pictures_.find(key); it != pictures_.end()) return &it->second;
    if (!roomFor(size)) return nullptr;
    QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return &pictures_.emplace(key, std::move(scaled)).first->second;
}

const QImage* TLaidOutCache::face(QSize size, const QString& caption, const QFont& font) {
    const QString key = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height()) + caption;
    if (const auto it = faces_.constFind(key); it != faces_.cend()) return &*it;
    if (!roomFor(size)) return nullptr;
    // A face covers its box: opaque, it is copied rather than blended.
    QImage img(size, QImage::Format_RGB32);
    img.fill(kBlockFill);
    QPainter p(&img);
    p.setFont(font);
    drawFace(p, QRect(QPoint(0, 0), size), caption, true);
    return &*faces_.insert(key, img);
}

void TLaidOutCache::clear() {
    pictures_.clear();
    faces_.clear();
    bytes_ = 0;
}

void paintLaidOutItems(QPainter& p, const TDesignModel& model, const TDeviceLayout& layout, const QRect& area,
                       bool blocksShown, TLaidOutCache* cache) {
    const TDesignDocument& doc = model.document();
    // What is drawn, each stack from the back.
    std::vector<std::pair<int32_t, QRect>> tiles, blocks;
    for (const int32_t tag : model.tileStack()) {
        if (tag < 0 || size_t(tag) >= layout.tiles.size()) continue;
        const TImgTileData& r = doc.imgTileData[tag + 1];
        if (!r.isExist || !r.isVisible) continue;
        const TItemBox& b = layout.tiles[size_t(tag)];
        const QRect box(b.x, b.y, b.width, b.height);
        if (box.intersects(area)) tiles.emplace_back(tag, box);
    }
    if (blocksShown)
        for (const int32_t tag : model.blockStack()) {
            if (tag < 0 || size_t(tag) >= layout.blocks.size() || !doc.LogicTileData[tag + 1].isExist) continue;
            const TItemBox& b = layout.blocks[size_t(tag)];
            const QRect box(b.x, b.y, b.width, b.height);
            if (!box.isEmpty() && box.intersects(area)) blocks.emplace_back(tag, box);
        }
    // Blocks are opaque and lie above every picture: from the front, what
    // they hide is left out. A block's edge pixel may be drawn thinner than
    // a device pixel, so only its inside counts as covered.
    std::vector<bool> hiddenTiles(tiles.size()), hiddenBlocks(blocks.size());
    if (!blocks.empty() && p.opacity() == 1.0 && p.compositionMode() == QPainter::CompositionMode_SourceOver) {
        TOpaqueCover cover(area, p.transform());
        for (size_t i = blocks.size(); i-- > 0;) {
            hiddenBlocks[i] = cover.hides(blocks[i].second);
            if (!hiddenBlocks[i]) cover.add(blocks[i].second.adjusted(1, 1, -1, -1));
        }
        for (size_t i = tiles.size(); i-- > 0;) hiddenTiles[i] = cover.hides(tiles[i].second);
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (hiddenTiles[i]) continue;
        const auto& [tag, box] = tiles[i];
        const TPngImage* picture = pictureOf(doc, doc.imgTileData[tag + 1].imgIndex);
        if (!picture || picture->Empty()) {
            p.setPen(QPen(Qt::red, 0, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(0, 0, -1, -1));
        } else if (box.size() == picture->image().size()) {
            p.drawImage(box.topLeft(), picture->image());
        } else if (const QImage* kept = cache ? cache->picture(picture->image(), box.size()) : nullptr) {
            p.drawImage(box.topLeft(), *kept);
        } else {
            p.drawImage(box, picture->image());  // stretched as its rule stretches it
        }
    }
    // Captions too small to read are left out: a thumbnail shows the boxes.
    const bool captions = p.transform().m11() >= 0.5;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (hiddenBlocks[i]) continue;
        const auto& [tag, box] = blocks[i];
        const QString caption = captions ? model.blockCaption(tag) : QString();
        if (const QImage* face = captions && cache ? cache->face(box.size(), caption, p.font()) : nullptr)
            p.drawImage(box.topLeft(), *face);
        else
            drawFace(p, box, caption, captions);
    }
}
