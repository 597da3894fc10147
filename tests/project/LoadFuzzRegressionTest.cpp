// Inputs of the load fuzzer, each written out as its project folder, loaded
// into a fresh main window and saved again, as the fuzzer does. First the
// projects the fuzzer starts from, to show that its round reaches the save;
// then the inputs it found faults with.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../fuzz/LoadRound.h"
#include "../../fuzz/SeedProjects.h"
#include "support/PictureMessages.h"

using namespace loadinput;

namespace {

loadinput::Round runRound(const QByteArray& input, QStringList* messages = nullptr) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("in"));
    QDir().mkpath(dir.filePath("out"));
    ScriptedDialogs dialogs;
    const Project project = writeProject(input, dir.filePath("in"));
    const Round round = loadAndSave(project, dir.filePath("out/q"), dialogs);
    EXPECT_EQ(dialogs.unexpectedDialogs, 0);
    if (messages) *messages = dialogs.messages;
    return round;
}

InputBuilder project(int tiles, int blocks, int pictures, TextEncoding encoding = TextEncoding::Ansi) {
    const seeds::ProjectFiles f = seeds::projectFiles(tiles, blocks, pictures, encoding);
    InputBuilder b;
    b.file(kTiles, f.ui).file(kPictureList, f.res).file(kLayerList, f.level).file(kSizes, f.ex);
    if (blocks) b.file(kBlocks, f.customUi);
    return b;
}

struct RoundCase {
    const char* name;
    QByteArray input;
    int pictures, tiles, blocks;
    int readablePictures;  // how many pictures the load could decode
};

std::vector<RoundCase> seedCases() {
    const seeds::ProjectFiles f = seeds::projectFiles(4, 2, 2, TextEncoding::Ansi);
    return {
        {"FixedPictures", project(3, 2, 3).picture(kFixed, u8s({0})).picture(kFixed, u8s({3})).picture(kFixed, u8s({5})).bytes(),
         3, 3, 2, 3},
        {"Utf16Paletted", project(2, 0, 2, TextEncoding::Utf16LE).picture(kPaletted, u8s({4, 1, 0, 7, 2, 0x5A})).picture(kFixed, u8s({4})).bytes(),
         2, 2, 0, 2},
        {"OtherSpellings",
         InputBuilder().file(kTiles, f.ui, 1).file(kBlocks, f.customUi, 1).file(kPictureList, f.res, 1)
             .file(kLayerList, f.level, 2).file(kSizes, f.ex, 1).picture(kFixed, u8s({1})).picture(kFixed, u8s({2}), true).bytes(),
         2, 4, 2, 2},
        {"ExtensionTwice", InputBuilder().file(kTiles, f.ui, 2).file(kPictureList, f.res).picture(kFixed, u8s({0})).bytes(),
         2, 4, 0, 1},
        {"DamagedPictures",
         project(4, 1, 4).picture(kTruncated, truncatedPayload(0, 40)).picture(kHugeHeader, hugeHeaderPayload(1, 32767, 32767, false))
             .picture(kPatched, u8s({0, 25, 0, 3})).picture(kHugeHeader, hugeHeaderPayload(3, 300, 200, true)).bytes(),
         4, 4, 1, 1},
        {"FolderAsPicture", project(2, 0, 2).picture(kFixed, u8s({0})).picture(kSpecial, u8s({kFolder})).bytes(), 2, 2, 0, 1},
        {"NoTileFile", InputBuilder().file(kBlocks, f.customUi).file(kPictureList, f.res).bytes(), 2, 0, 2, 0},
    };
}

class LoadFuzzRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(LoadFuzzRound, RoundReachesTheSaveAndKeepsTheRecords) {
    const RoundCase& c = GetParam();
    QStringList messages;
    const Round round = runRound(c.input, &messages);
    EXPECT_EQ(round.failure, QString());
    EXPECT_EQ(round.pictures, c.pictures);
    EXPECT_EQ(round.tiles, c.tiles);
    EXPECT_EQ(round.blocks, c.blocks);
    EXPECT_EQ(round.saved, c.tiles >= 1);
    EXPECT_EQ(picturemessages::unreadableCount(messages), c.pictures - c.readablePictures) << messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, LoadFuzzRound, ::testing::ValuesIn(seedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Found by the fuzzer, each case the smallest project that shows its fault:
// - a picture list line naming a named pipe (three inputs, the pipe second,
//   third or fourth in the list) kept the load waiting for a writer for ever;
//   a link to /dev/zero is the same fault's other face, read until memory
//   ran out;
// - blocks of 65537 × 117440769 and 1509052003 × 5915420 pixels among 24
//   damaged block records made the canvas allocate pictures by their area,
//   17 GB in all.
QByteArray oneBlock(int32_t width, int32_t height) {
    TLogicTileData r{};
    r.width = width;
    r.height = height;
    r.isExist = 1;
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

std::vector<RoundCase> foundCases() {
    auto withPicture = [](Special what) {
        return project(2, 0, 2).picture(kFixed, u8s({0})).picture(kSpecial, u8s({what})).bytes();
    };
    auto withBlock = [](int32_t width, int32_t height) {
        return project(1, 0, 1).file(kBlocks, oneBlock(width, height)).picture(kFixed, u8s({0})).bytes();
    };
    return {
        {"NamedPipe", withPicture(kPipe), 2, 2, 0, 1},
        {"LinkToDevZero", withPicture(kDevZero), 2, 2, 0, 1},
        {"TallBlock", withBlock(65537, 117440769), 1, 1, 1, 1},
        {"WideBlock", withBlock(1509052003, 5915420), 1, 1, 1, 1},
    };
}

INSTANTIATE_TEST_SUITE_P(Found, LoadFuzzRound, ::testing::ValuesIn(foundCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The round itself notices a save that lost records: a tile record file
// that a picture of the same name replaced would not round-trip, so no
// picture may take a project file's name.
TEST(LoadFuzzInputs, PicturesNeverTakeAProjectFileName) {
    QTemporaryDir dir;
    const QByteArray list = "P.UI_KORVALIN_DAT\r\np.custom_ui_korvalin_dat\r\nok.png\r\n../up.png\r\n.\r\n";
    const Project p = writeProject(InputBuilder()
                                       .file(kPictureList, list)
                                       .picture(kFixed, u8s({0}))
                                       .picture(kFixed, u8s({0}))
                                       .picture(kFixed, u8s({0}))
                                       .picture(kFixed, u8s({0}))
                                       .picture(kSpecial, u8s({kFolder}))
                                       .bytes(),
                                   dir.path());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"ok.png", "p.Res_Korvalin_dat"}));
    EXPECT_FALSE(p.hasTiles);
    EXPECT_EQ(p.chosen, dir.filePath("p.UI_Korvalin_dat"));
}

}  // namespace
