// Which array names both compilers take: a whitelist of characters, no
// keyword of either language.
#include <gtest/gtest.h>

#include "lint/NameRules.h"

namespace {

TEST(NameRules, IdentifiersOfJavaAndCpp) {
    struct Case {
        const char* name;
        TNameFault fault;
        const char* what;
    };
    const std::vector<Case> cases = {
        {"img_ui1", TNameFault::None, ""},
        {"_private", TNameFault::None, ""},
        {"按钮_开始", TNameFault::None, ""},
        {"Ünïcode", TNameFault::None, ""},
        {"custom_class", TNameFault::None, ""},
        {"", TNameFault::Empty, ""},
        {"2nd", TNameFault::LeadingDigit, "2"},
        {"my button", TNameFault::Space, " "},
        {"全角\u3000空格", TNameFault::Space, "\u3000"},
        {"a-b", TNameFault::Character, "-"},
        {"a$b", TNameFault::Character, "$"},  // Java takes it, not every C++ compiler
        {"a?", TNameFault::Character, "?"},
        {"名称（一）", TNameFault::Character, "（"},
        {"a\u0301", TNameFault::Character, "\u0301"},  // a combining mark
        {"笑😀", TNameFault::Character, "😀"},
        {"class", TNameFault::Keyword, "class"},
        {"new", TNameFault::Keyword, "new"},
        {"delete", TNameFault::Keyword, "delete"},
        {"int", TNameFault::Keyword, "int"},
        {"default", TNameFault::Keyword, "default"},
        {"_", TNameFault::Keyword, "_"},
        {"null", TNameFault::Keyword, "null"},
        {"co_await", TNameFault::Keyword, "co_await"},
        {"Class", TNameFault::None, ""},
        // What the compilers take besides letters: letter numbers anywhere,
        // other digits and joining marks after the first character.
        {"〇", TNameFault::None, ""},
        {"Ⅻ号", TNameFault::None, ""},
        {"a１", TNameFault::None, ""},
        {"ａ", TNameFault::None, ""},
        {"按钮＿１", TNameFault::None, ""},
        {"々ー", TNameFault::None, ""},
        {"１a", TNameFault::LeadingDigit, "１"},
        {"＿a", TNameFault::Character, "＿"},  // clang++ wants a letter first
        {"a·b", TNameFault::Character, "·"},   // javac refuses it
        // A compatibility ideograph: g++ refuses it, NFC gives another one.
        {"\uF92C", TNameFault::NotNormalized, "\u90CE"},
        {"名\uFA0C", TNameFault::NotNormalized, "名\u5140"},
        // Macros of the C library and the ones GNU modes predefine.
        {"NULL", TNameFault::Macro, "NULL"},
        {"EOF", TNameFault::Macro, "EOF"},
        {"errno", TNameFault::Macro, "errno"},
        {"RAND_MAX", TNameFault::Macro, "RAND_MAX"},
        {"EXIT_SUCCESS", TNameFault::Macro, "EXIT_SUCCESS"},
        {"INT_MAX", TNameFault::Macro, "INT_MAX"},
        {"INT32_MIN", TNameFault::Macro, "INT32_MIN"},
        {"EINVAL", TNameFault::Macro, "EINVAL"},
        {"BUFSIZ", TNameFault::Macro, "BUFSIZ"},
        {"stdout", TNameFault::Macro, "stdout"},
        {"NDEBUG", TNameFault::Macro, "NDEBUG"},
        {"linux", TNameFault::Macro, "linux"},
        {"unix", TNameFault::Macro, "unix"},
        {"LC_ALL", TNameFault::Macro, "LC_ALL"},
        // Spellings C++ reserves.
        {"__linux__", TNameFault::Reserved, "__"},
        {"__int128", TNameFault::Reserved, "__"},
        {"a__b", TNameFault::Reserved, "__"},
        {"_Pragma", TNameFault::Reserved, "_P"},
        {"_Complex", TNameFault::Reserved, "_C"},
        {"_Bool", TNameFault::Reserved, "_B"},
        // Near misses that stay names of their own.
        {"Linux", TNameFault::None, ""},
        {"null_", TNameFault::None, ""},
        {"_a", TNameFault::None, ""},
        {"_1", TNameFault::None, ""},
        {"a_B", TNameFault::None, ""},
        {"EOF_", TNameFault::None, ""},
        {"assert_", TNameFault::None, ""},
        {"std", TNameFault::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        const TNameCheck check = checkIdentifier(name);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.what, QString::fromUtf8(c.what));
        if (c.fault != TNameFault::None) {
            EXPECT_EQ(checkExportName(name).fault, c.fault);
        }
    }
}

// The export builds its code in code page 936: a letter it cannot write
// would come out as "?".
TEST(NameRules, ExportNamesAreAlsoWritableInCodePage936) {
    struct Case {
        const char* name;
        TNameFault fault;
        const char* what;
    };
    const std::vector<Case> cases = {
        {"UIPos", TNameFault::None, ""},
        {"界面_主菜单", TNameFault::None, ""},
        {"café", TNameFault::None, ""},
        {"Ünïcode", TNameFault::Character, "Ü"},
        {"aꙮ", TNameFault::Character, "ꙮ"},
        {"class", TNameFault::Keyword, "class"},
        {"NULL", TNameFault::Macro, "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        const TNameCheck check = checkExportName(name);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.what, QString::fromUtf8(c.what));
        EXPECT_EQ(isExportIdentifier(name), c.fault == TNameFault::None);
    }
}

}  // namespace
