#pragma once
// Which names the export can declare: identifiers of both Java and C++, as
// g++, clang++ and javac take them. A whitelist: ASCII letters, "_", ASCII
// digits after the first character, letters of other scripts (Chinese
// included) and letter numbers such as 〇, and after the first character
// also other digits and joining marks such as １ and ＿; all in Unicode
// normal form C, all writable in code page 936, no keyword of either
// language, no macro of the C library, no spelling C++ reserves.
#include <QString>

enum class TNameFault {
    None,
    Empty,
    LeadingDigit,
    Space,
    Character,
    Keyword,
    NotNormalized,  // what: the name in normal form C
    Macro,          // a macro of the C library or one a compiler predefines
    Reserved,       // what: "__", or "_" and the capital letter it starts with
};

struct TNameCheck {
    TNameFault fault = TNameFault::None;
    QString what;  // the character, keyword or spelling at fault
};

// For array names, and alike for the class name and each part of a package
// or namespace.
TNameCheck checkIdentifier(const QString& name);
bool isExportIdentifier(const QString& name);
// A keyword (or literal) of Java or of C++ up to C++20.
bool isKeyword(const QString& name);
