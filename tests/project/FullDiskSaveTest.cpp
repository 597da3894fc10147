// Saving the project on a disk that fills up: each file is saved whole or
// keeps its older version, the save stops at the first file that fails, and
// only whole files are reported saved.
#include <QTemporaryDir>

#include "support/Design.h"
#include "support/FormFixture.h"
#include "support/FullDisk.h"

using namespace design;

namespace {

// Both record files are longer than one 16 KiB write buffer.
constexpr int kTiles = 70;    // 20,160 bytes
constexpr int kBlocks = 150;  // 42,600 bytes

class FullDiskSaveTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        addPicture(*form, fixtures::makePng(dir.filePath("btn_ok.png"), 8, 4));
        addPicture(*form, fixtures::makePng(dir.filePath("背景.png"), 8, 4));
        for (int i = 0; i < kTiles; ++i) addTile(*form, i % 2, i, 2 * i);
        for (int i = 0; i < kBlocks; ++i) addBlock(*form, 3 * i, i);
    }
    void save(const QString& base) {
        dialogs.answerFile(base);
        QWidget* button = form->btn_saveMap->widget();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    QTemporaryDir dir;
};

QString saved(const QString& file) { return QStringLiteral("保存 ") + file + QStringLiteral(" 成功"); }

TEST_F(FullDiskSaveTest, EachFileWholeOrItsOlderVersion) {
    if (fulldisk::inChild()) {
        dialogs.answerYesNo(true);  // the older versions are replaced
        save(fulldisk::argument());
        for (const QString& m : dialogs.messages) fulldisk::report(m);
        return;
    }
    // The files in the order the save writes them, with what a save with room writes.
    save(dir.filePath("menu"));
    std::vector<fulldisk::File> files;
    for (const char* ext : {".Res_Korvalin_dat", ".level_Korvalin_dat", ".Ex_Korvalin_dat", ".UI_Korvalin_dat",
                            ".Custom_UI_Korvalin_dat"})
        files.push_back({QStringLiteral("menu") + ext, readAll(dir.filePath(QStringLiteral("menu") + ext))});
    ASSERT_EQ(files[3].saved.size(), kTiles * 288);
    ASSERT_EQ(files[4].saved.size(), kBlocks * 284);

    struct Case {
        const char* what;
        size_t failing;  // the file the disk is full in; files.size(): none
        qint64 offset;   // the bytes of it that still fit
    };
    const std::vector<Case> cases = {
        {"picture list, no room", 0, 0},
        {"picture list, cut short", 0, 5},
        {"layers", 1, 3},
        {"sizes", 2, 4},
        {"tile records, first buffer", 3, 10 * 288},
        {"tile records, later buffer", 3, 16384 + 100},
        {"block records, no room", 4, 0},
        {"block records, later buffer", 4, 28672},
        {"block records, one byte short", 4, kBlocks * 284 - 1},
        {"room for every file", 5, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(QString::number(i));
        fulldisk::putOlderVersions(folder, files);
        const QString base = folder + "/menu";
        QStringList messages;
        if (c.failing > 3) messages << saved(base + ".UI_Korvalin_dat");
        messages << (c.failing > 4 ? saved(base + ".Custom_UI_Korvalin_dat") : QStringLiteral("保存失败"));

        EXPECT_EQ(fulldisk::runChild(folder, fulldisk::roomUpTo(files, c.failing, c.offset), base), messages);
        fulldisk::expectSavedUpTo(folder, files, c.failing);
    }
}

}  // namespace
