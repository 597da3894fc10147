#pragma once
// The command-line tool: export, lint and info of a project, with no window
// and no display. What it prints is collected here and written by main.
#include <QString>
#include <QStringList>

namespace UiposExit {
constexpr int kOk = 0;
constexpr int kErrors = 1;      // the checks found errors (export: nothing written)
constexpr int kUnreadable = 2;  // the project cannot be read
constexpr int kUsage = 3;       // an unknown command or option, or one missing
constexpr int kUnwritable = 4;  // an output file cannot be written
}  // namespace UiposExit

struct TToolRun {
    int exitCode = UiposExit::kOk;
    QString out;      // standard output
    QByteArray data;  // standard output after `out`, as it is (an export to "-")
    QString err;      // standard error
};

// args: the arguments after the program's name.
TToolRun runUipos(const QStringList& args);
