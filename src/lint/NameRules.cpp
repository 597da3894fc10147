/*
 * Decides whether a name can be declared in the exported code, and returns the first fault found
 * with the text that shows it. checkIdentifier goes through the characters first, then tests the
 * whole name for normal form, keywords, macros and reserved spellings; checkExportName adds the
 * test of the code page after that. Since the first fault ends the check, the order of the tests
 * settles which message a user sees. The keyword set is the only state kept here, and it does not
 * change once built.
 */
#include "lint/NameRules.h"

#include <QSet>

#include "lint/CppMacros.h"
#include "toolkit/CodePage.h"

namespace {

// Built on the first call and kept. Words that both languages share, such as int and class, stand
// in the Java group alone, so taking one out there would lose it for C++ as well. Lookup is
// case-sensitive: Class is no keyword.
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

// Characters of other scripts as Java 17 knows them (Unicode 13) and as
// clang++ takes them (XID_Start, XID_Continue): letters and letter numbers
// anywhere, digits and joining marks after the first character. Combining
// marks are left out: code page 936 has none.
bool isKnown(char32_t c) {
    // Both tests are needed: Qt numbers Unicode_Unassigned below the real versions, so an
    // unassigned character would pass the first one.
    return QChar::unicodeVersion(c) <= QChar::Unicode_13_0 && QChar::unicodeVersion(c) != QChar::Unicode_Unassigned;
}

// ASCII is turned away because checkIdentifier judges it by its own rules.
bool isOtherStart(char32_t c) {
    if (c < 0x80 || !isKnown(c)) return false;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_Letter:
        return true;
    default:
        return false;
    }
}

bool isOtherPart(char32_t c) {
    if (isOtherStart(c)) return true;
    if (c < 0x80 || !isKnown(c)) return false;
    const QChar::Category cat = QChar::category(c);
    return cat == QChar::Number_DecimalDigit || cat == QChar::Punctuation_Connector;
}

// The first character the code page cannot write, or an empty string.
QString unwritable(const QString& name) {
    // A name that survives the way to the code page and back is writable as a whole, so the search
    // below runs only for names that change.
    if (CodePage::fromAnsi(CodePage::toAnsi(name)) == name) return {};
    for (qsizetype i = 0; i < name.size(); ++i) {
        // The two halves of a surrogate pair must be converted together; one half alone is no
        // character.
        const qsizetype units = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString c = name.mid(i, units);
        if (CodePage::fromAnsi(CodePage::toAnsi(c)) != c) return c;
        i += units - 1;
    }
    // Reached when the pieces survive singly but the whole does not. The full name is returned,
    // since an empty result would mean that nothing is wrong.
    return name;
}

// C++ keeps names with "__" anywhere, or "_" and a capital letter first, for
// the compiler and its library (__int128, _Pragma, _Complex).
QString reservedSpelling(const QString& name) {
    // "__" is tested first, so __A gives "__" while _Ab gives "_A". A name such as _a passes.
    if (name.contains(QStringLiteral("__"))) return QStringLiteral("__");
    if (name.size() >= 2 && name[0] == u'_' && name[1] >= u'A' && name[1] <= u'Z') return name.left(2);
    return {};
}

}  // namespace

bool isKeyword(const QString& name) { return keywords().contains(name); }

TNameCheck checkIdentifier(const QString& name) {
    if (name.isEmpty()) return {TNameFault::Empty, {}};
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        qsizetype units = 1;
        // A lone surrogate is not joined, keeps its own value and ends as a Character fault below.
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            units = 2;
        }
        const bool ascii = isAsciiLetter(c) || c == '_';
        // Tested before the general rule so that 1a, or the same with a full-width digit, is
        // reported as a leading digit and not as a wrong character.
        if (i == 0 && (isAsciiDigit(c) || (c >= 0x80 && QChar::category(c) == QChar::Number_DecimalDigit)))
            return {TNameFault::LeadingDigit, name.mid(i, units)};
        // After the first character digits and joining marks count too. In "a b" the test fails at
        // index 1 and gives Space.
        if (!(ascii || (i > 0 ? isAsciiDigit(c) || isOtherPart(c) : isOtherStart(c))))
            return {QChar::isSpace(c) ? TNameFault::Space : TNameFault::Character, name.mid(i, units)};
        // Steps over the second half of a pair; the loop adds the other one.
        i += units - 1;
    }
    // g++ refuses other forms (-Werror=normalized); they look alike but are
    // other names in Java.
    if (const QString nfc = name.normalized(QString::NormalizationForm_C); nfc != name)
        return {TNameFault::NotNormalized, nfc};
    // The lone underscore is caught here as a keyword; reservedSpelling would let it pass, as it
    // has a single character.
    if (isKeyword(name)) return {TNameFault::Keyword, name};
    if (isCppMacro(name)) return {TNameFault::Macro, name};
    if (const QString r = reservedSpelling(name); !r.isEmpty()) return {TNameFault::Reserved, r};
    return {};
}

// The code page comes last, so a letter that both languages accept but the page lacks is reported
// as a Character fault with that letter.
TNameCheck checkExportName(const QString& name) {
    const TNameCheck check = checkIdentifier(name);
    if (check.fault != TNameFault::None) return check;
    if (const QString c = unwritable(name); !c.isEmpty()) return {TNameFault::Character, c};
    return {};
}

bool isExportIdentifier(const QString& name) { return checkExportName(name).fault == TNameFault::None; }
