/*
 * Picks names for copies that clash with no array name of the export. The constructor collects the
 * names in use into one set, block names with their prefix; take() then shortens a wanted name to
 * its field, tries it, and counts up a suffix until one is free. Each result joins the set, so one
 * object has to serve all copies of a step.
 */
#include "clipboard/CopyNames.h"

#include <algorithm>

#include "core/Records.h"
#include "export/UIPosExport.h"
#include "toolkit/CodePage.h"

namespace {

constexpr qsizetype kRoom = kNameFieldSize - 1;

// The name as its field holds it once written: what the code page keeps.
QString asWritten(const QString& name) { return CodePage::fromAnsi(CodePage::toAnsi(name)); }

// The name without a suffix "_N" (N from 2, no leading zero) of an earlier copy.
QString withoutCopySuffix(const QString& name) {
    // "a_12" gives "a", while "a_1", "a_02" and "a_" stay whole, as does a number of more than
    // nine digits.
    const qsizetype at = name.lastIndexOf(u'_');
    if (at < 0 || at + 1 >= name.size() || name.size() - at - 1 > 9) return name;
    const QStringView digits = QStringView(name).mid(at + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return name;
    if (digits.front() == u'0' || digits == u"1") return name;
    return name.left(at);
}

// The base shortened until base and suffix fit into a name field, never
// splitting a character.
QString fitted(QString base, const QString& suffix) {
    auto fits = [&] {
        return base.size() + suffix.size() <= kRoom && CodePage::toAnsi(base).size() + suffix.size() <= kRoom;
    };
    while (!base.isEmpty() && !fits()) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate()) base.chop(1);
    }
    return base;
}

}  // namespace

TCopyNames::TCopyNames(const TDesignDocument& doc) {
    const int tiles = std::clamp(doc.imgTileCount, 0, kTableEntries);
    const int blocks = std::clamp(doc.logicTileCount, 0, kTableEntries);
    taken_.reserve(tiles + blocks + 2);
    // Tiles and blocks share this set, so a tile "custom_a" clashes with a block "a".
    taken_ << UIPosNames::kClass << UIPosNames::kPictures;
    for (int k = 1; k <= tiles; ++k)
        if (doc.imgTileData[k].isExist) taken_.insert(readNameField(doc.imgTileData[k].tileName));
    for (int k = 1; k <= blocks; ++k)
        if (doc.LogicTileData[k].isExist)
            taken_.insert(UIPosNames::kBlockPrefix + readNameField(doc.LogicTileData[k].tileName));
}

QString TCopyNames::blockName(const QString& name) { return take(name, UIPosNames::kBlockPrefix); }

bool TCopyNames::isFree(const QString& name, const QString& arrayPrefix) const {
    return !taken_.contains(arrayPrefix + name);
}

QString TCopyNames::take(const QString& name, const QString& arrayPrefix) {
    // Compared in its written form, because names that differ only in characters the code page
    // lacks could end up equal in their fields.
    QString chosen = asWritten(fitted(name, QString()));
    if (!isFree(chosen, arrayPrefix)) {
        const QString base = withoutCopySuffix(chosen);
        // A new entry starts at 0 and is raised to 2. With "a" and "a_2" taken, a copy of either
        // tries "a_2", then settles on "a_3" and leaves 3 here.
        qint64& n = nextSuffix_[{arrayPrefix, base}];
        for (n = std::max<qint64>(n, 2);; ++n) {
            const QString suffix = u'_' + QString::number(n);
            chosen = asWritten(fitted(base, suffix)) + suffix;
            if (isFree(chosen, arrayPrefix)) break;
        }
    }
    taken_.insert(arrayPrefix + chosen);
    return chosen;
}
