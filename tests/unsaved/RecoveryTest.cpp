// Recovery copies of the main window's unsaved work: when they are written,
// when they go, and the offer at the next start.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>

#include "shell/ProjectTexts.h"
#include "shell/Recovery.h"
#include "unsaved/RecoveryFiles.h"
#include "unsaved/UnsavedFixture.h"

using namespace recoveryfiles;
using namespace std::chrono_literals;

namespace {

// Runs recovery in a real main window, with the intervals cut to milliseconds so that copies come
// while a test waits. The tests change the design through the window and then judge the result by
// the folders and manifests on disk.
class RecoveryTest : public UnsavedTest {
protected:
    void SetUp() override {
        // Goes first, because startRecovery() works on the form that the base class provides.
        UnsavedTest::SetUp();
        startRecovery();
    }
    QString root() const { return at(QStringLiteral("recovery")); }
    // The first interval is the pause after a change, the second the period between copies.
    // start() can ask the restore question before it returns, so a test that expects the offer
    // must set its answer before calling this.
    void startRecovery(TRecoveryIntervals iv = {20ms, 300ms}) {
        form->recovery->setIntervals(iv);
        form->recovery->start(root());
    }
    // The newest whole copy, once it has the number n.
    std::optional<QString> waitForCopy(qint64 n = 1) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            // No slot may be whole yet, so the optional is tested before it is dereferenced. A
            // number above n is accepted too, as a further copy may have been written between two
            // looks.
            if (auto slot = newestSlot(root()); slot && manifest(*slot).value(QStringLiteral("number")).toInteger() >= n)
                return slot;
            // qWait runs the event loop, which lets the window go on working; a plain sleep would
            // block it and no copy could come.
            QTest::qWait(10);
        }
        // After ten seconds the empty result makes the caller's ASSERT fail instead of hanging the
        // run.
        return std::nullopt;
    }
    // Parsed with milliseconds, because the tests compare copies that are only a few hundred
    // apart.
    static QDateTime written(const QString& slot) {
        return QDateTime::fromString(manifest(slot).value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    }
};

TEST_F(RecoveryTest, ACopyFollowsTheChangesUntilTheyAreSaved) {
    // Five times the pause of 20 ms, long enough for an unwanted copy to show up.
    QTest::qWait(100);
    EXPECT_EQ(sessionCount(root()), 0) << "nothing unsaved, no copy";
    dragTile(0, {25, 5});
    const auto slot = waitForCopy();
    ASSERT_TRUE(slot);
    EXPECT_TRUE(projectFiles(*slot) == designBytes());
    EXPECT_EQ(manifest(*slot).value(QStringLiteral("pictures")).toArray().first().toString(), at("btn.png"));

    // The answer is set before the click, because the file dialog is asked for while the click is
    // handled.
    dialogs.answerFile(at(QStringLiteral("menu")));
    designer.click(form->btn_saveMap);
    EXPECT_EQ(sessionCount(root()), 0);
    // The second look catches a copy that was still pending when the design was saved.
    QTest::qWait(100);
    EXPECT_EQ(sessionCount(root()), 0);
}

TEST_F(RecoveryTest, UndoingBackToTheSavedDesignRemovesTheCopy) {
    dragTile(0, {25, 5});
    ASSERT_TRUE(waitForCopy());
    undoKey();
    // Checked without waiting: the undo itself has to remove the copy. The 400 ms that follow
    // outlast the period of 300, so a copy still scheduled would be seen.
    EXPECT_EQ(sessionCount(root()), 0);
    QTest::qWait(400);
    EXPECT_EQ(sessionCount(root()), 0);
    // Redoing leaves the saved state again, so copying must start anew after the removal.
    redoKey();
    EXPECT_TRUE(waitForCopy());
}

TEST_F(RecoveryTest, CopiesComeAtMostOncePerPeriod) {
    dragTile(0, {25, 5});
    const auto first = waitForCopy(1);
    ASSERT_TRUE(first);
    // This change comes right after the first copy, so the pause alone would allow a copy 20 ms
    // later; the period has to hold it back.
    dragTile(0, {5, 5});
    const auto second = waitForCopy(2);
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second) << "copies take turns between the two slots";
    // The first manifest can still be read here, because the second copy went into the other slot.
    EXPECT_GE(written(*first).msecsTo(written(*second)), 300);
    EXPECT_TRUE(projectFiles(*second) == designBytes());
}

TEST_F(RecoveryTest, ChangesThatNeverPauseAreStillCopiedWithinAPeriod) {
    // With a pause of 200 ms and a nudge about every 20, the pause is never reached. Only the
    // period of 500 can bring the copy, well inside the 3000 the loop allows.
    form->recovery->setIntervals({200ms, 500ms});
    form->isOpenKeyPadAdjust = true;
    dragTile(0, {0, 0});
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000 && wholeSlots(root()).isEmpty()) {
        designer.keys(QStringLiteral("D"));  // one nudge every 20 ms, never a pause of 200
        QTest::qWait(20);
    }
    EXPECT_FALSE(wholeSlots(root()).isEmpty());
}

TEST_F(RecoveryTest, ACleanCloseLeavesNoCopy) {
    struct Case {
        const char* what;
        bool change;
        TSaveAnswer answer;
        int sessionsLeft;
    };
    // Only the cancelled close keeps its session, since the window stays open with its work
    // unsaved.
    const Case cases[] = {
        {"unchanged", false, TSaveAnswer::Cancel, 0},
        {"discarded", true, TSaveAnswer::Discard, 0},
        {"saved", true, TSaveAnswer::Save, 0},
        {"cancelled", true, TSaveAnswer::Cancel, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied before the new form starts, so that nothing left by SetUp or an earlier case is
        // offered or counted.
        QDir(root()).removeRecursively();
        newForm();
        startRecovery();
        if (c.change) {
            dragTile(0, {8, 8});
            ASSERT_TRUE(waitForCopy());
            dialogs.answerSave(c.answer);
            // Saving a design that has no name yet asks for a file as well, so this case needs a
            // second answer.
            if (c.answer == TSaveAnswer::Save) dialogs.answerFile(at(QStringLiteral("menu")));
        }
        form->Close();
        QTest::qWait(100);  // no copy comes after the close either
        EXPECT_EQ(sessionCount(root()), c.sessionsLeft);
    }
}

TEST_F(RecoveryTest, ACopyThatCannotBeWrittenIsReportedOnce) {
    // SetUp has already started recovery in a good folder; a new form is needed to start it in one
    // that cannot be made.
    newForm();
    QFile(at(QStringLiteral("file"))).open(QIODevice::WriteOnly);
    form->recovery->setIntervals({10ms, 100ms});
    form->recovery->start(at(QStringLiteral("file/recovery")));
    for (int i = 0; i < 4; ++i) {
        dragTile(0, {4, 0});
        // Longer than the period of 100 ms, so each of the four changes can lead to an attempt of
        // its own. The list compared below still holds a single message.
        QTest::qWait(150);
    }
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("无法写入UI工程的恢复副本，请及时保存UI工程")});
    EXPECT_EQ(title(), kMarked);
}

TEST_F(RecoveryTest, ARunningEditorsCopyIsNotOfferedToAnother) {
    dragTile(0, {25, 5});
    ASSERT_TRUE(waitForCopy());
    // The fixture's form stays alive beside this one, so its session is still in use when the
    // second editor searches the same root.
    TForm1 other(nullptr);
    other.recovery->start(root());
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(sessionCount(root()), 1);
}

// An editor ended without closing (its form destroyed with unsaved work);
// the next one starts with the fixture's answer to the offer.
class RecoveryOffer : public RecoveryTest {
protected:
    // Writes a copy of a full design, destroys the form and shows a new one, but does not start
    // recovery there. Each test first sets its answer and then calls startRecovery(), which brings
    // the offer.
    void SetUp() override {
        RecoveryTest::SetUp();
        // Work of every kind: a new picture, tiles, a block, a layer name.
        dialogs.answerFile(fixtures::makePng(at(QStringLiteral("Icon.PNG")), 12, 10, Qt::darkGreen, false));
        designer.click(form->btn_loadImg);
        designer.doubleClickNode(form->tv_map, form->tv_map->Items()[0]->Item(1));
        dragTile(0, {60, 30});
        design::placeBlock(*form, 200, 100, 80, 40);
        designer.clickNode(form->tv_level, form->tv_level->Items().Top(0));
        designer.type(form->txt_renamelevel, QStringLiteral("按钮层"));
        designer.click(form->btn_mapLevelRename);
        const auto slot = waitForCopy();
        ASSERT_TRUE(slot);
        // Read into memory now, because the tests may remove the session or write on in it.
        copy = projectFiles(*slot);
        ASSERT_TRUE(copy == designBytes());
        ASSERT_TRUE(copy.hasBlocks);
        // Built while the manifest is still there; its time is turned into local time, as the
        // question shows it.
        question = UnsavedTexts::kRestoreQuestion.arg(written(*slot).toLocalTime().toString("yyyy-MM-dd hh:mm:ss"));
        // Destroying the form skips Close(), so no save question is asked and the session stays on
        // disk. The recorded dialogs are cleared after that, so the tests count only what the new
        // form shows.
        form.reset();
        dialogs.questions.clear();
        dialogs.messages.clear();
        form = std::make_unique<TForm1>(nullptr);
        // The designer keeps a plain pointer, which would otherwise still point at the destroyed
        // form.
        designer.form = form.get();
        form->Show();
        QCoreApplication::processEvents();
    }
    TProjectBytes copy;
    QString question;
};

TEST_F(RecoveryOffer, RestoringLoadsTheCopyAsAnUnsavedProject) {
    dialogs.answerYesNo(true);
    startRecovery();
    EXPECT_EQ(dialogs.questions, QStringList{question});
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("所有数据加载完毕,若重新加载新UI工程，请关闭程序后再打开"));
    EXPECT_TRUE(designBytes() == copy);
    EXPECT_EQ(design::canvasWidgets<TImage>(*form).size(), 2u);
    EXPECT_EQ(design::canvasWidgets<TButton>(*form).size(), 1u);
    // The pictures belong where they were imported from.
    EXPECT_EQ(form->doc().loadImages[0].imgPath, at("btn.png"));
    EXPECT_EQ(form->doc().loadImages[1].imgPath, at("Icon.PNG"));
    EXPECT_EQ(readNameField(form->doc().loadImages[1].imgName), QStringLiteral("Icon.PNG"));
    // Importing from the original path again must match the restored entry, which works only if
    // that entry kept this path and not the one in the recovery folder.
    dialogs.answerFile(at(QStringLiteral("Icon.PNG")));
    designer.click(form->btn_loadImg);
    EXPECT_EQ(form->doc().imgLoadCount, 2) << "the same picture is not imported twice";

    EXPECT_EQ(title(), kMarked);
    EXPECT_FALSE(form->history->canUndo());
    dragTile(0, {1, 1});
    // The undo leads back to the design as it was restored, which still counts as unsaved.
    undoKey();
    EXPECT_EQ(title(), kMarked) << "no state of this editor was ever saved";
    // The copy stays until this editor's next one, or a clean close.
    EXPECT_EQ(sessionCount(root()), 1);
    dialogs.answerSave(TSaveAnswer::Discard);
    form->Close();
    EXPECT_EQ(sessionCount(root()), 0);
}

TEST_F(RecoveryOffer, ARestoredEditorGoesOnInTheSameFolder) {
    dialogs.answerYesNo(true);
    startRecovery();
    // The folder names are kept, not just their count, so that a new session replacing the old one
    // would be noticed.
    const QStringList sessions = QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    dragTile(1, {5, 5});
    // Waiting for 1 would be met at once by the restored copy; 2 asks for one written after the
    // drag.
    const auto next = waitForCopy(2);
    ASSERT_TRUE(next);
    EXPECT_EQ(QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), sessions);
    EXPECT_TRUE(projectFiles(*next) == designBytes());
}

TEST_F(RecoveryOffer, ACopyThatNamesNoProjectRestoresAsADesignOfNone) {
    // The design of the fixture was never saved under a name, as every
    // copy made before copies named their project.
    ASSERT_FALSE(manifest(*newestSlot(root())).contains(QStringLiteral("project")));
    dialogs.answerYesNo(true);
    startRecovery();
    EXPECT_TRUE(designBytes() == copy);
    EXPECT_TRUE(form->model->projectPath().isEmpty());
    // SetUp's picture import has already recorded a request, so the new one is counted from here.
    const size_t shown = dialogs.requests.size();
    // An empty answer stands for a cancelled dialog; the test only needs to see that it was
    // opened.
    dialogs.answerFile(std::nullopt);
    QTest::keyClick(form->window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.requests.size(), shown + 1) << "保存 asks for a name";
    EXPECT_EQ(dialogs.requests.back().kind, FileDialogRequest::Save);
    EXPECT_TRUE(dialogs.requests.back().initialPath.isEmpty());
}

// A design restored from a copy is the project it was copied from: named in
// the window, saved there by "保存" once asked, as the files may differ, and
// no message names the recovery folder.
TEST_F(RecoveryTest, ARestoredDesignKeepsItsProject) {
    const QString menu = at(QStringLiteral("ui/menu"));
    QDir().mkpath(at(QStringLiteral("ui")));
    dialogs.answerFile(menu);
    QTest::keyClick(form->window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(form->model->projectPath(), menu);
    // The saved file before the unsaved drag, kept to show later that answering no leaves it
    // untouched.
    const QByteArray onDisk = design::readAll(menu + ProjectExt::kUi);
    dragTile(0, {30, 10});
    const auto slot = waitForCopy();
    ASSERT_TRUE(slot);
    EXPECT_EQ(manifest(*slot).value(QStringLiteral("project")).toString(), menu);
    const TProjectBytes copied = designBytes();

    // Ended without Close(), so the drag exists only in the recovery copy.
    form.reset();
    dialogs.messages.clear();
    dialogs.requests.clear();
    form = std::make_unique<TForm1>(nullptr);
    designer.form = form.get();
    form->Show();
    QCoreApplication::processEvents();
    dialogs.answerYesNo(true);
    startRecovery();

    EXPECT_TRUE(designBytes() == copied);
    EXPECT_EQ(form->model->projectPath(), menu);
    EXPECT_EQ(form->txt_mapName->Text(), QStringLiteral("menu"));
    EXPECT_EQ(title(), kMarked);
    for (const QString& m : dialogs.messages) EXPECT_FALSE(m.contains(root())) << m.toStdString();

    // "另存为…" opens where the project is.
    dialogs.answerFile(std::nullopt);
    QTest::keyClick(form->window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].initialPath, menu);

    // "保存" asks first; no writes nothing, yes writes the restored design there.
    const QString question = ProjectTexts::kReplaceQuestion.arg(menu + ProjectExt::kUi);
    // Drops the restore question, so that the counts below cover the replace question alone: one
    // after no, two after yes.
    dialogs.questions.clear();
    dialogs.answerYesNo(false);
    QTest::keyClick(form->window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions, QStringList{question});
    EXPECT_EQ(design::readAll(menu + ProjectExt::kUi), onDisk);
    EXPECT_EQ(title(), kMarked);
    dialogs.answerYesNo(true);
    QTest::keyClick(form->window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(dialogs.requests.size(), 1u) << "no dialog";
    // The drag now reaches the project's own file, which held the older bytes until this save.
    EXPECT_EQ(design::readAll(menu + ProjectExt::kUi), copied.ui);
    EXPECT_EQ(design::readAll(menu + ProjectExt::kRes), copied.res);
    EXPECT_EQ(title(), kClean);
    EXPECT_EQ(sessionCount(root()), 0) << "saved: the copy goes";
}

TEST_F(RecoveryOffer, DecliningRemovesTheCopy) {
    dialogs.answerYesNo(false);
    startRecovery();
    EXPECT_EQ(dialogs.questions, QStringList{question});
    EXPECT_EQ(sessionCount(root()), 0);
    EXPECT_EQ(form->doc().imgLoadCount, 0);
    EXPECT_EQ(title(), kClean);
    EXPECT_TRUE(form->btn_loadMap->Enabled());

    // The designer is not pointed at this form as in SetUp, since nothing below uses it.
    form = std::make_unique<TForm1>(nullptr);
    startRecovery();
    // Still the one question of the first start, as the declined copy is gone from disk.
    EXPECT_EQ(dialogs.questions.size(), 1) << "nothing is offered again";
}

}  // namespace
