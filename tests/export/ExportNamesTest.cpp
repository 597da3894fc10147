// The names the settings give the generated code: which ones are taken, and
// what the designer and the tool are told of the others.
#include <gtest/gtest.h>

#include "export/ExportNames.h"
#include "lint/DesignLint.h"
#include "lint/LintText.h"
#include "support/DocumentBuilder.h"

namespace {

using K = TExportNameKind;

// Each row pairs a name with the part the check must blame. A class name is a single part, so
// "game.Menu" is blamed whole, while a package splits at "." and a namespace at "::". "game:::ui"
// splits at the first "::" and leaves ":ui" as the part at fault.
TEST(ExportNames, IdentifiersOfBothLanguagesAreTakenPartByPart) {
    struct Case {
        K kind;
        const char* value;
        const char* part;  // the part at fault, or nullptr when the name is fine
    };
    // An empty package or namespace is accepted as a whole, but an empty class name is not, and an
    // empty part between separators is refused, as in "game..ui". A word reserved in one language
    // is refused even where only the other language uses the name: "final", a Java keyword, fails
    // in a C++ namespace.
    const std::vector<Case> cases = {
        {K::Class, "UIPos", nullptr},
        {K::Class, "菜单界面", nullptr},
        {K::Class, "_menu2", nullptr},
        {K::Class, "", ""},
        {K::Class, "2menu", "2menu"},
        {K::Class, "menu pos", "menu pos"},
        {K::Class, "menu-pos", "menu-pos"},
        {K::Class, "class", "class"},
        {K::Class, "delete", "delete"},
        {K::Class, "resPath", "resPath"},  // the picture list inside it
        {K::Class, "String", "String"},    // Java's resPath type
        {K::Class, "std", "std"},          // C++'s resPath type
        {K::Class, "game.Menu", "game.Menu"},
        {K::Package, "", nullptr},
        {K::Package, "game", nullptr},
        {K::Package, "com.example.游戏", nullptr},
        {K::Package, "game..ui", ""},
        {K::Package, "game.", ""},
        {K::Package, ".game", ""},
        {K::Package, "game.int", "int"},
        {K::Package, "game.2d", "2d"},
        {K::Package, "game::ui", "game::ui"},
        {K::Namespace, "", nullptr},
        {K::Namespace, "game::ui", nullptr},
        {K::Namespace, "界面", nullptr},
        {K::Namespace, "game::", ""},
        {K::Namespace, "::game", ""},
        {K::Namespace, "game:::ui", ":ui"},
        {K::Namespace, "game.ui", "game.ui"},
        {K::Namespace, "game::std", "std"},
        {K::Namespace, "game::namespace", "namespace"},
        {K::Namespace, "a::b::c::final", "final"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " as " + std::to_string(int(c.kind)));
        const auto p = checkExportName(c.kind, QString::fromUtf8(c.value));
        if (!c.part) {
            // The message dereferences p only when the expectation fails, which is exactly when p
            // holds a problem.
            EXPECT_FALSE(p) << exportNameProblemEn(*p).toStdString();
            continue;
        }
        // Stops the test before p is dereferenced below; an accepted name here ends the whole
        // loop, not just this row.
        ASSERT_TRUE(p);
        EXPECT_EQ(p->part, QString::fromUtf8(c.part));
        // The whole name is kept beside the faulty part, so a message can quote both.
        EXPECT_EQ(p->value, QString::fromUtf8(c.value));
    }
}

TEST(ExportNames, ANameCodePage936CannotHoldIsRefused) {
    // U+20000 is a letter, but not in code page 936: it would be written "?".
    const QString outside = QString::fromUcs4(U"\U00020000");
    const auto p = checkExportName(K::Class, outside);
    ASSERT_TRUE(p);
    // The flag sets this refusal apart from a wrong character: the name is a valid identifier, yet
    // the export writes its files in the code page.
    EXPECT_TRUE(p->unwritable);
}

TEST(ExportNames, TheMessagesSayWhichNameAndWhy) {
    struct Case {
        K kind;
        const char* value;
        const char* en;
        const char* zh;
    };
    // Each expected text is only the start of a message, up to the point where the reason ends.
    // The rows cover four reasons: an empty name, a keyword, a name the generated code needs and a
    // character that is not allowed.
    const std::vector<Case> cases = {
        {K::Class, "", "the class name \"\" cannot be used: it is empty;", "类名“”不能使用：名称为空。"},
        {K::Package, "game.int", "the Java package \"game.int\" cannot be used: \"int\" is a keyword of Java or C++;",
         "Java包“game.int”不能使用：“int”是 Java 或 C++ 的关键字。"},
        {K::Namespace, "game::std", "the C++ namespace \"game::std\" cannot be used: \"std\" is a name the generated code needs itself;",
         "C++命名空间“game::std”不能使用：“std”是生成的代码自己要用的名称。"},
        {K::Class, "a-b", "the class name \"a-b\" cannot be used: \"a-b\" holds the character \"-\";",
         "类名“a-b”不能使用：“a-b”含有字符“-”。"},
    };
    for (const Case& c : cases) {
        const auto p = checkExportName(c.kind, QString::fromUtf8(c.value));
        ASSERT_TRUE(p) << c.value;
        // Compared as a prefix, so whatever advice follows the reason can change without breaking
        // the test.
        EXPECT_TRUE(exportNameProblemEn(*p).startsWith(QString::fromUtf8(c.en))) << exportNameProblemEn(*p).toStdString();
        EXPECT_TRUE(exportNameProblemZh(*p).startsWith(QString::fromUtf8(c.zh))) << exportNameProblemZh(*p).toStdString();
    }
}

TEST(ExportNames, TheSettingsAreCheckedClassFirst) {
    TExportSettings s;
    // The default settings must pass, or a fresh project would start with a problem.
    EXPECT_FALSE(checkExportNames(s));
    s.cppNamespace = QStringLiteral("a::2");
    s.javaPackage = QStringLiteral("b.if");
    // Both the package ("if") and the namespace ("2") are wrong here, and only the package is
    // reported. Once the class is wrong as well it takes precedence, so the order is class,
    // package, namespace, and one problem is returned at a time.
    EXPECT_EQ(checkExportNames(s)->kind, K::Package);
    s.className = QStringLiteral("new");
    EXPECT_EQ(checkExportNames(s)->kind, K::Class);
}

TEST(ExportNames, NoArrayMayTakeTheNameOfTheClassOrOfItsValues) {
    struct Case {
        const char* tile;
        TCppStandard standard;
        const char* line;  // nullptr: no problem
    };
    // "Menu_values" is taken only before C++17, because only then does the header put the values
    // in a template of that name. "UIPos" is free because the class is called Menu in these rows.
    const std::vector<Case> cases = {
        {"Menu", TCppStandard::Cpp17, "error: tile 1 \"Menu\": the array \"Menu\" is already declared by the class itself;"},
        {"Menu_values", TCppStandard::Cpp11,
         "error: tile 1 \"Menu_values\": the array \"Menu_values\" is already declared by the class itself;"},
        {"Menu_values", TCppStandard::Cpp17, nullptr},
        {"UIPos", TCppStandard::Cpp17, nullptr},  // no longer the class
        {"resPath", TCppStandard::Cpp14, "error: tile 1 \"resPath\": the array \"resPath\" is already declared by the picture list;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tile) + " C++" + std::to_string(cppStandardNumber(c.standard)));
        auto doc = docs::fresh();
        // The tile below refers to picture 0, so the picture has to be there first; otherwise lint
        // could have more to report than the name.
        docs::addPicture(*doc, QStringLiteral("/art/btn.png"), 64, 32);
        docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QString::fromUtf8(c.tile));
        doc->exportSettings.className = QStringLiteral("Menu");
        doc->exportSettings.cppStandard = c.standard;
        const auto problems = lintDesign(*doc);
        if (!c.line) {
            EXPECT_TRUE(problems.empty());
            continue;
        }
        // Exactly one problem is required, which also makes the access to problems[0] below valid.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_TRUE(lintLine(problems[0]).startsWith(QString::fromUtf8(c.line))) << lintLine(problems[0]).toStdString();
    }
}

}  // namespace
