/*
 * Tables of inputs and expected results for two string helpers, one that splits a text at a
 * separator and one that takes the bare name out of a path.
 */
#include <gtest/gtest.h>

#include "core/EditorLogic.h"
#include "core/TextHelpers.h"

TEST(SplitString, Cases) {
    struct Case {
        QString source;
        QStringList pieces;
    };
    // Empty pieces beside a separator are kept, so 3* gives two pieces, but an empty source gives
    // none at all.
    const Case cases[] = {
        {QStringLiteral("0*背景层"), {QStringLiteral("0"), QStringLiteral("背景层")}},
        {QStringLiteral("1*a*b"), {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("图片"), {QStringLiteral("图片")}},
        {QStringLiteral("3*"), {QStringLiteral("3"), QString()}},
        {QStringLiteral("*"), {QString(), QString()}},
        {QString(), {}},
    };
    TEditorLogic logic;
    for (const Case& c : cases) EXPECT_EQ(logic.SplitString(QStringLiteral("*"), c.source), c.pieces) << c.source.toStdString();
}

TEST(GetFileName, Cases) {
    struct Case {
        const char* path;
        const char* name;
    };
    // Both slashes separate folders. A doubled extension goes as a whole, and a last part without
    // a dot gives an empty name, even if a folder has one.
    const Case cases[] = {
        {"D:\\art\\Button.PNG", "Button"},
        {"D:\\art\\a.png.png", "a"},
        {"D:\\art\\noext", ""},
        {"D:\\my.folder\\file", ""},
        {"D:\\art\\.png", ""},
        {"D:\\ui\\menu.UI_Korvalin_dat", "menu"},
        {"/home/ann/art/btn_ok.png", "btn_ok"},
        {"/home/my.folder/file", ""},
        {"/ui/menu.UI_Korvalin_dat.UI_Korvalin_dat", "menu"},
        {"plain.png", "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileNameWithoutExtension(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}
