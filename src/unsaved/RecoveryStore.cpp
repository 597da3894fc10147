#include "unsaved/RecoveryStore.h"

#include "toolkit/PngImage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include "project/ProjectBytes.h"
#include "project/ProjectFormat.h"
#include "project/ViewMarksFile.h"

namespace {

const QString kFormat = QStringLiteral("uidesigner recovery copy");
const QString kSlots[2] = {QStringLiteral("a"), QStringLiteral("b")};

QString slotFolder(const QString& session, int slot) { return session + u'/' + kSlots[slot] + u'/'; }

std::unique_ptr<QLockFile> sessionLock(const QString& session) {
    auto lock = std::make_unique<QLockFile>(session + u'/' + TRecoveryStore::kLockFile);
    // An editor runs for hours: only a lock whose process is gone is stale.
    lock->setStaleLockTime(0);
    return lock;
}

// Removes a session's copies, then its lock, then the folder: while a copy
// is there the folder stays locked, so no other editor takes it for a
// leftover meanwhile.
bool removeSession(const QString& session, std::unique_ptr<QLockFile>& lock) {
    bool removed = true;
    for (int slot = 0; slot < 2; ++slot) removed = QDir(slotFolder(session, slot)).removeRecursively() && removed;
    if (lock) lock->unlock();
    lock.reset();
    if (removed) QDir(session).removeRecursively();
    return removed && !QFileInfo::exists(session);
}

void removeIfThere(const QString& path) {
    if (QFileInfo::exists(path) && !QFile::remove(path)) throw EFileError("cannot remove " + path.toStdString());
}

// A copy of a picture: its file as it is now, or, when that cannot be read
// any more, the picture the editor holds, as PNG. Empty when neither exists.
QByteArray pictureBytes(const TImgData& picture) {
    QFile source(picture.imgPath);
    if (!picture.imgPath.isEmpty() && source.open(QIODevice::ReadOnly)) {
        QByteArray bytes = source.readAll();
        if (source.error() == QFileDevice::NoError && !bytes.isEmpty()) return bytes;
    }
    if (!picture.imgByteData || picture.imgByteData->Empty()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture.imgByteData->image())) return {};
    return bytes;
}

QByteArray manifestBytes(qint64 number, const QDateTime& written, const QStringList& pictures) {
    QJsonObject o;
    o[QStringLiteral("format")] = kFormat;
    o[QStringLiteral("number")] = number;
    o[QStringLiteral("written")] = written.toUTC().toString(Qt::ISODateWithMs);
    o[QStringLiteral("pictures")] = QJsonArray::fromStringList(pictures);
    return QJsonDocument(o).toJson();
}

// The whole copy in one slot, or nothing.
std::optional<TRecoveryCopy> readCopy(const QString& session, int slot) {
    const QString folder = slotFolder(session, slot);
    QFile file(folder + TRecoveryStore::kManifest);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(file.read(16 << 20)).object();
    if (o.value(QStringLiteral("format")).toString() != kFormat) return std::nullopt;
    TRecoveryCopy copy;
    copy.tileFile = folder + TRecoveryStore::kBaseName + ProjectExt::kUi;
    copy.number = o.value(QStringLiteral("number")).toInteger(-1);
    copy.written = QDateTime::fromString(o.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    for (const QJsonValue& v : o.value(QStringLiteral("pictures")).toArray()) copy.picturePaths << v.toString();
    if (copy.number < 0 || !copy.written.isValid() || !QFileInfo::exists(copy.tileFile)) return std::nullopt;
    return copy;
}

}  // namespace

// ------------------------------------------------------------------ TLeftover

TLeftover::TLeftover(QString session, std::unique_ptr<QLockFile> lock, int slot, TRecoveryCopy copy)
    : session_(std::move(session)), lock_(std::move(lock)), slot_(slot), copy_(std::move(copy)) {}
TLeftover::TLeftover(TLeftover&&) noexcept = default;
TLeftover& TLeftover::operator=(TLeftover&&) noexcept = default;
TLeftover::~TLeftover() = default;

bool TLeftover::discard() { return removeSession(session_, lock_); }

// ------------------------------------------------------------- TRecoveryStore

TRecoveryStore::TRecoveryStore(QString root) : root_(std::move(root)) {}
TRecoveryStore::~TRecoveryStore() = default;

std::optional<TLeftover> TRecoveryStore::findLeftover() {
    std::optional<TLeftover> newest;
    if (root_.isEmpty()) return newest;
    for (const QFileInfo& entry : QDir(root_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString session = entry.absoluteFilePath();
        if (session == session_) continue;
        auto lock = sessionLock(session);
        if (!lock->tryLock(0)) continue;  // its editor still runs
        std::optional<TRecoveryCopy> a = readCopy(session, 0), b = readCopy(session, 1);
        const int slot = a && (!b || a->number > b->number) ? 0 : 1;
        std::optional<TRecoveryCopy>& copy = slot == 0 ? a : b;
        if (!copy) {
            removeSession(session, lock);  // nothing whole was written there
            continue;
        }
        if (!newest || copy->written > newest->copy().written)
            newest.emplace(session, std::move(lock), slot, std::move(*copy));
    }
    return newest;
}

void TRecoveryStore::adopt(TLeftover&& leftover) {
    clear();
    session_ = std::move(leftover.session_);
    lock_ = std::move(leftover.lock_);
    lastSlot_ = leftover.slot_;
    lastNumber_ = leftover.copy_.number;
    pictures_ = {};
}

void TRecoveryStore::openSession() {
    if (!session_.isEmpty()) return;
    if (root_.isEmpty() || !QDir().mkpath(root_)) throw EFileError("cannot create " + root_.toStdString());
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString session = root_ + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!QDir().mkdir(session)) continue;
        auto lock = sessionLock(session);
        // Another editor looking for leftovers may have taken the empty
        // folder first; it removes it, and this editor tries another name.
        if (!lock->tryLock(0)) continue;
        session_ = session;
        lock_ = std::move(lock);
        lastSlot_ = 1;
        lastNumber_ = 0;
        pictures_ = {};
        return;
    }
    throw EFileError("cannot make a session folder in " + root_.toStdString());
}

void TRecoveryStore::write(const TDesignDocument& doc) {
    openSession();
    const int slot = 1 - lastSlot_;
    const QString folder = slotFolder(session_, slot);
    // The slot's copy is whole again only once its manifest is back.
    removeIfThere(folder + kManifest);
    if (!QDir().mkpath(folder)) throw EFileError("cannot create " + folder.toStdString());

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
        const auto it = held.constFind(name);
        if (it != held.constEnd() && *it == picture.imgPath) continue;
        held.remove(name);
        const QByteArray png = pictureBytes(picture);
        if (png.isEmpty()) {
            removeIfThere(folder + name);  // the load then reports it, as it would have been
            continue;
        }
        writeFileSafely(folder + name, png);
        held.insert(name, picture.imgPath);
    }

    const TProjectBytes bytes = projectFileBytes(doc);
    const QString base = folder + kBaseName;
    writeFileSafely(base + ProjectExt::kRes, bytes.res);
    writeFileSafely(base + ProjectExt::kLevelWritten, bytes.level);
    writeFileSafely(base + ProjectExt::kEx, bytes.ex);
    writeFileSafely(base + ProjectExt::kUi, bytes.ui);
    // Unlike a save, a block file of an earlier copy must go: the load
    // would take its blocks.
    if (bytes.hasBlocks) writeFileSafely(base + ProjectExt::kCustomUi, bytes.customUi);
    else removeIfThere(base + ProjectExt::kCustomUi);
    writeViewMarksFile(base, doc);

    writeFileSafely(folder + kManifest, manifestBytes(lastNumber_ + 1, QDateTime::currentDateTimeUtc(), sources));
    lastSlot_ = slot;
    ++lastNumber_;
}

bool TRecoveryStore::clear() {
    if (session_.isEmpty()) return true;
    const bool removed = removeSession(session_, lock_);
    session_.clear();
    lastSlot_ = 1;
    lastNumber_ = 0;
    pictures_ = {};
    return removed;
}

QString defaultRecoveryRoot() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/recovery");
}
