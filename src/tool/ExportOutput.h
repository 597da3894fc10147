#pragma once
// Where uipos export puts its files: beside BASE, written as one set; on
// standard output; or nowhere, compared with the files already there.
#include <QString>
#include <optional>
#include <vector>

#include "export/ExportFiles.h"
#include "tool/UiposTool.h"

enum class TOutputMode {
    Write,     // BASE.java, BASE.h, BASE.json replaced together
    Check,     // nothing written: exit 1 when a file on disk is not what would be written
    ToStdout,  // --out -: the one file's bytes on standard output
};

// What is wrong with --out BASE for these many formats, or nothing.
std::optional<QString> outputProblem(const QString& base, int formats, bool check);
TOutputMode outputMode(const QString& base, bool check);

// Writes, checks or prints the files; sets run's exit code when that fails
// or, for a check, when the files on disk are stale.
void deliverExport(const std::vector<TExportFile>& files, const QString& base, TOutputMode mode, TToolRun& run);
