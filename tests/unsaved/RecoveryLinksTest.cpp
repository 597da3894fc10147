// The recovery copies stay inside their root: links in it lead nowhere,
// named pipes and devices in it hold nothing up, and what it is not its own
// it leaves alone. Every case checks the files outside byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "project/ProjectFormat.h"
#include "unsaved/HostileRoot.h"
#include "unsaved/RecoveryFiles.h"
#include "unsaved/RecoveryStoreFixture.h"

using namespace recoveryfiles;
using namespace hostileroot;

namespace {

// Each step of the store ends within this, whatever the root holds.
constexpr qint64 kQuickMs = 5000;

// Holds one design and one outside folder for a whole test. Outside takes its reference snapshot
// when it is built, so a change made in one round of a test's loop also shows in the rounds after
// it.
class RecoveryLinks : public RecoveryStoreTest {
public:  // the cases' tables reach the fixture
    void SetUp() override {
        RecoveryStoreTest::SetUp();
        outside = std::make_unique<Outside>(dir.filePath(QStringLiteral("outside")));
        doc = design();
    }
    // The result ends in "/", so callers can append a file name directly.
    QString slotOf(const QString& session, const char* slot) const {
        return session + u'/' + QLatin1String(slot) + u'/';
    }
    // A session left by an editor that wrote `copies` copies and crashed.
    QString crashedSession(int copies) {
        // The store goes out of scope without clear(), which leaves its session on disk as a crash
        // would. With two copies both slots are filled, so a plant can strike either.
        TRecoveryStore crashed(root());
        for (int i = 0; i < copies; ++i) crashed.write(*doc);
        return crashed.session();
    }
    // Links at every name a copy writes in a slot, to the files outside.
    void linkNamesIn(const QString& slot) {
        // Slot b does not exist yet when the editor has written one copy.
        QDir().mkpath(slot);
        const QString base = slot + TRecoveryStore::kBaseName;
        const QStringList targets = {outside->at("notes.txt"), outside->at("art.png"), outside->at("sub/deep.txt"),
                                     outside->at("recovery.json")};
        const QStringList names = {base + ProjectExt::kRes,  base + ProjectExt::kLevelWritten,
                                   base + ProjectExt::kEx,   base + ProjectExt::kUi,
                                   base + ProjectExt::kView, slot + QStringLiteral("Button.png"),
                                   slot + QStringLiteral("bg.png"), slot + TRecoveryStore::kManifest};
        // Four targets serve eight names in turn. The manifest, at index 7, gets 7 % 4 = 3, the
        // outside recovery.json: readable JSON that is no copy's manifest. Button.png, at index 5,
        // gets 5 % 4 = 1, the outside art.png.
        for (int i = 0; i < names.size(); ++i) replaceByLink(names[i], targets[i % targets.size()]);
    }

    std::unique_ptr<TDesignDocument> doc;
    std::unique_ptr<Outside> outside;
};

// Something planted in a session folder, before the start that looks for
// leftovers or while the editor writes its copies there.
struct Plant {
    const char* what;
    std::function<void(RecoveryLinks&, const QString& session)> plant;
};

// Both session tests run through this table, so an entry must work on a finished session with two
// copies and on a live one where slot b is still absent. The slot links are made at paths without
// a trailing slash, because the link takes the place of the folder itself.
const Plant kSessionPlants[] = {
    {"slot b a link to a folder outside",
     [](RecoveryLinks& t, const QString& s) { replaceByLink(s + QStringLiteral("/b"), t.outside->path); }},
    {"slot a a link to a folder outside",
     [](RecoveryLinks& t, const QString& s) { replaceByLink(s + QStringLiteral("/a"), t.outside->path); }},
    {"links at the names of a copy in slot b",
     [](RecoveryLinks& t, const QString& s) { t.linkNamesIn(t.slotOf(s, "b")); }},
    {"links at the names of a copy in slot a",
     [](RecoveryLinks& t, const QString& s) { t.linkNamesIn(t.slotOf(s, "a")); }},
    {"the lock a link to a file outside",
     [](RecoveryLinks& t, const QString& s) {
         // If the store opened the lock through this link and wrote to it, the bytes of notes.txt
         // would change and the snapshot would tell.
         replaceByLink(s + u'/' + TRecoveryStore::kLockFile, t.outside->at("notes.txt"));
     }},
    {"the lock a link to a pipe outside",
     [](RecoveryLinks& t, const QString& s) {
         // Opening a pipe for reading waits until a writer comes, so following this link shows as
         // lost time, not as changed bytes.
         replaceByLink(s + u'/' + TRecoveryStore::kLockFile, t.outside->at("pipe"));
     }},
    {"the manifest a link to a pipe outside",
     [](RecoveryLinks& t, const QString& s) { replaceByLink(t.slotOf(s, "a") + "recovery.json", t.outside->at("pipe")); }},
    {"the manifest a named pipe",
     [](RecoveryLinks& t, const QString& s) {
         // The regular manifest has to go first, since a pipe cannot be created at a name already
         // taken.
         QFile::remove(t.slotOf(s, "a") + "recovery.json");
         hostile::makeFifo(t.slotOf(s, "a") + "recovery.json");
     }},
    {"the manifest a link to an endless device",
     [](RecoveryLinks& t, const QString& s) { replaceByLink(t.slotOf(s, "a") + "recovery.json", "/dev/zero"); }},
};

// Every pipe a step could wait on.
QStringList pipesUnder(const QString& root, const QString& outside) {
    // Links to the outside pipe all reach the same pipe, so its own path is enough for them. The
    // paths below are listed whether or not a pipe stands there.
    QStringList pipes = {outside + QStringLiteral("/pipe")};
    for (const QString& session : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        pipes << root + u'/' + session + u'/' + TRecoveryStore::kLockFile;
        for (const char* slot : {"a", "b"})
            pipes << root + u'/' + session + u'/' + QLatin1String(slot) + QStringLiteral("/recovery.json");
    }
    return pipes;
}

// Nine plants with two answers each make 18 rounds. The checks before the answer do not stop the
// round, so if a planted session is offered after all, the round goes on to accept or decline it
// and still finds out whether the outside was touched.
TEST_F(RecoveryLinks, APlantedLeftoverIsNeitherFollowedNorOffered) {
    for (const Plant& p : kSessionPlants)
        for (const bool accept : {false, true}) {
            SCOPED_TRACE(std::string(p.what) + (accept ? ", restored" : ", declined"));
            QDir(root()).removeRecursively();
            const QString session = crashedSession(2);
            p.plant(*this, session);
            const QStringList pipes = pipesUnder(root(), outside->path);
            // Taken after planting, so that the planted entry is part of what must stay as it is.
            const auto before = snapshot(root());

            TRecoveryStore store(root());
            std::optional<TLeftover> left;
            // A step that hung on a pipe until the watchdog freed it comes back as at least 10000
            // ms, which is over the limit of 5000, so it fails here instead of stopping the run.
            EXPECT_LT(timed(pipes, [&] { left = store.findLeftover(); }), kQuickMs);
            EXPECT_FALSE(left) << "a session holding anything but its own files is not offered";
            EXPECT_TRUE(snapshot(root()) == before) << "nor changed";
            if (left) {
                if (accept) store.adopt(std::move(*left));
                else left->discard();
            }
            // After "是" the copy goes into the other slot.
            EXPECT_LT(timed(pipes, [&] {
                          store.write(*doc);
                          store.clear();
                      }),
                      kQuickMs);
            EXPECT_TRUE(outside->unchanged()) << outside->changes();
        }
}

TEST_F(RecoveryLinks, WritesAndRemovalsInTheEditorsOwnSessionFollowNoLink) {
    for (const Plant& p : kSessionPlants) {
        SCOPED_TRACE(p.what);
        QDir(root()).removeRecursively();
        TRecoveryStore store(root());
        store.write(*doc);  // slot a; slot b comes next
        // Here the store is alive while its own session changes under it, unlike the leftover
        // test, where the plant is in place before the store is made.
        p.plant(*this, store.session());
        const QStringList pipes = pipesUnder(root(), outside->path);
        EXPECT_LT(timed(pipes, [&] {
                      // Slot b is next, so as long as no copy fails the three go to b, a and b,
                      // and the plant is met whichever slot it is in.
                      for (int i = 0; i < 3; ++i) {
                          // The try stands inside the loop, so one failed copy does not keep the
                          // next from being attempted. Any other exception type still fails the
                          // test.
                          try {
                              store.write(*doc);
                          } catch (const EFileError&) {
                              // A copy may fail here; it must not write outside.
                          }
                      }
                  }),
                  kQuickMs);
        EXPECT_TRUE(outside->unchanged()) << outside->changes();
        // A slot counts as whole when its manifest exists, seen through links. The outside folder
        // has a recovery.json of its own, so a slot still linked to it would be listed here and
        // caught by the next check.
        for (const QString& slot : wholeSlots(root())) {
            SCOPED_TRACE(slot.toStdString());
            EXPECT_FALSE(QFileInfo(folderOf(slot)).isSymLink());
            // The design does not change between the copies, so each whole slot must hold the same
            // bytes.
            EXPECT_TRUE(projectFiles(slot) == projectFileBytes(*doc)) << "the copy's own files, not the links";
            // The System flag makes the listing include broken links and pipes, which it would
            // otherwise leave out.
            for (const QString& name : QDir(slot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
                EXPECT_FALSE(QFileInfo(slot + name).isSymLink()) << name.toStdString();
        }
        EXPECT_LT(timed(pipes, [&] { store.clear(); }), kQuickMs);
        EXPECT_TRUE(outside->unchanged()) << outside->changes();
        // The planted links must be gone too: a link to a folder left in the root would be counted
        // as a session.
        EXPECT_EQ(sessionCount(root()), 0);
    }
}

TEST_F(RecoveryLinks, EntriesOfTheRootThatAreNoSessionsAreLeftAlone) {
    struct Case {
        const char* what;
        std::function<void(RecoveryLinks&, const QString& at)> plant;
    };
    const Case cases[] = {
        {"a link to a folder outside", [](RecoveryLinks& t, const QString& at) { link(t.outside->path, at); }},
        {"a link to a file outside", [](RecoveryLinks& t, const QString& at) { link(t.outside->at("notes.txt"), at); }},
        {"a link to a pipe outside", [](RecoveryLinks& t, const QString& at) { link(t.outside->at("pipe"), at); }},
        {"a link to an endless device", [](RecoveryLinks&, const QString& at) { link("/dev/zero", at); }},
        {"a link to the empty device", [](RecoveryLinks&, const QString& at) { link("/dev/null", at); }},
        {"a named pipe", [](RecoveryLinks&, const QString& at) { hostile::makeFifo(at); }},
        {"a folder others may write to",
         [](RecoveryLinks&, const QString& at) {
             // The subfolder "a" makes the entry look like a session with a slot.
             QDir().mkpath(at + QStringLiteral("/a"));
             // Qt gives owner, user, group and others one hex digit each, so 0x7777 is mode 0777
             // on disk.
             QFile::setPermissions(at, QFileDevice::Permissions(0x7777));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(root()).removeRecursively();
        QDir().mkpath(root());
        const QString at = root() + QStringLiteral("/x");
        c.plant(*this, at);
        const QStringList pipes = {at, outside->at("pipe")};
        const auto before = snapshot(root());

        TRecoveryStore store(root());
        std::optional<TLeftover> left;
        // Looking, writing and clearing share one time limit, so a wait in any of the three shows.
        EXPECT_LT(timed(pipes, [&] {
                      left = store.findLeftover();
                      store.write(*doc);
                      store.clear();
                  }),
                  kQuickMs);
        EXPECT_FALSE(left);
        EXPECT_TRUE(outside->unchanged()) << outside->changes();
        // Equality covers the whole root, so the session that the store made for its own copy must
        // be gone as well.
        EXPECT_EQ(snapshot(root()), before) << "what is no session of ours stays as it was";
    }
}

TEST_F(RecoveryLinks, ARootThatIsALinkIsNotUsed) {
    // An empty target beside the one with files shows that the link itself is refused, not what
    // lies behind it.
    QDir().mkpath(root() + QStringLiteral("-elsewhere"));
    for (const QString& target : {outside->path, root() + QStringLiteral("-elsewhere")}) {
        SCOPED_TRACE(target.toStdString());
        // Takes away the link of the round before, not its target, so the name is free for the
        // next.
        QFile::remove(root());
        link(target, root());
        const auto there = snapshot(target);
        TRecoveryStore store(root());
        // The three calls answer differently: looking finds nothing, writing throws, and clearing
        // succeeds because there is nothing to remove.
        EXPECT_FALSE(store.findLeftover());
        EXPECT_THROW(store.write(*doc), EFileError);
        EXPECT_TRUE(store.clear());
        EXPECT_EQ(snapshot(target), there);
        EXPECT_TRUE(outside->unchanged()) << outside->changes();
    }
}

TEST_F(RecoveryLinks, FoldersArePrivate) {
    // A root made by an earlier version is readable by others: it is made
    // private before it is used.
    QDir().mkpath(root());
    QFile::setPermissions(root(), QFileDevice::Permissions(0x7755));
    TRecoveryStore store(root());
    // Two copies are needed so that both slot folders exist for the check below.
    store.write(*doc);
    store.write(*doc);
    const QStringList folders = {root(), store.session(), slotOf(store.session(), "a"), slotOf(store.session(), "b")};
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        // The mask 07777 keeps the set-id and sticky bits, so the mode must be exactly 0700 with
        // none of them set.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
    }
}

TEST_F(RecoveryLinks, PicturesAreReadWithinTheLimitOfALoad) {
    // The picture's file is no longer one: the copy takes the picture the
    // editor holds, at once and without filling the memory.
    struct Case {
        const char* what;
        std::function<void(const QString& at)> plant;
    };
    const Case cases[] = {
        {"a named pipe", [](const QString& at) { hostile::makeFifo(at); }},
        {"a link to an endless device", [](const QString& at) { link("/dev/zero", at); }},
        {"a link to a named pipe", [this](const QString& at) { link(outside->at("pipe"), at); }},
        {"larger than a picture file may be",
         [](const QString& at) {
             QFile f(at);
             f.open(QIODevice::WriteOnly);
             // One byte over the limit is the smallest size that must be refused. Resizing sets
             // the length without the test having to write that much data.
             f.resize(TPngImage::kMaxFileBytes + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(root()).removeRecursively();
        // The design was made in SetUp(), so it already holds the picture when its file goes. The
        // name must be free before a pipe or link can take it.
        QFile::remove(art("bg.png"));
        c.plant(art("bg.png"));
        hostile::PeakMemory peak;
        TRecoveryStore store(root());
        EXPECT_LT(timed({art("bg.png"), outside->at("pipe")}, [&] { store.write(*doc); }), kQuickMs);
        if (peak.available()) {
            // 64 << 20 is 64 MiB. The check is skipped where the peak cannot be measured.
            EXPECT_LT(peak.growthBytes(), qint64(64) << 20);
        }
        QImage copied;
        // The root was emptied and got one copy, so the first whole slot is that copy. With no
        // slot at all, value(0) is empty and the load fails.
        ASSERT_TRUE(copied.load(wholeSlots(root()).value(0) + QStringLiteral("bg.png"), "PNG"));
        EXPECT_EQ(copied.pixelColor(0, 0), QColor(Qt::blue));
        store.clear();
    }
}

}  // namespace
