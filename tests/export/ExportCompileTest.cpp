// What the game's programmer does with an export: compile the Java class and
// the C++ header with Chinese names, as they are, and validate the JSON
// against its published schema.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "export/ExportFiles.h"
#include "support/DocumentBuilder.h"
#include "support/Fixtures.h"
#include "support/Run.h"
#include "toolkit/CodePage.h"

namespace {

// Exports a document with Chinese names to a temporary folder and runs real tools on the result:
// g++, javac and a Python schema validator. A test calls write first, then a compile helper on the
// files it left, with flags that suit their encoding. The helpers contain names and coordinates
// from the document made in SetUp, so the two have to change together. Tests that need javac are
// skipped without it, but only after their C++ part has run.
class CompileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<TDesignDocument> doc = docs::fresh();
    // compileCpp spells out 开始按钮 and 关闭 and subtracts their centres, so renaming, moving or
    // resizing these two breaks it.
    void SetUp() override {
        docs::addPicture(*doc, QStringLiteral("/art/开始.png"), 64, 32);
        docs::addPicture(*doc, QStringLiteral("/art/bg.png"), 960, 640);
        docs::addTile(*doc, 1, 0, 0, 960, 640, 1, QStringLiteral("背景"));
        docs::addTile(*doc, 0, 100, 50, 64, 32, 0, QStringLiteral("开始按钮"));
        docs::addTile(*doc, 0, 300, 50, 64, 32, 0, QStringLiteral("quit"));
        docs::addBlock(*doc, 10, 20, 50, 50, QStringLiteral("关闭"));
    }
    QString at(const QString& name) const { return dir.filePath(name); }
    // Writes the export under base; the paths of the files.
    void write(const QString& base, TCodeEncoding encoding, bool json = false, bool yUp = false) {
        TExportRequest r;
        r.encoding = encoding;
        r.json = json;
        r.yUp = yUp;
        // Fixed to the centre because the sources in compileCpp count on centre coordinates.
        r.anchor = TExportAnchor::Centre;
        for (const TExportFile& f : exportFiles(*doc, r)) ASSERT_TRUE(docs::writeBytes(at(base + f.suffix), f.bytes));
    }
    // Two translation units include the header; one reads a Chinese name. The
    // sources are in the header's encoding.
    run::Result compileCpp(const QString& header, TCodeEncoding encoding, const QStringList& flags) {
        // Including the header in both sources and linking them shows that its definitions do not
        // clash as duplicate symbols. The program exits with 0 if the first path is not empty.
        fixtures::makeFile(at("a.cpp"), "#include \"" + header.toUtf8() + "\"\nint other();\n"
                                        "int main() { return other() + UIPos::resPath[0].size() > 0 ? 0 : 1; }\n");
        // Both differences come to zero: the tile centre is 100 + 64 / 2 = 132 and the block
        // centre is 10 + 50 / 2 = 35.
        const QString b = QStringLiteral("#include \"") + header +
                          QStringLiteral("\"\nint other() { return UIPos::开始按钮[1] - 132 + UIPos::custom_关闭[0] - 35; }\n");
        // The source has Chinese identifiers and g++ reads it and the header with one input
        // charset, so their bytes must be in the same encoding.
        fixtures::makeFile(at("b.cpp"), encoding == TCodeEncoding::Utf8 ? b.toUtf8() : CodePage::toAnsi(b));
        return run::program("g++", QStringList{"-std=c++17", "-Wall", "-o", at("a.out"), at("a.cpp"), at("b.cpp")} + flags,
                            run::utf8Locale());
    }
    run::Result compileJava(const QString& file, const QStringList& flags) {
        // The class is UIPos, so javac wants it in UIPos.java.
        QFile::remove(at("UIPos.java"));
        // QFile::copy does not overwrite, so an older UIPos.java has to be removed first.
        QFile::copy(file, at("UIPos.java"));
        return run::program("javac", flags + QStringList{"-d", at("classes"), at("UIPos.java")}, run::utf8Locale());
    }
};

TEST_F(CompileTest, Utf8FilesCompileWithPlainCompilers) {
    write("utf8", TCodeEncoding::Utf8);
    // No flag is needed, as g++ takes its input as UTF-8 by default.
    const run::Result cpp = compileCpp(at("utf8.h"), TCodeEncoding::Utf8, {});
    EXPECT_TRUE(cpp.ok()) << cpp.all().toStdString();
    EXPECT_TRUE(run::program(at("a.out"), {}).ok());
    if (QStandardPaths::findExecutable("javac").isEmpty()) GTEST_SKIP() << "no javac";
    // Without -encoding javac uses its default charset, which the UTF-8 locale given in
    // compileJava keeps at UTF-8.
    const run::Result java = compileJava(at("utf8.java"), {});
    EXPECT_TRUE(java.ok()) << java.all().toStdString();
}

TEST_F(CompileTest, CodePage936FilesCompileWhenToldTheirEncoding) {
    write("gbk", TCodeEncoding::Cp936);
    const run::Result cpp = compileCpp(at("gbk.h"), TCodeEncoding::Cp936, {"-finput-charset=GBK"});
    EXPECT_TRUE(cpp.ok()) << cpp.all().toStdString();
    if (QStandardPaths::findExecutable("javac").isEmpty()) GTEST_SKIP() << "no javac";
    const run::Result java = compileJava(at("gbk.java"), {"-encoding", "GBK"});
    EXPECT_TRUE(java.ok()) << java.all().toStdString();
}

TEST_F(CompileTest, JsonFollowsItsSchema) {
    // Makes the layout less tidy before the first export: a tile marked as not existing and a
    // level outside the usual ones must still give valid JSON.
    docs::addTile(*doc, 0, 1, 1).isExist = 0;
    doc->imgTileData[3].level = 7;  // a layer no layer list names
    write("layout", TCodeEncoding::Cp936, true);
    // The schema itself is checked first, so a mistake in it is not taken for one in the export. A
    // failed check raises an exception, which ends Python with a non-zero code. The layout is
    // opened as UTF-8 although the code files were asked for in code page 936.
    const QString validate = QStringLiteral(
        "import json, sys, jsonschema\n"
        "schema = json.load(open(sys.argv[1], encoding='utf-8'))\n"
        "jsonschema.Draft202012Validator.check_schema(schema)\n"
        "jsonschema.Draft202012Validator(schema).validate(json.load(open(sys.argv[2], encoding='utf-8')))\n");
    write("up", TCodeEncoding::Cp936, true, true);
    // With layout rules, and for a device.
    doc->layoutRules.setTile(2, {TAxisRule::End, TAxisRule::Centre, TLayoutParent::SafeArea});
    doc->layoutRules.setBlock(1, {TAxisRule::Stretch, TAxisRule::Proportional});
    doc->layoutSettings = {TFitRule::ShowAll, {0, 0, 0, 30}};
    write("rules", TCodeEncoding::Cp936, true);
    TExportRequest device;
    // Leaves the JSON as the only choice, now laid out for the device profile; the rules set above
    // are still in the document.
    device.java = device.cpp = false;
    device.json = true;
    const TDeviceProfile notched{QStringLiteral("刘海屏 2436×1125 横屏"), 2436, 1125, {132, 0, 132, 63}};
    for (const TExportFile& f : exportFiles(*doc, device, notched)) ASSERT_TRUE(docs::writeBytes(at("device" + f.suffix), f.bytes));
    for (const char* file : {"layout.json", "up.json", "rules.json", "device.json"}) {
        // Needs the jsonschema package for this very interpreter; without it the test fails rather
        // than being skipped.
        const run::Result r = run::program(
            "/usr/bin/python3", {"-c", validate, QStringLiteral(UI_SOURCE_DIR "/docs/uipos-layout.schema.json"), at(file)});
        EXPECT_TRUE(r.ok()) << file << r.all().toStdString();
    }
}

}  // namespace
