// Where a project's files are: its base from the tile record file, whether
// two bases are one project, and the file a save would replace.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "project/ProjectPlace.h"

namespace {

// The folder belongs to the fixture, so each test starts in an empty one of its own. at() turns a
// bare name into a full path there, and touch() creates an empty file, which is enough where only
// names matter.
class ProjectPlace : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
    void touch(const QString& name) {
        QFile f(at(name));
        // ASSERT_TRUE needs a void function and leaves touch() alone, not the test that called it:
        // that test runs on, already marked as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(ProjectPlace, TheBaseIsWhereTheLoadFindsTheSiblings) {
    EXPECT_EQ(projectBaseOf(QStringLiteral("/ui/menu.UI_Korvalin_dat")), QStringLiteral("/ui/menu"));
    // Both endings come off, so the base is /ui/menu and not /ui/menu.UI_Korvalin_dat.
    EXPECT_EQ(projectBaseOf(QStringLiteral("/ui/menu.UI_Korvalin_dat.UI_Korvalin_dat")), QStringLiteral("/ui/menu"));
    EXPECT_EQ(projectBaseOf(QStringLiteral("/ui/菜单.ui_korvalin_DAT")), QStringLiteral("/ui/菜单"));
}

TEST_F(ProjectPlace, OneProjectUnderAnySpellingOfItsFolder) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("art")));
    // The link points back at the folder that holds it, so link/menu and menu are one place.
    // Tidying the path text settles art/../menu but not this one, which needs the link resolved.
    // No menu file exists here, so the comparison has to work for a project not yet saved.
    ASSERT_TRUE(QFile::link(dir.path(), at(QStringLiteral("link"))));
    const QString menu = at(QStringLiteral("menu"));
    EXPECT_TRUE(isSameProjectBase(menu, menu));
    EXPECT_TRUE(isSameProjectBase(menu, at(QStringLiteral("art/../menu"))));
    EXPECT_TRUE(isSameProjectBase(menu, at(QStringLiteral("link/menu"))));
    EXPECT_FALSE(isSameProjectBase(menu, at(QStringLiteral("shop"))));
    EXPECT_FALSE(isSameProjectBase(menu, at(QStringLiteral("art/menu"))));
    EXPECT_FALSE(isSameProjectBase(menu, QString())) << "a design of no project is none on disk";
    // Equal strings are not enough: two empty bases name no project and so are not the same one.
    EXPECT_FALSE(isSameProjectBase(QString(), QString()));
}

TEST_F(ProjectPlace, TheFileASaveWouldReplace) {
    EXPECT_EQ(existingProjectFile(at(QStringLiteral("menu"))), std::nullopt);
    EXPECT_EQ(existingProjectFile(QString()), std::nullopt);
    struct Case {
        const char* what;
        QString base;
        QStringList files;
        QString found;
    };
    // The last row surrounds m5 with near misses: a longer name, a shorter one, and the right name
    // with a further ending.
    const Case cases[] = {
        {"the tile records first", "m1", {"m1.Res_Korvalin_dat", "m1.UI_Korvalin_dat"}, "m1.UI_Korvalin_dat"},
        {"a picture list alone", "m2", {"m2.Res_Korvalin_dat"}, "m2.Res_Korvalin_dat"},
        {"the view file alone", "m3", {"m3.View_Korvalin.json"}, "m3.View_Korvalin.json"},
        {"whatever the letter case", "m4", {"m4.level_KORVALIN_dat"}, "m4.level_KORVALIN_dat"},
        {"files of other names", "m5", {"m5x.UI_Korvalin_dat", "m.UI_Korvalin_dat", "m5.UI_Korvalin_dat.bak"}, {}},
    };
    // Files of earlier rows stay in the folder, so each row needs a base of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& f : c.files) touch(f);
        EXPECT_EQ(existingProjectFile(at(c.base)), c.found.isEmpty() ? std::nullopt : std::optional(at(c.found)));
    }
    // A folder in a file's place is nothing a save replaces.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("d.UI_Korvalin_dat")));
    EXPECT_EQ(existingProjectFile(at(QStringLiteral("d"))), std::nullopt);
}

}  // namespace
