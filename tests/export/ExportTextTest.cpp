// The two export texts, line for line, without a window.
#include <gtest/gtest.h>

#include "export/UIPosExport.h"
#include "toolkit/CodePage.h"

namespace {

QByteArray gbk(const char* utf8) { return CodePage::toAnsi(QString::fromUtf8(utf8)); }

struct Design {
    TImgDataTable pictures;
    int32_t pictureCount = 0;
    TImgTileTable tiles;
    int tileCount = 0;
    TLogicTileTable blocks;
    int blockCount = 0;

    void picture(const char* path) { appendPicture(pictures, pictureCount, nullptr, QString::fromUtf8(path)); }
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
};

const QByteArray kPictures = gbk("  //图片资源路径");
const QByteArray kTiles = gbk("  //图片坐标定义，resid,x,y");
const QByteArray kResid =
    gbk("  //resid是指在resPath中的id, 如果为0就取值resPath[0]的资源, 可先利用resPath生成图片资源数组，再逐个绘制");
const QByteArray kBlocks = gbk("  //注意自定义图块采取的是x,y,width,heigh的模式");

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
    TImgTileData& r = d.tile(0, 0, 0, 1, 1);
    writeNameField(r.tileName, QStringLiteral("a_much_longer_name"));
    writeNameField(r.tileName, QStringLiteral("按钮"));  // the old tail stays past the length
    writeNameField(d.block(0, 0, 1, 1).tileName, QString());
    const TExportTexts t = d.build(TExportAnchor::TopLeft);
    EXPECT_EQ(t.java[8], "  public final static int[] " + gbk("按钮") + " = {0 , 0 , 0 };");
    EXPECT_EQ(t.cpp[14], "  inline static const int custom_[4] = {0 , 0, 1 , 1};");
}

TEST(ExportText, WithoutPicturesOrTilesTheFilesStayWellFormed) {
    Design d;
    const TExportTexts t = d.build(TExportAnchor::Centre);
    EXPECT_EQ(t.java, (QList<QByteArray>{"class UIPos{", "", kPictures, "  public final static String[] resPath = {",
                                         "   \"\" };", "", kTiles, kResid, "", kBlocks, "}"}));
    EXPECT_EQ(t.cpp.mid(6, 2), (QList<QByteArray>{"  inline static const std::string resPath[] = {", "   \"\" };"}));
    EXPECT_EQ(t.cpp.last(), "};");
    // Counts beyond the tables are cut to them.
    EXPECT_EQ(buildExportTexts(d.pictures, 5000, d.tiles, -3, d.blocks, 99999, TExportAnchor::TopLeft).java.size(),
              11 + TImgDataTable::kSize - 1);
}

TEST(ExportText, ExtremeCoordinatesDoNotOverflow) {
    Design d;
    d.picture("/a.png");
    d.tile(0, 2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1);
    const TExportTexts t = d.build(TExportAnchor::Centre);
    EXPECT_EQ(t.java[8], "  public final static int[] img_ui1 = {0 , 3221225470 , -3221225472 };");
}

}  // namespace
