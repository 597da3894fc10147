/*
 * Judges where an export's files should go and puts them there. The caller runs outputProblem
 * first, then hands deliverExport the mode from outputMode, which ignores the check flag for "-"
 * because outputProblem has already refused that pair. Outside standard output, each path is BASE
 * joined to the file's suffix. Messages and exit code are gathered in the caller's TToolRun, not
 * printed.
 */
#include "tool/ExportOutput.h"

#include <QFileInfo>

#include "tool/OutputFile.h"

std::optional<QString> outputProblem(const QString& base, int formats, bool check) {
    if (base == u"-") {
        if (check) return QStringLiteral("--check compares files on disk; --out - writes none");
        // The bytes of several formats would run together on one stream, so "java,cpp" (formats is
        // 2) is refused and "json" (1) passes.
        if (formats != 1) return QStringLiteral("--out - writes one format to standard output: choose it with --format");
        return std::nullopt;
    }
    // BASE.h in a folder "dir/" would be the hidden file dir/.h.
    if (base.endsWith(u'/') || QFileInfo(base).isDir())
        return QStringLiteral("--out %1 is a folder: give the files' path without extension, such as %2")
            .arg(base, base.endsWith(u'/') ? base + QStringLiteral("UIPos") : base + QStringLiteral("/UIPos"));
    return std::nullopt;
}

TOutputMode outputMode(const QString& base, bool check) {
    if (base == u"-") return TOutputMode::ToStdout;
    return check ? TOutputMode::Check : TOutputMode::Write;
}

namespace {

// Looks at each output before judging, so that one run names every stale file; a single one that
// is not Same is enough for exit code 1.
void check(const std::vector<TOutputFile>& outputs, TToolRun& run) {
    bool stale = false;
    for (const TOutputFile& f : outputs) {
        switch (compareOutputFile(f)) {
        case TOutputState::Same:
            run.out += QStringLiteral("up to date %1\n").arg(f.path);
            // This continue belongs to the for loop and skips stale = true below; the breaks leave
            // just the switch and reach it.
            continue;
        case TOutputState::Differs:
            run.err += QStringLiteral("uipos: %1 differs from the export\n").arg(f.path);
            break;
        case TOutputState::Missing:
            run.err += QStringLiteral("uipos: %1 is missing\n").arg(f.path);
            break;
        case TOutputState::Unreadable:
            run.err += QStringLiteral("uipos: %1 cannot be read as a file\n").arg(f.path);
            break;
        }
        stale = true;
    }
    if (stale) {
        run.err += QStringLiteral("uipos: the export is out of date: run the same command without --check\n");
        run.exitCode = UiposExit::kErrors;
    }
}

}  // namespace

void deliverExport(const std::vector<TExportFile>& files, const QString& base, TOutputMode mode, TToolRun& run) {
    if (mode == TOutputMode::ToStdout) {
        for (const TExportFile& f : files) run.data += f.bytes;
        return;
    }
    std::vector<TOutputFile> outputs;
    for (const TExportFile& f : files) outputs.push_back({base + f.suffix, f.bytes});
    if (mode == TOutputMode::Check) return check(outputs, run);
    try {
        writeOutputFiles(outputs);
    } catch (const EOutputFailed& e) {
        run.err += QStringLiteral("uipos: cannot write %1: %2; no file was replaced\n").arg(e.path, QString::fromUtf8(e.what()));
        run.exitCode = UiposExit::kUnwritable;
        return;
    }
    for (const TOutputFile& f : outputs) run.out += QStringLiteral("wrote %1\n").arg(f.path);
}
