/*
 * Turns a design into one indented JSON document. The public overloads all end in build, where a
 * null device means the design's own coordinates and a given one means that device's screen and
 * placed boxes. build fills the picture, tile and block arrays first, then the root object, then
 * the keys that depend on the settings, the rules and the device. In both modes a box is reduced
 * to its anchor point before y is turned upward.
 */
#include "export/LayoutJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "model/StackOrder.h"

namespace {

QJsonObject size(int32_t w, int32_t h) { return {{"width", w}, {"height", h}}; }

QJsonObject margins(const TSafeInsets& m) {
    return {{"left", m.left}, {"top", m.top}, {"right", m.right}, {"bottom", m.bottom}};
}

// The name of the layer at a position: its node text after the number and
// "*"; null when no layer has that number.
QJsonValue layerName(const QStringList& levelTexts, int level) {
    // A level outside the list is not an error: the item is still written, with a null layer name
    // beside its number.
    if (level < 0 || level >= levelTexts.size()) return QJsonValue::Null;
    const QString& text = levelTexts[level];
    // The first "*" ends the number: "3*Top" gives "Top" and "3*a*b" gives "a*b". Without one,
    // indexOf returns -1 and mid(0) keeps the whole text.
    return text.mid(text.indexOf(u'*') + 1);
}

// A size a PNG header can have; 0 stands for one that is not known.
QJsonValue side(int32_t v) { return v > 0 ? QJsonValue(v) : QJsonValue(QJsonValue::Null); }

// An item's rule and its distances to its parent's edges in the design.
template <class Record>
QJsonObject ruleOf(const TDesignDocument& doc, const Record& r, const TLayoutRule& rule) {
    // The record's own box is measured even in a device export, so these distances stay in design
    // pixels while the x and y beside them are device pixels.
    const TParentDistances d = parentDistances(doc, rule.parent, r.x, r.y, r.width, r.height);
    return {{"horizontal", axisRuleName(rule.horizontal, false)},
            {"vertical", axisRuleName(rule.vertical, true)},
            {"parent", parentName(rule.parent)},
            {"left", d.left},
            {"top", d.top},
            {"right", d.right},
            {"bottom", d.bottom}};
}

// device may be null. When it is given, its layout has to come from this same document, since
// boxes are looked up by table slot.
QByteArray build(const TDesignDocument& doc, const TExportSettings& settings, const TJsonDevice* device) {
    const TExportAnchor anchor = settings.anchor;
    // A device export counts as having rules even if the design sets none, so it is written as
    // version 2 with the layout and design keys.
    const bool rules = device || usesLayoutRules(doc);
    const int32_t screenW = device ? device->device.width : doc.ScreenW;
    const int32_t screenH = device ? device->device.height : doc.ScreenH;
    // Works in 64 bits so that the subtraction cannot overflow. On a screen 1080 high, an anchor
    // point at y 100 becomes 980; a point below the screen's bottom edge becomes negative.
    auto up = [&](qint64 y) { return settings.yUp ? qint64(screenH) - y : y; };
    // Where the item lies: as the design has it, or on the device.
    auto box = [&](const auto& r, const std::vector<TItemBox>* placed, int k) {
        // Table slots count from 1 and placed boxes from 0, so slot 1 reads element 0. The index
        // is not checked: the layout needs a box at the position of each slot asked for.
        return placed ? (*placed)[size_t(k - 1)] : TItemBox{r.x, r.y, r.width, r.height};
    };
    QJsonArray pictures;
    // A negative count gives an empty list and one that is too large stops at the table's end.
    // Pictures count from 0, unlike tiles and blocks.
    const int nPictures = std::clamp(doc.imgLoadCount, 0, TImgDataTable::kSize);
    for (int i = 0; i < nPictures; ++i) {
        const TImgData& p = doc.loadImages[i];
        pictures.append(QJsonObject{{"index", i},
                                    {"file", readNameField(p.imgName)},
                                    {"width", side(p.frameWidth)},
                                    {"height", side(p.frameHeight)}});
    }
    QJsonArray tiles;
    // The array's order is the drawing order, so it must not be sorted again. k remains the table
    // slot, which also selects the tile's box and rule.
    for (int k : stacking::tileStackingOrder(doc.imgTileData, doc.imgTileCount)) {
        const TImgTileData& r = doc.imgTileData[k];
        const TItemBox b = box(r, device ? &device->layout.tiles : nullptr, k);
        const auto [x, y] = anchoredPoint(anchor, b.x, b.y, b.width, b.height);
        QJsonObject o{{"name", readNameField(r.tileName)},
                      {"picture", r.imgIndex},
                      {"x", x},
                      {"y", up(y)},
                      {"width", b.width},
                      {"height", b.height},
                      {"layer", r.level},
                      {"layerName", layerName(doc.levelTexts, r.level)}};
        if (rules) o.insert(QStringLiteral("layout"), ruleOf(doc, r, doc.layoutRules.tile(k)));
        tiles.append(o);
    }
    QJsonArray blocks;
    const int nBlocks = std::clamp(doc.logicTileCount, 0, kTableEntries);
    for (int k = 1; k <= nBlocks; ++k) {
        const TLogicTileData& r = doc.LogicTileData[k];
        // A deleted block is skipped but still uses up its number, which keeps k in step with the
        // boxes and rules of the blocks after it.
        if (!r.isExist) continue;
        const TItemBox b = box(r, device ? &device->layout.blocks : nullptr, k);
        const auto [x, y] = anchoredPoint(anchor, b.x, b.y, b.width, b.height);
        QJsonObject o{{"name", readNameField(r.tileName)}, {"x", x}, {"y", up(y)}, {"width", b.width}, {"height", b.height}};
        if (rules) o.insert(QStringLiteral("layout"), ruleOf(doc, r, doc.layoutRules.block(k)));
        blocks.append(o);
    }
    QJsonObject root{{"format", "uipos-layout"},
                     {"version", rules ? 2 : 1},
                     {"anchor", anchorName(anchor)},
                     {"screen", size(screenW, screenH)},
                     {"background", size(doc.mapW, doc.mapH)},
                     {"pictures", pictures},
                     {"tiles", tiles},
                     {"blocks", blocks}};
    // The key is left out when y runs down, so a reader has to take its absence as down.
    if (settings.yUp) root.insert(QStringLiteral("yAxis"), QStringLiteral("up"));
    if (rules) {
        // The items' layout distances are in design pixels, so a reader needs this size to scale
        // them, above all when "screen" is a device's.
        QJsonObject design = size(doc.ScreenW, doc.ScreenH);
        design.insert(QStringLiteral("fit"), fitName(doc.layoutSettings.fit));
        design.insert(QStringLiteral("safe"), margins(doc.layoutSettings.designSafe));
        root.insert(QStringLiteral("design"), design);
    }
    if (device) {
        QJsonObject d = size(device->device.width, device->device.height);
        d.insert(QStringLiteral("name"), device->device.name);
        d.insert(QStringLiteral("safe"), margins(device->device.safe));
        root.insert(QStringLiteral("device"), d);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace

QByteArray layoutJson(const TDesignDocument& doc, TExportAnchor anchor) {
    TExportSettings settings;
    settings.anchor = anchor;
    return layoutJson(doc, settings);
}

QByteArray layoutJson(const TDesignDocument& doc, const TExportSettings& settings) {
    return build(doc, settings, nullptr);
}

// TJsonDevice holds references, so the profile and the layout have to live until this call
// returns; the result keeps no link to them.
QByteArray layoutJson(const TDesignDocument& doc, const TExportSettings& settings, const TJsonDevice& device) {
    return build(doc, settings, &device);
}
