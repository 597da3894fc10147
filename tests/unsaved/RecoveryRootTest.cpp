// The editor's start and its copies with a recovery root that holds links,
// named pipes and devices: the offer is made at once, what is damaged is
// reported once and left alone, and nothing outside the root changes.
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/EditorLogic.h"
#include "project/ProjectFormat.h"
#include "unsaved/HostileRoot.h"
#include "shell/Recovery.h"
#include "unsaved/RecoveryFiles.h"
#include "unsaved/UnsavedFixture.h"

using namespace hostileroot;
using namespace std::chrono_literals;

namespace {

// Half of the ten seconds after which timed() releases a blocked pipe and reports at least 10000,
// so a step that hung cannot pass as quick.
constexpr qint64 kQuickMs = 5000;

class RecoveryRoot : public UnsavedTest {
public:  // the cases' tables reach the fixture
    using UnsavedTest::at;
    // Outside takes its snapshot when it is built, so unchanged() later compares with the state
    // before the first step of the test.
    void SetUp() override {
        UnsavedTest::SetUp();
        outside = std::make_unique<Outside>(at(QStringLiteral("outside")));
    }
    QString root() const { return at(QStringLiteral("recovery")); }
    // Links are left out, so the polling below does not walk into folders outside the root.
    QStringList sessions() const {
        return QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    }
    // The copy number in a session's slot, reading nothing but regular files.
    static qint64 copyNumber(const QString& slot) {
        const QString manifest = slot + TRecoveryStore::kManifest;
        // isFile() follows links, hence the second check. Opening a named pipe could block and
        // /dev/zero never ends, so neither may reach the read. The -1 is below every number waited
        // for.
        if (!QFileInfo(manifest).isFile() || QFileInfo(manifest).isSymLink()) return -1;
        return recoveryfiles::manifest(slot).value(QStringLiteral("number")).toInteger(-1);
    }
    // The session that gets a copy of at least number n, within seconds.
    std::optional<QString> waitForCopy(const QStringList& ignore, qint64 n) {
        // Polls both slots of each session not in ignore and gives the first match in name order.
        // qWait keeps the editor's timers running, without which no copy would be written.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            for (const QString& s : sessions()) {
                if (ignore.contains(s)) continue;
                for (const char* slot : {"/a/", "/b/"})
                    if (copyNumber(root() + u'/' + s + QLatin1String(slot)) >= n) return s;
            }
            QTest::qWait(10);
        }
        return std::nullopt;
    }
    void startRecovery() {
        form->recovery->setIntervals({20ms, 300ms});
        form->recovery->start(root());
    }
    // Ends the editor as a crash would: its copy stays.
    void crash() {
        // Destroying the form skips Close(), so no question is asked and the copy is not removed.
        // The old editor is gone before the new one is built.
        form.reset();
        form = std::make_unique<TForm1>(nullptr);
        designer.form = form.get();
        form->Show();
        QCoreApplication::processEvents();
        // The tests count questions and messages from the restart on, so those from before the
        // crash must not remain.
        dialogs.questions.clear();
        dialogs.messages.clear();
    }
    // A session left by a crash, with two copies of the design, made damaged
    // by `plant`.
    void damagedSession(const std::function<void(const QString& session)>& plant) {
        // Two writes give plant files in both slots, a and b. The store is still alive while plant
        // runs and is destroyed when this function returns.
        TRecoveryStore crashed(root());
        crashed.write(form->doc());
        crashed.write(form->doc());
        plant(crashed.session());
    }
    // The copy of this editor's unsaved work, left by a crash: its session.
    QString leftWork() {
        startRecovery();
        // Taken before the edit, so the wait finds the session that gets this editor's copy and
        // not an older one.
        const QStringList before = sessions();
        dragTile(0, {30, 10});
        const auto session = waitForCopy(before, 1);
        EXPECT_TRUE(session);
        // Must be taken before crash(), which destroys the design; the tests compare the restored
        // design with it.
        left = designBytes();
        crash();
        return session.value_or(QString());
    }
    QString question(const QString& session) const {
        // Builds the text from the manifest in slot a, so it has to be called while the session
        // still exists.
        const QString slot = root() + u'/' + session + QStringLiteral("/a/");
        const QDateTime written = QDateTime::fromString(
            recoveryfiles::manifest(slot).value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
        return UnsavedTexts::kRestoreQuestion.arg(written.toLocalTime().toString("yyyy-MM-dd hh:mm:ss"));
    }

    std::unique_ptr<Outside> outside;
    TProjectBytes left;
};

TEST_F(RecoveryRoot, AStartAmongLinksPipesAndDevicesChangesNothingOutside) {
    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "是" : "否");
        QDir(root()).removeRecursively();
        newForm();
        const QString work = leftWork();
        link(outside->path, root() + QStringLiteral("/x-folder"));
        link(outside->at("notes.txt"), root() + QStringLiteral("/x-file"));
        link(outside->at("pipe"), root() + QStringLiteral("/x-pipe"));
        link("/dev/zero", root() + QStringLiteral("/x-zero"));
        link("/dev/null", root() + QStringLiteral("/x-null"));
        hostile::makeFifo(root() + QStringLiteral("/x-fifo"));
        // Every pipe a step might block on belongs in this list, or timed() could not free it. The
        // lambdas below add the ones they plant.
        QStringList pipes = {root() + QStringLiteral("/x-fifo"), outside->at("pipe")};
        damagedSession([&](const QString& s) {
            replaceByLink(s + QStringLiteral("/b"), outside->path);
        });
        damagedSession([&](const QString& s) {
            for (const QString& name : {TRecoveryStore::kBaseName + ProjectExt::kUi, QStringLiteral("btn.png")})
                replaceByLink(s + QStringLiteral("/b/") + name, outside->at("notes.txt"));
        });
        damagedSession([&](const QString& s) {
            const QString manifest = s + QStringLiteral("/b/") + TRecoveryStore::kManifest;
            QFile::remove(manifest);
            pipes << hostile::makeFifo(manifest);
        });
        damagedSession([&](const QString& s) {
            replaceByLink(s + QStringLiteral("/a/") + TRecoveryStore::kManifest, QStringLiteral("/dev/zero"));
        });
        // Gives read, write and execute to owner, user, group and others, so the damage here is in
        // the folder's permissions, while its files stay whole.
        damagedSession([&](const QString& s) { QFile::setPermissions(s, QFileDevice::Permissions(0x7777)); });
        damagedSession([&](const QString& s) {
            const QString lock = s + u'/' + TRecoveryStore::kLockFile;
            QFile::remove(lock);
            pipes << hostile::makeFifo(lock);
        });
        // Both are read before the start, because the offered session changes or disappears
        // afterwards.
        const auto damaged = snapshot(root());
        const QString offer = question(work);

        dialogs.answerYesNo(restore);
        EXPECT_LT(timed(pipes, [&] { startRecovery(); }), kQuickMs);
        EXPECT_EQ(dialogs.questions, QStringList{offer}) << "the whole copy is offered, nothing else";
        // Six entries named "x-" and six damaged sessions lie in the root, yet they must share a
        // single message.
        EXPECT_EQ(dialogs.messages.count(UnsavedTexts::kDamagedSkipped.arg(root())), 1);
        if (restore) {
            ASSERT_TRUE(designBytes() == left) << "the whole copy is restored";
        } else {
            savedDesign(*form);
        }

        // An edit with the mouse, a copy, a clean close.
        const QStringList before = restore ? QStringList() : sessions();
        dragTile(0, {5, 5});
        EXPECT_TRUE(waitForCopy(before, restore ? 2 : 1)) << "copies go on beside what is damaged";
        dialogs.answerSave(TSaveAnswer::Discard);
        EXPECT_LT(timed(pipes, [&] { form->Close(); }), kQuickMs);

        EXPECT_TRUE(outside->unchanged()) << outside->changes();
        auto expected = damaged;
        // Drops the offered session's folder and everything under it from the expected tree. All
        // other entries must match in kind, mode and bytes, and the session of a new copy must be
        // gone too.
        for (auto it = expected.begin(); it != expected.end();)
            it = it.key().startsWith(work) ? expected.erase(it) : std::next(it);
        EXPECT_EQ(snapshot(root()), expected) << "only the copy offered goes";
    }
}

TEST_F(RecoveryRoot, ARootThatIsALinkIsReportedOnceAndNeverFollowed) {
    link(outside->path, root());
    startRecovery();
    // Each pause is far longer than the 20 ms interval set in startRecovery(), so every edit gives
    // the editor a chance to try a copy, and the exact list below fails if the refusal is
    // repeated.
    for (int i = 0; i < 3; ++i) {
        dragTile(0, {4, 4});
        QTest::qWait(150);
    }
    EXPECT_EQ(dialogs.messages, QStringList{UnsavedTexts::kRootRefused.arg(root())});
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(title(), kMarked);
    dialogs.answerSave(TSaveAnswer::Discard);
    form->Close();
    EXPECT_TRUE(outside->unchanged()) << outside->changes();
}

TEST_F(RecoveryRoot, APictureThatIsNoFileAnyMoreIsCopiedFromWhatTheEditorHolds) {
    struct Case {
        const char* what;
        // Gets the fixture as a parameter, since the lambdas in the table capture nothing; they
        // reach at() and root() through it.
        std::function<void(RecoveryRoot&, const QString& session)> plant;
    };
    const Case cases[] = {
        {"the restored copy came from an endless device",
         [](RecoveryRoot& t, const QString& session) {
             // The picture's first home, as the copy says, is /dev/zero
             // under the picture's own name.
             const QString device = t.at(QStringLiteral("dev/btn.png"));
             QDir().mkpath(folderOf(device));
             link("/dev/zero", device);
             const QString slot = t.root() + u'/' + session + QStringLiteral("/a/");
             QJsonObject o = recoveryfiles::manifest(slot);
             // Only the list of picture paths is replaced; the rest of the manifest is written
             // back with the values it had.
             o[QStringLiteral("pictures")] = QJsonArray{device};
             QFile f(slot + TRecoveryStore::kManifest);
             // On failure this leaves only the lambda; the test itself would run on.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QJsonDocument(o).toJson());
         }},
        {"the picture's file became a named pipe",
         [](RecoveryRoot& t, const QString&) {
             QFile::remove(t.at(QStringLiteral("btn.png")));
             hostile::makeFifo(t.at(QStringLiteral("btn.png")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(root()).removeRecursively();
        newForm();
        const QString work = leftWork();
        // The damage is done between the crash and the next start, so the restoring editor is the
        // first to meet it.
        c.plant(*this, work);

        // Starts before the restore, so that memory used by reading an endless device there or in
        // the later copy is counted.
        hostile::PeakMemory peak;
        dialogs.answerYesNo(true);
        startRecovery();
        ASSERT_TRUE(designBytes() == left);
        dragTile(0, {5, 5});
        // The restored copy has number 1, so the next copy of this session is number 2. The root
        // was emptied for this case, so no other session can satisfy the wait.
        EXPECT_LT(timed({at(QStringLiteral("btn.png"))}, [&] { EXPECT_TRUE(waitForCopy({}, 2)); }), kQuickMs);
        EXPECT_EQ(dialogs.messages.count(UnsavedTexts::kCopyFailed), 0);
        if (peak.available()) {
            // 128 shifted by 20 bits is 134217728 bytes, or 128 MiB. The cast comes first so that
            // the shift is done in 64 bits.
            EXPECT_LT(peak.growthBytes(), qint64(128) << 20);
        }
        QImage copied;
        bool found = false;
        // Looks for the slot that holds copy 2, as the other may still hold the older one, and
        // loads its picture strictly as PNG.
        for (const char* slot : {"/a/", "/b/"})
            if (copyNumber(root() + u'/' + work + QLatin1String(slot)) == 2)
                found = copied.load(root() + u'/' + work + QLatin1String(slot) + QStringLiteral("btn.png"), "PNG");
        EXPECT_TRUE(found);
        EXPECT_EQ(copied.size(), QSize(30, 20));
        dialogs.answerSave(TSaveAnswer::Discard);
        form->Close();
        // Frees the name, which in the second case belongs to a named pipe.
        QFile::remove(at(QStringLiteral("btn.png")));
    }
}

}  // namespace
