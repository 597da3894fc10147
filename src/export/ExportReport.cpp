/*
 * Checks a design's export names, builds its files in memory and runs the design checks, then
 * words the outcome in Chinese; nothing is written to disk here. reportExport comes first, and the
 * two message functions work from the report it returns. An unusable name ends the work before any
 * bytes are made, while check errors leave the files in the report, so that the caller can ask and
 * still go on.
 */
#include "export/ExportReport.h"

#include "export/ExportNames.h"
#include "lint/LintText.h"

namespace {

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

TExportReport reportExport(const TDesignDocument& doc, const TExportRequest& request, const TDeviceProfile* device) {
    TExportReport r;
    r.request = request;
    // A refused report has no files, errors or warnings, so exportErrorsQuestion returns an empty
    // string for it too: the caller has to look at refusal first.
    if (const auto bad = checkExportNames(request)) {
        r.refusal = exportNameProblemZh(*bad);
        return r;
    }
    r.files = device ? exportFiles(doc, request, *device) : exportFiles(doc, request);
    // Names that would not compile are asked about, warnings told with the
    // result.
    TLintOptions checks;
    // The checks get the anchor being exported; their other options keep their defaults.
    checks.anchor = request.anchor;
    const std::vector<TLintProblem> problems = lintDesign(doc, checks);
    r.errors = ofSeverity(problems, TLintSeverity::Error);
    r.warnings = ofSeverity(problems, TLintSeverity::Warning);
    return r;
}

QString exportErrorsQuestion(const TExportReport& r) {
    if (r.errors.empty()) return QString();
    return QStringLiteral("输出前的检查发现以下错误，输出的代码将无法编译：\n\n") + lintMessageList(r.errors) +
           QStringLiteral("\n\n仍要输出吗？");
}

QString exportDoneMessage(const TExportReport& r, const QString& base) {
    QString message = savedMessage(base, r.request.json);
    if (!r.warnings.empty()) message += QStringLiteral("\n\n输出前的检查有以下警告：\n") + lintMessageList(r.warnings);
    if (const auto wanted = javaFileWanted(r.request, base))
        message += QStringLiteral("\n\n注意：类 %1 在包中是 public 的，javac 要求它在文件 %2 中").arg(r.request.className, *wanted);
    return message;
}
