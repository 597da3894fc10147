// The checks as uipos runs them: the anchor they measure from, and what the
// reading of a project left out, told on the stream of each command.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <limits>

#include "support/DocumentBuilder.h"
#include "support/Fixtures.h"
#include "tool/UiposTool.h"

namespace {

// Runs whole uipos command lines through runUipos and compares their exit code, both output
// streams and the exported header. SetUp makes a real 64x32 PNG in the temporary directory and
// adds it to a fresh document. Each test then adds a tile, saves the document under the base path
// "menu" and hands project(), the tile record file of that save, to the commands. The commands see
// only those files, so a change to doc after writeProject does not reach a run.
class LintToolTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
    QString project() const { return at("menu.UI_Korvalin_dat"); }
    std::unique_ptr<TDesignDocument> doc = docs::fresh();
    void SetUp() override { docs::addPicture(*doc, fixtures::makePng(at("btn.png"), 64, 32)); }
};

// The far tile's centre is 2147482647 + 2002 / 2 = 2147483648, while its left edge still fits in
// an int32_t. The same project therefore fails or passes by the anchor alone, and the first row
// shows that lint without --anchor measures from the centre.
TEST_F(LintToolTest, NumbersAreCheckedUnderTheAnchorOfTheRun) {
    // Its centre's x is one past the int range; its top-left corner is not.
    docs::addTile(*doc, 0, std::numeric_limits<int32_t>::max() - 1000, 0, 2002, 32, 0, QStringLiteral("far"));
    doc->mapW = std::numeric_limits<int32_t>::max();
    docs::writeProject(*doc, at("menu"));
    const QString centre = QStringLiteral("error: tile 1 \"far\": its x would be exported as 2147483648 with the "
                                          "centre anchor");
    struct Case {
        QStringList args;
        int exitCode;
        QString out, err;  // what a stream starts with
        bool written;
    };
    // The rows share one directory, so the export that succeeds must come last: the UIPos.h it
    // leaves would fail any later row that expects no file.
    const std::vector<Case> cases = {
        {{"lint", project()}, UiposExit::kErrors, centre, {}, false},
        {{"lint", project(), "--anchor", "center"}, UiposExit::kErrors, centre, {}, false},
        {{"lint", project(), "--anchor", "top-left"}, UiposExit::kOk, {}, {}, false},
        {{"lint", project(), "--anchor", "middle"}, UiposExit::kUsage, {}, "uipos: unknown anchor \"middle\"", false},
        {{"export", project(), "--anchor", "centre", "--out", at("UIPos")}, UiposExit::kErrors, {}, centre, false},
        {{"export", project(), "--anchor", "top-left", "--out", at("UIPos")}, UiposExit::kOk, "wrote ", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const TToolRun r = runUipos(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        // Every string starts with an empty one, so an empty expectation is tested as an empty
        // stream instead.
        EXPECT_TRUE(c.out.isEmpty() ? r.out.isEmpty() : r.out.startsWith(c.out)) << r.out.toStdString();
        EXPECT_TRUE(c.err.isEmpty() ? r.err.isEmpty() : r.err.startsWith(c.err)) << r.err.toStdString();
        EXPECT_EQ(QFile::exists(at("UIPos.h")), c.written);
    }
}

TEST_F(LintToolTest, RecordsTheReadingLeftOutAreWarnedOfByEveryCommand) {
    docs::addTile(*doc, 0, 10, 10, 64, 32, 0, QStringLiteral("开始"));
    docs::writeProject(*doc, at("menu"));
    // The tile record file grows two records past the table and a cut one.
    QFile tiles(project());
    // Append keeps the records already saved; WriteOnly alone would truncate the file.
    ASSERT_TRUE(tiles.open(QIODevice::Append));
    ASSERT_TRUE(tiles.resize(TImgTileTable::byteCapacity() + 2 * qint64(sizeof(TImgTileData)) + 10));
    tiles.close();
    // Compared as a whole below, so the order of the two warnings counts and a further lint
    // message would fail the test.
    const QString warnings = QStringLiteral(
        "warning: tile record file \"menu.UI_Korvalin_dat\": 2 records past the table's 2001 were not read; keep a "
        "copy of the file: a save writes only the records read\n"
        "warning: tile record file \"menu.UI_Korvalin_dat\": it ends with 10 bytes of a record cut short, which were "
        "not read; keep a copy of the file: a save writes only the records read\n");
    struct Case {
        QStringList args;
        bool onStandardOutput;  // lint's report is its output; the others tell it on standard error
    };
    const std::vector<Case> cases = {
        {{"lint", project()}, true},
        {{"export", project(), "--anchor", "centre", "--out", at("UIPos")}, false},
        {{"info", project()}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const TToolRun r = runUipos(c.args);
        EXPECT_EQ(r.exitCode, UiposExit::kOk) << r.err.toStdString();
        const QString& told = c.onStandardOutput ? r.out : r.err;
        EXPECT_EQ(told, warnings);
        // The other stream need not be empty, as a command may print its normal output there; it
        // only must not repeat the warnings.
        EXPECT_FALSE((c.onStandardOutput ? r.err : r.out).contains(QStringLiteral("record file")));
    }
}

}  // namespace
