// The command-line tool's commands, run in the test's own process: what they
// print, write and exit with.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <functional>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "export/ExportFiles.h"
#include "support/DocumentBuilder.h"
#include "support/Fixtures.h"
#include "tool/UiposTool.h"

namespace {

// Calls runUipos directly and checks the TToolRun that comes back: the exit code, the texts for
// standard output and standard error, and the raw bytes of an export sent to standard output.
// Tests change the design in memory and run it through the fixture's uipos(), which writes the
// project first; those that damage a project file or need none call runUipos themselves, since
// that write would undo the damage. The editor's view file is not rewritten, so one made by a test
// stays for its later runs. Several exports are compared with what exportFiles makes of the same
// design.
class ToolTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
    QString project() const { return at("menu.UI_Korvalin_dat"); }
    std::unique_ptr<TDesignDocument> doc = docs::fresh();
    void SetUp() override {
        docs::addPicture(*doc, fixtures::makePng(at("btn.png"), 64, 32));
        docs::addTile(*doc, 0, 100, 50, 64, 32, 0, QStringLiteral("开始"));
        docs::addBlock(*doc, 10, 20, 60, 60, QStringLiteral("close"));
    }
    TToolRun uipos(const QStringList& args) {
        docs::writeProject(*doc, at("menu"));
        return runUipos(args);
    }
};

TEST_F(ToolTest, HelpForEachCommand) {
    const std::vector<std::pair<QStringList, const char*>> cases = {
        {{"--help"}, "Usage: uipos COMMAND PROJECT"},
        {{"-h"}, "Usage: uipos COMMAND PROJECT"},
        {{"export", "--help"}, "Usage: uipos export PROJECT --out BASE [--format LIST] [--anchor ANCHOR]"},
        {{"lint", "--help"}, "Usage: uipos lint PROJECT"},
        {{"info", "-h"}, "Usage: uipos info PROJECT [--json]"},
        {{"--version"}, "uipos " PROJECT_VERSION_TEXT "\n"},
    };
    for (const auto& [args, usage] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // No project is on disk here: help and the version have to come before anything is read.
        const TToolRun r = runUipos(args);
        EXPECT_EQ(r.exitCode, UiposExit::kOk);
        EXPECT_TRUE(r.out.startsWith(QString::fromUtf8(usage))) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
    }
}

TEST_F(ToolTest, WrongCommandLinesAreToldOnStandardError) {
    // A folder that exists, for the cases that give it as --out; it has to stay empty.
    QDir(dir.path()).mkdir("screens");
    const QString folder = at("screens");
    // Each message is only the start of what is printed. Many cases name a project "a" that does
    // not exist, yet expect the exit code of a wrong command line and not that of an unreadable
    // project, so these checks have to come before the project is opened.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{}, "uipos: no command given"},
        {{"publish", "x"}, "uipos: unknown command \"publish\""},
        {{"lint"}, "uipos: no PROJECT given"},
        {{"lint", "a", "b"}, "uipos: one PROJECT only, not also \"b\""},
        {{"lint", "a", "--colour"}, "uipos: Unknown option 'colour'."},
        {{"export", "a", "--out", "x", "--cpp-standard", "20"}, "uipos: unknown C++ standard \"20\": 11, 14 or 17"},
        {{"export", "a", "--out", "x", "--cpp-standard", "c++11"}, "uipos: unknown C++ standard \"c++11\""},
        {{"export", "a", "--out", "x", "--y-axis", "left"}, "uipos: unknown y axis \"left\": up or down"},
        {{"export", "a", "--out", "x", "--class", "new"},
         "uipos: the class name \"new\" cannot be used: \"new\" is a keyword of Java or C++"},
        {{"export", "a", "--out", "x", "--package", "game..ui"}, "uipos: the Java package \"game..ui\" cannot be used"},
        {{"export", "a", "--out", "x", "--namespace", "game.ui"}, "uipos: the C++ namespace \"game.ui\" cannot be used"},
        {{"export", "a", "--anchor", "middle", "--out", "x"}, "uipos: unknown anchor \"middle\""},
        {{"export", "a", "--anchor", "centre"}, "uipos: --out BASE is needed"},
        {{"export", "a", "--anchor", "centre", "--out", "x", "--format", "java,xml"}, "uipos: unknown format \"xml\""},
        {{"export", "a", "--anchor", "centre", "--out", "x", "--encoding", "latin1"}, "uipos: unknown encoding \"latin1\""},
        // Given twice, whether the values agree or not.
        {{"export", "a", "--anchor", "centre", "--anchor", "top-left", "--out", "x"}, "uipos: --anchor is given more than once"},
        {{"export", "a", "--anchor", "centre", "--out", "x", "--format", "java", "--format=java"}, "uipos: --format is given more than once"},
        {{"export", "a", "--encoding", "utf-8", "--anchor", "centre", "--out", "x", "-encoding", "cp936"}, "uipos: --encoding is given more than once"},
        {{"export", "a", "--out=x", "--anchor", "centre", "--out=y"}, "uipos: --out is given more than once"},
        {{"export", "a", "--anchor", "centre", "--out", "x", "--force", "--force"}, "uipos: --force is given more than once"},
        {{"info", "a", "--json", "--json"}, "uipos: --json is given more than once"},
        // A folder as BASE would give the hidden files .java and .h in it.
        {{"export", project(), "--anchor", "centre", "--out", folder}, "uipos: --out " + folder + " is a folder: give the files' path without extension, such as " + folder + "/UIPos"},
        {{"export", project(), "--anchor", "centre", "--out", folder + "/"}, "uipos: --out " + folder + "/ is a folder"},
        {{"export", project(), "--anchor", "centre", "--out", at("new/")}, "uipos: --out " + at("new/") + " is a folder"},
        {{"export", project(), "--anchor", "centre", "--out", "-"}, "uipos: --out - writes one format to standard output: choose it with --format"},
        {{"export", project(), "--anchor", "centre", "--out", "-", "--format", "json,cpp"}, "uipos: --out - writes one format"},
        {{"export", project(), "--anchor", "centre", "--out", "-", "--format", "cpp", "--check"}, "uipos: --check compares files on disk; --out - writes none"},
    };
    // The cases with a folder or - as --out name this real project, so that a missing one cannot
    // be what stops them.
    docs::writeProject(*doc, at("menu"));
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const TToolRun r = runUipos(args);
        EXPECT_EQ(r.exitCode, UiposExit::kUsage);
        EXPECT_TRUE(r.err.startsWith(message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.data.isEmpty());
    }
    EXPECT_TRUE(QDir(folder).isEmpty());
    // Hidden is needed, as a file called just .java or .h would not be listed otherwise.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.java", "*.h", "*.json"}, QDir::AllEntries | QDir::Hidden), QStringList{});
}

TEST_F(ToolTest, AProjectThatCannotBeReadExitsWithTwo) {
    docs::writeProject(*doc, at("menu"));
    fixtures::makeFile(at("menu.Ex_Korvalin_dat"), "1\r\n2\r\n");
    for (const QString& command : {QStringLiteral("lint"), QStringLiteral("info"), QStringLiteral("export")}) {
        SCOPED_TRACE(command.toStdString());
        // Export needs --out even here, or it would stop at the command line with another exit
        // code.
        const QStringList extra = command == u"export" ? QStringList{"--anchor", "top-left", "--out", at("UIPos")} : QStringList{};
        const TToolRun damaged = runUipos(QStringList{command, project()} + extra);
        EXPECT_EQ(damaged.exitCode, UiposExit::kUnreadable);
        EXPECT_TRUE(damaged.err.startsWith("uipos: cannot read the project: " + at("menu.Ex_Korvalin_dat") + ": "))
            << damaged.err.toStdString();
        // A missing project has the same exit code as a damaged one; only the text tells them
        // apart.
        const TToolRun missing = runUipos(QStringList{command, at("nothing.UI_Korvalin_dat")} + extra);
        EXPECT_EQ(missing.exitCode, UiposExit::kUnreadable);
        EXPECT_EQ(missing.err, "uipos: no such project file: " + at("nothing.UI_Korvalin_dat") + "\n");
    }
    EXPECT_FALSE(QFile::exists(at("UIPos.java")));
}

TEST_F(ToolTest, LintPrintsOneLinePerProblemAndExitsByTheWorst) {
    EXPECT_EQ(uipos({"lint", project()}).exitCode, UiposExit::kOk);
    EXPECT_TRUE(uipos({"lint", project()}).out.isEmpty());

    // This is block 2, as numbers run from 1 in the order of adding. Its height of 60 is enough,
    // but one side below 44 already draws the warning.
    docs::addBlock(*doc, 0, 0, 20, 60, QStringLiteral("tiny"));
    const TToolRun warned = uipos({"lint", project()});
    EXPECT_EQ(warned.exitCode, UiposExit::kOk);
    EXPECT_EQ(warned.out, "warning: block 2 \"tiny\": it is 20 x 60 pixels, too small to touch; make it at least 44 x 44 pixels\n");

    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("my button"));
    // The warning about block 2 is still there, so two lines come out, the error ahead of it, and
    // the error alone decides the exit code.
    const TToolRun failed = uipos({"lint", project()});
    EXPECT_EQ(failed.exitCode, UiposExit::kErrors);
    EXPECT_EQ(failed.out.count('\n'), 2);
    EXPECT_TRUE(failed.out.startsWith("error: tile 2 \"my button\": the name holds a space")) << failed.out.toStdString();
}

TEST_F(ToolTest, ExportWritesTheChosenFiles) {
    // Stands there so that the run has to replace a file and not just create three.
    fixtures::makeFile(at("UIPos.java"), "an older export");
    // center is taken as another spelling; the JSON checked below still says centre.
    const TToolRun r = uipos({"export", project(), "--anchor", "center", "--out", at("UIPos"), "--format",
                              "java,cpp,json", "--encoding", "utf-8"});
    ASSERT_EQ(r.exitCode, UiposExit::kOk) << r.err.toStdString();
    EXPECT_EQ(r.out, "wrote " + at("UIPos.java") + "\nwrote " + at("UIPos.h") + "\nwrote " + at("UIPos.json") + "\n");
    // The expected bytes come from exportFiles on a document built here with the picture's size
    // filled in as 64 x 32, which the tool has to learn from the PNG file. Java and C++ are on by
    // default in a request, so only json is set.
    TExportRequest expected;
    expected.anchor = TExportAnchor::Centre;
    expected.encoding = TCodeEncoding::Utf8;
    expected.json = true;
    auto read = docs::fresh();
    docs::addPicture(*read, at("btn.png"), 64, 32);  // the size comes from the PNG header
    // The records sit at 1 to the count, so index 0 is not copied. The counts have to be set by
    // hand because the records are assigned without addTile or addBlock.
    for (int k = 1; k <= doc->imgTileCount; ++k) read->imgTileData[k] = doc->imgTileData[k];
    read->imgTileCount = doc->imgTileCount;
    for (int k = 1; k <= doc->logicTileCount; ++k) read->LogicTileData[k] = doc->LogicTileData[k];
    read->logicTileCount = doc->logicTileCount;
    for (const TExportFile& f : exportFiles(*read, expected)) {
        SCOPED_TRACE(f.suffix.toStdString());
        EXPECT_EQ(fixtures::readFile(at("UIPos" + f.suffix)), f.bytes);
    }
    const QJsonObject json = QJsonDocument::fromJson(fixtures::readFile(at("UIPos.json"))).object();
    EXPECT_EQ(json["anchor"], "centre");
    // Replaced whole, with nothing left beside.
    EXPECT_EQ(QDir(dir.path()).entryList({"UIPos*"}, QDir::Files), (QStringList{"UIPos.h", "UIPos.java", "UIPos.json"}));
}

TEST_F(ToolTest, ExportsTheTilesOfHiddenLayersAndIgnoresTheViewFile) {
    // The editor's view file hides the only layer and locks the tile; a
    // damaged one is no different: the tool reads the five files.
    const QStringList args{"export", project(), "--anchor", "top-left", "--out", at("UIPos"), "--format", "java,cpp,json"};
    // The first run has no view file beside the project and gives the bytes for the comparison.
    ASSERT_EQ(uipos(args).exitCode, UiposExit::kOk);
    QList<QByteArray> plain;
    for (const char* f : {"UIPos.java", "UIPos.h", "UIPos.json"}) plain << fixtures::readFile(at(f));
    // Neither view holds export settings, which would count; hiding and locking do not. The
    // damaged text must not stop the export either.
    for (const QByteArray view : {QByteArray(R"({"format":"UI_Korvalin view","version":1,
                                       "layers":[{"layer":0,"hidden":true,"locked":true}],"lockedTiles":[1]})"),
                                  QByteArray("{damaged")}) {
        fixtures::makeFile(at("menu.View_Korvalin.json"), view);
        const TToolRun r = uipos(args);
        ASSERT_EQ(r.exitCode, UiposExit::kOk) << r.err.toStdString();
        QList<QByteArray> now;
        for (const char* f : {"UIPos.java", "UIPos.h", "UIPos.json"}) now << fixtures::readFile(at(f));
        EXPECT_EQ(now, plain);
        EXPECT_TRUE(now[0].contains("{0 , 100 , 50 }"));  // the tile of the hidden layer
    }
}

TEST_F(ToolTest, ExportRefusesOnErrorsUnlessForced) {
    // class is a keyword, so it cannot be the name of an array in the code, and the check reports
    // an error.
    docs::addTile(*doc, 0, 0, 0, 64, 32, 0, QStringLiteral("class"));
    const QStringList args{"export", project(), "--anchor", "top-left", "--out", at("UIPos")};
    const TToolRun refused = uipos(args);
    EXPECT_EQ(refused.exitCode, UiposExit::kErrors);
    EXPECT_TRUE(refused.err.startsWith("error: tile 2 \"class\"")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.endsWith("uipos: nothing written: the checks found errors (--force writes anyway)\n"));
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_FALSE(QFile::exists(at("UIPos.java")));

    // With --force the same error is still printed; it just no longer stops the writing.
    const TToolRun forced = uipos(args + QStringList{"--force"});
    EXPECT_EQ(forced.exitCode, UiposExit::kOk);
    EXPECT_TRUE(forced.err.startsWith("error: tile 2 \"class\""));
    EXPECT_TRUE(QFile::exists(at("UIPos.java")) && QFile::exists(at("UIPos.h")));
    // JSON is written only when --format asks for it.
    EXPECT_FALSE(QFile::exists(at("UIPos.json")));
}

TEST_F(ToolTest, TheOutputsReplaceTheOldFilesTogetherOrNotAtAll) {
    // Whatever stands in the way of one file, and whenever that shows, the
    // files on disk stay those of one run. Leftovers of an earlier run that
    // was killed are what stand in the way here, besides a folder.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // The tool runs in this process, so its helper files beside an output carry this process's id,
    // and a folder of that name can be put in the way beforehand. The x inside keeps the folder
    // from being empty, so it cannot simply be removed or replaced. The last case strikes when two
    // files are already in place, so those have to be put back.
    const std::vector<std::pair<QString, QString>> obstacles = {
        {"UIPos.java", "a folder stands there"},  // before anything is written
        {"UIPos.h", "a folder stands there"},
        {"UIPos.json", "a folder stands there"},
        {"UIPos.json." + pid + ".tmp/x", "cannot create a file beside it"},  // while writing the new files
        {"UIPos.json." + pid + ".old/x", "cannot put it in place"},  // after two files were put in place
    };
    const QStringList args{"export", project(), "--anchor", "top-left", "--out", at("UIPos"), "--format", "java,cpp,json"};
    for (const auto& [obstacle, why] : obstacles) {
        SCOPED_TRACE(obstacle.toStdString());
        // A new folder for each obstacle, so that nothing of the round before is in the way.
        QTemporaryDir out;
        const QString base = out.filePath("UIPos");
        QStringList argsHere = args;
        // Index 5 is the value of --out, after export, the project, --anchor, its value and --out
        // itself.
        argsHere[5] = base;
        std::map<QString, QByteArray> old;
        for (const char* ext : {".java", ".h", ".json"}) old[base + ext] = QByteArray("made by an older run ") + ext;
        // The obstacle goes first, as a file under its name would keep mkpath from making the
        // folder; old files are then written only where no folder stands.
        QDir(out.path()).mkpath(obstacle);
        for (const auto& [path, bytes] : old)
            if (!QFileInfo(path).isDir()) fixtures::makeFile(path, bytes);
        // Hidden entries are listed too, so a helper file left behind under any name shows when
        // the folder is listed again after the run.
        const QStringList before = QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        const TToolRun r = uipos(argsHere);
        EXPECT_EQ(r.exitCode, UiposExit::kUnwritable);
        // Takes the text up to the second dot: UIPos.json.123.tmp/x gives UIPos.json, the output
        // the message must name, and UIPos.h stays as it is.
        const QString failed = out.filePath(obstacle.section(u'.', 0, 1).section(u'/', 0, 0));
        EXPECT_TRUE(r.err.startsWith("uipos: cannot write " + failed + ": " + why)) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith("; no file was replaced\n")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        for (const auto& [path, bytes] : old) {
            if (!QFileInfo(path).isDir()) {
                EXPECT_EQ(fixtures::readFile(path), bytes) << path.toStdString();
            }
        }
        EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }
}

TEST_F(ToolTest, AnExportLikeTheOneOnDiskLeavesItsBytesAndRenewsItsTime) {
    // A build that ran the export must see its outputs newer than the
    // project, whether their bytes changed or not.
    const QStringList args{"export", project(), "--anchor", "top-left", "--out", at("UIPos")};
    ASSERT_EQ(uipos(args).exitCode, UiposExit::kOk);
    const QByteArray java = fixtures::readFile(at("UIPos.java"));
    // A date far back, so that a renewed time cannot be mistaken for the one the first run left a
    // moment ago.
    const QDateTime long_ago(QDate(2001, 1, 1), QTime(0, 0));
    for (const char* f : {"UIPos.java", "UIPos.h"}) {
        QFile file(at(f));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(long_ago, QFileDevice::FileModificationTime));
    }
    // UIPos.java still equals the export and UIPos.h now does not, so the run meets both an
    // unchanged and a changed file.
    fixtures::makeFile(at("UIPos.h"), "an older export");
    const TToolRun r = uipos(args);
    ASSERT_EQ(r.exitCode, UiposExit::kOk);
    EXPECT_EQ(r.out, "wrote " + at("UIPos.java") + "\nwrote " + at("UIPos.h") + "\n");
    EXPECT_EQ(fixtures::readFile(at("UIPos.java")), java);
    EXPECT_TRUE(fixtures::readFile(at("UIPos.h")).startsWith("#pragma once"));
    // 60 s of slack for coarse file times and slow runs; the date of 2001 is still far outside.
    for (const char* f : {"UIPos.java", "UIPos.h"})
        EXPECT_GT(QFileInfo(at(f)).lastModified(), QDateTime::currentDateTime().addSecs(-60)) << f;
    EXPECT_EQ(QDir(dir.path()).entryList({"UIPos*"}, QDir::Files), (QStringList{"UIPos.h", "UIPos.java"}));
}

TEST_F(ToolTest, CheckComparesTheFilesOnDiskAndWritesNothing) {
    const QStringList args{"export", project(), "--anchor", "centre", "--out", at("UIPos"), "--format", "java,cpp,json"};
    ASSERT_EQ(uipos(args).exitCode, UiposExit::kOk);
    const QString h = at("UIPos.h"), java = at("UIPos.java"), json = at("UIPos.json");
    const QByteArray header = fixtures::readFile(h);
    const QString upToDate = "up to date " + java + "\nup to date " + h + "\nup to date " + json + "\n";
    // change spoils the files after a good export. err is the whole text expected: a line for each
    // file at fault, none for the others, and the stale line last.
    struct Case {
        const char* what;
        std::function<void()> change;
        int exitCode;
        QString err;
    };
    const QString stale = "uipos: the export is out of date: run the same command without --check\n";
    // The functions run later, in the loop, on the paths and the header read above. Changing one
    // byte puts # in the middle of the header and counts on another character being there. One
    // byte more and one byte less make sure that a file which merely starts like the export, or is
    // only a part of it, does not pass.
    const std::vector<Case> cases = {
        {"as written", [] {}, UiposExit::kOk, ""},
        {"one byte changed", [&] { fixtures::makeFile(h, QByteArray(header).replace(header.size() / 2, 1, "#")); }, UiposExit::kErrors,
         "uipos: " + h + " differs from the export\n" + stale},
        {"one byte more", [&] { fixtures::makeFile(h, header + "\n"); }, UiposExit::kErrors,
         "uipos: " + h + " differs from the export\n" + stale},
        {"cut short", [&] { fixtures::makeFile(h, header.first(header.size() - 1)); }, UiposExit::kErrors,
         "uipos: " + h + " differs from the export\n" + stale},
        {"two missing", [&] { QFile::remove(java), QFile::remove(json); }, UiposExit::kErrors,
         "uipos: " + java + " is missing\nuipos: " + json + " is missing\n" + stale},
        {"a folder", [&] { QFile::remove(h), QDir().mkdir(h); }, UiposExit::kErrors, "uipos: " + h + " cannot be read as a file\n" + stale},
        // Last: the project stays changed.
        {"the project changed", [&] { docs::addTile(*doc, 0, 5, 5); }, UiposExit::kErrors,
         "uipos: " + java + " differs from the export\nuipos: " + h + " differs from the export\nuipos: " + json +
             " differs from the export\n" + stale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a good export, which also brings back what the case before changed
        // or removed.
        ASSERT_EQ(uipos(args).exitCode, UiposExit::kOk);
        c.change();
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        std::map<QString, QByteArray> bytes;
        for (const QString& f : QDir(dir.path()).entryList({"UIPos*"})) bytes[f] = fixtures::readFile(at(f));
        // This call writes doc again before the tool checks, and so the tile added in the last
        // case reaches the disk.
        const TToolRun r = uipos(args + QStringList{"--check"});
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.err, c.err);
        if (c.exitCode == UiposExit::kOk) {
            EXPECT_EQ(r.out, upToDate);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        for (const auto& [f, was] : bytes) EXPECT_EQ(fixtures::readFile(at(f)), was) << f.toStdString();
        // Removes the folder made in the case "a folder", which would stop the next round's
        // export; where UIPos.h is a file, rmdir fails and leaves it.
        QDir().rmdir(h);
    }
}

TEST_F(ToolTest, OutDashPutsOneFormatOnStandardOutputAsItIs) {
    for (const char* format : {"java", "cpp", "json"}) {
        SCOPED_TRACE(format);
        const QStringList args{"export", project(), "--anchor", "bottom-left", "--format", format};
        ASSERT_EQ(uipos(args + QStringList{"--out", at("UIPos")}).exitCode, UiposExit::kOk);
        // Found by listing, as cpp writes a .h file; it is removed below so that each round sees
        // only its own.
        const QString file = at(QDir(dir.path()).entryList({"UIPos.*"}).value(0));
        const TToolRun r = uipos(args + QStringList{"--out", "-"});
        EXPECT_EQ(r.exitCode, UiposExit::kOk) << r.err.toStdString();
        // The bytes go into data and not into out, which is a QString and could not hold them
        // undecoded.
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.data, fixtures::readFile(file));  // code page 936 bytes stay as they are
        QFile::remove(file);
        EXPECT_EQ(QDir(dir.path()).entryList({"UIPos*", "-*"}), QStringList{});
    }
}

TEST_F(ToolTest, AnOutputThatCannotBeWrittenExitsWithFour) {
    // The tool does not make the missing folders, and it names the first file it was to write.
    const TToolRun r = uipos({"export", project(), "--anchor", "top-left", "--out", at("no/such/folder/UIPos")});
    EXPECT_EQ(r.exitCode, UiposExit::kUnwritable);
    EXPECT_TRUE(r.err.startsWith("uipos: cannot write " + at("no/such/folder/UIPos.java") + ": ")) << r.err.toStdString();
}

TEST_F(ToolTest, InfoInAFewLinesOrAsJson) {
    doc->levelTexts = QStringList{"0*按钮", "1*背景层"};
    // Only listed and not made on disk, so it is the one picture counted as not found.
    docs::addPicture(*doc, at("gone.png"));
    // A deleted tile stays in the project as a record with isExist 0, so info counts 2 records but
    // 1 tile.
    docs::addTile(*doc, 0, 1, 1).isExist = 0;
    const TToolRun text = uipos({"info", project()});
    EXPECT_EQ(text.exitCode, UiposExit::kOk);
    EXPECT_EQ(text.out, QStringLiteral("project:    %1\n"
                                       "pictures:   2 (1 not found)\n"
                                       "tiles:      1 (2 records, 1 deleted)\n"
                                       "blocks:     1 (1 records, 0 deleted)\n"
                                       "layers:     2: 0*按钮, 1*背景层\n"
                                       "screen:     960 x 640\n"
                                       "background: 960 x 640\n")
                            .arg(project()));
    const QJsonObject json = QJsonDocument::fromJson(uipos({"info", project(), "--json"}).out.toUtf8()).object();
    EXPECT_EQ(json["tiles"].toObject()["live"], 1);
    EXPECT_EQ(json["pictures"].toObject()["notFound"], 1);
    EXPECT_EQ(json["layers"].toArray().size(), 2);
}

// The editor's view file beside the project, holding these export settings.
void keepSettings(const QString& viewFile, const char* exportObject) {
    // exportObject goes into the text as it is, so it must be a complete JSON object.
    fixtures::makeFile(viewFile, QByteArray(R"({"format":"UI_Korvalin view","version":2,"export":)") + exportObject + "}");
}

TEST_F(ToolTest, ExportTakesTheSettingsKeptWithTheProjectAndOptionsOverrideThem) {
    const QString view = at("menu.View_Korvalin.json");
    keepSettings(view, R"({"anchor":"centre","encoding":"utf-8","class":"MenuPos","package":"game.menu",
                           "namespace":"game::menu","cppStandard":11,"yAxis":"up"})");
    // The same settings as in the view file above, value for value; each case starts from them and
    // changes the one its option sets.
    TExportSettings kept;
    kept.anchor = TExportAnchor::Centre;
    kept.encoding = TCodeEncoding::Utf8;
    kept.className = QStringLiteral("MenuPos");
    kept.javaPackage = QStringLiteral("game.menu");
    kept.cppNamespace = QStringLiteral("game::menu");
    kept.cppStandard = TCppStandard::Cpp11;
    kept.yUp = true;
    struct Case {
        QStringList options;
        std::function<void(TExportSettings&)> expected;
    };
    // Each option gives a value other than the kept one, so an option that is ignored would show.
    // An empty --package is a value too: it takes the kept package away instead of leaving it.
    const std::vector<Case> cases = {
        {{}, [](TExportSettings&) {}},
        {{"--anchor", "top-left"}, [](TExportSettings& s) { s.anchor = TExportAnchor::TopLeft; }},
        {{"--encoding", "cp936"}, [](TExportSettings& s) { s.encoding = TCodeEncoding::Cp936; }},
        {{"--class", "ShopPos"}, [](TExportSettings& s) { s.className = QStringLiteral("ShopPos"); }},
        {{"--package", ""}, [](TExportSettings& s) { s.javaPackage.clear(); }},
        {{"--namespace", "shop"}, [](TExportSettings& s) { s.cppNamespace = QStringLiteral("shop"); }},
        {{"--cpp-standard", "17"}, [](TExportSettings& s) { s.cppStandard = TCppStandard::Cpp17; }},
        {{"--y-axis", "down"}, [](TExportSettings& s) { s.yUp = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const TToolRun r = uipos(QStringList{"export", project(), "--out", at("out"), "--format", "java,cpp,json"} + c.options);
        ASSERT_EQ(r.exitCode, UiposExit::kOk) << r.err.toStdString();
        TExportRequest expected;
        // Assigns only the settings part of the request, so its choice of files keeps the
        // defaults; json is then added to match the --format given.
        static_cast<TExportSettings&>(expected) = kept;
        c.expected(expected);
        expected.json = true;
        // What the tool read, the pictures' sizes from their headers.
        TDesignDocument& same = *doc;
        // same is doc under another name, so the sizes are filled in there too. Pictures count
        // from 0 here, while tile records count from 1.
        same.loadImages[0].frameWidth = 64;
        same.loadImages[0].frameHeight = 32;
        for (const TExportFile& f : exportFiles(same, expected)) {
            SCOPED_TRACE(f.suffix.toStdString());
            EXPECT_EQ(fixtures::readFile(at("out" + f.suffix)), f.bytes);
        }
    }
    // Nothing the options gave is kept.
    EXPECT_TRUE(fixtures::readFile(view).contains("MenuPos"));
    // The class is public in its package: javac wants its own file name.
    EXPECT_EQ(uipos({"export", project(), "--out", at("out")}).err,
              "uipos: warning: the class MenuPos is public in its package, so javac wants it in MenuPos.java\n");
    // There is no warning when the file bears the class's name, nor in the next run, which writes
    // no Java.
    EXPECT_EQ(uipos({"export", project(), "--out", at("MenuPos")}).err, "");
    EXPECT_EQ(uipos({"export", project(), "--out", at("out"), "--format", "cpp"}).err, "");
}

TEST_F(ToolTest, WithoutSettingsOrOptionsTheExportIsTheDefaultOne) {
    // No view file exists yet and {} is a request with nothing changed, so the tool's own defaults
    // have to be those of TExportRequest.
    ASSERT_EQ(uipos({"export", project(), "--out", at("plain")}).exitCode, UiposExit::kOk);
    for (const TExportFile& f : exportFiles(*doc, {})) EXPECT_EQ(fixtures::readFile(at("plain" + f.suffix)), f.bytes);
    // A view file that cannot be used is told of, and the defaults apply.
    fixtures::makeFile(at("menu.View_Korvalin.json"), "{damaged");
    const TToolRun r = uipos({"export", project(), "--out", at("again")});
    EXPECT_EQ(r.exitCode, UiposExit::kOk);
    // A warning and not a failure, as the design itself can still be read without the view file.
    EXPECT_EQ(r.err, "uipos: warning: " + at("menu.View_Korvalin.json") +
                         " cannot be read; the export settings and layout rules kept in it are not used\n");
    EXPECT_EQ(fixtures::readFile(at("again.h")), fixtures::readFile(at("plain.h")));
}

TEST_F(ToolTest, ABadNameKeptWithTheProjectIsAnErrorAndAnOptionMendsIt) {
    keepSettings(at("menu.View_Korvalin.json"), R"({"class":"2menu"})");
    const TToolRun refused = uipos({"export", project(), "--out", at("UIPos")});
    // The bad name comes from the project, so the exit code is the one for errors and not the one
    // a bad --class gives.
    EXPECT_EQ(refused.exitCode, UiposExit::kErrors);
    EXPECT_TRUE(refused.err.startsWith("uipos: the class name \"2menu\" cannot be used: \"2menu\" starts with a digit"))
        << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(at("UIPos.java")));
    // The option takes the kept name's place before the check, so the view file can stay as it is.
    EXPECT_EQ(uipos({"export", project(), "--out", at("UIPos"), "--class", "Menu"}).exitCode, UiposExit::kOk);
    EXPECT_TRUE(fixtures::readFile(at("UIPos.h")).contains("class Menu{"));
}

}  // namespace
