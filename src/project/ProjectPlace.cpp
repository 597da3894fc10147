#include "project/ProjectPlace.h"

#include <QDir>
#include <QFileInfo>

#include "core/EditorLogic.h"
#include "project/ProjectFiles.h"
#include "project/ProjectFormat.h"

QString projectBaseOf(const QString& tileFile) {
    const TSiblingPaths paths = siblingPaths(tileFile);
    return paths.res.chopped(ProjectExt::kRes.size());
}

namespace {

// The folder as the file system resolves it, when it exists, and the name.
QString resolvedBase(const QString& base) {
    const QFileInfo info(base);
    const QString folder = info.absolutePath();
    const QString real = QFileInfo(folder).canonicalFilePath();
    return (real.isEmpty() ? QDir::cleanPath(folder) : real) + u'/' + info.fileName();
}

}  // namespace

bool isSameProjectBase(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    return a == b || resolvedBase(a) == resolvedBase(b);
}

std::optional<QString> existingProjectFile(const QString& base) {
    if (base.isEmpty()) return std::nullopt;
    TFolderLookup folder(folderOf(base));
    const QString name = lastPathComponent(base);
    for (const QString& ext : {ProjectExt::kUi, ProjectExt::kCustomUi, ProjectExt::kRes, ProjectExt::kLevelWritten,
                               ProjectExt::kEx, ProjectExt::kView})
        // A folder in a file's place is no file to replace; the save fails there.
        if (auto found = folder.find(name + ext); found && !QFileInfo(*found).isDir()) return found;
    return std::nullopt;
}
