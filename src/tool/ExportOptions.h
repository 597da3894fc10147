#pragma once
// The export settings of `uipos export`: kept with the project in its view
// file, as the editor keeps them, and overridden for one run by options.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <optional>

#include "document/DesignDocument.h"

struct TExportOverrides {
    std::optional<TExportAnchor> anchor;
    std::optional<TCodeEncoding> encoding;
    std::optional<QString> className, javaPackage, cppNamespace;
    std::optional<TCppStandard> cppStandard;
    std::optional<bool> yUp;
    void applyTo(TExportSettings& s) const;
    // A name of the three was given as an option.
    bool givesNames() const { return className || javaPackage || cppNamespace; }
};

// --anchor, --encoding, --class, --package, --namespace, --cpp-standard,
// --y-axis.
QList<QCommandLineOption> exportSettingOptions();

// The options given; a wrong value gives the message (for "uipos: ...").
std::optional<QString> readExportOverrides(const QCommandLineParser& p, TExportOverrides& out);

// What the project's view file keeps for an export, into the document: the
// export settings and the layout rules, the defaults when it keeps none. A
// view file that cannot be used adds a warning to err.
void readStoredSettings(const QString& project, TDesignDocument& doc, QString& err);
