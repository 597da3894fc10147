#include "unsaved/RecoveryStore.h"

#include "toolkit/PngImage.h"

#include <QBuffer>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include "project/ProjectBytes.h"
#include "project/ProjectFormat.h"
#include "project/ViewMarksFile.h"

namespace {

const QString kFormat = QStringLiteral("uidesigner recovery copy");
const QString kSlots[2] = {QStringLiteral("a"), QStringLiteral("b")};
// A session holds its lock and its slot folders, and a slot holds files.
constexpr int kSessionDepth = 1;

// Removes a session's copies, then its lock, then the folder: while a copy
// is there the folder stays locked, so no other editor takes it for a
// leftover meanwhile. The folder goes only when nothing else came into it.
bool removeSession(TRecoverySession& session) {
    if (!session.folder.isOpen()) return true;
    bool removed = true;
    try {
        for (const QString& name : session.folder.entries())
            if (name != TRecoveryStore::kLockFile) removed = session.folder.removeTree(name) && removed;
        session.folder.removeFile(TRecoveryStore::kLockFile);
    } catch (const EFileError&) {
        removed = false;
    }
    session.lock.reset();
    removed = removed && session.root.holds(session.name, session.folder) &&
              session.root.removeEmptyFolder(session.name);
    session = TRecoverySession{};
    return removed;
}

// A copy of a picture: its file as it is now, read as a load reads it, or,
// when that cannot be read any more, the picture the editor holds, as PNG.
// Empty when neither exists.
QByteArray pictureBytes(const TImgData& picture) {
    if (!picture.imgPath.isEmpty()) {
        QByteArray bytes = TPngImage::readFile(picture.imgPath);
        if (!bytes.isEmpty()) return bytes;
    }
    if (!picture.imgByteData || picture.imgByteData->Empty()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture.imgByteData->image())) return {};
    return bytes;
}

const QString kProjectKey = QStringLiteral("project");
const QString kNameKey = QStringLiteral("name");

QByteArray manifestBytes(qint64 number, const QDateTime& written, const QStringList& pictures,
                         const TDesignDocument& doc) {
    QJsonObject o;
    o[QStringLiteral("format")] = kFormat;
    o[QStringLiteral("number")] = number;
    o[QStringLiteral("written")] = written.toUTC().toString(Qt::ISODateWithMs);
    o[QStringLiteral("pictures")] = QJsonArray::fromStringList(pictures);
    // Keys a copy without a project leaves out, as copies made before them.
    if (!doc.projectPath.isEmpty()) o[kProjectKey] = doc.projectPath;
    if (!doc.mapName.isEmpty()) o[kNameKey] = doc.mapName;
    return QJsonDocument(o).toJson();
}

// The whole copy in one slot, or nothing.
std::optional<TRecoveryCopy> readCopy(const TSafeFolder& session, int slot) {
    try {
        if (session.kind(kSlots[slot]) == TSafeFolder::Kind::Missing) return std::nullopt;
        const TSafeFolder folder = session.folder(kSlots[slot]);
        const QByteArray bytes = folder.readFile(TRecoveryStore::kManifest, TRecoveryStore::kMaxManifestBytes);
        const QJsonObject o = QJsonDocument::fromJson(bytes).object();
        if (o.value(QStringLiteral("format")).toString() != kFormat) return std::nullopt;
        const QString tileFile = TRecoveryStore::kBaseName + ProjectExt::kUi;
        TRecoveryCopy copy;
        copy.tileFile = folder.filePath(tileFile);
        copy.number = o.value(QStringLiteral("number")).toInteger(-1);
        copy.written = QDateTime::fromString(o.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
        for (const QJsonValue& v : o.value(QStringLiteral("pictures")).toArray()) copy.picturePaths << v.toString();
        copy.projectPath = o.value(kProjectKey).toString();
        copy.mapName = o.value(kNameKey).toString();
        if (copy.number < 0 || !copy.written.isValid() || folder.kind(tileFile) != TSafeFolder::Kind::File)
            return std::nullopt;
        return copy;
    } catch (const EFileError&) {
        return std::nullopt;
    }
}

}  // namespace

// ------------------------------------------------------------------ TLeftover

TLeftover::TLeftover(TRecoverySession session, int slot, TRecoveryCopy copy)
    : session_(std::move(session)), slot_(slot), copy_(std::move(copy)) {}
TLeftover::TLeftover(TLeftover&&) noexcept = default;
TLeftover& TLeftover::operator=(TLeftover&&) noexcept = default;
TLeftover::~TLeftover() = default;

bool TLeftover::discard() { return removeSession(session_); }

// ------------------------------------------------------------- TRecoveryStore

TRecoveryStore::TRecoveryStore(QString root) : root_(std::move(root)) {}
TRecoveryStore::~TRecoveryStore() = default;

std::optional<TSafeFolder> TRecoveryStore::openRoot(bool create) {
    refused_ = false;
    if (root_.isEmpty()) return std::nullopt;
    try {
        return TSafeFolder::open(root_, create);
    } catch (const EUnsafeFolder&) {
        refused_ = true;
    } catch (const EFileError&) {
        // Missing, or out of reach: nothing left there, and a copy reports it.
    }
    return std::nullopt;
}

std::optional<TLeftover> TRecoveryStore::findLeftover() {
    damaged_.clear();
    std::optional<TLeftover> newest;
    const std::optional<TSafeFolder> root = openRoot(false);
    if (!root) return newest;
    QStringList names;
    try {
        names = root->entries();
    } catch (const EFileError&) {
        return newest;
    }
    names.sort();
    for (const QString& name : names) {
        if (name == session_.name) continue;
        TRecoverySession session;
        session.name = name;
        try {
            session.folder = root->folder(name);
            session.lock = session.folder.tryLock(kLockFile);
        } catch (const EFileError&) {
            damaged_ << name;  // no folder of ours, or a lock that is no file
            continue;
        }
        if (!session.lock) continue;  // its editor still runs
        if (!session.folder.holdsOnlyPlainEntries(kSessionDepth)) {
            damaged_ << name;
            continue;
        }
        session.root = root->duplicate();
        std::optional<TRecoveryCopy> a = readCopy(session.folder, 0), b = readCopy(session.folder, 1);
        const int slot = a && (!b || a->number > b->number) ? 0 : 1;
        std::optional<TRecoveryCopy>& copy = slot == 0 ? a : b;
        if (!copy) {
            removeSession(session);  // nothing whole was written there
            continue;
        }
        if (!newest || copy->written > newest->copy().written)
            newest.emplace(std::move(session), slot, std::move(*copy));
    }
    return newest;
}

void TRecoveryStore::adopt(TLeftover&& leftover) {
    clear();
    session_ = std::move(leftover.session_);
    lastSlot_ = leftover.slot_;
    lastNumber_ = leftover.copy_.number;
    pictures_ = {};
}

void TRecoveryStore::openSession() {
    if (session_.folder.isOpen()) return;
    std::optional<TSafeFolder> root = openRoot(true);
    if (!root) throw EFileError((refused_ ? "refused to use " : "cannot create ") + root_.toStdString());
    for (int attempt = 0; attempt < 8; ++attempt) {
        TRecoverySession session;
        session.name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        try {
            session.folder = root->makeFolder(session.name);
            session.lock = session.folder.tryLock(kLockFile);
        } catch (const EFileError&) {
            continue;
        }
        // Another editor looking for leftovers may have taken the empty
        // folder first; it removes it, and this editor tries another name.
        if (!session.lock || !root->holds(session.name, session.folder)) continue;
        session.root = std::move(*root);
        session_ = std::move(session);
        lastSlot_ = 1;
        lastNumber_ = 0;
        pictures_ = {};
        return;
    }
    throw EFileError("cannot make a session folder in " + root_.toStdString());
}

TSafeFolder TRecoveryStore::slotForWriting(int slot) {
    const TSafeFolder& session = session_.folder;
    switch (session.kind(kSlots[slot])) {
    case TSafeFolder::Kind::Folder: return session.folder(kSlots[slot]);
    case TSafeFolder::Kind::Missing: break;
    default:
        // A link or a file at the slot's name goes as such, its target untouched.
        session.removeFile(kSlots[slot]);
        break;
    }
    pictures_[size_t(slot)].clear();
    return session.makeFolder(kSlots[slot]);
}

void TRecoveryStore::write(const TDesignDocument& doc) {
    openSession();
    const int slot = 1 - lastSlot_;
    const TSafeFolder folder = slotForWriting(slot);
    // The slot's copy is whole again only once its manifest is back.
    folder.removeFile(kManifest);

    // Pictures first, each once a slot. Of equal names the load reads one
    // file, as it does in a project's folder.
    const QStringList names = pictureListLines(doc.loadImages, doc.imgLoadCount);
    QStringList sources;
    QSet<QString> seen;
    QHash<QString, QString>& held = pictures_[size_t(slot)];
    for (int i = 0; i < names.size(); ++i) {
        const TImgData& picture = doc.loadImages[i];
        sources << picture.imgPath;
        const QString& name = names[i];
        if (!isPlainFileName(name) || seen.contains(name)) continue;
        seen.insert(name);
        // Written there before from the same file, and still our own file.
        const auto it = held.constFind(name);
        if (it != held.constEnd() && *it == picture.imgPath && folder.kind(name) == TSafeFolder::Kind::File)
            continue;
        held.remove(name);
        const QByteArray png = pictureBytes(picture);
        if (png.isEmpty()) {
            folder.removeFile(name);  // the load then reports it, as it would have been
            continue;
        }
        folder.writeFile(name, png);
        held.insert(name, picture.imgPath);
    }

    const TProjectBytes bytes = projectFileBytes(doc);
    folder.writeFile(kBaseName + ProjectExt::kRes, bytes.res);
    folder.writeFile(kBaseName + ProjectExt::kLevelWritten, bytes.level);
    folder.writeFile(kBaseName + ProjectExt::kEx, bytes.ex);
    folder.writeFile(kBaseName + ProjectExt::kUi, bytes.ui);
    // Unlike a save, a block file of an earlier copy must go: the load
    // would take its blocks.
    if (bytes.hasBlocks) folder.writeFile(kBaseName + ProjectExt::kCustomUi, bytes.customUi);
    else folder.removeFile(kBaseName + ProjectExt::kCustomUi);
    const QByteArray marks = viewMarksBytes(doc);
    if (!marks.isEmpty()) folder.writeFile(kBaseName + ProjectExt::kView, marks);
    else folder.removeFile(kBaseName + ProjectExt::kView);

    folder.writeFile(kManifest, manifestBytes(lastNumber_ + 1, QDateTime::currentDateTimeUtc(), sources, doc));
    lastSlot_ = slot;
    ++lastNumber_;
}

bool TRecoveryStore::clear() {
    if (!session_.folder.isOpen()) return true;
    const bool removed = removeSession(session_);
    lastSlot_ = 1;
    lastNumber_ = 0;
    pictures_ = {};
    return removed;
}

QString defaultRecoveryRoot() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/recovery");
}
