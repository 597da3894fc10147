#pragma once
// A recovery root that is not what it seems, and the files outside it that
// it must never touch: links from the root to folders and files outside,
// named pipes, links to devices, sessions whose slots or files are links.
// A snapshot of a folder tree, byte for byte and links not followed, shows
// afterwards that nothing outside changed.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include <sys/stat.h>

#include "support/HostileFiles.h"

namespace hostileroot {

// Every entry under path: its kind, mode and bytes, or a link's target.
// Pipes and devices are named, never opened.
inline QMap<QString, QByteArray> snapshot(const QString& path, const QString& prefix = {}) {
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                                    QDir::System)) {
        const QString full = path + u'/' + name;
        const QString key = prefix + name;
        struct stat st {};
        if (::lstat(QFile::encodeName(full).constData(), &st) != 0) continue;
        const QByteArray mode = QByteArray::number(st.st_mode, 8) + ' ';
        if (S_ISLNK(st.st_mode)) {
            out.insert(key, mode + QFile::encodeName(QFile::symLinkTarget(full)));
        } else if (S_ISDIR(st.st_mode)) {
            out.insert(key, mode);
            out.insert(snapshot(full, key + u'/'));
        } else if (S_ISREG(st.st_mode)) {
            QFile f(full);
            out.insert(key, mode + (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>")));
        } else {
            out.insert(key, mode);
        }
    }
    return out;
}

// The files outside the recovery root that links in it lead to: three files
// and a subfolder, and a named pipe.
struct Outside {
    explicit Outside(const QString& path) : path(path) {
        QDir().mkpath(path + QStringLiteral("/sub"));
        put(QStringLiteral("notes.txt"), "the user's notes\n");
        put(QStringLiteral("art.png"), QByteArray("\x89PNG\r\n\x1a\n not really a picture", 30));
        put(QStringLiteral("recovery.json"), "{\"format\": \"not a recovery copy\"}");
        put(QStringLiteral("sub/deep.txt"), "deeper down\n");
        hostile::makeFifo(at(QStringLiteral("pipe")));
        before = snapshot(path);
    }
    void put(const QString& name, const QByteArray& bytes) const {
        QFile f(at(name));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    QString at(const QString& name) const { return path + u'/' + name; }
    bool unchanged() const { return snapshot(path) == before; }
    // The entries that differ, for a failure's message.
    std::string changes() const {
        const QMap<QString, QByteArray> now = snapshot(path);
        QStringList names;
        for (auto it = before.begin(); it != before.end(); ++it)
            if (now.value(it.key(), "<gone>") != it.value()) names << it.key();
        for (auto it = now.begin(); it != now.end(); ++it)
            if (!before.contains(it.key())) names << QStringLiteral("new ") + it.key();
        return names.join(QStringLiteral(", ")).toStdString();
    }

    QString path;
    QMap<QString, QByteArray> before;
};

inline void link(const QString& target, const QString& at) { QFile::link(target, at); }

// Replaces a file or folder by a link to target.
inline void replaceByLink(const QString& at, const QString& target) {
    QFileInfo(at).isDir() && !QFileInfo(at).isSymLink() ? (void)QDir(at).removeRecursively() : (void)QFile::remove(at);
    link(target, at);
}

// Runs a step and returns how long it took in milliseconds; named pipes that
// it could wait on are opened for writing if it has not ended in time, so a
// hang becomes a failure instead of a test that never ends.
inline qint64 timed(const QStringList& pipes, const std::function<void()>& step) {
    hostile::PipeWatchdog watchdog(pipes, std::chrono::seconds(10));
    QElapsedTimer t;
    t.start();
    step();
    const qint64 ms = t.elapsed();
    return watchdog.stop() ? std::max<qint64>(ms, 10000) : ms;
}

}  // namespace hostileroot
