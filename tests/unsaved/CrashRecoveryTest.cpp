// An editor killed hard: the next start offers its last recovery copy and
// restores it byte for byte. The test runs itself again twice as the editor,
// started the way the program starts it, with the user's data folder in a
// temporary folder: once to work until killed, once to restore.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "shell/Maker.h"
#include "support/Design.h"
#include "support/Designer.h"
#include "support/ScriptedDialogs.h"
#include "shell/Recovery.h"
#include "unsaved/RecoveryFiles.h"
#include "shell/UnsavedTexts.h"

using namespace recoveryfiles;
using namespace std::chrono_literals;

// GoogleTest finds this by argument-dependent lookup. QString lives in the global namespace, so
// the function must too; inside the unnamed namespace below it would not be found, and failures
// would not show readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

constexpr char kRole[] = "UI_CRASH_TEST_ROLE";   // "work" or "restore"
constexpr char kArt[] = "UI_CRASH_TEST_ART";     // where the work's pictures are
constexpr char kReport[] = "crash test report: ";

// Writes one line per report, with the value in hex so that line breaks and binary bytes cannot
// split it: the value "AB" under "title" gives "title=4142" after the prefix. The flush matters
// because stdout is a pipe here, and a killed process loses what is still buffered.
void report(const QString& key, const QByteArray& value) {
    std::printf("%s%s=%s\n", kReport, key.toUtf8().constData(), value.toHex().constData());
    std::fflush(stdout);
}

// The editor as the program starts it.
std::unique_ptr<TForm1> startEditor() {
    auto form = std::make_unique<TForm1>(nullptr);
    form->SetWindowState(wsMaximized);
    form->Show();
    QCoreApplication::processEvents();
    // The offer to restore is made inside this call: restore() reads the questions asked as soon
    // as startEditor() returns.
    form->recovery->start(defaultRecoveryRoot());
    return form;
}

// Polls done about every 20 ms and returns false once ms has passed. It waits with qWait, not a
// plain sleep, so that events and timers of this process go on running, among them those that
// write the copies.
bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(20);
    }
    return true;
}

// Imports a picture, places it twice, moves a tile, renames the layer;
// after the first copy it moves the tile again, so that the copy to restore
// is the second one. Then it waits to be killed.
void work() {
    ScriptedDialogs dialogs;
    auto form = startEditor();
    // Short intervals, so that the test need not wait a minute for the second copy.
    form->recovery->setIntervals({200ms, 1000ms});
    Designer d(form.get());
    dialogs.answerFile(fixtures::makePng(qEnvironmentVariable(kArt) + QStringLiteral("/btn_start.png"), 40, 24));
    d.click(form->btn_loadImg);
    TTreeNode* picture = form->tv_map->Items()[0]->Item(0);
    d.doubleClickNode(form->tv_map, picture);
    d.doubleClickNode(form->tv_map, picture);
    // Looks the tile up afresh at each call, because its centre moves with every drag. Tag 1 is
    // the second of the two tiles just placed.
    auto tile = [&] { return design::widgetWithTag<TImage>(*form, 1)->BoundsRect().center(); };
    d.drag(tile(), tile() + QPoint(100, 60));
    d.clickNode(form->tv_level, form->tv_level->Items().Top(0));
    d.type(form->txt_renamelevel, QStringLiteral("界面"));
    d.click(form->btn_mapLevelRename);
    const QString root = defaultRecoveryRoot();
    // The next drag must come after a whole copy exists, or both changes could end up in one copy.
    // A timeout is only reported, and the parent shows that output if its own wait fails.
    if (!waitFor([&] { return !wholeSlots(root).isEmpty(); })) report("no first copy", {});
    d.drag(tile(), tile() + QPoint(-30, 45));
    report("working", {});
    // The second copy is written while this event loop runs; the parent then ends the process from
    // outside.
    QCoreApplication::exec();
}

void restore() {
    ScriptedDialogs dialogs;
    // The answer must be waiting before the editor starts, since the question comes up during the
    // start.
    dialogs.answerYesNo(true);
    auto form = startEditor();
    report("questions", dialogs.questions.join(u'\n').toUtf8());
    // These bytes are made from the document in memory after the restore, so the parent compares
    // what the editor holds, not files it might have left untouched.
    const TProjectBytes b = projectFileBytes(form->doc());
    for (const auto& [key, bytes] : {std::pair{"res", b.res}, {"level", b.level}, {"ex", b.ex}, {"ui", b.ui},
                                     {"custom", b.customUi}})
        report(QString::fromLatin1(key), bytes);
    report("picture", form->doc().loadImages[0].imgPath.toUtf8());
    report("title", form->window()->windowTitle().toUtf8());
    // The restored design counts as unsaved, so closing asks, and the answer has to be set first.
    dialogs.answerSave(TSaveAnswer::Discard);
    form->Close();
    report("sessions after close", QByteArray::number(sessionCount(defaultRecoveryRoot())));
    report("unanswered", QByteArray::number(dialogs.unexpectedDialogs));
}

class CrashRecovery : public ::testing::Test {
protected:
    // Runs this executable again with only the current test selected and the role in its
    // environment. The fixture keeps ownership of the process; the pointer returned is valid until
    // the fixture is destroyed.
    QProcess* start(const QString& role) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QString::fromLatin1(kRole), role);
        env.insert(QString::fromLatin1(kArt), art.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Inherited, these would let the child overwrite the parent's result file, or make it skip
        // the test because it belongs to another shard.
        for (const char* name : {"GTEST_OUTPUT", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
            env.remove(QString::fromLatin1(name));
        auto* p = new QProcess;
        processes.emplace_back(p);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The link is resolved here, in the parent, so the child is started by the real path of
        // the test program.
        p->start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                 {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        return p;
    }
    // The reports a child printed so far, by key.
    static QHash<QString, QByteArray> reports(const QByteArray& output) {
        QHash<QString, QByteArray> out;
        for (const QByteArray& line : output.split('\n')) {
            if (!line.startsWith(kReport)) continue;
            // sizeof counts the closing zero byte, so 19 characters are cut off, the length of the
            // prefix itself.
            const QByteArray entry = line.mid(qsizetype(sizeof kReport) - 1).trimmed();
            // Hex digits never contain "=", so the last one always separates key and value,
            // whatever the key holds.
            const qsizetype eq = entry.lastIndexOf('=');
            out.insert(QString::fromUtf8(entry.left(eq)), QByteArray::fromHex(entry.mid(eq + 1)));
        }
        return out;
    }
    // A failed ASSERT leaves the test early with a child still running. It is killed and waited
    // for here, before the temporary folders it works in are removed.
    void TearDown() override {
        for (auto& p : processes)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
    }

    QTemporaryDir data, art;
    // Declared after the folders, so it is destroyed before them.
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(CrashRecovery, AKilledEditorsLastCopyIsRestoredAtTheNextStart) {
    const QString role = qEnvironmentVariable(kRole);
    // A child enters the same test body and branches off here; the parent has no role set and goes
    // on below.
    if (role == QStringLiteral("work")) return work();
    if (role == QStringLiteral("restore")) return restore();

    // The copies live in the user's application data folder.
    const QString root = data.path() + u'/' + Maker::kApplicationTitle + QStringLiteral("/recovery");
    QProcess* editor = start(QStringLiteral("work"));
    QByteArray output;
    const bool second = waitFor([&] {
        output += editor->readAll();
        const auto slot = newestSlot(root);
        // Without a slot or a number this is false and the wait goes on. The copies on disk
        // decide, not the child's "working" report, which comes before the second copy is due.
        return slot && manifest(*slot).value(QStringLiteral("number")).toInteger() >= 2;
    }, 60000);
    ASSERT_TRUE(second) << "no second copy; the editor said:\n" << (output + editor->readAll()).toStdString();
    editor->kill();  // SIGKILL: nothing runs on the way out
    ASSERT_TRUE(editor->waitForFinished(10000));
    EXPECT_EQ(editor->exitStatus(), QProcess::CrashExit);

    const QStringList folders = wholeSlots(root);
    // One session with its slots a and b, holding the last copy and the one before it.
    ASSERT_EQ(folders.size(), 2);
    const QString last = *newestSlot(root);
    const TProjectBytes copy = projectFiles(last);
    const TProjectBytes older = projectFiles(folders.first() == last ? folders.last() : folders.first());
    ASSERT_FALSE(copy == older) << "the two copies differ, so the test tells them apart";
    ASSERT_FALSE(copy.hasBlocks);

    // Read before the next start, because the restored session is gone once that editor closes.
    // The manifest keeps milliseconds, while the question shows local time in whole seconds.
    const QString written = QDateTime::fromString(manifest(last).value(QStringLiteral("written")).toString(),
                                                  Qt::ISODateWithMs).toLocalTime().toString("yyyy-MM-dd hh:mm:ss");

    QProcess* next = start(QStringLiteral("restore"));
    ASSERT_TRUE(next->waitForFinished(60000));
    const QByteArray said = next->readAll();
    // The child is a complete test run, so a failed check inside it shows up as a non-zero exit
    // code.
    ASSERT_EQ(next->exitCode(), 0) << said.toStdString();
    const auto r = reports(said);
    EXPECT_EQ(QString::fromUtf8(r.value("questions")), UnsavedTexts::kRestoreQuestion.arg(written));
    EXPECT_EQ(r.value("res"), copy.res);
    EXPECT_EQ(r.value("level"), copy.level);
    EXPECT_EQ(r.value("ex"), copy.ex);
    EXPECT_EQ(r.value("ui"), copy.ui);
    EXPECT_EQ(r.value("custom"), QByteArray());
    EXPECT_EQ(QString::fromUtf8(r.value("picture")), art.filePath(QStringLiteral("btn_start.png")));
    // The mark shows that the restored design still counts as unsaved.
    EXPECT_EQ(QString::fromUtf8(r.value("title")), UnsavedTexts::kMark + Maker::kWindowCaption);
    EXPECT_EQ(r.value("sessions after close"), "0") << "a clean close removes the restored copy";
    EXPECT_EQ(r.value("unanswered"), "0");
}

}  // namespace
