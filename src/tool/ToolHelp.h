#pragma once
// The tool's --help texts.
#include <QString>

namespace ToolHelp {
QString general();
QString exportCommand();
QString lintCommand();
QString infoCommand();
}  // namespace ToolHelp
