#include "tool/OutputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "toolkit/RegularFile.h"
#include "toolkit/StringList.h"

namespace fs = std::filesystem;

namespace {

fs::path native(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

[[noreturn]] void fail(const QString& what, const QString& path) { throw EOutputFailed(path, what.toStdString()); }

// One output on its way: the new bytes beside the old file, and the old file
// kept under another name while the new one takes its place.
struct TPending {
    QString path, temporary, kept;
    bool written = false;   // the temporary file holds the new bytes
    bool hadOld = false;    // an old file was kept under `kept`
    bool linked = false;    // ... as a second link, so it stayed in place too
    bool replaced = false;  // the new file stands under `path`
};

void writeTemporary(TPending& p, const QByteArray& bytes) {
    QFile f(p.temporary);
    // Unbuffered, so that a short write on a full disk is seen here.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) fail(QStringLiteral("cannot create a file beside it (%1)").arg(f.errorString()), p.path);
    p.written = true;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 w = f.write(bytes.constData() + done, bytes.size() - done);
        if (w <= 0) fail(QStringLiteral("cannot write it whole (%1)").arg(f.errorString()), p.path);
        done += w;
    }
    f.close();
    if (f.error() != QFileDevice::NoError) fail(QStringLiteral("cannot write it whole (%1)").arg(f.errorString()), p.path);
}

// Keeps the old file under another name, by a second link where the file
// system has them (the old file never leaves its place), else by renaming.
void keepOld(TPending& p) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(native(p.path), ec))) return;
    fs::create_hard_link(native(p.path), native(p.kept), ec);
    p.linked = !ec;
    if (ec) {
        fs::rename(native(p.path), native(p.kept), ec);
        if (ec) fail(QStringLiteral("cannot put it in place (%1)").arg(QString::fromStdString(ec.message())), p.path);
    }
    p.hadOld = true;
}

// Puts back what was there before, newest first; nothing can be reported
// from here, the first failure is.
void undo(std::vector<TPending>& pending) {
    std::error_code ec;
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        // Renaming one link over another of the same file does nothing.
        if (it->hadOld && it->linked && !it->replaced)
            fs::remove(native(it->kept), ec);
        else if (it->hadOld)
            fs::rename(native(it->kept), native(it->path), ec);
        else if (it->replaced)
            fs::remove(native(it->path), ec);
        if (it->written && !it->replaced) fs::remove(native(it->temporary), ec);
    }
}

// A file that already holds these bytes is only given the time a new one
// would have, so that a build sees it made again: replacing it would cost
// the writing and the freeing of the old file, for the same bytes.
bool touchedIfSame(const TOutputFile& f) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(native(f.path), ec))) return false;
    if (compareOutputFile(f) != TOutputState::Same) return false;
    fs::last_write_time(native(f.path), fs::file_time_type::clock::now(), ec);
    return !ec;
}

}  // namespace

void writeOutputFiles(const std::vector<TOutputFile>& files) {
    const QString pid = QString::number(QCoreApplication::applicationPid());
    std::vector<TPending> pending;
    pending.reserve(files.size());
    for (const TOutputFile& f : files) {
        // A rename would put a file where a folder was, or fail half-way.
        if (QFileInfo(f.path).isDir()) fail(QStringLiteral("a folder stands there"), f.path);
        pending.push_back({f.path, f.path + QStringLiteral(".%1.tmp").arg(pid), f.path + QStringLiteral(".%1.old").arg(pid)});
    }
    try {
        for (size_t i = 0; i < files.size(); ++i)
            if (!touchedIfSame(files[i])) writeTemporary(pending[i], files[i].bytes);
        for (TPending& p : pending) {
            if (!p.written) continue;
            keepOld(p);
            std::error_code ec;
            fs::rename(native(p.temporary), native(p.path), ec);
            if (ec) fail(QStringLiteral("cannot put it in place (%1)").arg(QString::fromStdString(ec.message())), p.path);
            p.replaced = true;
        }
    } catch (...) {
        undo(pending);
        throw;
    }
    std::error_code ec;
    for (const TPending& p : pending)
        if (p.hadOld) fs::remove(native(p.kept), ec);
}

TOutputState compareOutputFile(const TOutputFile& file) {
    if (!QFileInfo::exists(file.path) && !QFileInfo(file.path).isSymLink()) return TOutputState::Missing;
    try {
        return readRegularFile(file.path, file.bytes.size()) == file.bytes ? TOutputState::Same : TOutputState::Differs;
    } catch (const EFileTooLarge&) {
        return TOutputState::Differs;
    } catch (const EFileError&) {
        return TOutputState::Unreadable;
    }
}
