/*
 * Keeps a short list of paths without repeats, newest first. Paths go through normalPath() on
 * their way in and on removal, so plain text comparison finds a project however it was spelled.
 */
#include "recent/RecentProjects.h"

#include <QDir>
#include <QFileInfo>

QString TRecentProjects::normalPath(const QString& path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

TRecentProjects::TRecentProjects(const QStringList& paths) {
    for (const QString& p : paths) {
        // Counts the paths kept, so blanks and repeats use up no place.
        if (paths_.size() >= kMost) break;
        const QString path = normalPath(p);
        if (!path.isEmpty() && !paths_.contains(path)) paths_.append(path);
    }
}

void TRecentProjects::add(const QString& tileFile) {
    const QString path = normalPath(tileFile);
    if (path.isEmpty()) return;
    // Taken out before it is put in front: adding C to A, B, C gives C, A, B.
    paths_.removeAll(path);
    paths_.prepend(path);
    while (paths_.size() > kMost) paths_.removeLast();
}

bool TRecentProjects::remove(const QString& tileFile) { return paths_.removeAll(normalPath(tileFile)) > 0; }

TRecentProjects TRecentProjects::read(const QSettings& settings) {
    // A settings file edited by hand may hold anything there: only texts count.
    const QVariant v = settings.value(kSettingsKey);
    // An INI settings file gives a list of one text back as a plain string.
    if (v.typeId() == QMetaType::QString) return TRecentProjects(QStringList{v.toString()});
    if (v.typeId() != QMetaType::QStringList && v.typeId() != QMetaType::QVariantList) return {};
    QStringList texts;
    for (const QVariant& e : v.toList())
        if (e.typeId() == QMetaType::QString) texts.append(e.toString());
    return TRecentProjects(texts);
}

void TRecentProjects::write(QSettings& settings) const { settings.setValue(kSettingsKey, paths_); }
