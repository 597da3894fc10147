#pragma once
// Which names the export can declare: identifiers of both Java and C++.
// A whitelist: ASCII letters, "_", ASCII digits after the first character,
// and letters of other scripts (Chinese included) that both compilers take.
#include <QString>

enum class TNameFault { None, Empty, LeadingDigit, Space, Character, Keyword };

struct TNameCheck {
    TNameFault fault = TNameFault::None;
    QString what;  // the character or keyword at fault
};

TNameCheck checkIdentifier(const QString& name);
// A keyword (or literal) of Java or of C++ up to C++20.
bool isKeyword(const QString& name);
