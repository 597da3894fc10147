#pragma once
// What the editor's export command tells the designer: the files it would
// write, and the checks the command-line tool runs, before the dialog.
#include <QString>
#include <optional>
#include <vector>

#include "export/ExportFiles.h"
#include "lint/DesignLint.h"

struct TExportReport {
    TExportRequest request;
    // A name kept with the project that cannot be used (it may have been
    // written by hand): the message, and nothing is written.
    std::optional<QString> refusal;
    std::vector<TExportFile> files;
    std::vector<TLintProblem> errors, warnings;
};

// With a device: the files with the places and sizes the items get there.
TExportReport reportExport(const TDesignDocument& doc, const TExportRequest& request,
                           const TDeviceProfile* device = nullptr);
// Errors found: the question whether to export all the same, else empty.
QString exportErrorsQuestion(const TExportReport& report);
// The message once the files are written under `base`.
QString exportDoneMessage(const TExportReport& report, const QString& base);
