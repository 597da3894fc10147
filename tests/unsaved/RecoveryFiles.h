#pragma once
// Reading recovery copies back as a test sees them: the files of a slot and
// the newest whole copy under a root, without taking any lock.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "project/ProjectBytes.h"
#include "project/ProjectFormat.h"
#include "unsaved/RecoveryStore.h"

namespace recoveryfiles {

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The five project files of the copy in a slot folder (ending in "/").
inline TProjectBytes projectFiles(const QString& slot) {
    const QString base = slot + TRecoveryStore::kBaseName;
    TProjectBytes b;
    b.res = readAll(base + ProjectExt::kRes);
    b.level = readAll(base + ProjectExt::kLevelWritten);
    b.ex = readAll(base + ProjectExt::kEx);
    b.ui = readAll(base + ProjectExt::kUi);
    b.hasBlocks = QFile::exists(base + ProjectExt::kCustomUi);
    if (b.hasBlocks) b.customUi = readAll(base + ProjectExt::kCustomUi);
    return b;
}

inline QJsonObject manifest(const QString& slot) {
    return QJsonDocument::fromJson(readAll(slot + TRecoveryStore::kManifest)).object();
}

// Every slot folder under root that holds a whole copy.
inline QStringList wholeSlots(const QString& root) {
    QStringList out;
    for (const QString& session : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const char* slot : {"a", "b"}) {
            const QString folder = root + u'/' + session + u'/' + QLatin1String(slot) + u'/';
            if (QFile::exists(folder + TRecoveryStore::kManifest)) out << folder;
        }
    return out;
}

// The slot of the highest copy number under root, if any.
inline std::optional<QString> newestSlot(const QString& root) {
    std::optional<QString> best;
    qint64 number = -1;
    for (const QString& slot : wholeSlots(root)) {
        const qint64 n = manifest(slot).value(QStringLiteral("number")).toInteger(-1);
        if (n > number) {
            number = n;
            best = slot;
        }
    }
    return best;
}

inline int sessionCount(const QString& root) {
    return int(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

}  // namespace recoveryfiles
