// The export on a disk that fills up: both files whole, or the failure
// reported and the file that did not fit left at its older version.
#include <QTemporaryDir>

#include "support/Design.h"
#include "support/FormFixture.h"
#include "support/FullDisk.h"

using namespace design;

namespace {

using FullDiskExportTest = FormTest;

TEST_F(FullDiskExportTest, BothFilesWholeOrTheOlderVersionKept) {
    QTemporaryDir dir;
    addPicture(*form, fixtures::makePng(dir.filePath("btn_ok.png"), 8, 4));
    // Enough tiles and blocks for files longer than one 16 KiB write buffer.
    for (int i = 0; i < 150; ++i) addTile(*form, 0, i, 2 * i);
    for (int i = 0; i < 150; ++i) addBlock(*form, 3 * i, i);
    const auto exportAs = [&](const QString& base) {
        dialogs.answerFile(base);
        QWidget* button = form->btnOutputPostion->widget();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
    if (fulldisk::inChild()) {
        exportAs(fulldisk::argument());
        for (const QString& m : dialogs.messages) fulldisk::report(m);
        return;
    }
    exportAs(dir.filePath("UIPos"));
    const std::vector<fulldisk::File> files = {{"UIPos.java", readAll(dir.filePath("UIPos.java"))},
                                               {"UIPos.h", readAll(dir.filePath("UIPos.h"))}};
    ASSERT_GT(files[0].saved.size(), 16384);
    ASSERT_GT(files[1].saved.size(), 16384);

    struct Case {
        const char* what;
        size_t failing;  // the file the disk is full in; files.size(): none
        qint64 offset;   // the bytes of it that still fit
    };
    const std::vector<Case> cases = {
        {"Java file, no room", 0, 0},
        {"Java file, later buffer", 0, 16384 + 100},
        {"header, no room", 1, 0},
        {"header, first buffer", 1, 100},
        {"header, one byte short", 1, files[1].saved.size() - 1},
        {"room for both", 2, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(QString::number(i));
        fulldisk::putOlderVersions(folder, files);
        const QString base = folder + "/UIPos";
        const QString message = c.failing < files.size() ? QStringLiteral("保存失败")
                                                         : QStringLiteral("保存 ") + base + QStringLiteral(".java 和 ") +
                                                               base + QStringLiteral(".h 成功");

        EXPECT_EQ(fulldisk::runChild(folder, fulldisk::roomUpTo(files, c.failing, c.offset), base), QStringList{message});
        fulldisk::expectSavedUpTo(folder, files, c.failing);
    }
}

}  // namespace
