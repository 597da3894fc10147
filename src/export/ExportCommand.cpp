// The coordinate export command.
#include <QSettings>

#include "core/MainFrm.h"
#include "core/Messages.h"
#include "export/ExportFiles.h"
#include "export/ExportNames.h"
#include "lint/DesignLint.h"
#include "lint/LintText.h"

namespace {

// Where the export's choices are remembered between runs.
QSettings exportSettings() { return QSettings(QStringLiteral("uidesigner"), QStringLiteral("uidesigner")); }
const QString kEncodingKey = QStringLiteral("export/encoding");
const QString kJsonKey = QStringLiteral("export/json");
// Written and compared as the same constant; a stored value that differs, or none at all, reads
// back as code page 936.
const QString kUtf8 = QStringLiteral("utf-8");

// Copies the matching problems in the order the check reported them, so the message lists keep
// that order.
std::vector<TLintProblem> ofSeverity(const std::vector<TLintProblem>& problems, TLintSeverity s) {
    std::vector<TLintProblem> out;
    for (const TLintProblem& p : problems)
        if (p.severity == s) out.push_back(p);
    return out;
}

QString savedMessage(const QString& base, bool json) {
    if (!json) return QStringLiteral("保存 ") + base + QStringLiteral(".java 和 ") + base + QStringLiteral(".h 成功");
    return QStringLiteral("保存 ") + base + QStringLiteral(".java、") + base + QStringLiteral(".h 和 ") + base +
           QStringLiteral(".json 成功");
}

}  // namespace

void TForm1::restoreExportChoices() {
    const QSettings settings = exportSettings();
    // The encoding last chosen is where a new project starts; a loaded one
    // brings its own.
    const bool utf8 = settings.value(kEncodingKey).toString() == kUtf8;
    model->editableDocument().exportSettings.encoding = utf8 ? TCodeEncoding::Utf8 : TCodeEncoding::Cp936;
    // Index 1 is UTF-8 here, in exportChoiceChanged() and in shownExportSettings(); reordering the
    // box's items means changing all of them.
    cmb_exportEncoding->SetItemIndex(utf8 ? 1 : 0);
    chb_exportJson->SetChecked(settings.value(kJsonKey, false).toBool());
}

void TForm1::exportChoiceChanged() {
    QSettings settings = exportSettings();
    settings.setValue(kEncodingKey, cmb_exportEncoding->ItemIndex() == 1 ? kUtf8 : QStringLiteral("cp936"));
    settings.setValue(kJsonKey, chb_exportJson->Checked());
}

void TForm1::btnOutputPostionClick(TObject*) {
    TExportRequest request;
    // Assigns only the settings part of the request; its other fields keep their defaults, apart
    // from json, which is set next.
    static_cast<TExportSettings&>(request) = shownExportSettings();
    request.json = chb_exportJson->Checked();
    // A name kept with the project may have been written by hand.
    if (const auto bad = checkExportNames(request)) {
        ShowMessage(exportNameProblemZh(*bad));
        return;
    }
    // The contents are complete in memory before anything is asked, so declining or cancelling
    // below leaves the disk untouched.
    const std::vector<TExportFile> files = exportFiles(document, request);

    // The checks the command-line tool runs, before the dialog: names that
    // would not compile are asked about, warnings told with the result.
    TLintOptions checks;
    // The checks get the same anchor as the export, so they judge the points that will be written.
    checks.anchor = request.anchor;
    const std::vector<TLintProblem> problems = lintDesign(document, checks);
    const auto errors = ofSeverity(problems, TLintSeverity::Error);
    const auto warnings = ofSeverity(problems, TLintSeverity::Warning);
    // With no errors the question is skipped; a "no" ends the command before the save dialog
    // opens.
    if (!errors.empty() &&
        !AskYesNo(QStringLiteral("输出前的检查发现以下错误，输出的代码将无法编译：\n\n") + lintMessageList(errors) +
                  QStringLiteral("\n\n仍要输出吗？")))
        return;

    SaveDialog2->Title = QStringLiteral("存储坐标文件");
    if (!SaveDialog2->Execute() || SaveDialog2->FileName.isEmpty()) return;
    const QString base = SaveDialog2->FileName;
    try {
        // The suffix is appended to the chosen name as it stands: "pos" gives pos.java, pos.h and,
        // if asked for, pos.json. An exception from a write leaves the loop, so the success
        // message below appears only when every file was written.
        for (const TExportFile& f : files) writeFileSafely(base + f.suffix, f.bytes);
        QString message = savedMessage(base, request.json);
        if (!warnings.empty())
            message += QStringLiteral("\n\n输出前的检查有以下警告：\n") + lintMessageList(warnings);
        // Only a note added to the result: by now the files are written under the name the user
        // chose.
        if (const auto wanted = javaFileWanted(request, base))
            message += QStringLiteral("\n\n注意：类 %1 在包中是 public 的，javac 要求它在文件 %2 中").arg(request.className, *wanted);
        ShowMessage(message);
    } catch (const std::exception&) {
        ShowMessage(Messages::kSaveFailed);
    }
}
