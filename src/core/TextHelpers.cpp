/*
 * Builds names and node texts by plain string work on paths and numbers.
 */
#include "core/TextHelpers.h"

#include "core/EditorLogic.h"

QString fileNameWithoutExtension(const QString& path) {
    const QString name = lastPathComponent(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype sep = path.size() - name.size() - 1;  // index of the last separator, or -1
    // In "a.b/c" the last dot is at 1 and the separator at 3, so the dot belongs to the folder.
    if (dot < 0 || dot <= sep) return {};
    const QString ext = path.mid(dot);
    const qsizetype at = name.indexOf(ext, 0, Qt::CaseSensitive);
    if (at < 0) return {};
    return name.left(at);
}

QString numberedNodeText(int number, const QString& name) {
    return QString::number(number) + u'*' + name;
}
