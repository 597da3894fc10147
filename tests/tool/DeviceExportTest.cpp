// uipos for devices: an export with --device writes what the layout
// arithmetic gives each item on that device, lint tells the stretches a
// device is too small for, and a device that is no name nor size is a wrong
// command line.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/EditorName.h"
#include "devices/DeviceText.h"
#include "layout/DesignLayout.h"
#include "project/ProjectFormat.h"
#include "project/ViewMarksFile.h"
#include "support/DocumentBuilder.h"
#include "support/Fixtures.h"
#include "tool/UiposTool.h"

// Texts in failure reports as text, not as code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The tool finds this device in its own list by the name, so the size and margins here must equal
// the built-in entry's. The margins stand left, top, right, bottom: the safe area runs from x 132
// to 2436 - 132 = 2304 and from y 0 to 1125 - 63 = 1062.
const TDeviceProfile kNotched{QStringLiteral("刘海屏 2436×1125 横屏"), 2436, 1125, {132, 0, 132, 63}};
const TDeviceProfile kTablet{QStringLiteral("2048x1536"), 2048, 1536, {}};

// Holds one design with several kinds of rule. A test changes doc in memory and then calls
// uipos(), which puts the project and its rules on disk before the tool reads them. Each test gets
// a new fixture, so neither changed rules nor a device file reach the next one.
class DeviceExportTest : public ::testing::Test {
protected:
    QTemporaryDir dir, config;
    QString at(const QString& name) const { return dir.filePath(name); }
    QString project() const { return at("menu.UI_Korvalin_dat"); }
    std::unique_ptr<TDesignDocument> doc = docs::fresh();

    void SetUp() override {
        // The editor's device file of this test alone.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // The items below are placed on this 1136 x 640 design: close ends at 1052 + 64 = 1116, 20
        // short of the right edge, and bar ends at 560 + 80 = 640, on the bottom edge.
        doc->ScreenW = doc->mapW = 1136;
        doc->ScreenH = doc->mapH = 640;
        doc->layoutSettings.fit = TFitRule::FitHeight;
        docs::addPicture(*doc, fixtures::makePng(at("btn.png"), 64, 32));
        docs::addTile(*doc, 0, 1052, 20, 64, 32, 0, QStringLiteral("close"));
        docs::addTile(*doc, 0, 536, 300, 64, 32, 0, QStringLiteral("title"));
        docs::addTile(*doc, 0, 10, 10, 64, 32, 0, QStringLiteral("plain"));
        docs::addBlock(*doc, 20, 560, 1096, 80, QStringLiteral("bar"));
        docs::addBlock(*doc, 100, 100, 300, 200, QStringLiteral("panel"));
        // Rules go by item number from 1 in the order of adding, tiles and blocks counted apart.
        // Tile 3, plain, gets none, so an item with the default rule is exported too.
        doc->layoutRules.setTile(1, {TAxisRule::End, TAxisRule::Start, TLayoutParent::SafeArea});
        doc->layoutRules.setTile(2, {TAxisRule::Centre, TAxisRule::Centre});
        doc->layoutRules.setBlock(1, {TAxisRule::Stretch, TAxisRule::End, TLayoutParent::SafeArea});
        doc->layoutRules.setBlock(2, {TAxisRule::Proportional, TAxisRule::Proportional});
    }
    // Writes doc anew at each call, so changes made since the last run count. The view file is
    // written as well, since the tool takes the layout rules and the fit from there.
    TToolRun uipos(const QStringList& args) {
        docs::writeProject(*doc, at("menu"));
        fixtures::makeFile(at("menu.View_Korvalin.json"), viewMarksBytes(*doc));
        return runUipos(args);
    }
    // What the export for a device wrote, as numbers: each array by name.
    std::map<QString, std::vector<int>> codeNumbers(const QString& javaFile) {
        // Goes line by line, so an array must stand on one line. "int[] custom_bar = {20 , 560, 0
        // , 80};" gives custom_bar the numbers 20, 560, 0, 80. A part that is no number reads as
        // 0, and a name met twice gets both lists in a row.
        std::map<QString, std::vector<int>> out;
        static const QRegularExpression line(QStringLiteral(R"(int\[\] (\w+) = \{([^}]*)\})"));
        for (const QString& l : QString::fromUtf8(fixtures::readFile(javaFile)).split(u'\n')) {
            const auto m = line.match(l);
            if (!m.hasMatch()) continue;
            for (const QString& n : m.captured(2).split(u',')) out[m.captured(1)].push_back(n.trimmed().toInt());
        }
        return out;
    }
};

TEST_F(DeviceExportTest, EachDeviceGetsWhatTheArithmeticGivesItemByItem) {
    for (const TDeviceProfile& device : {kNotched, kTablet}) {
        SCOPED_TRACE(device.name.toStdString());
        // One device is given by name and the other by size, so both ways of choosing a device are
        // run.
        const QString deviceArg = device.name == kNotched.name ? kNotched.name : deviceSizeText(device);
        const TToolRun r = uipos({"export", project(), "--device", deviceArg, "--format", "java,json", "--encoding", "utf-8",
                                  "--out", at("UIPos")});
        ASSERT_EQ(r.exitCode, UiposExit::kOk) << r.err.toStdString();
        // Worked out from doc in memory while the tool worked from the files, so a rule lost in
        // writing or reading the view file shows here too.
        const TDeviceLayout expected = layOutDesign(*doc, device);
        // The code: {resid, x, y} a tile, {x, y, width, height} a block.
        const auto code = codeNumbers(at("UIPos.java"));
        const char* tiles[] = {"close", "title", "plain"};
        for (int k = 1; k <= 3; ++k) {
            // Item numbers start at 1, the boxes at 0. code.at throws when the export lacks the
            // array, which fails the test.
            const TItemBox& b = expected.tiles[size_t(k - 1)];
            EXPECT_EQ(code.at(tiles[k - 1]), (std::vector<int>{0, b.x, b.y})) << tiles[k - 1];
        }
        const char* blocks[] = {"custom_bar", "custom_panel"};
        for (int k = 1; k <= 2; ++k) {
            const TItemBox& b = expected.blocks[size_t(k - 1)];
            EXPECT_EQ(code.at(blocks[k - 1]), (std::vector<int>{b.x, b.y, b.width, b.height})) << blocks[k - 1];
        }
        // The JSON: every item's box there, the device, and each rule with
        // its distances in design pixels.
        const QJsonObject json = QJsonDocument::fromJson(fixtures::readFile(at("UIPos.json"))).object();
        EXPECT_EQ(json["version"], 2);
        EXPECT_EQ(json["screen"].toObject(), (QJsonObject{{"width", device.width}, {"height", device.height}}));
        EXPECT_EQ(json["device"].toObject()["name"], deviceArg);
        EXPECT_EQ(json["design"].toObject()["fit"], "fit-height");
        for (const QJsonValue& v : json["blocks"].toArray()) {
            const QJsonObject o = v.toObject();
            const int k = o["name"] == "bar" ? 1 : 2;
            const TItemBox& b = expected.blocks[size_t(k - 1)];
            EXPECT_EQ(std::tuple(o["x"].toInt(), o["y"].toInt(), o["width"].toInt(), o["height"].toInt()),
                      std::tuple(b.x, b.y, b.width, b.height));
        }
        // These distances are the design's, 1136 - 20 - 1096 = 20 on the right and 640 - 560 - 80
        // = 0 at the bottom, so both devices must give the same ones although the boxes differ.
        const QJsonObject bar = json["blocks"].toArray()[0].toObject()["layout"].toObject();
        EXPECT_EQ(bar, (QJsonObject{{"horizontal", "stretch"}, {"vertical", "bottom"}, {"parent", "safe-area"},
                                    {"left", 20}, {"top", 560}, {"right", 20}, {"bottom", 0}}));
    }
    // On the notched screen, at 1125/640: the close button 20 * 1.758 from
    // the safe area's right edge (2304), the bar across the safe area and
    // on the bottom of it (1062).
    const TDeviceLayout notched = layOutDesign(*doc, kNotched);
    // For the button, 2304 - 35.16 - 112.5 = 2156.34 gives x 2156, and the width 112.5 gives 113.
    // For the bar, 1062 - 140.63 = 921.37 gives y 921, and the width 2172 - 2 * 35.16 = 2101.69
    // gives 2102.
    EXPECT_EQ(notched.tiles[0], (TItemBox{2156, 35, 113, 56}));
    EXPECT_EQ(notched.blocks[0], (TItemBox{167, 921, 2102, 141}));
}

TEST_F(DeviceExportTest, WithoutRulesADeviceGetsTheDesignAsItIs) {
    // The rules and the fit to the screen height both have to go before the first run, because
    // uipos() writes them to disk with the project.
    doc->layoutRules = {};
    doc->layoutSettings = {};
    ASSERT_EQ(uipos({"export", project(), "--out", at("plain")}).exitCode, UiposExit::kOk);
    ASSERT_EQ(uipos({"export", project(), "--device", deviceSizeText(kNotched), "--out", at("notched")}).exitCode,
              UiposExit::kOk);
    EXPECT_EQ(fixtures::readFile(at("notched.java")), fixtures::readFile(at("plain.java")));
    EXPECT_EQ(fixtures::readFile(at("notched.h")), fixtures::readFile(at("plain.h")));
}

TEST_F(DeviceExportTest, ABadDeviceIsAWrongCommandLine) {
    // The message tells which check a text fails. One not built like a size, such as with three
    // margins or a minus sign, counts as an unknown name. One built like a size gets a range
    // message, even 99999999999999999999, which is more than 64 bits hold. Margins of 480 + 480
    // use up the width of 960.
    const struct Case {
        const char* device;
        const char* why;
    } cases[] = {
        {"", "no device of that name, nor a size WIDTHxHEIGHT[:LEFT,TOP,RIGHT,BOTTOM]"},
        {"iPhone", "no device of that name, nor a size WIDTHxHEIGHT[:LEFT,TOP,RIGHT,BOTTOM]"},
        {"960*640", "no device of that name, nor a size WIDTHxHEIGHT[:LEFT,TOP,RIGHT,BOTTOM]"},
        {"960x640:1,2,3", "no device of that name, nor a size WIDTHxHEIGHT[:LEFT,TOP,RIGHT,BOTTOM]"},
        {"960x640:-1,0,0,0", "no device of that name, nor a size WIDTHxHEIGHT[:LEFT,TOP,RIGHT,BOTTOM]"},
        {"0x640", "the width and height must be 1 to 100000 pixels"},
        {"100001x640", "the width and height must be 1 to 100000 pixels"},
        {"99999999999999999999x640", "the width and height must be 1 to 100000 pixels"},
        {"960x640:480,0,480,0", "the margins leave no safe area"},
        {"960x640:0,0,0,100001", "a margin must be 0 to 100000 pixels"},
    };
    for (const Case& c : cases) {
        for (const char* command : {"export", "lint"}) {
            SCOPED_TRACE(std::string(command) + " " + c.device);
            QStringList args{command, project(), "--device", c.device};
            if (QByteArray(command) == "export") args << "--out" << at("UIPos");
            const TToolRun r = uipos(args);
            EXPECT_EQ(r.exitCode, UiposExit::kUsage);
            EXPECT_EQ(r.err, QStringLiteral("uipos: unknown device \"%1\": %2 (uipos devices lists the names)\nSee: uipos %3 --help\n")
                                 .arg(QString::fromUtf8(c.device), QString::fromUtf8(c.why), QString::fromUtf8(command)));
            EXPECT_TRUE(r.out.isEmpty());
        }
    }
    EXPECT_FALSE(QFile::exists(at("UIPos.java")));
    // Given twice, as every option.
    EXPECT_EQ(uipos({"export", project(), "--device", "960x640", "--device", "960x640", "--out", at("UIPos")}).exitCode,
              UiposExit::kUsage);
}

TEST_F(DeviceExportTest, LintTellsTheStretchesADeviceIsTooSmallFor) {
    // 20 from each side, stretched: no room on a screen 40 wide or less.
    doc->layoutRules.setBlock(1, {TAxisRule::Stretch, TAxisRule::End, TLayoutParent::Screen});
    // Without a fit nothing is scaled: the two distances of 20 stay 40 pixels together, and a
    // screen 30 wide leaves 30 - 40 = -10.
    doc->layoutSettings = {};
    const TToolRun tiny = uipos({"lint", project(), "--device", "30x640"});
    EXPECT_EQ(tiny.exitCode, UiposExit::kOk);
    EXPECT_EQ(tiny.out, "warning: block 1 \"bar\": stretched with its parent, it would be -10 pixels wide on 30x640, so it "
                        "is laid out 0 pixels wide there; make it smaller, or give it a rule other than stretch on that axis\n");
    // The same for the export for that device, on standard error; the
    // files are written, with the block 0 wide.
    const TToolRun exported = uipos({"export", project(), "--device", "30x640", "--out", at("UIPos")});
    EXPECT_EQ(exported.exitCode, UiposExit::kOk);
    EXPECT_TRUE(exported.err.startsWith(tiny.out)) << exported.err.toStdString();
    EXPECT_TRUE(fixtures::readFile(at("UIPos.java")).contains("custom_bar = {20 , 560, 0 , 80};"));
    // Every device of the list is big enough.
    EXPECT_EQ(uipos({"lint", project()}).out, "");
    // A device of the user's own is one of the list.
    QDir().mkpath(config.path() + "/" + kEditorName);
    // Written only now, since the run just before relies on the built-in list alone. A width of 36
    // - 40 gives the -4 in the message below.
    fixtures::makeFile(config.path() + "/" + kEditorName + "/devices.json",
                       R"({"devices":[{"name":"手表","width":36,"height":36}]})");
    const TToolRun listed = uipos({"lint", project()});
    EXPECT_EQ(listed.out, "warning: block 1 \"bar\": stretched with its parent, it would be -4 pixels wide on 手表, so it "
                          "is laid out 0 pixels wide there; make it smaller, or give it a rule other than stretch on that axis\n");
    EXPECT_EQ(uipos({"lint", project(), "--device", "手表"}).out, listed.out);
}

TEST_F(DeviceExportTest, DevicesListsWhatDeviceTakes) {
    const TToolRun r = runUipos({"devices"});
    EXPECT_EQ(r.exitCode, UiposExit::kOk);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(builtInDevices().size()));
    EXPECT_TRUE(lines.contains(QStringLiteral("2436x1125:132,0,132,63\t刘海屏 2436×1125 横屏")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1920x1080\t16:9 全高清 1920×1080 横屏")));
    // Each line's size and name name the same screen.
    for (const QString& l : lines) {
        const QStringList parts = l.split(u'\t');
        ASSERT_EQ(parts.size(), 2);
        // The name has to be found in the list again, as the result is dereferenced at once; its
        // size text, margins included, must be the one printed before the tab.
        EXPECT_EQ(deviceSizeText(*findDevice(builtInDevices(), parts[1])), parts[0]);
    }
    EXPECT_EQ(runUipos({"devices", "menu.UI_Korvalin_dat"}).exitCode, UiposExit::kUsage);
    EXPECT_TRUE(runUipos({"devices", "--help"}).out.startsWith("Usage: uipos devices"));
    // A broken device file of the user's is told of, and the built-in list stays.
    QDir().mkpath(config.path() + "/" + kEditorName);
    fixtures::makeFile(config.path() + "/" + kEditorName + "/devices.json", "{broken");
    const TToolRun broken = runUipos({"devices"});
    // The list on standard output stays unchanged, so a script that reads it gets no warning mixed
    // in.
    EXPECT_EQ(broken.out, r.out);
    EXPECT_TRUE(broken.err.startsWith("uipos: warning: " + config.path() + "/" + kEditorName + "/devices.json cannot be used"))
        << broken.err.toStdString();
}

}  // namespace
