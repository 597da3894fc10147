// "最近打开的工程": the projects opened or saved last, shared through the
// user's settings with every run and every editor running at once.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "shell/MainFrm.h"
#include "recent/RecentProjects.h"
#include "shell/ProjectTexts.h"

namespace {

QSettings userSettings() { return QSettings(QStringLiteral("uidesigner"), QStringLiteral("uidesigner")); }

// "&1 /ui/menu.UI_Korvalin_dat": the number picks it from the keyboard, and
// an "&" of the path shows as itself.
QString itemCaption(int i, const QString& path) {
    const QString number = i < 9 ? u'&' + QString::number(i + 1) : QStringLiteral("1&0");
    return number + u' ' + QDir::toNativeSeparators(path).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

void TForm1::showRecentProjects() {
    const QStringList paths = TRecentProjects::read(userSettings()).paths();
    M_RecentNone->action()->setVisible(paths.isEmpty());
    for (int i = 0; i < int(recentItems.size()); ++i) {
        QAction* a = recentItems[size_t(i)]->action();
        a->setVisible(i < paths.size());
        a->setData(i < paths.size() ? paths[i] : QString());
        a->setText(i < paths.size() ? itemCaption(i, paths[i]) : QString());
    }
}

void TForm1::rememberProject(const QString& tileFile) {
    QSettings settings = userSettings();
    TRecentProjects recent = TRecentProjects::read(settings);
    const QStringList before = recent.paths();
    recent.add(tileFile);
    // A save into the project that is first already leaves the file alone.
    if (recent.paths() == before) return;
    recent.write(settings);
    showRecentProjects();
}

void TForm1::openRecentProject(const QString& tileFile) {
    if (tileFile.isEmpty()) return;
    if (!QFileInfo(tileFile).isFile()) {
        QSettings settings = userSettings();
        TRecentProjects recent = TRecentProjects::read(settings);
        recent.remove(tileFile);
        recent.write(settings);
        showRecentProjects();
        ShowMessage(ProjectTexts::kRecentMissing.arg(QDir::toNativeSeparators(tileFile)));
        return;
    }
    if (maySetDesignAside()) openProject(tileFile);
}
