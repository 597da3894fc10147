// The checks before an export: which problems a design has, and how each is
// told to the programmer and to the designer.
#include <gtest/gtest.h>

#include "lint/DesignLint.h"
#include "lint/LintText.h"
#include "support/DocumentBuilder.h"

namespace {

class LintTest : public ::testing::Test {
protected:
    std::unique_ptr<TDesignDocument> doc = docs::fresh();
    void SetUp() override { docs::addPicture(*doc, QStringLiteral("/art/btn.png"), 64, 32); }
    QStringList lines() {
        QStringList out;
        for (const TLintProblem& p : lintDesign(*doc)) out << lintLine(p);
        return out;
    }
};

TEST_F(LintTest, ACleanDesignHasNoProblem) {
    docs::addTile(*doc, 0, 10, 10, 64, 32, 0, QStringLiteral("开始按钮"));
    docs::addBlock(*doc, 100, 100, 44, 44, QStringLiteral("close"));
    EXPECT_TRUE(lintDesign(*doc).empty());
}

TEST_F(LintTest, NamesThatWouldNotCompileAreErrors) {
    struct Case {
        const char* tile;
        const char* block;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"my button", nullptr,
         "error: tile 1 \"my button\": the name holds a space, so the array \"my button\" does not compile; rename it "
         "with letters, digits and _ only, not starting with a digit, and not a keyword"},
        {"2nd", nullptr, "error: tile 1 \"2nd\": the name starts with a digit, so the array \"2nd\" does not compile;"},
        {"class", nullptr, "error: tile 1 \"class\": \"class\" is a keyword of Java or C++, so the array"},
        {"", nullptr, "error: tile 1 \"\": the name is empty, so the array \"\" does not compile;"},
        {nullptr, "a-b", "error: block 1 \"a-b\": the name holds the character \"-\", so the array \"custom_a-b\""},
        {"resPath", nullptr, "error: tile 1 \"resPath\": the array \"resPath\" is already declared by the picture list;"},
        {"UIPos", nullptr, "error: tile 1 \"UIPos\": the array \"UIPos\" is already declared by the class itself;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        doc = docs::fresh();
        docs::addPicture(*doc, QStringLiteral("/art/btn.png"));
        if (c.tile) docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QString::fromUtf8(c.tile));
        if (c.block) docs::addBlock(*doc, 0, 0, 50, 50, QString::fromUtf8(c.block));
        const QStringList l = lines();
        ASSERT_EQ(l.size(), 1) << l.join('\n').toStdString();
        EXPECT_TRUE(l[0].startsWith(QString::fromUtf8(c.line))) << l[0].toStdString();
    }
}

TEST_F(LintTest, ASecondArrayOfTheSameNameIsAnError) {
    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("start"));
    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("custom_a"));
    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("start")).isExist = 0;  // deleted: not exported
    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("start"));
    docs::addBlock(*doc, 0, 0, 50, 50, QStringLiteral("a"));
    const auto problems = lintDesign(*doc);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(std::tuple(problems[0].subject, problems[0].number, problems[0].otherSubject, problems[0].otherNumber),
              std::tuple(TLintSubject::Tile, 4, TLintSubject::Tile, 1));
    EXPECT_EQ(lintLine(problems[1]),
              "error: block 1 \"a\": the array \"custom_a\" is already declared by tile 2; give it a name of its own");
    EXPECT_EQ(lintMessage(problems[1]), QStringLiteral("错误：自定义UI图块 1 “a”：数组 custom_a 已由图块 2声明；请另取一个名称"));
}

TEST_F(LintTest, PicturesTilesAndBlocksInTheirOrder) {
    doc->mapW = 320;
    doc->mapH = 240;
    docs::addPicture(*doc, QStringLiteral("/art/say\"hi\".png"));
    doc->loadImages[1].isFileFound = false;
    docs::addPicture(*doc, QString::fromUtf8("/art/caf\u00e9\u2603.png"));
    docs::addTile(*doc, 5, 10, 10);
    docs::addTile(*doc, 0, 320, 0);
    docs::addTile(*doc, 0, -64, 0);  // touches the edge from outside
    docs::addTile(*doc, 0, -63, 0);  // one pixel on the background
    docs::addBlock(*doc, 0, 0, 0, 50);
    docs::addBlock(*doc, 0, 0, 43, 50);
    docs::addBlock(*doc, 0, 0, 44, 44);
    docs::addBlock(*doc, 10, 240, 50, 50);
    struct Expected {
        TLintSeverity severity;
        TLintRule rule;
        TLintSubject subject;
        int number;
    };
    const std::vector<Expected> expected = {
        {TLintSeverity::Warning, TLintRule::PictureMissing, TLintSubject::Picture, 1},
        {TLintSeverity::Warning, TLintRule::BadPictureName, TLintSubject::Picture, 1},
        {TLintSeverity::Error, TLintRule::UnwritableName, TLintSubject::Picture, 2},
        {TLintSeverity::Error, TLintRule::NoSuchPicture, TLintSubject::Tile, 1},
        {TLintSeverity::Warning, TLintRule::OutsideBackground, TLintSubject::Tile, 2},
        {TLintSeverity::Warning, TLintRule::OutsideBackground, TLintSubject::Tile, 3},
        {TLintSeverity::Warning, TLintRule::EmptyBlock, TLintSubject::Block, 1},
        {TLintSeverity::Warning, TLintRule::SmallBlock, TLintSubject::Block, 2},
        {TLintSeverity::Warning, TLintRule::OutsideBackground, TLintSubject::Block, 4},
    };
    const auto problems = lintDesign(*doc);
    ASSERT_EQ(problems.size(), expected.size()) << lines().join('\n').toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(lintLine(problems[i]).toStdString());
        EXPECT_EQ(std::tuple(problems[i].severity, problems[i].rule, problems[i].subject, problems[i].number),
                  std::tuple(expected[i].severity, expected[i].rule, expected[i].subject, expected[i].number));
        EXPECT_FALSE(lintMessage(problems[i]).isEmpty());
    }
    EXPECT_TRUE(hasErrors(problems));
    EXPECT_EQ(lintLine(problems[2]),
              QString::fromUtf8("error: picture 2 \"caf\u00e9\u2603.png\": the name cannot be written in code page 936; "
                                "the export would write \"caf\u00e9?.png\"; rename the picture file with characters of "
                                "code page 936 and import it again"));
    EXPECT_EQ(lintLine(problems[3]),
              "error: tile 1 \"img_ui1\": its picture number 5 names no picture (the project has 3); choose its "
              "picture again in its properties window");
    EXPECT_EQ(lintLine(problems[7]),
              "warning: block 2 \"custom_UI2\": it is 43 x 50 pixels, too small to touch; make it at least 44 x 44 "
              "pixels");
}

TEST_F(LintTest, NameBytesThatAreNotCodePageTextCannotBeWritten) {
    TImgTileData& t = docs::addTile(*doc, 0, 0, 0);
    t.tileName[0] = 2;
    t.tileName[1] = 0x81;  // a lead byte with no trail byte
    t.tileName[2] = 0x20;
    const auto problems = lintDesign(*doc);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rule, TLintRule::UnwritableName);
}

TEST_F(LintTest, TheEditorListsAtMostTwentyProblems) {
    std::vector<TLintProblem> many(23);
    for (auto& p : many) p.name = QStringLiteral("x y");
    const QStringList list = lintMessageList(many).split('\n');
    ASSERT_EQ(list.size(), 21);
    EXPECT_EQ(list.last(), QStringLiteral("……另有 3 个问题"));
}

}  // namespace
