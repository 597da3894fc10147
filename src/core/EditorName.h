#pragma once
// The editor's application name: its window title's program name and the
// folder of its own configuration, where the command-line tool finds the
// designer's device file without an application object.
#include <QString>

inline const QString kEditorName = QStringLiteral("手机游戏UI设计器");
