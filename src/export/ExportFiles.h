#pragma once
// The files of one export, as bytes: what the editor's export command and
// the command-line tool both write.
#include <QByteArray>
#include <QString>
#include <vector>

#include "document/DesignDocument.h"
#include "export/UIPosExport.h"

// The settings and which files: the editor's export and the tool's.
struct TExportRequest : TExportSettings {
    bool java = true;
    bool cpp = true;
    bool json = false;
};

struct TExportFile {
    QString suffix;  // ".java", ".h", ".json": appended to the chosen name
    QByteArray bytes;
};

// In this order: the Java class, the C++ header, the JSON layout.
std::vector<TExportFile> exportFiles(const TDesignDocument& doc, const TExportRequest& request);
// The same for one device: every item at its place and size there, in the
// device's pixels, y up measured from the bottom of its screen, as its
// layout rules and the fit rule put it.
std::vector<TExportFile> exportFiles(const TDesignDocument& doc, const TExportRequest& request,
                                     const TDeviceProfile& device);
