#pragma once
// The projects opened or saved last, newest first, as the paths of their
// tile record files: what "最近打开的工程" lists. The list lives in the
// user's settings, so that every run, and every editor running at once,
// shares one list.
#include <QSettings>
#include <QString>
#include <QStringList>

class TRecentProjects {
public:
    static constexpr int kMost = 10;
    static inline const QString kSettingsKey = QStringLiteral("recent/projects");

    TRecentProjects() = default;
    // A list as kept: absolute paths, each once, blanks left out, the
    // first ten.
    explicit TRecentProjects(const QStringList& paths);
    const QStringList& paths() const { return paths_; }

    // The project comes first, listed once; beyond ten the oldest goes.
    void add(const QString& tileFile);
    // Whether it was listed.
    bool remove(const QString& tileFile);

    // Whatever the settings hold under the key, as a list as kept.
    static TRecentProjects read(const QSettings& settings);
    void write(QSettings& settings) const;

    // One spelling for one path: absolute, without "." and "..".
    static QString normalPath(const QString& path);

private:
    QStringList paths_;
};
