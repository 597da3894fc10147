/*
 * Writes the screen, pictures, tiles and blocks of a document as one indented JSON object. The
 * overload that takes an anchor wraps it in default settings and calls the other, which fills
 * three arrays and joins them under the root. Tiles and blocks both go through anchoredPoint first
 * and the y flip second.
 */
#include "export/LayoutJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "model/StackOrder.h"

namespace {

QJsonObject size(int32_t w, int32_t h) { return {{"width", w}, {"height", h}}; }

// The name of the layer at a position: its node text after the number and
// "*"; null when no layer has that number.
QJsonValue layerName(const QStringList& levelTexts, int level) {
    // A tile may carry a level with no matching layer; it gets null as its layer name and is still
    // listed.
    if (level < 0 || level >= levelTexts.size()) return QJsonValue::Null;
    const QString& text = levelTexts[level];
    // "3*Buttons" gives "Buttons". Without a "*" indexOf returns -1, so mid starts at 0 and the
    // whole text is the name.
    return text.mid(text.indexOf(u'*') + 1);
}

// A size a PNG header can have; 0 stands for one that is not known.
QJsonValue side(int32_t v) { return v > 0 ? QJsonValue(v) : QJsonValue(QJsonValue::Null); }

}  // namespace

QByteArray layoutJson(const TDesignDocument& doc, TExportAnchor anchor) {
    TExportSettings settings;
    settings.anchor = anchor;
    return layoutJson(doc, settings);
}

QByteArray layoutJson(const TDesignDocument& doc, const TExportSettings& settings) {
    const TExportAnchor anchor = settings.anchor;
    // Flips the anchored point, not the top edge: on a screen 320 high, y 100 becomes 220. The
    // subtraction is done in 64 bits so that extreme coordinates cannot overflow.
    auto up = [&](qint64 y) { return settings.yUp ? qint64(doc.ScreenH) - y : y; };
    QJsonArray pictures;
    // The count is held within the table, so a negative or too large one cannot lead the loop
    // outside it.
    const int nPictures = std::clamp(doc.imgLoadCount, 0, TImgDataTable::kSize);
    for (int i = 0; i < nPictures; ++i) {
        const TImgData& p = doc.loadImages[i];
        pictures.append(QJsonObject{{"index", i},
                                    {"file", readNameField(p.imgName)},
                                    {"width", side(p.frameWidth)},
                                    {"height", side(p.frameHeight)}});
    }
    QJsonArray tiles;
    // The array follows the stacking and not the record numbers, so a reader draws the tiles in
    // the order listed.
    for (int k : stacking::tileStackingOrder(doc.imgTileData, doc.imgTileCount)) {
        const TImgTileData& r = doc.imgTileData[k];
        const auto [x, y] = anchoredPoint(anchor, r.x, r.y, r.width, r.height);
        tiles.append(QJsonObject{{"name", readNameField(r.tileName)},
                                 {"picture", r.imgIndex},
                                 {"x", x},
                                 {"y", up(y)},
                                 {"width", r.width},
                                 {"height", r.height},
                                 {"layer", r.level},
                                 {"layerName", layerName(doc.levelTexts, r.level)}});
    }
    QJsonArray blocks;
    const int nBlocks = std::clamp(doc.logicTileCount, 0, kTableEntries);
    // Block records count from 1, unlike pictures, which start at 0. Records that no longer exist
    // are skipped, so a block's place in the array is not its record number.
    for (int k = 1; k <= nBlocks; ++k) {
        const TLogicTileData& r = doc.LogicTileData[k];
        if (!r.isExist) continue;
        const auto [x, y] = anchoredPoint(anchor, r.x, r.y, r.width, r.height);
        blocks.append(QJsonObject{{"name", readNameField(r.tileName)},
                                  {"x", x},
                                  {"y", up(y)},
                                  {"width", r.width},
                                  {"height", r.height}});
    }
    QJsonObject root{{"format", "uipos-layout"},
                           {"version", 1},
                           {"anchor", anchorName(anchor)},
                           {"screen", size(doc.ScreenW, doc.ScreenH)},
                           {"background", size(doc.mapW, doc.mapH)},
                           {"pictures", pictures},
                           {"tiles", tiles},
                           {"blocks", blocks}};
    // The key is present only for y-up; a file without it measures y down from the top.
    if (settings.yUp) root.insert(QStringLiteral("yAxis"), QStringLiteral("up"));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
