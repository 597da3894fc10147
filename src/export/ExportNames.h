#pragma once
// The names the settings give the generated code: the class, the Java
// package and the C++ namespace. Each name, and each part of a package or
// namespace, has to be an identifier of both languages, as the arrays are.
#include <QString>
#include <optional>

#include "document/ExportSettings.h"
#include "lint/NameRules.h"

enum class TExportNameKind { Class, Package, Namespace };

struct TExportNameProblem {
    TExportNameKind kind = TExportNameKind::Class;
    QString value;      // the whole name as given
    QString part;       // the part at fault: the name itself for a class
    TNameCheck check;   // what the identifier rule found; None for the two below
    bool taken = false;        // a name the generated code itself needs
    bool unwritable = false;   // a character outside code page 936
};

// Package parts are separated by ".", namespace parts by "::"; empty means
// none, which is fine for those two.
std::optional<TExportNameProblem> checkExportName(TExportNameKind kind, const QString& value);
// The first problem of the three names.
std::optional<TExportNameProblem> checkExportNames(const TExportSettings& settings);

// In a package the Java class is public, and javac wants it in a file named
// after it: that name when the export's base path names another, else none.
std::optional<QString> javaFileWanted(const TExportSettings& settings, const QString& base);

// One line for the tool, one sentence for the editor.
QString exportNameProblemEn(const TExportNameProblem& p);
QString exportNameProblemZh(const TExportNameProblem& p);
