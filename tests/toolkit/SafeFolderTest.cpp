// Folders kept without following links: what is used as a folder, what is
// read, written and removed in one, and that nothing a link leads to is
// touched. The files outside are compared byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include <sys/stat.h>

#include "support/HostileFiles.h"
#include "toolkit/RegularFile.h"
#include "toolkit/SafeFolder.h"

namespace {

using Kind = TSafeFolder::Kind;

// Uses lstat, so a link gives its own mode and not its target's. A path where nothing stands gives
// 0. The mask keeps the sticky and set-id bits, so 01777 compares in full.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A folder made by mkdir gets a mode cut down by the umask; setting it afterwards gives the cases
// an exact one.
void chmodTo(const QString& path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); }

// A failed ASSERT here returns from this helper only, and the calling test goes on. The file is
// closed, and so written out, when f goes out of scope.
void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The marker tells a missing file from an empty one. Opening follows links, so a check on a
// written name needs kind() beside it.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class SafeFolderTest : public ::testing::Test {
public:  // the cases' tables reach the fixture
    // The mode is set outright because a folder that the group or others may write to is refused
    // by open, and the umask could leave such a folder here.
    void SetUp() override {
        QDir().mkpath(outside("sub"));
        put(outside("notes.txt"), "notes");
        put(outside("sub/deep.txt"), "deep");
        QDir().mkpath(here());
        chmodTo(here(), 0700);
    }
    QString outside(const QString& name = {}) const { return dir.filePath(QStringLiteral("outside/") + name); }
    QString here(const QString& name = {}) const { return dir.filePath(QStringLiteral("here/") + name); }
    // The outside tree as it was made.
    void expectOutsideUnchanged() const {
        EXPECT_EQ(bytesOf(outside("notes.txt")), "notes");
        EXPECT_EQ(bytesOf(outside("sub/deep.txt")), "deep");
        // The System flag makes the listing show pipes and dangling links too, so a stray one
        // would lengthen the list. Names come back sorted, hence the fixed order.
        EXPECT_EQ(QDir(outside()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  (QStringList{"notes.txt", "sub"}));
        EXPECT_EQ(QDir(outside("sub")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"deep.txt"});
    }
    QStringList entriesHere() const {
        return QDir(here()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    QTemporaryDir dir;
};

TEST_F(SafeFolderTest, OnlyARealFolderOfTheUserThatNoOneElseMayWriteToIsUsed) {
    // Used means that open returns, Unsafe that it throws EUnsafeFolder, and Unreachable that it
    // throws EFileError.
    enum Outcome { Used, Unsafe, Unreachable };
    struct Case {
        const char* what;
        std::function<void(SafeFolderTest&, const QString& at)> plant;
        bool create;
        Outcome outcome;
    };
    const Case cases[] = {
        {"missing, made", [](SafeFolderTest&, const QString&) {}, true, Used},
        {"missing", [](SafeFolderTest&, const QString&) {}, false, Unreachable},
        {"private", [](SafeFolderTest&, const QString& at) { QDir().mkdir(at); chmodTo(at, 0700); }, false, Used},
        {"readable by others", [](SafeFolderTest&, const QString& at) { QDir().mkdir(at); chmodTo(at, 0755); }, false, Used},
        {"writable by the group", [](SafeFolderTest&, const QString& at) { QDir().mkdir(at); chmodTo(at, 0770); }, true, Unsafe},
        {"writable by all", [](SafeFolderTest&, const QString& at) { QDir().mkdir(at); chmodTo(at, 01777); }, true, Unsafe},
        {"a link to a folder", [](SafeFolderTest& t, const QString& at) { QFile::link(t.outside(), at); }, true, Unsafe},
        {"a link to nowhere", [](SafeFolderTest& t, const QString& at) { QFile::link(t.outside("new"), at); }, true, Unsafe},
        {"a file", [](SafeFolderTest&, const QString& at) { put(at, "x"); }, true, Unsafe},
        {"a named pipe", [](SafeFolderTest&, const QString& at) { hostile::makeFifo(at); }, true, Unsafe},
        {"under a file", [](SafeFolderTest&, const QString& at) { put(at, "x"); }, true, Unreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own place: "a link to a folder" stands at here/a-link-to-a-folder.
        const QString at = here(QString::fromLatin1(c.what).replace(u' ', u'-'));
        c.plant(*this, at);
        // Only "under a file" is both Unreachable and created, so it alone opens a path below the
        // planted file. "missing" is Unreachable with create false and opens the bare path.
        const QString path = c.outcome == Unreachable && c.create ? at + QStringLiteral("/inside") : at;
        hostile::PipeWatchdog watchdog({at});
        const mode_t before = modeOf(at);
        try {
            const TSafeFolder folder = TSafeFolder::open(path, c.create);
            EXPECT_EQ(c.outcome, Used);
            // Opening narrows the mode: the folder planted as 0755 is 0700 afterwards.
            EXPECT_EQ(modeOf(at), 0700u) << "made private";
            EXPECT_EQ(folder.path(), path);
        } catch (const EUnsafeFolder&) {
            EXPECT_EQ(c.outcome, Unsafe);
            // A refused folder is left as found, so 0770 stays 0770. For a link this is the mode
            // of the link itself.
            EXPECT_EQ(modeOf(at), before);
        } catch (const EFileError&) {
            EXPECT_EQ(c.outcome, Unreachable);
        }
        EXPECT_FALSE(watchdog.stop());
        EXPECT_FALSE(QFileInfo::exists(outside("new"))) << "nothing made where a link leads";
        expectOutsideUnchanged();
    }
}

TEST_F(SafeFolderTest, NamesAreSeenAsTheyAreAndReadOnlyWhenRegularAndSmallEnough) {
    struct Case {
        const char* name;
        std::function<void(SafeFolderTest&, const QString& at)> plant;
        Kind kind;
        QByteArray read;  // empty: refused
    };
    // The largest read allowed below: 100 bytes pass as "full", and one more makes "too-large"
    // fail. The cases capture it by reference, so it has to outlive them.
    const QByteArray limit(100, 'x');
    const Case cases[] = {
        {"missing", [](SafeFolderTest&, const QString&) {}, Kind::Missing, {}},
        {"file", [](SafeFolderTest&, const QString& at) { put(at, "bytes"); }, Kind::File, "bytes"},
        {"full", [&](SafeFolderTest&, const QString& at) { put(at, limit); }, Kind::File, limit},
        {"too-large", [&](SafeFolderTest&, const QString& at) { put(at, limit + 'y'); }, Kind::File, {}},
        {"folder", [](SafeFolderTest&, const QString& at) { QDir().mkdir(at); }, Kind::Folder, {}},
        {"link-to-file", [](SafeFolderTest& t, const QString& at) { QFile::link(t.outside("notes.txt"), at); }, Kind::Other, {}},
        {"link-to-folder", [](SafeFolderTest& t, const QString& at) { QFile::link(t.outside(), at); }, Kind::Other, {}},
        {"link-to-nowhere", [](SafeFolderTest& t, const QString& at) { QFile::link(t.outside("new"), at); }, Kind::Other, {}},
        {"link-to-zero", [](SafeFolderTest&, const QString& at) { QFile::link("/dev/zero", at); }, Kind::Other, {}},
        {"pipe", [](SafeFolderTest&, const QString& at) { hostile::makeFifo(at); }, Kind::Other, {}},
    };
    QStringList pipes;
    for (const Case& c : cases) {
        c.plant(*this, here(c.name));
        pipes << here(c.name);
    }
    const TSafeFolder folder = TSafeFolder::open(here(), false);
    hostile::PipeWatchdog watchdog(pipes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(folder.kind(c.name), c.kind);
        // Stays empty when readFile throws, which is what a refused case expects.
        QByteArray read;
        try {
            read = folder.readFile(c.name, limit.size());
        } catch (const EFileTooLarge&) {
            // Only the file of 101 bytes may fail for its size; the link to /dev/zero has to fail
            // as a link and not by reading up to the limit. The std::string makes this compare
            // text and not pointers.
            EXPECT_EQ(c.name, std::string("too-large"));
        } catch (const EFileError&) {
        }
        EXPECT_EQ(read, c.read);
    }
    EXPECT_FALSE(watchdog.stop()) << "a pipe was waited on";
    // A name must be one plain entry of the folder. Empty names, the two dot names and names with
    // a slash are refused for reading, writing and opening alike, even where the path would stay
    // inside, as sub/file does.
    for (const char* bad : {"", ".", "..", "../outside", "sub/file"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(folder.readFile(bad, 100), EFileError);
        EXPECT_THROW(folder.writeFile(bad, "x"), EFileError);
        EXPECT_THROW(folder.folder(bad), EFileError);
    }
    expectOutsideUnchanged();
}

TEST_F(SafeFolderTest, AWriteReplacesWhateverStandsAtTheNameAndFollowsNoLink) {
    struct Case {
        const char* name;
        std::function<void(SafeFolderTest&, const QString& at)> plant;
        // False only for the folder, which a write may not replace.
        bool written;
    };
    const Case cases[] = {
        {"missing", [](SafeFolderTest&, const QString&) {}, true},
        {"file", [](SafeFolderTest&, const QString& at) { put(at, "older"); }, true},
        {"link-to-file", [](SafeFolderTest& t, const QString& at) { QFile::link(t.outside("notes.txt"), at); }, true},
        {"link-to-folder", [](SafeFolderTest& t, const QString& at) { QFile::link(t.outside(), at); }, true},
        {"link-to-nowhere", [](SafeFolderTest& t, const QString& at) { QFile::link(t.outside("new"), at); }, true},
        {"link-to-null", [](SafeFolderTest&, const QString& at) { QFile::link("/dev/null", at); }, true},
        {"pipe", [](SafeFolderTest&, const QString& at) { hostile::makeFifo(at); }, true},
        {"folder", [](SafeFolderTest&, const QString& at) { QDir().mkpath(at + QStringLiteral("/kept")); }, false},
    };
    const TSafeFolder folder = TSafeFolder::open(here(), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant(*this, here(c.name));
        hostile::PipeWatchdog watchdog({here(c.name)});
        bool written = true;
        try {
            folder.writeFile(c.name, "new bytes");
        } catch (const EFileError&) {
            written = false;
        }
        EXPECT_FALSE(watchdog.stop());
        EXPECT_EQ(written, c.written);
        if (c.written) {
            // bytesOf follows links, so the bytes alone could have been reached through a link
            // left in place. The kind shows that the link or pipe itself gave way to a regular
            // file.
            EXPECT_EQ(folder.kind(c.name), Kind::File);
            EXPECT_EQ(bytesOf(here(c.name)), "new bytes");
            // Also holds for the name that was a plain file before: its old mode is not carried
            // over.
            EXPECT_EQ(modeOf(here(c.name)), 0600u);
        } else {
            EXPECT_TRUE(QFileInfo::exists(here(c.name) + QStringLiteral("/kept")));
        }
    }
    // Each of the 8 names is taken by now, the missing one too, so a leftover temporary file would
    // make 9.
    EXPECT_EQ(entriesHere().size(), qsizetype(std::size(cases))) << "no temporary file is left";
    EXPECT_FALSE(QFileInfo::exists(outside("new")));
    expectOutsideUnchanged();
}

TEST_F(SafeFolderTest, RemovalTakesLinksAsLinksAndNeverDescendsIntoThem) {
    // A tree of everything, and links at the top too.
    QDir().mkpath(here("tree/a/b"));
    put(here("tree/a/b/file"), "x");
    put(here("tree/file"), "x");
    QFile::link(outside(), here("tree/folder-link"));
    QFile::link(outside("notes.txt"), here("tree/a/file-link"));
    QFile::link("/dev/zero", here("tree/a/b/zero"));
    hostile::makeFifo(here("tree/a/pipe"));
    QFile::link(outside(), here("top-folder-link"));
    QFile::link(outside("notes.txt"), here("top-file-link"));
    hostile::makeFifo(here("top-pipe"));
    put(here("kept"), "kept");

    const TSafeFolder folder = TSafeFolder::open(here(), false);
    hostile::PipeWatchdog watchdog({here("tree/a/pipe"), here("top-pipe")});
    for (const char* name : {"tree", "top-folder-link", "top-file-link", "top-pipe", "missing"}) {
        SCOPED_TRACE(name);
        // A name where nothing stands counts as removed, so "missing" gives true as well.
        EXPECT_TRUE(folder.removeTree(name));
        EXPECT_EQ(folder.kind(name), Kind::Missing);
    }
    EXPECT_FALSE(watchdog.stop());
    EXPECT_EQ(entriesHere(), QStringList{"kept"});
    expectOutsideUnchanged();

    // removeFile takes a link as a link, and leaves a folder.
    QFile::link(outside(), here("link"));
    QDir().mkdir(here("folder"));
    EXPECT_NO_THROW(folder.removeFile("link"));
    EXPECT_NO_THROW(folder.removeFile("missing"));
    EXPECT_THROW(folder.removeFile("folder"), EFileError);
    // Here the name is a file, and the refusal comes as false, not as an exception.
    EXPECT_FALSE(folder.removeEmptyFolder("kept"));
    EXPECT_EQ(entriesHere(), (QStringList{"folder", "kept"}));
    expectOutsideUnchanged();
}

TEST_F(SafeFolderTest, SubfoldersAreMadePrivateAndNeverReachedThroughALink) {
    const TSafeFolder folder = TSafeFolder::open(here(), false);
    const TSafeFolder made = folder.makeFolder("made");
    EXPECT_EQ(modeOf(here("made")), 0700u);
    // holds() ties a name to an opened folder: true for the name that made was created under,
    // false for a name where nothing stands.
    EXPECT_TRUE(folder.holds("made", made));
    EXPECT_FALSE(folder.holds("missing", made));
    EXPECT_THROW(folder.makeFolder("made"), EFileError) << "a new folder only";

    QFile::link(outside(), here("link"));
    EXPECT_THROW(folder.folder("link"), EUnsafeFolder);
    EXPECT_THROW(folder.makeFolder("link"), EFileError);
    EXPECT_TRUE(folder.holdsOnlyPlainEntries(1) == false);
    // The link has to go first, since it alone makes the next check fail at depth 1.
    folder.removeFile("link");

    made.writeFile("file", "x");
    EXPECT_TRUE(folder.holdsOnlyPlainEntries(1));
    // The number is how many levels of folders may lie below: made is one level down, so 1 allows
    // it and 0 does not.
    EXPECT_FALSE(folder.holdsOnlyPlainEntries(0)) << "a folder deeper than allowed";
    // The pipe sits inside made, so the check has to look into subfolders to find it.
    hostile::makeFifo(here("made/pipe"));
    EXPECT_FALSE(folder.holdsOnlyPlainEntries(1));
    expectOutsideUnchanged();
}

TEST_F(SafeFolderTest, ALockIsHeldOnceAndOnlyOnARegularFile) {
    const TSafeFolder folder = TSafeFolder::open(here(), false);
    {
        // The lock file does not exist yet and is made by taking the lock. The lock lasts as long
        // as this object, and the block ends its life.
        std::optional<TFolderLock> first = folder.tryLock("lock");
        ASSERT_TRUE(first);
        EXPECT_EQ(folder.kind("lock"), Kind::File);
        EXPECT_FALSE(folder.tryLock("lock")) << "held, even within one process";
        // A folder opened separately meets the same lock, so it belongs to the file and not to the
        // TSafeFolder object.
        EXPECT_FALSE(TSafeFolder::open(here(), false).tryLock("lock"));
    }
    EXPECT_TRUE(folder.tryLock("lock")) << "free again once let go";

    QFile::link(outside("notes.txt"), here("link-lock"));
    // Taking a lock makes a missing file, so following this link would create outside/new.
    QFile::link(outside("new"), here("dangling-lock"));
    hostile::makeFifo(here("pipe-lock"));
    hostile::PipeWatchdog watchdog({here("pipe-lock")});
    for (const char* name : {"link-lock", "dangling-lock", "pipe-lock"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(folder.tryLock(name), EUnsafeFolder);
    }
    EXPECT_FALSE(watchdog.stop());
    EXPECT_FALSE(QFileInfo::exists(outside("new")));
    expectOutsideUnchanged();
}

}  // namespace
