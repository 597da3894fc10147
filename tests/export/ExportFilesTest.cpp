// The files of an export without a window: the code in either encoding and
// the JSON layout.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "export/ExportFiles.h"
#include "export/LayoutJson.h"
#include "support/DocumentBuilder.h"
#include "toolkit/CodePage.h"

namespace {

class ExportFilesTest : public ::testing::Test {
protected:
    std::unique_ptr<TDesignDocument> doc = docs::fresh();
    // The second picture is given no size, which the JSON has to express as null. The background
    // tile is added first and lies on layer 1, behind the buttons on layer 0, and the third tile
    // is marked as not existing.
    void SetUp() override {
        docs::addPicture(*doc, QStringLiteral("/art/btn_ok.png"), 64, 32);
        docs::addPicture(*doc, QStringLiteral("/art/背景.png"));
        // Each entry is the layer's number, a star and its name. The JSON takes layerName from the
        // part after the star: layer 1 gives 背景层.
        doc->levelTexts = QStringList{"0*按钮层", "1*背景层"};
        docs::addTile(*doc, 1, 0, 0, 960, 640, 1, QStringLiteral("背景"));
        docs::addTile(*doc, 0, 100, 50, 64, 32, 0, QStringLiteral("开始"));
        docs::addTile(*doc, 0, 7, 7, 64, 32, 0).isExist = 0;
        docs::addBlock(*doc, 10, 20, 5, 7, QStringLiteral("关闭"));
    }
    // Goes through the parser, so text that is not valid JSON comes back as an empty object and
    // fails the comparisons.
    QJsonObject json(TExportAnchor anchor) { return QJsonDocument::fromJson(layoutJson(*doc, anchor)).object(); }
};

TEST_F(ExportFilesTest, TheDefaultsAreTheEditorsTwoFilesInCodePage936) {
    // An empty request must mean Java and C++ without JSON, in code page 936 and with the top left
    // anchor, the same as the texts built below.
    const auto files = exportFiles(*doc, {});
    ASSERT_EQ(files.size(), 2u);
    const TExportTexts texts = buildExportTexts(doc->loadImages, doc->imgLoadCount, doc->imgTileData,
                                                doc->imgTileCount, doc->LogicTileData, doc->logicTileCount,
                                                TExportAnchor::TopLeft);
    EXPECT_EQ(files[0].suffix, ".java");
    EXPECT_EQ(files[0].bytes, textFileBytes(texts.java));
    EXPECT_EQ(files[1].suffix, ".h");
    EXPECT_EQ(files[1].bytes, textFileBytes(texts.cpp));
}

TEST_F(ExportFilesTest, Utf8FilesHoldTheSameTextWithoutAMark) {
    // One request is used twice with nothing but the encoding changed, so a difference in the
    // decoded texts can come only from the encoding.
    TExportRequest r;
    r.encoding = TCodeEncoding::Utf8;
    r.anchor = TExportAnchor::Centre;
    const auto utf8 = exportFiles(*doc, r);
    r.encoding = TCodeEncoding::Cp936;
    const auto cp936 = exportFiles(*doc, r);
    ASSERT_EQ(utf8.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // These three bytes are the UTF-8 byte order mark, which javac does not accept at the
        // start of a source.
        EXPECT_FALSE(utf8[i].bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(QString::fromUtf8(utf8[i].bytes), CodePage::fromAnsi(cp936[i].bytes));
        // Comparing the two files with each other would not notice if both had lost their CRLF
        // line ends, so these are looked for separately.
        EXPECT_TRUE(utf8[i].bytes.contains("\r\n"));
    }
    // The centre anchor gives 100 + 64 / 2 = 132 and 50 + 32 / 2 = 66.
    EXPECT_TRUE(utf8[0].bytes.contains(QStringLiteral("  public final static int[] 开始 = {0 , 132 , 66 };\r\n").toUtf8()));
}

TEST_F(ExportFilesTest, FormatsChooseTheFiles) {
    struct Case {
        bool java, cpp, json;
        QStringList suffixes;
    };
    const std::vector<Case> cases = {
        {true, true, true, {".java", ".h", ".json"}},
        {false, false, true, {".json"}},
        {false, true, false, {".h"}},
    };
    for (const Case& c : cases) {
        TExportRequest r;
        // Java and C++ are on by default, so each case sets all three flags, and the suffixes must
        // come in the fixed order .java, .h, .json.
        r.java = c.java;
        r.cpp = c.cpp;
        r.json = c.json;
        QStringList suffixes;
        for (const TExportFile& f : exportFiles(*doc, r)) suffixes << f.suffix;
        EXPECT_EQ(suffixes, c.suffixes);
    }
}

TEST_F(ExportFilesTest, JsonHoldsTheLayoutBackToFront) {
    // Differs from the background's width of 960, so a mix-up of screen and background would show.
    doc->ScreenW = 800;
    // The bottom left anchor leaves x alone and adds the height to y: 0 + 640 = 640 and 50 + 32 =
    // 82 for the tiles, 20 + 7 = 27 for the block.
    const QJsonObject o = json(TExportAnchor::BottomLeft);
    EXPECT_EQ(o["format"], "uipos-layout");
    EXPECT_EQ(o["anchor"], "bottom-left");
    EXPECT_EQ(o["screen"].toObject(), (QJsonObject{{"width", 800}, {"height", 640}}));
    EXPECT_EQ(o["background"].toObject(), (QJsonObject{{"width", 960}, {"height", 640}}));
    // The file member holds the bare name without its folder, and the picture of unknown size
    // keeps its width and height members with null in them.
    EXPECT_EQ(o["pictures"].toArray(),
              (QJsonArray{QJsonObject{{"index", 0}, {"file", "btn_ok.png"}, {"width", 64}, {"height", 32}},
                          QJsonObject{{"index", 1}, {"file", "背景.png"}, {"width", QJsonValue()}, {"height", QJsonValue()}}}));
    // The tile on layer 1 comes before the one on layer 0, so drawing in array order paints the
    // buttons over the background. The record with isExist at 0 does not appear.
    EXPECT_EQ(o["tiles"].toArray(),
              (QJsonArray{QJsonObject{{"name", "背景"}, {"picture", 1}, {"x", 0}, {"y", 640}, {"width", 960},
                                      {"height", 640}, {"layer", 1}, {"layerName", "背景层"}},
                          QJsonObject{{"name", "开始"}, {"picture", 0}, {"x", 100}, {"y", 82}, {"width", 64},
                                      {"height", 32}, {"layer", 0}, {"layerName", "按钮层"}}}));
    EXPECT_EQ(o["blocks"].toArray(),
              (QJsonArray{QJsonObject{{"name", "关闭"}, {"x", 10}, {"y", 27}, {"width", 5}, {"height", 7}}}));
}

TEST_F(ExportFilesTest, JsonAnchorsMoveOnlyThePoints) {
    const QJsonObject centre = json(TExportAnchor::Centre)["blocks"].toArray()[0].toObject();
    // Halves are rounded down: 10 + 5 / 2 = 12 and 20 + 7 / 2 = 23 in whole numbers. Width and
    // height are the same for each anchor.
    EXPECT_EQ(std::tuple(centre["x"].toInt(), centre["y"].toInt()), std::tuple(12, 23));
    const QJsonObject topLeft = json(TExportAnchor::TopLeft)["blocks"].toArray()[0].toObject();
    EXPECT_EQ(std::tuple(topLeft["x"].toInt(), topLeft["y"].toInt()), std::tuple(10, 20));
    EXPECT_EQ(anchorFromName("centre"), TExportAnchor::Centre);
    // An unknown name gives no anchor at all, not a default one.
    EXPECT_EQ(anchorFromName("middle"), std::nullopt);
}

TEST_F(ExportFilesTest, JsonWithYUpSaysSoAndMeasuresFromTheBottom) {
    // Set apart from the background's 640, so the numbers below prove that y is measured from the
    // bottom of the screen and not of the background.
    doc->ScreenH = 600;
    EXPECT_FALSE(json(TExportAnchor::Centre).contains("yAxis"));
    TExportRequest r;
    r.anchor = TExportAnchor::Centre;
    r.yUp = true;
    r.json = true;
    r.className = QStringLiteral("Menu");  // names of the code play no part in it
    // JSON is the last file when several are written, so back() is the layout even though Java and
    // C++ are still on.
    const QByteArray bytes = exportFiles(*doc, r).back().bytes;
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(o["yAxis"], "up");
    // The anchor is found first and then turned over: the centre lies at 50 + 32 / 2 = 66 from the
    // top, so at 600 - 66 = 534 from the bottom.
    EXPECT_EQ(o["tiles"].toArray()[1].toObject()["y"], 600 - 66);
    EXPECT_EQ(o["blocks"].toArray()[0].toObject()["y"], 600 - 23);
    r.className = QStringLiteral("UIPos");
    EXPECT_EQ(exportFiles(*doc, r).back().bytes, bytes);
    r.yUp = false;
    // Without y up the export must give exactly the bytes of a plain layoutJson call, with no
    // trace of the option.
    EXPECT_EQ(exportFiles(*doc, r).back().bytes, layoutJson(*doc, TExportAnchor::Centre));
}

TEST_F(ExportFilesTest, JsonNamesALayerThatNoLayerHasNull) {
    // Record 2 is the tile 开始, as records count from 1. Layer 9 is above the background's 1, so
    // the tile moves from the second place in the array to the first.
    doc->imgTileData[2].level = 9;
    const QJsonArray tiles = json(TExportAnchor::TopLeft)["tiles"].toArray();
    EXPECT_EQ(tiles[0].toObject()["layer"], 9);  // furthest back
    EXPECT_TRUE(tiles[0].toObject()["layerName"].isNull());
}

}  // namespace
