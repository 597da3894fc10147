/*
 * Turns gathered canvas items into compact JSON bytes and reads such bytes back. On the way out,
 * TClipBuilder lists picture paths and layer names, tiles refer to them by index, and
 * writeClipItems lays everything out as one object. On the way in, readClipItems checks the byte
 * size, the value count, the syntax and the version in that order, then readItems builds the
 * records. The small typed getters throw Damaged at the first value that does not fit, and
 * readClipItems catches it, so a caller gets all the items or none.
 */
#include "clipboard/ClipItems.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

using namespace clipformat;

namespace {

// The index of a text in a list, appended once; -1 for none or one too long.
int listed(QStringList& list, QHash<QString, int>& index, const std::optional<QString>& text, qsizetype maxLength) {
    if (!text || text->size() > maxLength || list.size() >= kMaxItems) return -1;
    // The hash mirrors the list, so a repeated text is found without a scan: paths a, b, a give 0,
    // 1, 0.
    const auto it = index.constFind(*text);
    if (it != index.constEnd()) return *it;
    list.append(*text);
    index.insert(*text, int(list.size() - 1));
    return int(list.size() - 1);
}

QJsonArray texts(const QStringList& list) {
    QJsonArray out;
    for (const QString& t : list) out.append(t);
    return out;
}

// ---- Reading: every value is checked against what the writer can write.

struct Damaged {};

// The absent value stands in only for a missing key; a null or a text under the key is still
// damage. Without an absent value a missing key is damage too.
int64_t integer(const QJsonObject& o, const char* key, int64_t lo, int64_t hi, std::optional<int64_t> absent = {}) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && absent) return *absent;
    if (!v.isDouble()) throw Damaged{};
    const double d = v.toDouble();
    // JSON numbers arrive as doubles, so 2.5 is refused here, and the range is checked before the
    // cast, which is undefined for a value the integer cannot hold. The bounds in use fit 32 bits
    // and are exact as doubles.
    if (!std::isfinite(d) || d != std::floor(d) || d < double(lo) || d > double(hi)) throw Damaged{};
    return int64_t(d);
}

int32_t int32(const QJsonObject& o, const char* key) { return int32_t(integer(o, key, INT32_MIN, INT32_MAX)); }

// Numbers do not pass for flags: 0 and 1 are refused, as is a missing key.
bool flag(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isBool()) throw Damaged{};
    return v.toBool();
}

// The type is tested first because toString gives an empty string for other types, which would let
// a missing key pass as an empty text.
QString text(const QJsonValue& v, qsizetype maxLength, bool mayBeEmpty = true) {
    if (!v.isString()) throw Damaged{};
    QString t = v.toString();
    if (t.size() > maxLength || (!mayBeEmpty && t.isEmpty()) || t.contains(QChar(0))) throw Damaged{};
    return t;
}

QString text(const QJsonObject& o, const char* key, qsizetype maxLength) { return text(o.value(QLatin1String(key)), maxLength); }

// A missing list is damage, not an empty one, so the writer puts out all four lists even when they
// hold nothing.
QJsonArray array(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray()) throw Damaged{};
    QJsonArray a = v.toArray();
    if (a.size() > kMaxItems) throw Damaged{};
    return a;
}

QStringList textList(const QJsonObject& o, const char* key, qsizetype maxLength, bool mayBeEmpty) {
    QStringList out;
    for (const QJsonValue& v : array(o, key)) out.append(text(v, maxLength, mayBeEmpty));
    return out;
}

// Whether the JSON text holds at most `most` values, counted from above:
// each value but the whole is the first in its list or object (counted by
// the bracket that opens it) or follows a comma; texts are passed over.
// Counted before parsing, which costs far more for each value.
bool fewValues(const QByteArray& bytes, qsizetype most) {
    // Starts at one for the whole. {"a":[1,2]} counts 1, then 2 at the brace, 3 at the bracket and
    // 4 at the comma: the object, the list and two numbers. An empty list counts one too many,
    // which is why this is an upper bound.
    qsizetype values = 1;
    bool inString = false;
    const char* const text = bytes.constData();
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the text and expose its commas
            // to the count.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if ((c == ',' || c == '[' || c == '{') && ++values > most) {
            return false;
        }
    }
    return true;
}

QJsonObject object(const QJsonValue& v) {
    if (!v.isObject()) throw Damaged{};
    return v.toObject();
}

// An item's layout rule, under "layout" when it is not the default; an
// editor before the rules passes the key over and pastes the default.
void putRule(QJsonObject& o, const TLayoutRule& r) {
    if (r.isDefault()) return;
    o.insert(QStringLiteral("layout"), QJsonObject{{"horizontal", axisRuleName(r.horizontal, false)},
                                                  {"vertical", axisRuleName(r.vertical, true)},
                                                  {"parent", parentName(r.parent)}});
}

// A missing rule means the default, but a rule that is there must name all three parts with known
// names.
TLayoutRule rule(const QJsonObject& item) {
    const QJsonValue v = item.value(QLatin1String("layout"));
    if (v.isUndefined()) return {};
    const QJsonObject o = object(v);
    auto found = [](auto value) {
        if (!value) throw Damaged{};
        return *value;
    };
    return {found(axisRuleFromName(text(o, "horizontal", kMaxTextLength), false)),
            found(axisRuleFromName(text(o, "vertical", kMaxTextLength), true)),
            found(parentFromName(text(o, "parent", kMaxTextLength)))};
}

TClipItems readItems(const QJsonObject& root) {
    TClipItems items;
    // Both lists come before the tiles, whose indexes are checked against their sizes. A path may
    // not be empty, since the builder lists none; a layer name may.
    items.pictures = textList(root, "pictures", kMaxPathLength, false);
    items.layers = textList(root, "layers", kMaxTextLength, true);
    for (const QJsonValue& v : array(root, "tiles")) {
        const QJsonObject o = object(v);
        TClipTile t;
        t.x = int32(o, "x");
        t.y = int32(o, "y");
        t.width = int32(o, "width");
        t.height = int32(o, "height");
        t.logicSt = int32(o, "logicSt");
        t.isCustomLogic = flag(o, "isCustomLogic");
        t.level = int16_t(integer(o, "level", INT16_MIN, INT16_MAX));
        // With three layers 0 to 2 pass, and a missing key gives -1. A written -1 is refused, and
        // with no layers listed the range is empty, so the key must be missing.
        t.layer = int(integer(o, "layer", 0, items.layers.size() - 1, -1));
        t.picture = int(integer(o, "picture", 0, items.pictures.size() - 1, -1));
        t.name = text(o, "name", kMaxNameLength);
        t.rule = rule(o);
        items.tiles.push_back(std::move(t));
    }
    for (const QJsonValue& v : array(root, "blocks")) {
        const QJsonObject o = object(v);
        TClipBlock b;
        b.x = int32(o, "x");
        b.y = int32(o, "y");
        b.width = int32(o, "width");
        b.height = int32(o, "height");
        b.logicSt = int32(o, "logicSt");
        b.isCustomLogic = flag(o, "isCustomLogic");
        b.name = text(o, "name", kMaxNameLength);
        b.caption = text(o, "caption", kMaxTextLength);
        b.rule = rule(o);
        items.blocks.push_back(std::move(b));
    }
    return items;
}

}  // namespace

void TClipBuilder::addTile(TClipTile tile, const std::optional<QString>& picturePath,
                           const std::optional<QString>& layerName) {
    // Overwrites whatever index the tile came with; an empty path counts as no picture.
    tile.picture = listed(items_.pictures, pictures_, picturePath && !picturePath->isEmpty() ? picturePath : std::nullopt,
                          kMaxPathLength);
    tile.layer = listed(items_.layers, layers_, layerName, kMaxTextLength);
    // Cut by the same measure the reader checks, QString's length in UTF-16 units, so a long name
    // does not make the whole copy unreadable.
    tile.name.truncate(kMaxNameLength);
    items_.tiles.push_back(std::move(tile));
}

void TClipBuilder::addBlock(TClipBlock block) {
    block.name.truncate(kMaxNameLength);
    block.caption.truncate(kMaxTextLength);
    items_.blocks.push_back(std::move(block));
}

QString layerNameOfText(const QString& text) {
    const qsizetype star = text.indexOf(u'*');
    // Only the part up to a second star counts: "2*Top*x" gives "Top", and "2*" gives an empty
    // name.
    return star < 0 ? text : text.mid(star + 1).section(u'*', 0, 0);
}

QByteArray writeClipItems(const TClipItems& items) {
    QJsonArray tiles;
    for (const TClipTile& t : items.tiles) {
        QJsonObject o{{"x", t.x}, {"y", t.y}, {"width", t.width}, {"height", t.height}, {"logicSt", t.logicSt},
                      {"isCustomLogic", t.isCustomLogic}, {"level", t.level}, {"name", t.name}};
        // The key is left out for -1 because the reader takes an index from 0 up or no key at all.
        if (t.layer >= 0) o.insert(QStringLiteral("layer"), t.layer);
        if (t.picture >= 0) o.insert(QStringLiteral("picture"), t.picture);
        putRule(o, t.rule);
        tiles.append(o);
    }
    QJsonArray blocks;
    for (const TClipBlock& b : items.blocks) {
        QJsonObject o{{"x", b.x}, {"y", b.y}, {"width", b.width}, {"height", b.height}, {"logicSt", b.logicSt},
                      {"isCustomLogic", b.isCustomLogic}, {"name", b.name}, {"caption", b.caption}};
        putRule(o, b.rule);
        blocks.append(o);
    }
    const QJsonObject root{{"version", kVersion}, {"pictures", texts(items.pictures)}, {"layers", texts(items.layers)},
                           {"tiles", tiles}, {"blocks", blocks}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

TClipRead readClipItems(const QByteArray& bytes) {
    // The cheap checks come first, so that oversized data is turned away before the parser
    // allocates anything for it.
    if (bytes.size() > kMaxBytes || !fewValues(bytes, kMaxValues)) return {std::nullopt, TClipProblem::Damaged};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return {std::nullopt, TClipProblem::Damaged};
    const QJsonObject root = doc.object();
    try {
        // A later editor may lay out its items otherwise: its version decides
        // before anything else is looked at.
        const int64_t version = integer(root, "version", 1, INT32_MAX);
        // With kVersion at 1, a version of 2 is Newer, while 0 or no version has already thrown
        // and ends as Damaged.
        if (version > kVersion) return {std::nullopt, TClipProblem::Newer};
        return {readItems(root), TClipProblem::None};
    } catch (const Damaged&) {
        return {std::nullopt, TClipProblem::Damaged};
    }
}
