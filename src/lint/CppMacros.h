#pragma once
// Names a C or C++ compiler replaces before it sees the export's arrays: the
// object-like macros of the C library headers a game includes beside the
// export (<cstdio>, <cstdlib>, <cerrno>, <climits>, <cstdint>, <cassert>,
// <string>), NDEBUG, and the names GNU modes predefine (linux, unix, i386).
// A function-like macro is harmless: an array name is never followed by "(".
#include <QString>

bool isCppMacro(const QString& name);
