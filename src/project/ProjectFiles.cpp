#include "project/ProjectFiles.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "core/EditorLogic.h"
#include "project/ProjectFormat.h"
#include "toolkit/RegularFile.h"

TFolderLookup::TFolderLookup(QString folder, Names names) : folder_(std::move(folder)), many_(names == Names::Many) {}

void TFolderLookup::list() {
    if (listed_) return;
    listed_ = true;
    // The standard library's listing keeps the type each entry comes with,
    // so that only a link is looked at further.
    namespace fs = std::filesystem;
    std::error_code ec;
    const QByteArray native = QFile::encodeName(folder_.isEmpty() ? QStringLiteral(".") : folder_);
    for (fs::directory_iterator it(native.toStdString(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        const std::string_view path = entry.path().native();
        QString name = QString::fromLocal8Bit(path.substr(path.rfind('/') + 1));
        std::error_code ignored;
        // As the file system answers for a name: a link by what it points to.
        if (many_ && (!entry.is_symlink(ignored) || entry.exists(ignored))) present_.insert(name);
        if (!entry.is_directory(ignored)) files_.append(std::move(name));
    }
}

std::optional<QString> TFolderLookup::findFolded(const QString& name) {
    if (!folded_) {
        folded_ = true;
        for (const QString& file : std::as_const(files_)) {
            // Of two names differing only in case, the first in name order wins.
            const QString key = file.toCaseFolded();
            const auto known = byFoldedName_.find(key);
            if (known == byFoldedName_.end())
                byFoldedName_.insert(key, file);
            else if (file < *known)
                *known = file;
        }
    }
    const auto it = byFoldedName_.constFind(name.toCaseFolded());
    if (it == byFoldedName_.constEnd()) return std::nullopt;
    return folder_ + *it;
}

bool TFolderLookup::exists(const QString& name) const {
    // An empty listing may be a folder that cannot be listed but whose
    // files can still be opened by name.
    const bool plain = !name.contains(u'/') && name != u"." && name != u"..";
    if (many_ && plain && !present_.isEmpty()) return present_.contains(name);
    return QFileInfo::exists(folder_ + name);
}

std::optional<QString> TFolderLookup::find(const QStringList& spellings) {
    if (spellings.isEmpty()) return std::nullopt;
    if (many_) list();
    for (const QString& name : spellings)
        if (exists(name)) return folder_ + name;
    list();
    return findFolded(spellings.front());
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
