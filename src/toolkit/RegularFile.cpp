#include "toolkit/RegularFile.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

[[noreturn]] void fail(const char* what, const QString& path) {
    throw EFileError(std::string(what) + ' ' + path.toStdString());
}

}  // namespace

std::unique_ptr<QFile> openRegularFile(const QString& path) {
    auto file = std::make_unique<QFile>();
#ifdef Q_OS_UNIX
    // Anything but a regular file is not even opened: opening a named pipe
    // waits for a writer, opening a device may do anything.
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) fail("not a regular file:", path);
    // Non-blocking, and checked again on what was opened, in case the name
    // was swapped meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fail("cannot open", path);
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail("cannot open", path);
    }
#else
    if (!QFileInfo(path).isFile()) fail("not a regular file:", path);
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly)) fail("cannot open", path);
#endif
    return file;
}

namespace {

// Reads until `limit` bytes are in or the file ends; returns how many.
qint64 readUpTo(QFile& file, char* buf, qint64 limit, const QString& path) {
    qint64 done = 0;
    while (done < limit) {
        const qint64 r = file.read(buf + done, limit - done);
        if (r < 0) fail("cannot read", path);
        if (r == 0) break;
        done += r;
    }
    return done;
}

}  // namespace

QByteArray readOpenedFile(QFile& file, qint64 maxBytes, const QString& path) {
    const qint64 size = file.size() - file.pos();
    if (size > maxBytes) throw EFileTooLarge("larger than accepted: " + path.toStdString());
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    bytes.resize(qsizetype(readUpTo(file, bytes.data(), size, path)));
    // A file still growing while it is read is not what was measured.
    char more;
    if (readUpTo(file, &more, 1, path) != 0) fail("changed while read:", path);
    return bytes;
}

QByteArray readRegularFile(const QString& path, qint64 maxBytes) {
    const auto file = openRegularFile(path);
    return readOpenedFile(*file, maxBytes, path);
}

qint64 readRegularFileStart(const QString& path, char* buf, qint64 capacity) {
    const auto file = openRegularFile(path);
    return readUpTo(*file, buf, capacity, path);
}
