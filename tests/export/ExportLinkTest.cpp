// Exports as a game's build takes them: two screens with their own class
// names, namespaces and packages in one program, every C++ standard the
// header offers, and the largest project the tables hold as Java.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "export/ExportFiles.h"
#include "support/DocumentBuilder.h"
#include "support/Fixtures.h"
#include "support/Run.h"

namespace {

class LinkTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }

    // Writes the export of doc with these settings as path + ".java" / ".h".
    static void write(const TDesignDocument& doc, const TExportSettings& s, const QString& path) {
        TExportRequest r;
        // Assigns just the TExportSettings part of the request. What TExportRequest adds to it
        // keeps its defaults, and the encoding is set afterwards so the copy cannot undo it.
        static_cast<TExportSettings&>(r) = s;
        r.encoding = TCodeEncoding::Utf8;
        // The Java test writes into package folders such as src/game/menu that do not exist yet.
        QDir().mkpath(QFileInfo(path).path());
        for (const TExportFile& f : exportFiles(doc, r)) ASSERT_TRUE(docs::writeBytes(path + f.suffix, f.bytes));
    }
    // Goes through UTF-8 so that a test can pass Chinese names too. The order is class, Java
    // package, C++ namespace, and each test leaves the one for the other language empty.
    static TExportSettings names(const char* cls, const char* package, const char* ns) {
        TExportSettings s;
        s.className = QString::fromUtf8(cls);
        s.javaPackage = QString::fromUtf8(package);
        s.cppNamespace = QString::fromUtf8(ns);
        return s;
    }
    std::unique_ptr<TDesignDocument> menu = docs::fresh(), shop = docs::fresh();
    // The numbers differ between the two designs, so a value read from the wrong screen changes
    // the output.
    void SetUp() override {
        docs::addPicture(*menu, QStringLiteral("/art/menu_bg.png"));
        docs::addTile(*menu, 0, 100, 50, 64, 32, 0, QStringLiteral("开始"));
        docs::addBlock(*menu, 10, 20, 30, 40, QStringLiteral("关闭"));
        docs::addPicture(*shop, QStringLiteral("/art/shop.png"));
        docs::addTile(*shop, 0, 7, 8, 64, 32, 0, QStringLiteral("buy"));
        docs::addBlock(*shop, 1, 2, 3, 4, QStringLiteral("back"));
    }
    static bool have(const char* program) { return !QStandardPaths::findExecutable(program).isEmpty(); }
    static run::Result javaRun(const QString& classes, const QString& mainClass) {
        return run::program("java", {"-cp", classes, mainClass}, run::utf8Locale());
    }
};

// Printed by the C++ and the Java program alike. For each screen it is the first picture, the
// tile's x (index 1 of picture, x, y) and the block's height (index 3 of x, y, width, height): 100
// and 40 for the menu, 7 and 4 for the shop.
const char* const kExpected = "menu_bg.png 100 40 shop.png 7 4\n";

TEST_F(LinkTest, TwoCppScreensLinkIntoOneProgramInEveryStandard) {
    // Each header is included by both files; each file reads both screens,
    // with an index the compiler cannot fold, so the arrays must link.
    fixtures::makeFile(at("a.cpp"), "#include \"menu.h\"\n#include \"shop.h\"\n#include <cstdio>\n"
                                    "int shopValue(int i);\n"
                                    "int main() {\n"
                                    "    volatile int one = 1, three = 3;\n"
                                    "    std::printf(\"%s %d %d %s %d %d\\n\", menu::MenuPos::resPath[0].c_str(),\n"
                                    "        menu::MenuPos::开始[one], menu::MenuPos::custom_关闭[three],\n"
                                    "        game::shop::UIPos::resPath[0].c_str(), shopValue(one), shopValue(7));\n"
                                    "}\n");
    // Includes the headers in the opposite order from a.cpp, so neither may rely on the other
    // coming first. shopValue reaches both arrays with one index: 1 reads buy[1] = 7, and 7 reads
    // custom_back[7 - 4] = custom_back[3] = 4.
    fixtures::makeFile(at("b.cpp"), "#include \"shop.h\"\n#include \"menu.h\"\n"
                                    "int shopValue(int i) {\n"
                                    "    return i < 3 ? game::shop::UIPos::buy[i] : game::shop::UIPos::custom_back[i - 4];\n"
                                    "}\n");
    for (const char* compiler : {"g++", "clang++"}) {
        if (!have(compiler)) continue;
        // The header is written anew for each standard and compiled with the matching -std, since
        // the form of its definitions may depend on the standard.
        for (TCppStandard standard : {TCppStandard::Cpp11, TCppStandard::Cpp14, TCppStandard::Cpp17}) {
            const QString std = QString::number(cppStandardNumber(standard));
            SCOPED_TRACE(std::string(compiler) + " C++" + std.toStdString());
            // One plain and one nested namespace. The class names differ too, and main spells out
            // both in full.
            TExportSettings m = names("MenuPos", "", "menu"), s = names("UIPos", "", "game::shop");
            m.cppStandard = s.cppStandard = standard;
            write(*menu, m, at("menu"));
            write(*shop, s, at("shop"));
            // With -Werror a mere warning in an exported header fails the test, as it would in a
            // game built with strict flags.
            const run::Result built = run::program(
                compiler, {"-std=c++" + std, "-Wall", "-Wextra", "-pedantic", "-Werror", "-o", at("screens"), at("a.cpp"), at("b.cpp")},
                run::utf8Locale());
            // Must stop here on failure: the program keeps one name through all rounds, so going
            // on would run the one built in the round before.
            ASSERT_TRUE(built.ok()) << built.all().toStdString();
            const run::Result ran = run::program(at("screens"), {});
            EXPECT_EQ(ran.out, kExpected);
        }
    }
}

TEST_F(LinkTest, TwoJavaScreensInTheirPackagesCompileWithPlainJavac) {
    if (!have("javac") || !have("java")) GTEST_SKIP() << "no javac";
    // The folders follow the package names, the usual layout of a Java source tree. Main lies
    // outside both packages and uses the full names, so no import is needed.
    write(*menu, names("MenuPos", "game.menu", ""), at("src/game/menu/MenuPos"));
    write(*shop, names("UIPos", "game.shop", ""), at("src/game/shop/UIPos"));
    fixtures::makeFile(at("src/Main.java"),
                       "public class Main {\n"
                       "    public static void main(String[] args) {\n"
                       "        System.out.println(game.menu.MenuPos.resPath[0] + \" \" + game.menu.MenuPos.开始[1] + \" \"\n"
                       "            + game.menu.MenuPos.custom_关闭[3] + \" \" + game.shop.UIPos.resPath[0] + \" \"\n"
                       "            + game.shop.UIPos.buy[1] + \" \" + game.shop.UIPos.custom_back[3]);\n"
                       "    }\n"
                       "}\n");
    // No -encoding is passed: the files are UTF-8 and javac runs with the UTF-8 locale from the
    // helper.
    const run::Result built = run::program(
        "javac", {"-d", at("classes"), at("src/Main.java"), at("src/game/menu/MenuPos.java"), at("src/game/shop/UIPos.java")},
        run::utf8Locale());
    ASSERT_TRUE(built.ok()) << built.all().toStdString();
    EXPECT_EQ(javaRun(at("classes"), "Main").out, kExpected);
}

// Every table full, every name as long as its field allows, every number
// needing a constant of its own.
std::unique_ptr<TDesignDocument> fullProject(int count) {
    auto d = docs::fresh();
    for (int i = 0; i < count; ++i) {
        docs::addPicture(*d, QStringLiteral("/art/p%1.png").arg(i));
        // 249 letters and the six digits from 100000 + i make 255 characters, and the digits keep
        // the names apart. Six digits hold for i up to 899999.
        const QString name = QString(249, u'n') + QString::number(100000 + i);
        // Numbers above 32767 do not fit Java's short push instructions, so the compiler has to
        // put them in the class's constant pool. Tile and block share a name, which works because
        // the block's array has the prefix custom_.
        docs::addTile(*d, i, 100000 + i, 200000 + i, 64, 32, 0, name);
        docs::addBlock(*d, 300000 + i, 400000 + i, 500000, 600000 + i, name);
    }
    return d;
}

TEST_F(LinkTest, TheLargestProjectCompilesAsJavaAndReadsBack) {
    if (!have("javac") || !have("java")) GTEST_SKIP() << "no javac";
    const auto doc = fullProject(kTableEntries);
    write(*doc, {}, at("UIPos"));
    QString reads;
    // Takes entries from the beginning, the middle and far into the tables, to show that arrays
    // are filled correctly all the way. kTableEntries must be above 2000 for this.
    for (int i : {0, 1000, 2000}) {
        const QString name = QString(249, u'n') + QString::number(100000 + i);
        // Both %2 are filled by the one arg(name), since QString::arg replaces each occurrence of
        // the lowest marker left.
        reads += QStringLiteral("        System.out.println(UIPos.resPath[%1] + \" \" + java.util.Arrays.toString(UIPos.%2)"
                                " + java.util.Arrays.toString(UIPos.custom_%2));\n")
                     .arg(i)
                     .arg(name);
    }
    fixtures::makeFile(at("Read.java"), ("class Read {\n    public static void main(String[] args) {\n" + reads + "    }\n}\n").toUtf8());
    const run::Result built = run::program("javac", {"-d", at("classes"), at("UIPos.java"), at("Read.java")}, run::utf8Locale());
    // The output is cut to 2000 characters, as javac may report an error for thousands of items.
    ASSERT_TRUE(built.ok()) << built.all().left(2000).toStdString();
    // For i = 1000 the tile is picture 1000 at 100000 + 1000, 200000 + 1000, and the block is
    // 300000 + 1000, 400000 + 1000, 500000, 600000 + 1000.
    EXPECT_EQ(javaRun(at("classes"), "Read").out,
              "p0.png [0, 100000, 200000][300000, 400000, 500000, 600000]\n"
              "p1000.png [1000, 101000, 201000][301000, 401000, 500000, 601000]\n"
              "p2000.png [2000, 102000, 202000][302000, 402000, 500000, 602000]\n");
}

TEST_F(LinkTest, TheLargestJavaClassOfTodaysFormStillCompiles) {
    if (!have("javac")) GTEST_SKIP() << "no javac";
    // The largest project whose arrays are still set in the class's own
    // initializer: the bound must leave it within what javac takes.
    auto bound = [](int n) {
        // Builds a full design of n items of each kind and asks for the size bound with default
        // settings, the same as the write calls below use.
        const auto d = fullProject(n);
        return javaInitializerBound(d->loadImages, d->imgLoadCount, d->imgTileData, d->imgTileCount, d->LogicTileData,
                                    d->logicTileCount, {}, d->ScreenH);
    };
    // A binary search for the last count within kJavaMaxCodeBytes. It takes for granted that one
    // item fits, that a full table does not, and that the bound grows with the count.
    int fits = 1, past = kTableEntries;
    while (past - fits > 1) {
        // The middle replaces one end, so fits stays within the limit and past beyond it. The loop
        // ends with past = fits + 1.
        const int mid = (fits + past) / 2;
        (bound(mid) <= kJavaMaxCodeBytes ? fits : past) = mid;
    }
    // javac refuses from about 1107 such items of each kind.
    EXPECT_GT(fits, 1000);
    const auto doc = fullProject(fits);
    write(*doc, {}, at("UIPos"));
    // The text $0 appears once the arrays are no longer all set in the class's own initializer, so
    // its absence here shows the plain form was written.
    EXPECT_FALSE(fixtures::readFile(at("UIPos.java")).contains("$0"));
    const run::Result built = run::program("javac", {"-d", at("classes"), at("UIPos.java")}, run::utf8Locale());
    EXPECT_TRUE(built.ok()) << built.all().left(2000).toStdString();

    // One item more must switch the form, which ties the exporter's choice to exactly this bound.
    // It goes to a file of its own and is not compiled here; the test of the largest project
    // compiles a class beyond the bound.
    write(*fullProject(fits + 1), {}, at("next"));
    EXPECT_TRUE(fixtures::readFile(at("next.java")).contains("$0"));
}

}  // namespace
