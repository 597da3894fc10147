#include "lint/NameRules.h"

#include <QSet>

namespace {

const QSet<QString>& keywords() {
    static const QSet<QString> set = [] {
        QSet<QString> s;
        for (const char* k : {
                 // Java, with its literals and the lone underscore
                 "abstract", "assert", "boolean", "break", "byte", "case", "catch", "char", "class", "const",
                 "continue", "default", "do", "double", "else", "enum", "extends", "final", "finally", "float",
                 "for", "goto", "if", "implements", "import", "instanceof", "int", "interface", "long", "native",
                 "new", "package", "private", "protected", "public", "return", "short", "static", "strictfp",
                 "super", "switch", "synchronized", "this", "throw", "throws", "transient", "try", "void",
                 "volatile", "while", "true", "false", "null", "_",
                 // C++20, with the alternative operator names
                 "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "char8_t",
                 "char16_t", "char32_t", "compl", "concept", "consteval", "constexpr", "constinit", "const_cast",
                 "co_await", "co_return", "co_yield", "decltype", "delete", "dynamic_cast", "explicit", "export",
                 "extern", "friend", "inline", "mutable", "namespace", "noexcept", "not", "not_eq", "nullptr",
                 "operator", "or", "or_eq", "register", "reinterpret_cast", "requires", "signed", "sizeof",
                 "static_assert", "static_cast", "struct", "template", "thread_local", "typedef", "typeid",
                 "typename", "union", "unsigned", "using", "virtual", "wchar_t", "xor", "xor_eq"})
            s.insert(QString::fromLatin1(k));
        return s;
    }();
    return set;
}

bool isAsciiLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }

// A letter of another script: a letter in Unicode 13 (what Java 17 knows),
// which C++ also takes in identifiers.
bool isOtherLetter(char32_t c) {
    if (c < 0x80) return false;
    if (QChar::unicodeVersion(c) > QChar::Unicode_13_0 || QChar::unicodeVersion(c) == QChar::Unicode_Unassigned)
        return false;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool isKeyword(const QString& name) { return keywords().contains(name); }

TNameCheck checkIdentifier(const QString& name) {
    if (name.isEmpty()) return {TNameFault::Empty, {}};
    if (isAsciiDigit(name.front().unicode())) return {TNameFault::LeadingDigit, name.left(1)};
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        qsizetype units = 1;
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            units = 2;
        }
        if (!(isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || isOtherLetter(c)))
            return {QChar::isSpace(c) ? TNameFault::Space : TNameFault::Character, name.mid(i, units)};
        i += units - 1;
    }
    if (isKeyword(name)) return {TNameFault::Keyword, name};
    return {};
}
