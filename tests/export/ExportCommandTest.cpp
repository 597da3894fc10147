// The export command: dialog, files, messages, and files that compile.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "export/UIPosExport.h"
#include "support/Design.h"
#include "support/FormFixture.h"

using namespace design;

namespace {

// Calls the export button's handler directly and checks the dialog request, the messages and the
// written files, then hands the files to g++ and javac. The file name is queued in dialogs before
// the handler runs, and an empty optional stands for a cancelled dialog. The folder starts empty,
// so a test can also show that nothing was written.
class ExportTest : public FormTest {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
    void exportAs(const std::optional<QString>& base) {
        dialogs.answerFile(base);
        form->btnOutputPostionClick(form->btnOutputPostion);
    }
    // Runs a compiler; its output on failure.
    static QString run(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        // Also false when the program could not be started; otherwise the limit is two minutes. An
        // empty result means success, which is why callers compare with QString().
        if (!p.waitForFinished(120000)) return program + " did not finish";
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return {};
        return QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
    }
    // The header as the game's programmer would include it, and the class.
    void expectBothCompile(const QString& base) {
        // Naming resPath in sizeof makes the compile fail if the header does not declare it,
        // whatever else it holds.
        fixtures::makeFile(at("use.cpp"), "#include \"" + base.toUtf8() + ".h\"\nint main() { return int(sizeof UIPos::resPath); }\n");
        EXPECT_EQ(run("g++", {"-std=c++17", "-pedantic-errors", "-fsyntax-only", at("use.cpp")}), QString());
        // The skip comes after the g++ check, so the header is tested even on a machine without a
        // JDK.
        if (QStandardPaths::findExecutable("javac").isEmpty()) GTEST_SKIP() << "no javac";
        EXPECT_EQ(run("javac", {"-encoding", "GBK", "-d", at("classes"), base + ".java"}), QString());
    }
};

TEST_F(ExportTest, WritesBothFilesUnderTheTypedNameAndTheyCompile) {
    addPicture(*form, fixtures::makePng(at("btn_ok.png"), 64, 32));
    addPicture(*form, fixtures::makePng(at("背景.png"), 8, 8));
    addTile(*form, 0, 100, 50);
    addTile(*form, 1, 0, 0).isExist = 0;
    addBlock(*form, 10, 20);
    form->RadioButton3->SetChecked(true);
    // The typed name already has an extension, and the suffixes are added to it as it stands:
    // UIPos.java.java and UIPos.java.h.
    const QString base = at("UIPos.java");
    exportAs(base);

    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("存储坐标文件"));
    EXPECT_EQ(dialogs.requests[0].filter, QString());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("保存 ") + base + QStringLiteral(".java 和 ") + base +
                                            QStringLiteral(".h 成功")});
    const TExportTexts expected = buildExportTexts(form->doc().loadImages, form->doc().imgLoadCount, form->doc().imgTileData,
                                                   form->doc().imgTileCount, form->doc().LogicTileData, form->doc().logicTileCount,
                                                   TExportAnchor::Centre);
    EXPECT_EQ(readAll(at("UIPos.java.java")), textFileBytes(expected.java));
    EXPECT_EQ(readAll(at("UIPos.java.h")), textFileBytes(expected.cpp));
    // Centre of the 64 by 32 picture at 100, 50: 100 + 32 = 132 and 50 + 16 = 66. The block below
    // is 100 by 100 at 10, 20, which gives 60 and 70.
    EXPECT_TRUE(readAll(at("UIPos.java.java")).contains("  public final static int[] img_ui1 = {0 , 132 , 66 };\r\n"));
    EXPECT_TRUE(readAll(at("UIPos.java.h")).contains("custom_custom_UI1[4] = {60 , 70, 100 , 100};\r\n"));
    expectBothCompile(base);
}

// Lists with no entries are the risk here: -pedantic-errors refuses an array of length zero, and
// resPath must still be declared.
TEST_F(ExportTest, WithNoPictureBothFilesStillCompile) {
    exportAs(at("Empty"));
    EXPECT_EQ(dialogs.messages.size(), 1);
    expectBothCompile(at("Empty"));
}

TEST_F(ExportTest, CancelOrFailure) {
    struct Case {
        const char* what;
        std::optional<QString> answer;
        QStringList messages;
    };
    // An empty name counts as a cancel and stays silent; only a name that cannot be written brings
    // a message.
    const std::vector<Case> cases = {
        {"cancelled", std::nullopt, {}},
        {"empty name", QString(), {}},
        {"no such folder", at("none/UIPos"), {QStringLiteral("保存失败")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        exportAs(c.answer);
        EXPECT_EQ(dialogs.messages, c.messages);
        // Holds for the failure too: neither a partial file nor the missing folder is left behind.
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}

}  // namespace
