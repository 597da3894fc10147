/*
 * Turns a document's layer marks, item locks, export settings and layout rules into JSON and back,
 * and keeps the file on disk in step with them. viewMarksBytes decides what is worth storing;
 * empty bytes tell writeViewMarksFile to clear away stale files, each of which it first tries with
 * readViewMarksFile. Reading ends in parseViewMarks, where the helpers report a bad value by
 * throwing EDamaged, which is turned into Problem::Damaged there. Layer positions count from 0,
 * record numbers from 1.
 */
#include "project/ViewMarksFile.h"

#include "core/EditorLogic.h"
#include "project/ProjectFiles.h"
#include "project/ProjectFormat.h"
#include "project/ViewLayoutJson.h"
#include "layout/DesignLayout.h"
#include "toolkit/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kLayersKey = QStringLiteral("layers");
const QString kTilesKey = QStringLiteral("lockedTiles");
const QString kBlocksKey = QStringLiteral("lockedBlocks");
const QString kExportKey = QStringLiteral("export");
const QString kLayoutKey = QStringLiteral("layout");

// Cuts at the first star only: "2*Top" gives "Top", "a*b*c" gives "b*c", and a text without a star
// is taken whole.
QString layerName(const QString& text) {
    const qsizetype star = text.indexOf(u'*');
    return star < 0 ? text : text.mid(star + 1);
}

// Ends the reading of a file at the first bad value. Only parseViewMarks catches it, so the
// helpers that throw it have to be called inside its try block.
struct EDamaged {};

// A whole number in first..last, or nothing for one out of that range;
// anything that is no whole number makes the file damaged.
std::optional<int> numberIn(const QJsonValue& v, int first, int last) {
    if (!v.isDouble()) throw EDamaged{};
    const double d = v.toDouble();
    // The range is tested before the cast below, because converting a double that int cannot hold
    // is undefined. With first 1 and last 0, for a document without records, every number is left
    // out.
    if (d < first || d > last) return std::nullopt;
    if (d != double(int(d))) throw EDamaged{};
    return int(d);
}

// An absent key counts as false, so a layer entry may give just one of its two flags; a null or a
// number is not read as false but throws.
bool flag(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return false;
    if (!v.isBool()) throw EDamaged{};
    return v.toBool();
}

// The entries of the file's folder named like it but for letter case.
QStringList spellingsOf(const QString& path) {
    const QString folder = folderOf(path);
    const QString folded = lastPathComponent(path).toCaseFolded();
    // An empty folder stands for the current one; the results are then bare names, which resolve
    // against that same directory.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList out;
    // Hidden and system entries are asked for by name, as a plain listing would pass over them and
    // their locks would stay on disk.
    for (const QString& e : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (e.toCaseFolded() == folded) out << folder + e;
    return out;
}

// Keeps the order of ks. The test comes from the caller, which knows the record array that the
// numbers index.
QJsonArray numbers(const std::vector<int>& ks, auto live) {
    QJsonArray a;
    for (int k : ks)
        if (live(k)) a.append(k);
    return a;
}

// Writes every key, even one at its default. The key names and value spellings have to stay those
// that exportSettings reads back.
QJsonObject exportObject(const TExportSettings& s) {
    return {{QStringLiteral("anchor"), anchorName(s.anchor)},
            {QStringLiteral("encoding"), encodingName(s.encoding)},
            {QStringLiteral("class"), s.className},
            {QStringLiteral("package"), s.javaPackage},
            {QStringLiteral("namespace"), s.cppNamespace},
            {QStringLiteral("cppStandard"), cppStandardNumber(s.cppStandard)},
            {QStringLiteral("yAxis"), s.yUp ? QStringLiteral("up") : QStringLiteral("down")}};
}

// Keys left out keep their defaults; a value of the wrong kind, or one no
// choice has, makes the file damaged.
TExportSettings exportSettings(const QJsonValue& v) {
    // Starts from the defaults; each key that is present then overwrites its own member.
    TExportSettings s;
    if (v.isUndefined()) return s;
    if (!v.isObject()) throw EDamaged{};
    const QJsonObject o = v.toObject();
    // Returns whether the key was there. When it was not, into keeps what it had: a default, or
    // for name the text of an earlier key, so name may be used only after a true.
    auto text = [&](const QString& key, QString& into) {
        const QJsonValue t = o.value(key);
        if (t.isUndefined()) return false;
        if (!t.isString()) throw EDamaged{};
        into = t.toString();
        return true;
    };
    // Unwraps the result of a lookup by name or number; an empty one means that no choice has that
    // value.
    auto choice = [](auto found) {
        if (!found) throw EDamaged{};
        return *found;
    };
    QString name;
    if (text(QStringLiteral("anchor"), name)) s.anchor = choice(anchorFromName(name));
    if (text(QStringLiteral("encoding"), name)) s.encoding = choice(encodingFromName(name));
    text(QStringLiteral("class"), s.className);
    text(QStringLiteral("package"), s.javaPackage);
    text(QStringLiteral("namespace"), s.cppNamespace);
    if (const QJsonValue n = o.value(QStringLiteral("cppStandard")); !n.isUndefined()) {
        if (!n.isDouble() || n.toDouble() != std::floor(n.toDouble())) throw EDamaged{};
        // toInt gives -1 for a whole number that int cannot hold, such as 1e12, so the lookup sees
        // -1 and not a cut-off number.
        s.cppStandard = choice(cppStandardFromNumber(n.toInt(-1)));
    }
    if (text(QStringLiteral("yAxis"), name)) {
        if (name != u"up" && name != u"down") throw EDamaged{};
        s.yUp = name == u"up";
    }
    return s;
}

}  // namespace

QByteArray viewMarksBytes(const TDesignDocument& doc) {
    const TViewMarks& m = doc.marks;
    QJsonArray layers;
    // Bounded by both lists, since levelTexts is indexed by the same i; marks past the last layer
    // text are not written.
    for (int i = 0; i < int(m.layers().size()) && i < doc.levelTexts.size(); ++i) {
        const TLayerMarks l = m.layer(i);
        if (!l.any()) continue;
        QJsonObject o;
        // The position has to be stored because unmarked layers are skipped: with layers 0 and 2
        // marked, the array has two entries, and the second one says 2.
        o[QStringLiteral("layer")] = i;
        o[QStringLiteral("name")] = layerName(doc.levelTexts[i]);
        o[QStringLiteral("locked")] = l.locked;
        o[QStringLiteral("hidden")] = l.hidden;
        layers.append(o);
    }
    // A deleted item's lock waits for an undo in the editor; on disk it
    // would only lock a record nobody sees.
    const QJsonArray tiles = numbers(m.lockedTiles(), [&](int k) {
        // The bound is tested first, so a number past the records never indexes the array. Numbers
        // start at 1, hence the count itself is included.
        return k <= boundedRecordCount(doc.imgTileCount) && doc.imgTileData[k].isExist;
    });
    const QJsonArray blocks = numbers(m.lockedBlocks(), [&](int k) {
        return k <= boundedRecordCount(doc.logicTileCount) && doc.LogicTileData[k].isExist;
    });
    // Without export settings or layout rules of its own the file is what
    // the first version wrote, which every editor reads; without rules, what
    // the second wrote.
    const bool exportChosen = !(doc.exportSettings == TExportSettings{});
    const bool layoutChosen = usesLayoutRules(doc);
    if (layers.isEmpty() && tiles.isEmpty() && blocks.isEmpty() && !exportChosen && !layoutChosen) return {};
    QJsonObject o;
    o[kFormatKey] = ViewMarksFile::kFormat;
    // Layout rules outrank export settings: a document with both gets kVersion and both keys, one
    // with rules only gets kVersion without the export key.
    o[kVersionKey] = layoutChosen   ? ViewMarksFile::kVersion
                     : exportChosen ? ViewMarksFile::kExportVersion
                                    : ViewMarksFile::kMarksVersion;
    if (exportChosen) o[kExportKey] = exportObject(doc.exportSettings);
    if (layoutChosen) o[kLayoutKey] = viewLayoutObject(doc);
    o[kLayersKey] = layers;
    o[kTilesKey] = tiles;
    o[kBlocksKey] = blocks;
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Format and version are checked before any other key is looked at. The result is all or nothing:
// one damaged entry discards the marks already gathered from the entries before it.
TViewMarksRead parseViewMarks(const QByteArray& bytes, int layerCount, int tileCount, int blockCount) {
    using P = TViewMarksRead::Problem;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) return {std::nullopt, P::Damaged};
    const QJsonObject o = json.object();
    if (o.value(kFormatKey).toString() != ViewMarksFile::kFormat) return {std::nullopt, P::Damaged};
    const QJsonValue version = o.value(kVersionKey);
    // Versions 0 and 1.5 are damaged, while a whole number above kVersion passes here and is
    // reported as Newer below.
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()))
        return {std::nullopt, P::Damaged};
    // A later editor may mean other things by the same keys.
    if (version.toDouble() > ViewMarksFile::kVersion) return {std::nullopt, P::Newer};
    try {
        TViewMarks marks;
        const TExportSettings settings = exportSettings(o.value(kExportKey));
        auto array = [&](const QString& key) {
            const QJsonValue v = o.value(key);
            if (v.isUndefined()) return QJsonArray();
            if (!v.isArray()) throw EDamaged{};
            return v.toArray();
        };
        for (const QJsonValue& v : array(kLayersKey)) {
            if (!v.isObject()) throw EDamaged{};
            const QJsonObject l = v.toObject();
            // A missing position throws, but one past the list, such as 5 in a document of 3
            // layers, drops only this entry.
            const std::optional<int> position = numberIn(l.value(QStringLiteral("layer")), 0, layerCount - 1);
            // The flags are read even when the position is dropped, so a flag of the wrong kind
            // damages the file either way.
            const TLayerMarks marked{flag(l, QStringLiteral("locked")), flag(l, QStringLiteral("hidden"))};
            if (position) marks.setLayer(*position, marked);
        }
        for (const QJsonValue& v : array(kTilesKey))
            if (const auto k = numberIn(v, 1, tileCount)) marks.setTileLocked(*k, true);
        for (const QJsonValue& v : array(kBlocksKey))
            if (const auto k = numberIn(v, 1, blockCount)) marks.setBlockLocked(*k, true);
        // The rules and settings are filled in place inside the result; if that fails, the throw
        // discards the whole result, marks included.
        TViewMarksRead read{std::move(marks), P::None, settings};
        if (!readViewLayout(o.value(kLayoutKey), tileCount, blockCount, read.layoutRules, read.layoutSettings))
            throw EDamaged{};
        return read;
    } catch (const EDamaged&) {
        return {std::nullopt, P::Damaged};
    }
}

std::optional<QString> writeViewMarksFile(const QString& base, const TDesignDocument& doc) {
    const QString path = base + ProjectExt::kView;
    const QByteArray bytes = viewMarksBytes(doc);
    if (!bytes.isEmpty()) {
        writeFileSafely(path, bytes);
        return std::nullopt;
    }
    std::optional<QString> kept;
    // The counts passed on only decide which marks are left out, not whether a file can be read,
    // so a readable file for more records than the document has is removed too.
    for (const QString& stale : spellingsOf(path)) {
        // What this editor cannot read may be a later editor's marks.
        if (!readViewMarksFile(stale, int(doc.levelTexts.size()), boundedRecordCount(doc.imgTileCount),
                               boundedRecordCount(doc.logicTileCount))
                 .marks) {
            // Only the first such path is reported, but the loop goes on, so that readable files
            // in other spellings are still removed.
            if (!kept) kept = stale;
            continue;
        }
        if (!QFile::remove(stale)) throw EFileError("cannot remove " + stale.toStdString());
    }
    return kept;
}

// A failed read becomes Damaged instead of an exception, which lets writeViewMarksFile keep such a
// file and carry on with the next spelling.
TViewMarksRead readViewMarksFile(const QString& path, int layerCount, int tileCount, int blockCount) {
    try {
        return parseViewMarks(readRegularFile(path, ViewMarksFile::kMaxBytes), layerCount, tileCount, blockCount);
    } catch (const EFileError&) {
        return {std::nullopt, TViewMarksRead::Problem::Damaged};
    }
}
