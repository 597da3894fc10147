#include "toolkit/SafeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "toolkit/RegularFile.h"

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

[[noreturn]] void fail(const char* what, const QString& path) {
    throw EFileError(std::string(what) + ' ' + path.toStdString());
}
[[noreturn]] void unsafe(const char* what, const QString& path) {
    throw EUnsafeFolder(std::string(what) + ' ' + path.toStdString());
}

// One plain name: nothing that could lead out of the folder.
QByteArray plainName(const QString& name) {
    if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..") fail("not a plain name:", name);
    return QFile::encodeName(name);
}

// A folder opened without following a link is kept only when it is ours and
// nobody else may write to it; it is then made private.
void checkFolder(int fd, const QString& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) unsafe("not a folder:", path);
    if (st.st_uid != ::geteuid()) unsafe("not the user's folder:", path);
    if (st.st_mode & (S_IWGRP | S_IWOTH)) unsafe("others may write to", path);
    if ((st.st_mode & 07777) != S_IRWXU && ::fchmod(fd, S_IRWXU) != 0) unsafe("cannot make private", path);
}

void closeQuietly(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

// ---------------------------------------------------------------- TSafeFolder

TSafeFolder::TSafeFolder(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
TSafeFolder::TSafeFolder(TSafeFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}
TSafeFolder& TSafeFolder::operator=(TSafeFolder&& other) noexcept {
    if (this != &other) {
        closeQuietly(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}
TSafeFolder::~TSafeFolder() { closeQuietly(fd_); }

TSafeFolder TSafeFolder::open(const QString& path, bool create) {
    const QString clean = QDir::cleanPath(path);
    if (path.isEmpty()) fail("no folder named", path);
    const QByteArray name = QFile::encodeName(clean);
    if (create) {
        QDir().mkpath(QFileInfo(clean).path());
        ::mkdir(name.constData(), S_IRWXU);  // whatever stands there is judged below
    }
    int fd = ::open(name.constData(), kFolderFlags);
    if (fd < 0) {
        struct stat st {};
        // Something at the name that is no folder (a link among them), as
        // against a name that cannot be reached at all.
        if (::lstat(name.constData(), &st) == 0) unsafe("not a folder:", clean);
        fail("cannot open", clean);
    }
    TSafeFolder folder(fd, clean);
    checkFolder(fd, clean);
    return folder;
}

TSafeFolder TSafeFolder::duplicate() const {
    const int fd = isOpen() ? ::fcntl(fd_, F_DUPFD_CLOEXEC, 0) : -1;
    if (fd < 0) fail("cannot hold again", path_);
    return TSafeFolder(fd, path_);
}

TSafeFolder::Kind TSafeFolder::kind(const QString& name) const {
    struct stat st {};
    if (::fstatat(fd_, plainName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Other;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    if (S_ISREG(st.st_mode)) return Kind::File;
    return Kind::Other;
}

QStringList TSafeFolder::entries() const {
    QStringList names;
    // A listing of its own: a second descriptor of the same folder shares
    // the read position, so it starts from the top.
    const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0) ::close(fd);
        fail("cannot list", path_);
    }
    ::rewinddir(dir);
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray n(e->d_name);
        if (n != "." && n != "..") names << QFile::decodeName(n);
    }
    ::closedir(dir);
    return names;
}

bool TSafeFolder::holdsOnlyPlainEntries(int maxDepth) const {
    for (const QString& name : entries()) {
        struct stat st {};
        if (::fstatat(fd_, plainName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) continue;
        if (!S_ISDIR(st.st_mode) || maxDepth <= 0) return false;
        try {
            if (!folder(name).holdsOnlyPlainEntries(maxDepth - 1)) return false;
        } catch (const EFileError&) {
            return false;
        }
    }
    return true;
}

TSafeFolder TSafeFolder::folder(const QString& name) const {
    const QString path = filePath(name);
    const int fd = ::openat(fd_, plainName(name).constData(), kFolderFlags);
    if (fd < 0) {
        if (errno == ENOENT) fail("no folder", path);
        unsafe("not a folder:", path);
    }
    TSafeFolder child(fd, path);
    checkFolder(fd, path);
    return child;
}

TSafeFolder TSafeFolder::makeFolder(const QString& name) const {
    if (::mkdirat(fd_, plainName(name).constData(), S_IRWXU) != 0) fail("cannot create", filePath(name));
    return folder(name);
}

QByteArray TSafeFolder::readFile(const QString& name, qint64 maxBytes) const {
    const QString path = filePath(name);
    const QByteArray n = plainName(name);
    // Anything but a regular file is not even opened, as openRegularFile does.
    if (kind(name) != Kind::File) fail("not a regular file:", path);
    const int fd = ::openat(fd_, n.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fail("cannot open", path);
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    QFile file;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail("cannot open", path);
    }
    return readOpenedFile(file, maxBytes, path);
}

void TSafeFolder::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString path = filePath(name);
    const QByteArray n = plainName(name);
    // A new name of its own, never one that something else could stand at.
    const QByteArray temp = ".new-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    int fd = ::openat(fd_, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) fail("cannot create", path);
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t w = ::write(fd, data, size_t(left));
        if (w < 0 && errno == EINTR) continue;
        ok = w > 0;  // a full disk first cuts a write short, then refuses it
        if (ok) {
            data += w;
            left -= w;
        }
    }
    ok = ok && ::fdatasync(fd) == 0;  // on disk before it takes the name, as a save does
    ok = ::close(fd) == 0 && ok;
    // rename() replaces the entry at the name, a link included, and never
    // follows it.
    ok = ok && ::renameat(fd_, temp.constData(), fd_, n.constData()) == 0;
    if (!ok) {
        ::unlinkat(fd_, temp.constData(), 0);
        fail("cannot write", path);
    }
}

void TSafeFolder::removeFile(const QString& name) const {
    if (::unlinkat(fd_, plainName(name).constData(), 0) != 0 && errno != ENOENT) fail("cannot remove", filePath(name));
}

bool TSafeFolder::removeTree(const QString& name) const { return removeTreeAt(name, 0); }

bool TSafeFolder::removeTreeAt(const QString& name, int depth) const {
    // Deep enough for any folder the editor makes; a deeper one is not its own.
    constexpr int kMaxDepth = 16;
    const QByteArray n = plainName(name);
    switch (kind(name)) {
    case Kind::Missing: return true;
    case Kind::Folder: break;
    default: return ::unlinkat(fd_, n.constData(), 0) == 0 || errno == ENOENT;  // a link as a link
    }
    if (depth >= kMaxDepth) return false;
    const int fd = ::openat(fd_, n.constData(), kFolderFlags);
    if (fd < 0) return false;
    const TSafeFolder child(fd, filePath(name));
    bool removed = true;
    try {
        for (const QString& entry : child.entries()) removed = child.removeTreeAt(entry, depth + 1) && removed;
    } catch (const EFileError&) {
        removed = false;
    }
    return removed && removeEmptyFolder(name);
}

bool TSafeFolder::removeEmptyFolder(const QString& name) const {
    return ::unlinkat(fd_, plainName(name).constData(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

bool TSafeFolder::holds(const QString& name, const TSafeFolder& held) const {
    struct stat named {}, opened {};
    return held.isOpen() && ::fstatat(fd_, plainName(name).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(held.fd_, &opened) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

std::optional<TFolderLock> TSafeFolder::tryLock(const QString& name) const {
    const QString path = filePath(name);
    const QByteArray n = plainName(name);
    const Kind k = kind(name);
    if (k != Kind::Missing && k != Kind::File) unsafe("not a lock file:", path);
    int fd = ::openat(fd_, n.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                      S_IRUSR | S_IWUSR);
    if (fd < 0) {
        if (errno == ELOOP) unsafe("not a lock file:", path);
        fail("cannot open", path);
    }
    TFolderLock lock(fd);
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) unsafe("not a lock file:", path);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return std::nullopt;
        fail("cannot lock", path);
    }
    // The holder before may have removed the file meanwhile: a lock on a
    // file no longer at its name locks nothing.
    if (::fstatat(fd_, n.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != opened.st_dev ||
        named.st_ino != opened.st_ino)
        return std::nullopt;
    return lock;
}

// ---------------------------------------------------------------- TFolderLock

TFolderLock::TFolderLock(TFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
TFolderLock& TFolderLock::operator=(TFolderLock&& other) noexcept {
    if (this != &other) {
        closeQuietly(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}
TFolderLock::~TFolderLock() { closeQuietly(fd_); }
