/*
 * Turns the layout settings and per-item layout rules of a document into a JSON object and back.
 * Writing leaves out items whose rule is the default, and reading starts from empty rules, so an
 * absent entry needs no special handling. The reading helpers throw on a malformed value, and
 * readViewLayout alone catches that, so its caller gets either everything read or plain defaults
 * with false. An item number beyond the project's count is skipped rather than treated as damage.
 */
#include "project/ViewLayoutJson.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace {

// The order must match the array in side(): one index picks both the key and the margin.
const char* const kSides[] = {"left", "top", "right", "bottom"};

struct EDamaged {};

// As for a device's margins: no screen is wider.
constexpr int kMaxMargin = 100000;

// Returns a reference so that the writer can read and the reader can assign through it; i must be
// 0 to 3, as nothing checks it.
int& side(TSafeInsets& s, int i) {
    int* sides[] = {&s.left, &s.top, &s.right, &s.bottom};
    return *sides[i];
}

// A whole number in first..last, or nothing for one out of that range;
// anything that is no whole number is damage.
std::optional<int> whole(const QJsonValue& v, int first, int last) {
    // A missing key is no double either, so an item without its number is damage. 3.0 passes, 3.5
    // throws.
    if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble())) throw EDamaged{};
    // Compared as doubles before the cast, because converting a value such as 1e12 to int is
    // undefined.
    if (v.toDouble() < first || v.toDouble() > last) return std::nullopt;
    return int(v.toDouble());
}

template <class T>
T named(const QJsonObject& o, const char* key, T fallback, std::optional<T> (*fromName)(const QString&)) {
    const QJsonValue v = o.value(QLatin1String(key));
    // Only an absent key gives the fallback; an explicit null is not undefined and throws below.
    if (v.isUndefined()) return fallback;
    const std::optional<T> found = v.isString() ? fromName(v.toString()) : std::nullopt;
    if (!found) throw EDamaged{};
    return *found;
}

TAxisRule axis(const QJsonObject& o, bool vertical) {
    const QJsonValue v = o.value(vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"));
    if (v.isUndefined()) return TAxisRule::Start;
    const auto found = v.isString() ? axisRuleFromName(v.toString(), vertical) : std::nullopt;
    if (!found) throw EDamaged{};
    return *found;
}

QJsonArray itemRules(const TItemRules& rules, bool block, int reach, auto live) {
    QJsonArray out;
    for (int k = 1; k <= reach; ++k) {
        const TLayoutRule r = rules.rule(block, k);
        if (r.isDefault() || !live(k)) continue;
        out.append(QJsonObject{{block ? QStringLiteral("block") : QStringLiteral("tile"), k},
                               {QStringLiteral("horizontal"), axisRuleName(r.horizontal, false)},
                               {QStringLiteral("vertical"), axisRuleName(r.vertical, true)},
                               {QStringLiteral("parent"), parentName(r.parent)}});
    }
    return out;
}

void readItems(const QJsonObject& o, bool block, int count, TItemRules& rules) {
    const QJsonValue list = o.value(block ? QStringLiteral("blocks") : QStringLiteral("tiles"));
    if (list.isUndefined()) return;
    if (!list.isArray()) throw EDamaged{};
    for (const QJsonValue& v : list.toArray()) {
        if (!v.isObject()) throw EDamaged{};
        const QJsonObject item = v.toObject();
        const auto k = whole(item.value(block ? QStringLiteral("block") : QStringLiteral("tile")), 1, count);
        // Built before k is looked at, so a bad name is damage even in an item that would be
        // skipped: with count 5, item 7 is dropped only if its rule reads well.
        const TLayoutRule rule{axis(item, false), axis(item, true),
                               named(item, "parent", TLayoutParent::Screen, &parentFromName)};
        if (k) rules.set(block, *k, rule);
    }
}

}  // namespace

QJsonObject viewLayoutObject(const TDesignDocument& doc) {
    const TLayoutSettings& s = doc.layoutSettings;
    QJsonObject safe;
    // A copy, since side() needs a non-const object and doc is const.
    TSafeInsets margins = s.designSafe;
    for (int i = 0; i < 4; ++i) safe.insert(QLatin1String(kSides[i]), side(margins, i));
    // Bounded by the count as well as the reach, so that the lookups below stay inside the table:
    // reach 12 with 9 tiles looks at 1 to 9.
    const int tiles = std::min(doc.layoutRules.tileReach(), std::clamp(doc.imgTileCount, 0, kTableEntries));
    const int blocks = std::min(doc.layoutRules.blockReach(), std::clamp(doc.logicTileCount, 0, kTableEntries));
    // A deleted item's rule waits for an undo in the editor, as its lock does.
    return {{QStringLiteral("fit"), fitName(s.fit)},
            {QStringLiteral("designSafe"), safe},
            {QStringLiteral("tiles"),
             itemRules(doc.layoutRules, false, tiles, [&](int k) { return doc.imgTileData[k].isExist != 0; })},
            {QStringLiteral("blocks"),
             itemRules(doc.layoutRules, true, blocks, [&](int k) { return doc.LogicTileData[k].isExist != 0; })}};
}

bool readViewLayout(const QJsonValue& v, int tileCount, int blockCount, TItemRules& rules, TLayoutSettings& settings) {
    rules = {};
    settings = {};
    if (v.isUndefined()) return true;
    try {
        if (!v.isObject()) throw EDamaged{};
        const QJsonObject o = v.toObject();
        settings.fit = named(o, "fit", TFitRule::None, &fitFromName);
        if (const QJsonValue safe = o.value(QStringLiteral("designSafe")); !safe.isUndefined()) {
            if (!safe.isObject()) throw EDamaged{};
            for (int i = 0; i < 4; ++i)
                if (const QJsonValue m = safe.toObject().value(QLatin1String(kSides[i])); !m.isUndefined()) {
                    const auto px = whole(m, 0, kMaxMargin);
                    // Unlike an item number, a margin out of range, such as -1, is damage.
                    if (!px) throw EDamaged{};
                    side(settings.designSafe, i) = *px;
                }
        }
        readItems(o, false, tileCount, rules);
        readItems(o, true, blockCount, rules);
        return true;
    } catch (const EDamaged&) {
        // The fit, some margins or earlier items may already be stored when a later entry throws.
        rules = {};
        settings = {};
        return false;
    }
}
