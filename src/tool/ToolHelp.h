#pragma once
// The tool's --help and --version texts.
#include <QString>

namespace ToolHelp {
QString general();
QString exportCommand();
QString lintCommand();
QString infoCommand();
QString devicesCommand();
QString version();
}  // namespace ToolHelp
