#pragma once
// Which names the export can declare: identifiers of both Java and C++, as
// g++, clang++ and javac take them. A whitelist: ASCII letters, "_", ASCII
// digits after the first character, letters of other scripts (Chinese
// included) and letter numbers such as 〇, and after the first character
// also other digits and joining marks such as １ and ＿; all in Unicode
// normal form C, no keyword of either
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

// An identifier of both languages, whatever the code page.
TNameCheck checkIdentifier(const QString& name);
// An identifier the export can write as it is: also in code page 936, in
// which the code is built. For a class name and each part of a package or
// namespace; an array name read from a name field is in it already.
TNameCheck checkExportName(const QString& name);
bool isExportIdentifier(const QString& name);
// A keyword (or literal) of Java or of C++ up to C++20.
bool isKeyword(const QString& name);
