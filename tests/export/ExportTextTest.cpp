// The two export texts, line for line, without a window.
#include <gtest/gtest.h>

#include "export/UIPosExport.h"
#include "toolkit/CodePage.h"

namespace {

// The exports are bytes in the ANSI code page, so expected Chinese text has to be converted before
// comparing.
QByteArray gbk(const char* utf8) { return CodePage::toAnsi(QString::fromUtf8(utf8)); }

// A small project built directly in the tables, with the counts the export takes beside them.
// Records are filled from slot 1 on, as ++tileCount shows, while tags count from 0.
struct Design {
    TImgDataTable pictures;
    int32_t pictureCount = 0;
    TImgTileTable tiles;
    int tileCount = 0;
    TLogicTileTable blocks;
    int blockCount = 0;

    void picture(const char* path) { appendPicture(pictures, pictureCount, nullptr, QString::fromUtf8(path)); }
    // Returns the record inside the table so that a test can alter it, for example to clear
    // isExist. The generated name follows the slot, so the first tile is img_ui1.
    TImgTileData& tile(int16_t picture, int x, int y, int w, int h) {
        TImgTileData& r = tiles[++tileCount];
        r = TImgTileData{};
        r.tag = tileCount - 1;
        r.imgIndex = picture;
        r.x = x, r.y = y, r.width = w, r.height = h;
        r.isExist = r.isVisible = 1;
        writeNameField(r.tileName, QStringLiteral("img_ui") + QString::number(tileCount));
        return r;
    }
    // The export puts "custom_" before a block's name, so custom_UI1 appears in the texts as
    // custom_custom_UI1.
    TLogicTileData& block(int x, int y, int w, int h) {
        TLogicTileData& r = blocks[++blockCount];
        r.tag = blockCount - 1;
        r.x = x, r.y = y, r.width = w, r.height = h;
        r.isExist = 1;
        writeNameField(r.tileName, QStringLiteral("custom_UI") + QString::number(blockCount));
        return r;
    }
    TExportTexts build(TExportAnchor a) const {
        return buildExportTexts(pictures, pictureCount, tiles, tileCount, blocks, blockCount, a);
    }
    // The height matters only when y points up; the default of 640 is the one used in the worked
    // numbers below.
    TExportTexts build(const TExportSettings& s, int32_t screenHeight = 640) const {
        return buildExportTexts(pictures, pictureCount, tiles, tileCount, blocks, blockCount, s, screenHeight);
    }
    qint64 javaBound(const TExportSettings& s = {}) const {
        return javaInitializerBound(pictures, pictureCount, tiles, tileCount, blocks, blockCount, s, 640);
    }
};

const QByteArray kPictures = gbk("  //图片资源路径");
const QByteArray kTiles = gbk("  //图片坐标定义，resid,x,y");
const QByteArray kResid =
    gbk("  //resid是指在resPath中的id, 如果为0就取值resPath[0]的资源, 可先利用resPath生成图片资源数组，再逐个绘制");
const QByteArray kBlocks = gbk("  //注意自定义图块采取的是x,y,width,heigh的模式");

// Pictures are reduced to their file names, with either kind of slash in the path. The deleted
// tile and block are left out without renumbering the rest, so img_ui3 follows img_ui1.
TEST(ExportText, BothFilesLineForLine) {
    Design d;
    d.picture("/art/btn_ok.png");
    d.picture("D:\\art\\背景.PNG");
    d.tile(0, 100, 50, 64, 32);
    d.tile(1, 7, 8, 9, 10).isExist = 0;
    d.tile(1, -3, 4, 5, 6);
    d.block(10, 20, 100, 100);
    d.block(1, 1, 1, 1).isExist = 0;

    const TExportTexts t = d.build(TExportAnchor::TopLeft);
    // The last picture closes the list, so it ends with the brace and semicolon where the others
    // end with a comma.
    const QByteArray bg = "   \"" + gbk("背景") + ".PNG\" };";
    EXPECT_EQ(t.java, (QList<QByteArray>{"class UIPos{",
                                         "",
                                         kPictures,
                                         "  public final static String[] resPath = {",
                                         "   \"btn_ok.png\",",
                                         bg,
                                         "",
                                         kTiles,
                                         kResid,
                                         "  public final static int[] img_ui1 = {0 , 100 , 50 };",
                                         "  public final static int[] img_ui3 = {1 , -3 , 4 };",
                                         "",
                                         kBlocks,
                                         "  public final static int[] custom_custom_UI1 = {10 , 20, 100 , 100};",
                                         "}"}));
    EXPECT_EQ(t.cpp, (QList<QByteArray>{"#pragma once",
                                        "#include <string>",
                                        "class UIPos{",
                                        "",
                                        "public: ",
                                        kPictures,
                                        "  inline static const std::string resPath[] = {",
                                        "   \"btn_ok.png\",",
                                        bg,
                                        "",
                                        kTiles,
                                        kResid,
                                        "  inline static const int img_ui1[3] = {0 , 100 , 50 };",
                                        "  inline static const int img_ui3[3] = {1 , -3 , 4 };",
                                        "",
                                        kBlocks,
                                        "  inline static const int custom_custom_UI1[4] = {10 , 20, 100 , 100};",
                                        "};"}));
    // Every line gets CR LF, the last one too, and an empty list gives an empty file rather than a
    // blank line.
    EXPECT_EQ(textFileBytes({"a", "", "b"}), QByteArray("a\r\n\r\nb\r\n"));
    EXPECT_EQ(textFileBytes({}), QByteArray());
}

TEST(ExportText, AnchorsMoveOnlyTheCoordinates) {
    struct Case {
        TExportAnchor anchor;
        const char* tile;
        const char* odd;
        const char* block;
    };
    // For the first tile, 100, 50 and 64 x 32, the bottom is 50 + 32 = 82 and the centre is 132,
    // 66. Halves are cut toward zero: 10 + 5/2 = 12, and a width of -5 gives -7 - 2 = -9, not -10.
    // The sizes written for a block never change.
    const std::vector<Case> cases = {
        {TExportAnchor::TopLeft, "{0 , 100 , 50 };", "{0 , 10 , 10 };", "{-7 , 20, -5 , 31};"},
        {TExportAnchor::BottomLeft, "{0 , 100 , 82 };", "{0 , 10 , 15 };", "{-7 , 51, -5 , 31};"},
        {TExportAnchor::Centre, "{0 , 132 , 66 };", "{0 , 12 , 12 };", "{-9 , 35, -5 , 31};"},
    };
    Design d;
    d.picture("/a.png");
    d.tile(0, 100, 50, 64, 32);
    d.tile(0, 10, 10, 5, 5);
    d.block(-7, 20, -5, 31);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        const TExportTexts t = d.build(c.anchor);
        // With one picture the first tile is at index 8 in the Java text. The header has three
        // more lines before it, so the same tile is at 11 and the second one, checked below, at
        // 12.
        EXPECT_EQ(t.java[8], QByteArray("  public final static int[] img_ui1 = ") + c.tile);
        EXPECT_EQ(t.java[9], QByteArray("  public final static int[] img_ui2 = ") + c.odd);
        EXPECT_EQ(t.cpp[12], QByteArray("  inline static const int img_ui2[3] = ") + c.odd);
        EXPECT_EQ(t.java[12], QByteArray("  public final static int[] custom_custom_UI1 = ") + c.block);
        EXPECT_EQ(t.cpp[15], QByteArray("  inline static const int custom_custom_UI1[4] = ") + c.block);
    }
}

TEST(ExportText, NamesAreWrittenAsStored) {
    Design d;
    d.picture("/a.png");
    // The longer name is written first so that the shorter one leaves old bytes behind it; the
    // export has to go by the stored length and not by the content of the field.
    TImgTileData& r = d.tile(0, 0, 0, 1, 1);
    writeNameField(r.tileName, QStringLiteral("a_much_longer_name"));
    writeNameField(r.tileName, QStringLiteral("按钮"));  // the old tail stays past the length
    // An empty block name is not replaced or skipped: the array is simply called "custom_".
    writeNameField(d.block(0, 0, 1, 1).tileName, QString());
    const TExportTexts t = d.build(TExportAnchor::TopLeft);
    EXPECT_EQ(t.java[8], "  public final static int[] " + gbk("按钮") + " = {0 , 0 , 0 };");
    EXPECT_EQ(t.cpp[14], "  inline static const int custom_[4] = {0 , 0, 1 , 1};");
}

TEST(ExportText, WithoutPicturesOrTilesTheFilesStayWellFormed) {
    Design d;
    const TExportTexts t = d.build(TExportAnchor::Centre);
    // The picture list keeps one empty string, so the array is never without an element even when
    // there is nothing to list.
    EXPECT_EQ(t.java, (QList<QByteArray>{"class UIPos{", "", kPictures, "  public final static String[] resPath = {",
                                         "   \"\" };", "", kTiles, kResid, "", kBlocks, "}"}));
    EXPECT_EQ(t.cpp.mid(6, 2), (QList<QByteArray>{"  inline static const std::string resPath[] = {", "   \"\" };"}));
    // The negative count acts as zero tiles. The excessive picture count is cut to kSize, which
    // gives one line per slot, and the blank block records add nothing because they do not exist.
    // An empty export has 11 lines, one of them for a picture, hence 11 + kSize - 1.
    EXPECT_EQ(t.cpp.last(), "};");
    // Counts beyond the tables are cut to them.
    EXPECT_EQ(buildExportTexts(d.pictures, 5000, d.tiles, -3, d.blocks, 99999, TExportAnchor::TopLeft).java.size(),
              11 + TImgDataTable::kSize - 1);
}

TEST(ExportText, ExtremeCoordinatesDoNotOverflow) {
    Design d;
    d.picture("/a.png");
    // The minimum is written as a subtraction because 2147483648 does not fit an int before the
    // minus applies. The centre is 2147483647 + 1073741823 = 3221225470 across and -2147483648 -
    // 1073741824 = -3221225472 down, so the sums need more than 32 bits.
    d.tile(0, 2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1);
    const TExportTexts t = d.build(TExportAnchor::Centre);
    EXPECT_EQ(t.java[8], "  public final static int[] img_ui1 = {0 , 3221225470 , -3221225472 };");
}

TExportSettings named(const char* cls, const char* package, const char* ns, TCppStandard standard = TCppStandard::Cpp17) {
    TExportSettings s;
    s.className = QString::fromUtf8(cls);
    s.javaPackage = QString::fromUtf8(package);
    s.cppNamespace = QString::fromUtf8(ns);
    s.cppStandard = standard;
    return s;
}

// Two pictures push each tile and block line one index further than in the tests with a single
// picture. The tile uses the second picture, so its first number is 1.
Design small() {
    Design d;
    d.picture("/a.png");
    d.picture("/b.png");
    d.tile(1, 100, 50, 64, 32);
    d.block(10, 20, 30, 40);
    return d;
}

TEST(ExportText, TheDefaultSettingsWriteTheClassAsAlways) {
    const Design d = small();
    for (TExportAnchor a : {TExportAnchor::TopLeft, TExportAnchor::BottomLeft, TExportAnchor::Centre}) {
        TExportSettings s;
        s.anchor = a;
        // An unusual height is passed on purpose: with y pointing down it must not reach the
        // output.
        const TExportTexts withSettings = d.build(s, 1234);
        const TExportTexts plain = d.build(a);
        EXPECT_EQ(withSettings.java, plain.java);
        EXPECT_EQ(withSettings.cpp, plain.cpp);
    }
}

TEST(ExportText, ClassPackageAndNamespaceFrameTheSameLines) {
    const Design d = small();
    const TExportTexts plain = d.build(TExportAnchor::TopLeft);
    const TExportTexts t = d.build(named("MenuPos", "game.menu", "game::menu"));
    // A package adds two lines at the top and makes the class public. From index 4 on, the text
    // must equal the plain export from index 2 on.
    EXPECT_EQ(t.java.mid(0, 4), (QList<QByteArray>{"package game.menu;", "", "public class MenuPos{", ""}));
    EXPECT_EQ(t.java.mid(4), plain.java.mid(2));
    EXPECT_EQ(t.cpp.mid(0, 5), (QList<QByteArray>{"#pragma once", "#include <string>", "namespace game {",
                                                  "namespace menu {", "class MenuPos{"}));
    // The two namespace lines move the body from index 3 to index 5. It runs for plain.cpp.size()
    // - 3 lines, so the closing braces start at plain.cpp.size() + 2, innermost namespace first.
    EXPECT_EQ(t.cpp.mid(5, plain.cpp.size() - 3), plain.cpp.mid(3));
    EXPECT_EQ(t.cpp.mid(plain.cpp.size() + 2), (QList<QByteArray>{"}  // namespace menu", "}  // namespace game"}));

    // Without a package the class stays as it was, only renamed.
    const TExportTexts renamed = d.build(named("菜单", "", ""));
    // Without a package the class is not public, so its name need not match the file name.
    EXPECT_EQ(renamed.java[0], "class " + gbk("菜单") + "{");
    EXPECT_EQ(renamed.java.mid(1), plain.java.mid(1));
    EXPECT_EQ(renamed.cpp[2], "class " + gbk("菜单") + "{");
}

TEST(ExportText, BeforeCpp17TheValuesAreDefinedInAClassTemplate) {
    const Design d = small();
    // Static members of a class template may be defined in a header that several sources include,
    // which plain static arrays may not before C++17. The declarations come first and the
    // definitions after the template, so resPath has to state its length, here 2. The real class
    // comes last, because it derives from the template.
    const QList<QByteArray> expected = {
        "#pragma once",
        "#include <string>",
        "namespace ui {",
        gbk("//C++17之前头文件里不能定义类的静态数组成员，所以数值放在类模板中，类继承它"),
        "template <class Menu> struct Menu_values{",
        "",
        "public: ",
        kPictures,
        "  static const std::string resPath[2];",
        "",
        kTiles,
        kResid,
        "  static const int img_ui1[3];",
        "",
        kBlocks,
        "  static const int custom_custom_UI1[4];",
        "};",
        "",
        "template <class Menu> const std::string Menu_values<Menu>::resPath[2] = {",
        "   \"a.png\",",
        "   \"b.png\" };",
        "template <class Menu> const int Menu_values<Menu>::img_ui1[3] = {1 , 100 , 50 };",
        "template <class Menu> const int Menu_values<Menu>::custom_custom_UI1[4] = {10 , 20, 30 , 40};",
        "",
        "class Menu : public Menu_values<Menu> {};",
        "}  // namespace ui",
    };
    for (TCppStandard standard : {TCppStandard::Cpp11, TCppStandard::Cpp14}) {
        const TExportTexts t = d.build(named("Menu", "", "ui", standard));
        EXPECT_EQ(t.cpp, expected);
        // The Java text is compared with one built for another standard and no namespace, so
        // neither of these C++ choices may leak into it.
        EXPECT_EQ(t.java, d.build(named("Menu", "", "")).java);  // Java has no such choice
    }
    // With no picture the list still has its one empty name.
    const TExportTexts empty = Design().build(named("UIPos", "", "", TCppStandard::Cpp11));
    EXPECT_TRUE(empty.cpp.contains("  static const std::string resPath[1];"));
    EXPECT_TRUE(empty.cpp.contains("   \"\" };"));
}

TEST(ExportText, YUpMeasuresFromTheBottomOfTheScreen) {
    struct Case {
        TExportAnchor anchor;
        const char* tile;
        const char* block;
    };
    // A tile 64 x 32 at 100, 50 and a block 30 x 40 at 10, 20 on a screen 640 high.
    const std::vector<Case> cases = {
        {TExportAnchor::TopLeft, "{1 , 100 , 590 };", "{10 , 620, 30 , 40};"},
        {TExportAnchor::BottomLeft, "{1 , 100 , 558 };", "{10 , 580, 30 , 40};"},
        {TExportAnchor::Centre, "{1 , 132 , 574 };", "{25 , 600, 30 , 40};"},
    };
    const Design d = small();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        TExportSettings s;
        s.anchor = c.anchor;
        s.yUp = true;
        const TExportTexts t = d.build(s, 640);
        EXPECT_EQ(t.java[9], QByteArray("  public final static int[] img_ui1 = ") + c.tile);
        EXPECT_EQ(t.cpp[15], QByteArray("  inline static const int custom_custom_UI1[4] = ") + c.block);
    }
}

// The largest project the tables hold, every name as long as a name field
// allows and every number needing a constant of its own.
Design largest() {
    Design d;
    for (int i = 0; i < TImgDataTable::kSize; ++i) d.picture(("/p" + std::to_string(i) + ".png").c_str());
    for (int i = 0; i < kTableEntries; ++i) {
        // 249 letters and six digits make 255 characters, and the digits keep the names distinct.
        const QString name = QString(249, u'n') + QString::number(100000 + i);
        // Values from 100000 up do not fit the 16-bit immediate of a Java push instruction, so
        // each takes an entry in the constant pool. Starting every coordinate range at its own
        // hundred thousand keeps the ranges from sharing entries.
        writeNameField(d.tile(int16_t(i), 100000 + i, 200000 + i, 64, 32).tileName, name);
        writeNameField(d.block(300000 + i, 400000 + i, 500000, 600000).tileName, name);
    }
    return d;
}

TEST(ExportText, JavaPastTheInitializerLimitSetsTheArraysInNestedClasses) {
    const Design d = largest();
    // Guards the premise: if the tables shrank and the bound fell below the limit, the text would
    // not be split and the checks below would mislead. The limit exists because Java compiles all
    // static initializers of a class into one method, whose code size is restricted.
    ASSERT_GT(d.javaBound(), kJavaMaxCodeBytes);
    const TExportTexts t = d.build(TExportSettings{});
    // Every array keeps its public name and gets its values from a part.
    const QByteArray first = QByteArray(249, 'n') + "100000";
    // The index adds the class line and a blank, the two lines that open the picture list, one
    // line per picture, and the blank and two comment lines before the tiles.
    EXPECT_EQ(t.java[2 + 2 + TImgDataTable::kSize + 3], "  public final static int[] " + first + " = $0." + first + ";");
    EXPECT_TRUE(t.java.contains("    static final int[] " + first + " = {0 , 100000 , 200000 };"));
    // The last record has i = 2000, which gives the name ending in 102000 and the position 302000,
    // 402000.
    const QByteArray lastBlock = "custom_" + QByteArray(249, 'n') + "102000";
    EXPECT_TRUE(t.java.contains("  public final static int[] " + lastBlock + " = $4." + lastBlock + ";"));
    EXPECT_TRUE(t.java.contains("    static final int[] " + lastBlock + " = {302000 , 402000, 500000 , 600000};"));
    // The parts are numbered from $0, and this project needs five. The last one is opened exactly
    // once and no empty part follows it.
    EXPECT_EQ(t.java.count("  private static final class $4 {"), 1);
    EXPECT_FALSE(t.java.contains("  private static final class $5 {"));
    EXPECT_EQ(t.java.last(), "}");
    // The C++ header has no such limit.
    EXPECT_FALSE(t.cpp.join().contains('$'));
    EXPECT_TRUE(t.cpp.contains("  inline static const int " + first + "[3] = {0 , 100000 , 200000 };"));

    // Small projects are far from it.
    EXPECT_LT(small().javaBound(), 200);
}

}  // namespace
