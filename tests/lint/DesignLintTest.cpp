// The checks before an export: which problems a design has, and how each is
// told to the programmer and to the designer.
#include <gtest/gtest.h>

#include <limits>

#include "export/ExportFiles.h"
#include "lint/DesignLint.h"
#include "lint/LintText.h"
#include "support/DocumentBuilder.h"

namespace {

// The document starts with one picture of 64 x 32 at index 0. Tests that replace doc for each case
// have to add a picture again before their tiles, which would otherwise name a picture that does
// not exist and raise a problem of their own.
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

// A block of 44 x 44 is the smallest that draws no size warning. The tile is only 32 high and
// still passes, so that limit is not applied to tiles.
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
    // A tile's name is used unchanged as the array name, while a block's gets custom_ in front, so
    // a-b is told of as custom_a-b. The last name is a character that normal form C replaces by
    // another, which is why its advice can offer a ready name.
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
        {"NULL", nullptr,
         "error: tile 1 \"NULL\": \"NULL\" is a macro of C or C++, so the array \"NULL\" does not compile; rename it, "
         "for example with a lower-case letter or a prefix of your own"},
        {"__linux__", nullptr, "error: tile 1 \"__linux__\": the name holds \"__\", which C++ reserves, so the array"},
        {"_Pragma", nullptr, "error: tile 1 \"_Pragma\": the name starts with \"_P\", which C++ reserves, so the array"},
        {nullptr, "a__", "error: block 1 \"a__\": the name holds \"__\", which C++ reserves, so the array \"custom_a__\""},
        {"\xef\xa4\xac", nullptr,
         "error: tile 1 \"\xef\xa4\xac\": the name is not in Unicode normal form C (that is \"\xe9\x83\x8e\"), so the array "
         "\"\xef\xa4\xac\" does not compile; type the name again, or rename it \"\xe9\x83\x8e\""},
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

// The preprocessor replaces whole names only: NULL is a macro, custom_NULL is another name. The
// four blocks also lie on top of each other, so overlapping is no problem either.
TEST_F(LintTest, MacroNamesAreFineBehindTheBlockPrefix) {
    for (const char* name : {"NULL", "linux", "EOF", "INT_MAX"}) docs::addBlock(*doc, 0, 0, 50, 50, QString::fromUtf8(name));
    EXPECT_TRUE(lintDesign(*doc).empty()) << lines().join('\n').toStdString();
}

TEST_F(LintTest, PictureNamesThatBreakAStringAreErrors) {
    struct Case {
        const char* file;
        const char* line;  // nullptr: no problem
    };
    // A trigraph is two question marks followed by one of a few set characters. Adjacent literals
    // are joined only after trigraphs are replaced, so splitting them between the question marks
    // keeps the test's own source free of trigraphs. Two question marks before a full stop are
    // none, nor is a single one before = or !.
    const std::vector<Case> cases = {
        {"say\"hi\".png",
         "error: picture 1 \"say\"hi\".png\": the file name holds a quotation mark, which breaks its string in the code; "
         "rename the picture file and import it again"},
        {"tab\there.png", "error: picture 1 \"tab\there.png\": the file name holds the control character U+0009,"},
        {"what?" "?=.png", "error: picture 1 \"what?" "?=.png\": the file name holds the trigraph \"?" "?=\", which"},
        {"what?" "?-.png", "error: picture 1 \"what?" "?-.png\": the file name holds the trigraph \"?" "?-\","},
        {"what??.png", nullptr},
        {"a?=b?!.png", nullptr},
        {"it's.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        doc = docs::fresh();
        docs::addPicture(*doc, QStringLiteral("/art/ok.png"));
        // Pictures are numbered from 0, while tiles and blocks start at 1: ok.png is picture 0 and
        // the file under test picture 1.
        docs::addPicture(*doc, QStringLiteral("/art/") + QString::fromUtf8(c.file));
        const QStringList l = lines();
        if (!c.line) {
            EXPECT_TRUE(l.isEmpty()) << l.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(l.size(), 1) << l.join('\n').toStdString();
        EXPECT_TRUE(l[0].startsWith(QString::fromUtf8(c.line))) << l[0].toStdString();
        EXPECT_TRUE(hasErrors(lintDesign(*doc)));
    }
    // A backslash never comes through a path, only through the name field.
    writeNameField(doc->loadImages[1].imgName, QStringLiteral("a\\b.png"));
    // doc is still that of the last case, it's.png, which had no problem, so the name just written
    // is what gets reported.
    const auto problems = lintDesign(*doc);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(lintLine(problems.back()),
              "error: picture 1 \"a\\b.png\": the file name holds a backslash, which breaks its string in the code; "
              "rename the picture file and import it again");
}

// The values out of range appear in full in the messages, such as 2147483648, so the check has to
// add in more than 32 bits; a sum in int32_t would overflow before it could be compared.
TEST_F(LintTest, ExportedNumbersMustBeIntsUnderTheAnchor) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        std::optional<TExportAnchor> anchor;  // none: as uipos lint without --anchor
        bool block;
        int32_t x, y, w, h;
        const char* problem;  // nullptr: passed, and the export writes `written`
        const char* written;
    };
    // The centre anchor adds half the size, the bottom-left anchor the full height to y. With x at
    // 2147482647 a width of 2000 gives 2147483647, which fits, and 2002 gives one more, which does
    // not. The top-left anchor leaves the size out, so even the largest one passes. With no anchor
    // given, failing under one is enough: 48 high fails only at the bottom left, 4 wide only at
    // the centre.
    const std::vector<Case> cases = {
        {TExportAnchor::Centre, false, kMax - 1000, 0, 2000, 20, nullptr, "2147483647"},
        {TExportAnchor::Centre, false, kMax - 1000, 0, 2002, 20,
         "error: tile 1 \"img_ui1\": its x would be exported as 2147483648 with the centre anchor, outside the int range "
         "-2147483648 to 2147483647, so the code does not compile; move it nearer to the background, or make it smaller",
         nullptr},
        {TExportAnchor::Centre, false, kMin, kMin, -2, 0,
         "error: tile 1 \"img_ui1\": its x would be exported as -2147483649 with the centre anchor,", nullptr},
        {TExportAnchor::BottomLeft, false, 0, kMax - 47, 64, 47, nullptr, "2147483647"},
        {TExportAnchor::BottomLeft, false, 0, kMax - 47, 64, 48,
         "error: tile 1 \"img_ui1\": its y would be exported as 2147483648 with the bottom-left anchor,", nullptr},
        {TExportAnchor::TopLeft, false, kMin, kMax, kMax, kMax, nullptr, "-2147483648"},
        {TExportAnchor::TopLeft, true, 0, kMax, 50, 50, nullptr, "2147483647"},
        {TExportAnchor::Centre, true, 0, kMax, 50, 50,
         "error: block 1 \"custom_UI1\": its y would be exported as 2147483672 with the centre anchor,", nullptr},
        {std::nullopt, false, 0, kMax - 47, 64, 48,
         "error: tile 1 \"img_ui1\": its y would be exported as 2147483648 with the bottom-left anchor,", nullptr},
        {std::nullopt, false, kMax - 1, 0, 4, 4,
         "error: tile 1 \"img_ui1\": its x would be exported as 2147483648 with the centre anchor,", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem ? c.problem : c.written);
        doc = docs::fresh();
        docs::addPicture(*doc, QStringLiteral("/art/btn.png"));
        if (c.block)
            docs::addBlock(*doc, c.x, c.y, c.w, c.h);
        else
            docs::addTile(*doc, 0, c.x, c.y, c.w, c.h);
        doc->mapW = doc->mapH = kMax;
        TLintOptions options;
        options.anchor = c.anchor;
        std::vector<TLintProblem> problems;
        // Only OutOfRange counts here. A position at the end of the range, such as y = 2147483647
        // on a background just as high, also lies outside the background and may bring a warning
        // of its own.
        for (const TLintProblem& p : lintDesign(*doc, options))
            if (p.rule == TLintRule::OutOfRange) problems.push_back(p);
        if (c.problem) {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_TRUE(lintLine(problems[0]).startsWith(QString::fromUtf8(c.problem))) << lintLine(problems[0]).toStdString();
            EXPECT_FALSE(lintMessage(problems[0]).isEmpty());
            continue;
        }
        // GoogleTest evaluates the streamed text only when the check fails, so problems[0] is not
        // read while the list is empty.
        EXPECT_TRUE(problems.empty()) << lintLine(problems[0]).toStdString();
        // What passed is what the export writes, at the edge of the range.
        TExportRequest request;
        // The cases without an anchor all expect a problem and have left through the continue
        // above, so the optional holds a value here.
        request.anchor = *c.anchor;
        // The number has to stand in every exported file. The space in front ties the match to the
        // start of a number, so that 2147483647 is not found inside -2147483647.
        for (const TExportFile& f : exportFiles(*doc, request))
            EXPECT_TRUE(f.bytes.contains(" " + QByteArray(c.written))) << f.bytes.toStdString();
    }
}

TEST_F(LintTest, WhatTheReadingLeftOutIsWarnedFirst) {
    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("a b"));
    TLintOptions options;
    // The two numbers are the whole records left unread and the bytes of a record cut short at the
    // end. The tile file has both and gives two warnings; the block file has 0 records and gives
    // one. The tile named "a b" adds the fourth problem, after them.
    options.droppedTiles = {QStringLiteral("/p/menu.UI_Korvalin_dat"), 3, 5};
    options.droppedBlocks = {QStringLiteral("/p/menu.Custom_UI_Korvalin_dat"), 0, 7};
    const auto problems = lintDesign(*doc, options);
    QStringList l;
    for (const TLintProblem& p : problems) l << lintLine(p);
    ASSERT_EQ(l.size(), 4) << l.join('\n').toStdString();
    EXPECT_EQ(l[0], "warning: tile record file \"menu.UI_Korvalin_dat\": 3 records past the table's 2001 were not "
                    "read; keep a copy of the file: a save writes only the records read");
    EXPECT_EQ(l[1], "warning: tile record file \"menu.UI_Korvalin_dat\": it ends with 5 bytes of a record cut short, "
                    "which were not read; keep a copy of the file: a save writes only the records read");
    EXPECT_EQ(l[2], "warning: block record file \"menu.Custom_UI_Korvalin_dat\": it ends with 7 bytes of a record cut "
                    "short, which were not read; keep a copy of the file: a save writes only the records read");
    EXPECT_EQ(lintMessage(problems[0]), QStringLiteral("警告：图块记录文件 “menu.UI_Korvalin_dat”：表中 2001 条之后的 3 "
                                                       "条记录未读入；请保留该文件的副本：保存只写出已读入的记录"));
    EXPECT_EQ(droppedRecordProblems(options).size(), 3u);
    EXPECT_FALSE(hasErrors(droppedRecordProblems(options)));
    EXPECT_TRUE(droppedRecordProblems({}).empty());
}

TEST_F(LintTest, ASecondArrayOfTheSameNameIsAnError) {
    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("start"));
    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("custom_a"));
    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("start")).isExist = 0;  // deleted: not exported
    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("start"));
    docs::addBlock(*doc, 0, 0, 50, 50, QStringLiteral("a"));
    const auto problems = lintDesign(*doc);
    ASSERT_EQ(problems.size(), 2u);
    // The deleted tile 3 keeps its number but takes no part, so tile 4 clashes with tile 1. The
    // later of the two is reported, with the earlier as the other. The block clashes with tile 2
    // only because its array name gets the prefix.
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
    // With the fixture's picture the project has three, numbered 0 to 2, so 5 names none. On a
    // background 320 wide, x = 320 is already outside, as its last column is 319.
    docs::addTile(*doc, 5, 10, 10);
    docs::addTile(*doc, 0, 320, 0);
    docs::addTile(*doc, 0, -64, 0);  // touches the edge from outside
    docs::addTile(*doc, 0, -63, 0);  // one pixel on the background
    // A width of 0 is reported as empty and not as too small as well. 43 is one short of the limit
    // and 44 meets it. The last block starts at y = 240, the height of the background, and so lies
    // outside.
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
    // Problems come by kind, pictures before tiles before blocks, and within a kind by number.
    // Picture 1 has two, the missing file before the bad name. Tile 4 and block 3 are absent
    // because they pass.
    const std::vector<Expected> expected = {
        {TLintSeverity::Warning, TLintRule::PictureMissing, TLintSubject::Picture, 1},
        {TLintSeverity::Error, TLintRule::BadPictureName, TLintSubject::Picture, 1},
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
    // The bytes are set by hand, since encoding a text in the code page would not give this pair:
    // 0x20 cannot follow a lead byte. The space among them is not reported as a second problem.
    t.tileName[0] = 2;
    t.tileName[1] = 0x81;  // a lead byte with no trail byte
    t.tileName[2] = 0x20;
    const auto problems = lintDesign(*doc);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rule, TLintRule::UnwritableName);
}

// 23 problems make 20 lines and a closing line that counts the other 3, so 21 in all.
TEST_F(LintTest, TheEditorListsAtMostTwentyProblems) {
    std::vector<TLintProblem> many(23);
    for (auto& p : many) p.name = QStringLiteral("x y");
    const QStringList list = lintMessageList(many).split('\n');
    ASSERT_EQ(list.size(), 21);
    EXPECT_EQ(list.last(), QStringLiteral("……另有 3 个问题"));
}

}  // namespace

namespace {

TEST_F(LintTest, OnDevicesTheLaidOutNumbersAndTheStretchesCutShortAreChecked) {
    doc->mapW = doc->mapH = std::numeric_limits<int32_t>::max();
    // The bar leaves 20 pixels free on either side of a design 960 wide. On the device 30 wide,
    // stretching would make it 30 - 40 = -10 wide, so it is laid out with 0 and warned about.
    docs::addBlock(*doc, 20, 560, 920, 80, QStringLiteral("bar"));
    docs::addTile(*doc, 0, 2147483000, 10, 64, 32, 0, QStringLiteral("far"));
    // This one would be cut short on the narrow device in the same way, but a deleted block is not
    // checked.
    docs::addBlock(*doc, 20, 0, 920, 600, QStringLiteral("gone")).isExist = 0;
    doc->layoutRules.setBlock(1, {TAxisRule::Stretch, TAxisRule::End});
    doc->layoutRules.setBlock(2, {TAxisRule::Stretch, TAxisRule::Stretch});
    // Kept 95040 further right on the wide screen, its centre passes the
    // int range there, as it does not in the design.
    doc->layoutRules.setTile(1, {TAxisRule::End, TAxisRule::Start});
    TLintOptions options;
    options.anchor = TExportAnchor::Centre;
    // On the device 96000 wide the tile's x would be 2147483000 + 95040, past the int range. It is
    // held at 2147483647, and half the width, 32, makes the 2147483679 of the message. At 97000 it
    // fails too, but the problem is told once, for the first such device.
    options.devices = {{QStringLiteral("窄"), 30, 640, {}}, {QStringLiteral("宽"), 96000, 640, {}},
                       {QStringLiteral("更宽"), 97000, 640, {}}};
    const auto problems = lintDesign(*doc, options);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].rule, TLintRule::OutOfRange);
    EXPECT_EQ(lintLine(problems[0]),
              "error: tile 1 \"far\": its x would be exported as 2147483679 with the centre anchor on 宽, outside the int "
              "range -2147483648 to 2147483647, so the code does not compile; move it nearer to the background, or make it smaller");
    EXPECT_EQ(problems[1].rule, TLintRule::StretchCut);
    EXPECT_EQ(lintMessage(problems[1]),
              QStringLiteral("警告：自定义UI图块 1 “bar”：随父级拉伸后，在 窄 上宽度将为 -10 像素，已按 0 像素排布；"
                             "请把它改小，或在该方向上改用拉伸以外的规则"));
    EXPECT_EQ(hasErrors(problems), true);
}

}  // namespace
