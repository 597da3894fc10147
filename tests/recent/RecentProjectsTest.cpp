// The list of projects opened or saved last: newest first, each once, ten at
// most, and kept in the settings whatever they were edited to hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "recent/RecentProjects.h"

namespace {

QString project(int i) { return QStringLiteral("/ui/screen%1.UI_Korvalin_dat").arg(i); }

TEST(RecentProjects, NewestFirstEachOnceTenAtMost) {
    TRecentProjects recent;
    for (int i = 1; i <= 12; ++i) recent.add(project(i));
    QStringList expected;
    for (int i = 12; i >= 3; --i) expected << project(i);
    EXPECT_EQ(recent.paths(), expected) << "the two oldest went";

    recent.add(project(7));  // opened again: to the front, not twice
    expected.removeAll(project(7));
    expected.prepend(project(7));
    EXPECT_EQ(recent.paths(), expected);

    EXPECT_TRUE(recent.remove(project(10)));
    EXPECT_FALSE(recent.remove(project(10)));
    EXPECT_FALSE(recent.paths().contains(project(10)));
    EXPECT_EQ(recent.paths().size(), 9);
}

TEST(RecentProjects, OneFileUnderAnySpellingIsOneEntry) {
    TRecentProjects recent;
    recent.add(QStringLiteral("/ui/menu.UI_Korvalin_dat"));
    recent.add(QStringLiteral("/ui/art/../menu.UI_Korvalin_dat"));
    recent.add(QStringLiteral("/ui/./menu.UI_Korvalin_dat"));
    recent.add(QString());
    EXPECT_EQ(recent.paths(), QStringList{QStringLiteral("/ui/menu.UI_Korvalin_dat")});
    // A relative path is taken from the working folder, as the load takes it.
    recent.add(QStringLiteral("shop.UI_Korvalin_dat"));
    EXPECT_EQ(recent.paths().first(), QDir::current().absoluteFilePath(QStringLiteral("shop.UI_Korvalin_dat")));
}

TEST(RecentProjects, TheSettingsKeepTheListWhateverTheyHold) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    // Paths with the characters an ini file treats apart.
    const QStringList odd = {QStringLiteral("/ui/a, b.UI_Korvalin_dat"), QStringLiteral("/ui/主菜单=1;x.UI_Korvalin_dat"),
                             QStringLiteral("/ui/\"q\"\\.UI_Korvalin_dat")};
    // A list of one entry too, which an ini file keeps as a plain text.
    for (const QStringList& written : {odd, QStringList{odd.first()}}) {
        {
            QSettings s(file, QSettings::IniFormat);
            TRecentProjects recent;
            for (const QString& p : written) recent.add(p);
            recent.write(s);
        }
        QSettings s(file, QSettings::IniFormat);
        EXPECT_EQ(TRecentProjects::read(s).paths(), QStringList(written.rbegin(), written.rend()));
    }

    struct Case {
        const char* what;
        QVariant value;
        QStringList read;
    };
    const Case cases[] = {
        {"nothing", QVariant(), {}},
        {"one text", QStringLiteral("/ui/menu.UI_Korvalin_dat"), {QStringLiteral("/ui/menu.UI_Korvalin_dat")}},
        {"a number", 42, {}},
        {"texts among other values",
         QVariantList{QStringLiteral("/a.UI_Korvalin_dat"), 3, QVariantList{}, QStringLiteral(""), QStringLiteral("/a.UI_Korvalin_dat"),
                      QStringLiteral("/b.UI_Korvalin_dat")},
         {QStringLiteral("/a.UI_Korvalin_dat"), QStringLiteral("/b.UI_Korvalin_dat")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSettings s(file, QSettings::IniFormat);
        s.setValue(TRecentProjects::kSettingsKey, c.value);
        EXPECT_EQ(TRecentProjects::read(s).paths(), c.read);
    }

    // More than ten kept by hand: the first ten.
    QStringList many;
    for (int i = 0; i < 14; ++i) many << project(i);
    QSettings s(file, QSettings::IniFormat);
    s.setValue(TRecentProjects::kSettingsKey, many);
    EXPECT_EQ(TRecentProjects::read(s).paths(), many.mid(0, 10));
}

}  // namespace
