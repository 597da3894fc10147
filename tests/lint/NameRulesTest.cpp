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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TNameCheck check = checkIdentifier(QString::fromUtf8(c.name));
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.what, QString::fromUtf8(c.what));
    }
}

}  // namespace
