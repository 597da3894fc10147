// The uipos program as a build step runs it: whatever stands in the
// project's folder it ends, it prints the version and an export to standard
// output byte for byte, and the README's CMake rule regenerates the header
// when the project changes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "support/DocumentBuilder.h"
#include "support/Fixtures.h"

namespace {

// Starts uipos, cmake, bash and a small built game as child processes and judges them by exit
// code, output bytes and the files they leave. The runs have a time limit, so a program that hangs
// fails its test instead of stopping the suite. The fixture keeps a design with one tile and one
// block in memory; a test must write it to its temporary folder before it starts uipos on it, and
// again after a change. Two tests cut a CMake rule and a shell loop out of the README and run them
// as they stand.
struct Ran {
    bool finished = false;
    int exitCode = -1;
    QByteArray out, err;
};

// Runs a program and waits at most `seconds`; one that is still running
// then is killed, so that the test ends either way.
Ran runFor(const QString& program, const QStringList& args, int seconds, const QString& workingDir = {}) {
    QProcess p;
    if (!workingDir.isEmpty()) p.setWorkingDirectory(workingDir);
    p.start(program, args);
    Ran r;
    // False also when the program could not be started, so finished means that it ran to an end.
    r.finished = p.waitForFinished(seconds * 1000);
    if (!r.finished) {
        p.kill();
        // The second wait collects the killed process before p goes out of scope, and what it had
        // written so far can still be read below.
        p.waitForFinished();
    }
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    // After a crash or a kill the code stays -1, which equals none of the codes the tests expect.
    if (r.finished && p.exitStatus() == QProcess::NormalExit) r.exitCode = p.exitCode();
    return r;
}

// UIPOS_PATH is the program's path as the build gives it. Nothing is written first here, so the
// caller has to put the project on disk.
Ran uipos(const QStringList& args) { return runFor(QStringLiteral(UIPOS_PATH), args, 10); }

class ToolBuildStepTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
    QString project() const { return at("menu.UI_Korvalin_dat"); }
    std::unique_ptr<TDesignDocument> doc = docs::fresh();
    void SetUp() override {
        // Tile 1 has its centre at x 100 + 32 = 132, block 1 at 10 + 30 = 40; the game built with
        // the README's rule prints these two numbers.
        docs::addPicture(*doc, fixtures::makePng(at("btn.png"), 64, 32));
        docs::addTile(*doc, 0, 100, 50, 64, 32, 0, QStringLiteral("start"));
        docs::addBlock(*doc, 10, 20, 60, 60, QStringLiteral("close"));
    }
};

TEST_F(ToolBuildStepTest, ANamedPipeInTheProjectsFolderNeverHoldsItUp) {
    // Nothing ever writes into these pipes: a reader that opened one would
    // wait for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe.png")).constData(), 0600), 0);
    docs::addPicture(*doc, at("pipe.png"));
    docs::addTile(*doc, 1, 0, 0, 64, 32, 0, QStringLiteral("piped"));
    docs::writeProject(*doc, at("menu"));
    QDir().mkdir(at("piped"));
    docs::writeProject(*doc, at("piped/menu"));
    // mkfifo fails on a path that exists, so the real picture list has to go before the pipe takes
    // its name.
    QFile::remove(at("piped/menu.Res_Korvalin_dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("piped/menu.Res_Korvalin_dat")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("stale.h")).constData(), 0600), 0);

    struct Case {
        const char* pipe;
        QStringList args;
        int exitCode;
    };
    // Exit code 0 where only a picture is a pipe, 2 where the project itself cannot be read, 1
    // where --check finds an output that does not match. The fourth entry is used again below as
    // cases[3], so new cases belong after it.
    const std::vector<Case> cases = {
        {"a picture", {"export", project(), "--anchor", "centre", "--out", at("out"), "--format", "java"}, 0},
        {"a picture", {"export", project(), "--anchor", "centre", "--out", at("out"), "--format", "cpp"}, 0},
        {"a picture", {"export", project(), "--anchor", "centre", "--out", at("out"), "--format", "json"}, 0},
        {"a picture", {"export", project(), "--anchor", "centre", "--out", "-", "--format", "json"}, 0},
        {"a picture", {"lint", project()}, 0},
        {"a picture", {"info", project()}, 0},
        {"the picture list", {"export", at("piped/menu.UI_Korvalin_dat"), "--anchor", "centre", "--out", at("out"), "--format", "json"}, 2},
        {"the picture list", {"info", at("piped/menu.UI_Korvalin_dat")}, 2},
        {"an output checked", {"export", project(), "--anchor", "centre", "--out", at("stale"), "--format", "cpp", "--check"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pipe + (": " + c.args.join(' ').toStdString()));
        const Ran r = uipos(c.args);
        // An ASSERT, so that the first hang ends the test instead of costing 10 s in each later
        // case.
        ASSERT_TRUE(r.finished) << "still waiting after 10 s";
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
    }
    // The pipe is a picture whose size cannot be known.
    const QJsonObject json = QJsonDocument::fromJson(uipos(cases[3].args).out).object();
    const QJsonArray pictures = json["pictures"].toArray();
    ASSERT_EQ(pictures.size(), 2) << json.isEmpty();
    EXPECT_EQ(pictures[0].toObject()["width"], 64);
    EXPECT_TRUE(pictures[1].toObject()["width"].isNull());
}

TEST_F(ToolBuildStepTest, PrintsTheVersionAndAnExportOnStandardOutput) {
    const Ran version = uipos({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "uipos " PROJECT_VERSION_TEXT "\n");

    // A Chinese name puts bytes beyond ASCII into the output, which would show a change of
    // encoding on the way to standard output.
    writeNameField(doc->imgTileData[1].tileName, QStringLiteral("开始"));
    docs::writeProject(*doc, at("menu"));
    for (const char* format : {"java", "cpp", "json"}) {
        SCOPED_TRACE(format);
        const QStringList args{"export", project(), "--anchor", "top-left", "--format", format};
        ASSERT_EQ(uipos(args + QStringList{"--out", at("UIPos")}).exitCode, 0);
        const Ran r = uipos(args + QStringList{"--out", "-"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        // The suffix is not always the format's name, .h for cpp, so the file is found by listing.
        // That works only while one UIPos file is there, hence the removal at the end of each
        // round.
        EXPECT_EQ(r.out, fixtures::readFile(at(QDir(dir.path()).entryList({"UIPos.*"}).value(0))));
        for (const QString& f : QDir(dir.path()).entryList({"UIPos.*"})) QFile::remove(at(f));
    }
}

// The README's CMake rule, as the README shows it.
QByteArray readmeCMakeRule() {
    const QByteArray readme = fixtures::readFile(QStringLiteral(README_PATH));
    const qsizetype section = readme.indexOf("### In a CMake build");
    const qsizetype start = readme.indexOf("```cmake\n", section);
    // 9 is the length of the opening fence with its newline, 3 + 5 + 1, so the search for the
    // closing fence starts behind it.
    const qsizetype end = readme.indexOf("```", start + 9);
    if (section < 0 || start < 0 || end < 0) return {};
    return readme.mid(start + 9, end - start - 9);
}

TEST_F(ToolBuildStepTest, TheReadmesCMakeRuleRegeneratesTheHeaderWhenTheProjectChanges) {
    const QByteArray rule = readmeCMakeRule();
    ASSERT_TRUE(rule.contains("add_custom_command")) << "no CMake rule in the README";
    QDir().mkpath(at("game/ui"));
    docs::writeProject(*doc, at("game/ui/menu"));
    fixtures::makeFile(at("game/CMakeLists.txt"), "cmake_minimum_required(VERSION 3.18)\n"
                                                  "project(game CXX)\n"
                                                  "set(CMAKE_CXX_STANDARD 17)\n"
                                                  "add_executable(game main.cpp)\n" +
                                                      rule);
    fixtures::makeFile(at("game/main.cpp"), "#include <cstdio>\n"
                                            "#include \"UIPos.h\"\n"
                                            "int main() { std::printf(\"%d %d\\n\", UIPos::start[1], UIPos::custom_close[0]); }\n");
    // Ninja is asked for by name because the test below looks for its message "no work to do".
    const Ran configured = runFor("cmake", {"-S", at("game"), "-B", at("build"), "-G", "Ninja",
                                            "-DUIPOS=" + QStringLiteral(UIPOS_PATH)}, 60);
    ASSERT_EQ(configured.exitCode, 0) << configured.out.toStdString() << configured.err.toStdString();

    // EXPECT and not ASSERT, which needs a function returning void; a failed build still gives
    // back its output.
    auto build = [&] {
        const Ran b = runFor("cmake", {"--build", at("build")}, 60);
        EXPECT_EQ(b.exitCode, 0) << b.out.toStdString() << b.err.toStdString();
        return b.out;
    };
    auto game = [&] { return runFor(at("build/game"), {}, 10).out; };
    EXPECT_TRUE(build().contains("uipos"));
    EXPECT_EQ(game(), "132 40\n");  // centres, as the rule exports them
    EXPECT_TRUE(QFile::exists(at("build/generated/UIPos.java")));

    // Nothing changed: nothing is made again.
    EXPECT_TRUE(build().contains("no work to do"));

    // A save of the project: the tile moved, the block too.
    doc->imgTileData[1].x = 300;
    doc->LogicTileData[1].x = 70;
    docs::writeProject(*doc, at("game/ui/menu"));
    // Set 2 s ahead so that both files count as newer than the header, even where file times are
    // coarse or the save falls in the same moment as the build.
    const QDateTime later = QDateTime::currentDateTime().addSecs(2);
    for (const char* ext : {".UI_Korvalin_dat", ".Custom_UI_Korvalin_dat"}) {
        QFile f(at(QStringLiteral("game/ui/menu") + ext));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(later, QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(build().contains("uipos"));
    EXPECT_EQ(game(), "332 100\n");
}

}  // namespace

namespace {

// The README's loop over the device list, as the README shows it.
QByteArray readmeDeviceLoop() {
    const QByteArray readme = fixtures::readFile(QStringLiteral(README_PATH));
    const qsizetype start = readme.indexOf("```sh\nuipos devices | while");
    const qsizetype end = readme.indexOf("```", start + 6);
    if (start < 0 || end < 0) return {};
    return readme.mid(start + 6, end - start - 6);
}

TEST_F(ToolBuildStepTest, TheReadmesLoopWritesOneSetForEachDeviceOfTheList) {
    const QByteArray loop = readmeDeviceLoop();
    ASSERT_TRUE(loop.contains("--device")) << "no loop over the devices in the README";
    doc->layoutRules.setBlock(1, {TAxisRule::End, TAxisRule::End});
    docs::writeProject(*doc, at("menu"));
    fixtures::makeFile(at("menu.View_Korvalin.json"),
                       R"({"format":"UI_Korvalin view","version":3,"layout":{"blocks":[{"block":1,"horizontal":"right","vertical":"bottom"}]}})");
    QDir().mkpath(at("bin"));
    // The loop calls plain uipos, so a link of that name in a folder put first in PATH makes it
    // run this build and not an installed one.
    QFile::link(QStringLiteral(UIPOS_PATH), at("bin/uipos"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", at("bin") + u':' + env.value("PATH"));
    env.insert("XDG_CONFIG_HOME", at("config"));  // the built-in devices alone
    QProcess sh;
    sh.setProcessEnvironment(env);
    sh.setWorkingDirectory(dir.path());
    // -e, -u and pipefail turn a failure inside the loop or its pipe into a failed script, so the
    // exit code below speaks for the whole loop.
    sh.start("bash", {"-euo", "pipefail", "-c", QString::fromUtf8(loop)});
    ASSERT_TRUE(sh.waitForFinished(60000));
    ASSERT_EQ(sh.exitCode(), 0) << sh.readAllStandardError().toStdString();

    const QStringList sets = QDir(at("out")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // One folder for each built-in device, so a change of that list changes this number.
    EXPECT_EQ(sets.size(), 30);
    for (const QString& set : sets)
        for (const char* ext : {".java", ".h", ".json"})
            EXPECT_TRUE(QFile::exists(at("out/" + set + "/UIPos" + ext))) << set.toStdString() << ext;
    // Each set is that device's: the block keeps to its bottom-right corner.
    const QJsonObject json = QJsonDocument::fromJson(fixtures::readFile(at("out/2436x1125/UIPos.json"))).object();
    EXPECT_EQ(json["device"].toObject()["name"], "2436x1125:132,0,132,63");
    const QJsonObject close = json["blocks"].toArray()[0].toObject();
    // The design's screen is 960 x 640 and nothing is scaled. The rule names no parent, so the
    // distances count from the screen's own corner and the margins 132 and 63 do not enter: x
    // 1486, y 505.
    EXPECT_EQ(std::pair(close["x"].toInt(), close["y"].toInt()), std::pair(2436 - 960 + 10, 1125 - 640 + 20));
}

}  // namespace
