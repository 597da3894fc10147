#include "project/ProjectFiles.h"

#include <QDir>
#include <QFileInfo>

#include "core/EditorLogic.h"
#include "project/ProjectFormat.h"
#include "toolkit/RegularFile.h"

TFolderLookup::TFolderLookup(QString folder) : folder_(std::move(folder)) {}

std::optional<QString> TFolderLookup::find(const QStringList& spellings) {
    if (spellings.isEmpty()) return std::nullopt;
    for (const QString& name : spellings) {
        const QString exact = folder_ + name;
        if (QFileInfo::exists(exact)) return exact;
    }
    if (!listed_) {
        listed_ = true;
        const QDir dir(folder_.isEmpty() ? QStringLiteral(".") : folder_);
        const QStringList entries =
            dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        // Backwards, so that of two names differing only in case the first wins.
        for (auto it = entries.crbegin(); it != entries.crend(); ++it) byFoldedName_.insert(it->toCaseFolded(), *it);
    }
    const auto it = byFoldedName_.constFind(spellings.front().toCaseFolded());
    if (it == byFoldedName_.constEnd()) return std::nullopt;
    return folder_ + *it;
}

std::optional<QString> findIgnoringCase(const QString& path) {
    TFolderLookup lookup(folderOf(path));
    return lookup.find(lastPathComponent(path));
}

TextLines readTextFile(const QString& path) {
    return decodeLines(readRegularFile(path, ProjectLimits::kMaxTextFileBytes));
}

qint64 readRecordFile(const QString& path, uint8_t* buf, qint64 capacity) {
    return readRegularFileStart(path, reinterpret_cast<char*>(buf), capacity);
}
