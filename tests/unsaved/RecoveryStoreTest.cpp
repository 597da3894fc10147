// The recovery copies on disk: what a copy holds, which copy a later start
// finds, and how copies go away.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "core/TextHelpers.h"
#include "toolkit/PngImage.h"
#include "unsaved/RecoveryFiles.h"
#include "unsaved/RecoveryStoreFixture.h"
#include "unsaved/RecoverySchedule.h"

using namespace recoveryfiles;

namespace {

// The first store goes out of scope without clear(), which plays an editor that ended abruptly:
// its folder stays on disk, and the second store on the same root plays the next start. The design
// in memory does not change in between, so its bytes can be compared with those of the copy.
TEST_F(RecoveryStoreTest, ACopyIsTheProjectASaveWouldWriteWithItsPictures) {
    const auto doc = design();
    {
        TRecoveryStore store(root());
        store.write(*doc);
        ASSERT_EQ(wholeSlots(root()).size(), 1);
    }  // the editor ends without a clean close

    TRecoveryStore next(root());
    std::optional<TLeftover> left = next.findLeftover();
    // An ASSERT, since the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(left);
    const QString slot = wholeSlots(root()).front();
    EXPECT_EQ(left->copy().tileFile, slot + QStringLiteral("recovery.UI_Korvalin_dat"));
    EXPECT_EQ(left->copy().number, 1);
    // These are the paths the pictures were imported from, in library order, not their places
    // inside the slot.
    EXPECT_EQ(left->copy().picturePaths, (QStringList{art("Button.PNG"), art("bg.png")}));
    EXPECT_LE(left->copy().written.secsTo(QDateTime::currentDateTimeUtc()), 60);
    EXPECT_TRUE(projectFiles(slot) == projectFileBytes(*doc));
    // The pictures under the names the picture list gives them, as they are on disk.
    EXPECT_EQ(readAll(slot + QStringLiteral("Button.png")), readAll(art("Button.PNG")));
    EXPECT_EQ(readAll(slot + QStringLiteral("bg.png")), readAll(art("bg.png")));
}

TEST_F(RecoveryStoreTest, ACopySaysWhichProjectItIsAndOneThatSaysNoneStillCounts) {
    auto doc = design();
    doc->projectPath = art(QStringLiteral("菜单/menu"));
    doc->mapName = QStringLiteral("menu");
    {
        TRecoveryStore store(root());
        store.write(*doc);
    }
    const QString slot = wholeSlots(root()).front();
    {
        TRecoveryStore next(root());
        auto left = next.findLeftover();
        ASSERT_TRUE(left);
        EXPECT_EQ(left->copy().projectPath, art(QStringLiteral("菜单/menu")));
        EXPECT_EQ(left->copy().mapName, QStringLiteral("menu"));
    }
    // A copy of a design of no project, and one made before copies said
    // it: the same manifest without the two keys.
    QJsonObject m = manifest(slot);
    m.remove(QStringLiteral("project"));
    m.remove(QStringLiteral("name"));
    QFile f(slot + TRecoveryStore::kManifest);
    // The manifest gets shorter without the two keys, so bytes of the old one left behind its end
    // would break the JSON.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(m).toJson());
    // Closed before the next store searches, so that the buffered text has reached the file.
    f.close();
    TRecoveryStore next(root());
    auto left = next.findLeftover();
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->copy().projectPath.isEmpty());
    EXPECT_TRUE(left->copy().mapName.isEmpty());
    EXPECT_TRUE(projectFiles(slot) == projectFileBytes(*doc));
}

// The writing store sits in a unique_ptr so that reset() can end it in the middle of the test. The
// same second store searches before and after, so the answer has to come from the state of the
// session at each call.
TEST_F(RecoveryStoreTest, ARunningEditorsCopyIsNoLeftover) {
    auto running = std::make_unique<TRecoveryStore>(root());
    running->write(*design());
    TRecoveryStore other(root());
    EXPECT_FALSE(other.findLeftover());
    running.reset();
    EXPECT_TRUE(other.findLeftover());
}

TEST_F(RecoveryStoreTest, CopiesTakeTurnsSoACopyCutShortLeavesTheOneBefore) {
    auto doc = design();
    auto store = std::make_unique<TRecoveryStore>(root());
    store->write(*doc);
    // Taken before the design changes, because doc is edited in place and could not give these
    // bytes later.
    const TProjectBytes first = projectFileBytes(*doc);
    addTile(*doc, 1, 70, 80);
    store->write(*doc);
    const QString session = store->session();
    store.reset();

    ASSERT_EQ(wholeSlots(root()).size(), 2);
    {
        TRecoveryStore next(root());
        auto left = next.findLeftover();
        ASSERT_TRUE(left);
        EXPECT_EQ(left->copy().number, 2);
        EXPECT_TRUE(projectFiles(folderOf(left->copy().tileFile)) == projectFileBytes(*doc));
    }
    // The second copy lost its manifest, as a write ended by a crash does.
    QFile::remove(session + QStringLiteral("/b/recovery.json"));
    // Slot b no longer counts as whole without its manifest, so the search has to fall back to
    // slot a with number 1, although b's project files are still there.
    TRecoveryStore next(root());
    auto left = next.findLeftover();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->copy().number, 1);
    EXPECT_TRUE(projectFiles(folderOf(left->copy().tileFile)) == first);
}

TEST_F(RecoveryStoreTest, ACopyWithoutBlocksHasNoBlockFile) {
    // A save leaves an older block file alone; a copy must not, or the load
    // would take its blocks.
    auto doc = design();
    TRecoveryStore store(root());
    store.write(*doc);  // slot a, with a block
    // Only the count drops to zero; the record itself stays in LogicTileData. What a copy holds
    // must follow the count.
    doc->logicTileCount = 0;
    store.write(*doc);  // slot b
    // This third write is the case under test: slot a still has the block file of the first write,
    // while slot b never had one.
    store.write(*doc);  // slot a again
    const QStringList folders = wholeSlots(root());
    ASSERT_EQ(folders.size(), 2);
    for (const QString& slot : folders) {
        SCOPED_TRACE(slot.toStdString());
        EXPECT_FALSE(QFile::exists(slot + QStringLiteral("recovery.Custom_UI_Korvalin_dat")));
        EXPECT_TRUE(projectFiles(slot) == projectFileBytes(*doc));
    }
}

// The fixture loaded bg.png into the document before the file is removed here, so its pixels
// survive only in memory. The lost picture has neither a file nor an image.
TEST_F(RecoveryStoreTest, PicturesComeFromMemoryWhenTheirFileIsGone) {
    auto doc = design();
    QFile::remove(art("bg.png"));
    // A picture the editor could not read, and whose file is gone too.
    appendPicture(doc->loadImages, doc->imgLoadCount, nullptr, art("lost.png"));
    TRecoveryStore store(root());
    store.write(*doc);
    const QString slot = wholeSlots(root()).front();
    QImage copied;
    // There is no original left to compare bytes with, so the copy is decoded and checked against
    // what the fixture drew: 6 by 4 pixels, all blue.
    ASSERT_TRUE(copied.load(slot + QStringLiteral("bg.png"), "PNG"));
    EXPECT_EQ(copied.size(), QSize(6, 4));
    EXPECT_EQ(copied.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(QFile::exists(slot + QStringLiteral("lost.png")));
    // The lost picture keeps its entry although no file was written for it: two from the fixture
    // and this one make 3.
    EXPECT_EQ(manifest(slot).value(QStringLiteral("pictures")).toArray().size(), 3);
}

TEST_F(RecoveryStoreTest, TheNewestLeftoverIsFoundAndTheOthersStay) {
    auto doc = design();
    for (int i = 0; i < 2; ++i) {
        // Each pass has its own store, gone at the end of the pass, so two sessions are left
        // behind. ScreenW, 100 in the first and 101 in the second, tells their copies apart.
        TRecoveryStore crashed(root());
        doc->ScreenW = 100 + i;
        crashed.write(*doc);
        QThread::msleep(5);  // copies of different times
    }
    // A session that never got a whole copy is debris.
    QDir().mkpath(root() + QStringLiteral("/unfinished/a"));

    {
        TRecoveryStore next(root());
        auto left = next.findLeftover();
        ASSERT_TRUE(left);
        // doc still has ScreenW 101 from the last pass, so equal bytes mean that the newest copy
        // was found.
        EXPECT_EQ(projectFiles(folderOf(left->copy().tileFile)).ex, projectFileBytes(*doc).ex);
        EXPECT_FALSE(QFileInfo::exists(root() + QStringLiteral("/unfinished")));
        EXPECT_TRUE(left->discard());
    }
    // Two sessions were written and one was discarded; the search itself must not remove the older
    // one.
    EXPECT_EQ(sessionCount(root()), 1);
    TRecoveryStore later(root());
    auto older = later.findLeftover();
    ASSERT_TRUE(older);
    // Set back to the first pass's value, so that doc yields the bytes of the older copy.
    doc->ScreenW = 100;
    EXPECT_EQ(projectFiles(folderOf(older->copy().tileFile)).ex, projectFileBytes(*doc).ex);
}

TEST_F(RecoveryStoreTest, AnAdoptedLeftoverStaysWholeUntilTheNextCopy) {
    auto doc = design();
    {
        TRecoveryStore crashed(root());
        crashed.write(*doc);
    }
    TRecoveryStore store(root());
    auto left = store.findLeftover();
    ASSERT_TRUE(left);
    // The folder is noted before adopt(), because the leftover is moved from there and must not be
    // read afterwards.
    const QString adopted = folderOf(left->copy().tileFile);
    store.adopt(std::move(*left));
    EXPECT_FALSE(TRecoveryStore(root()).findLeftover()) << "an adopted session is locked again";

    doc->mapH = 999;
    // The copy goes into the adopted session's other slot, hence one session with two whole slots.
    // Its number goes on from the leftover's 1 to 2.
    store.write(*doc);
    EXPECT_EQ(sessionCount(root()), 1);
    ASSERT_EQ(wholeSlots(root()).size(), 2);
    ASSERT_TRUE(adopted.endsWith(QStringLiteral("/a/")));
    // The path ends with "/a/"; chopping two characters takes off "a/", and "b/" then names the
    // neighbouring slot.
    EXPECT_EQ(newestSlot(root()), std::optional<QString>(adopted.chopped(2) + QStringLiteral("b/")));
    EXPECT_EQ(manifest(*newestSlot(root())).value(QStringLiteral("number")).toInteger(), 2);
    EXPECT_TRUE(projectFiles(*newestSlot(root())) == projectFileBytes(*doc));
}

TEST_F(RecoveryStoreTest, ClearingLeavesNothing) {
    TRecoveryStore store(root());
    EXPECT_TRUE(store.clear()) << "nothing written, nothing to clear";
    store.write(*design());
    EXPECT_TRUE(store.clear());
    EXPECT_EQ(sessionCount(root()), 0);
    EXPECT_FALSE(TRecoveryStore(root()).findLeftover());
    store.write(*design());  // a later change starts a new session
    EXPECT_EQ(sessionCount(root()), 1);
}

TEST_F(RecoveryStoreTest, AFolderThatCannotBeMadeIsReported) {
    // The temporary QFile creates an empty plain file and closes it at the end of the statement.
    // No folder can be made beneath a plain file, so "file/recovery" must fail.
    QFile(dir.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
    const auto doc = design();
    for (const QString& bad : {dir.filePath(QStringLiteral("file/recovery")), QString()}) {
        SCOPED_TRACE(bad.toStdString());
        TRecoveryStore store(bad);
        EXPECT_THROW(store.write(*doc), EFileError);
        // Searching under the same root yields nothing instead of throwing, so a start is not
        // stopped by a bad folder.
        EXPECT_FALSE(store.findLeftover());
    }
}

// A copy is due one pause after the latest change, but no later than one period after the first
// change not yet copied. A previous attempt moves this back to at least one period after itself.
TEST(RecoveryDue, AFewSecondsAfterTheChangesStopAtMostEveryPeriod) {
    const TRecoveryIntervals iv{std::chrono::milliseconds(3000), std::chrono::milliseconds(60000)};
    struct Case {
        const char* what;
        TRecoveryTimes times;
        qint64 due;
    };
    // The times are the latest change, the first change and the last attempt, if there was one.
    // For "changes never stop", 70000 + 3000 is capped at 1000 + 60000 = 61000. For "soon after a
    // copy", 10000 + 3000 has to wait until 5000 + 60000 = 65000.
    const Case cases[] = {
        {"first change", {1000, 1000, std::nullopt}, 4000},
        {"changes go on", {50000, 1000, std::nullopt}, 53000},
        {"changes never stop", {70000, 1000, std::nullopt}, 61000},
        {"soon after a copy", {10000, 10000, 5000}, 65000},
        {"long after a copy", {100000, 100000, 5000}, 103000},
        {"a copy waits for the period after a failed one", {0, 0, 1000}, 61000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(recoveryDue(c.times, iv), c.due);
    }
}

}  // namespace
