// Projects made before the layout rules export byte for byte as they always
// did: the digests below are of the files an export of this project wrote
// before the rules existed, for each set of export settings kept with it.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTemporaryDir>

#include "support/DocumentBuilder.h"
#include "support/Fixtures.h"
#include "tool/UiposTool.h"

namespace {

QByteArray digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16); }

class OldProjectsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
    QString project() const { return at("menu.UI_Korvalin_dat"); }
    void SetUp() override {
        auto d = docs::fresh();
        docs::addPicture(*d, fixtures::makePng(at("btn_ok.png"), 64, 32));
        docs::addPicture(*d, fixtures::makePng(at("背景.png"), 96, 64));
        docs::addPicture(*d, fixtures::makePng(at("icon.png"), 33, 17));
        d->levelTexts = QStringList{"0*按钮层", "1*图标层", "2*背景层"};
        d->ScreenW = 1136;
        d->ScreenH = 640;
        d->mapW = 1400;
        d->mapH = 900;
        docs::addTile(*d, 1, 0, 0, 96, 64, 2, QStringLiteral("背景"));
        docs::addTile(*d, 0, 100, 50, 64, 32, 0, QStringLiteral("开始"));
        docs::addTile(*d, 2, -7, 601, 33, 17, 1, QStringLiteral("icon_a"));
        docs::addTile(*d, 0, 7, 7, 64, 32, 0).isExist = 0;
        docs::addTile(*d, 2, 1103, 5, 33, 17, 1, QStringLiteral("icon_b"));
        docs::addBlock(*d, 10, 20, 5, 7, QStringLiteral("关闭"));
        docs::addBlock(*d, 0, 560, 1136, 80, QStringLiteral("bar"));
        docs::addBlock(*d, 3, 3, 50, 50).isExist = 0;
        docs::writeProject(*d, at("menu"));
    }
    // The three files of an export with the view file given (none: empty).
    QList<QByteArray> exported(const QByteArray& view, const QStringList& options = {}) {
        if (view.isEmpty()) QFile::remove(at("menu.View_Korvalin.json"));
        else fixtures::makeFile(at("menu.View_Korvalin.json"), view);
        const TToolRun r = runUipos(QStringList{"export", project(), "--out", at("UIPos"), "--format", "java,cpp,json"} + options);
        EXPECT_EQ(r.exitCode, UiposExit::kOk) << r.err.toStdString();
        QList<QByteArray> out;
        for (const char* f : {"UIPos.java", "UIPos.h", "UIPos.json"}) out << digest(fixtures::readFile(at(f)));
        return out;
    }
};

TEST_F(OldProjectsTest, ExportAsBefore) {
    const struct Case {
        const char* view;
        QStringList options;
        QList<QByteArray> digests;
    } cases[] = {
        {"", {}, {"f369f5758e5519db", "0f09e5552cae4345", "31ffd42103ff333a"}},
        {R"({"format":"UI_Korvalin view","version":1,"layers":[{"layer":1,"locked":true,"hidden":true}],"lockedTiles":[2]})",
         {}, {"f369f5758e5519db", "0f09e5552cae4345", "31ffd42103ff333a"}},
        {R"({"format":"UI_Korvalin view","version":2,"export":{"anchor":"centre","encoding":"utf-8","class":"MenuPos",
             "package":"game.menu","namespace":"game::menu","cppStandard":11}})",
         {}, {"29e34a5590e940a4", "4ac46ac825789ebc", "7c7afeafc5a1f466"}},
        {R"({"format":"UI_Korvalin view","version":2,"export":{"anchor":"bottom-left","yAxis":"up","cppStandard":14}})",
         {}, {"75180524178dd8d1", "f93550acb28eaf32", "c6db2e1a2752885f"}},
        {"", {"--anchor", "centre", "--y-axis", "up", "--encoding", "utf-8"}, {"10313463c55e1344", "247eed92a350dacb", "416bc56bf871d483"}},
        // Rules that are all the defaults, as an editor with rules may keep them.
        {R"({"format":"UI_Korvalin view","version":3,"layout":{"fit":"none","designSafe":{"left":0},
             "tiles":[{"tile":2,"horizontal":"left","vertical":"top","parent":"screen"}],"blocks":[]}})",
         {}, {"f369f5758e5519db", "0f09e5552cae4345", "31ffd42103ff333a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QList<QByteArray> got = exported(c.view, c.options);
        EXPECT_EQ(got, c.digests) << got.join(", ").toStdString();
    }
}

TEST_F(OldProjectsTest, AnyDeviceGetsTheCodeOfTheDesignAsBefore) {
    // Without rules every item keeps its place; y up is measured from the
    // device's bottom, so the same screen height gives the same code.
    for (const char* device : {"1136x640", "2436x640:132,0,132,63", "刘海屏 2436×1125 横屏"}) {
        SCOPED_TRACE(device);
        const QList<QByteArray> got = exported("", {"--device", device});
        EXPECT_EQ(got.mid(0, 2), (QList<QByteArray>{"f369f5758e5519db", "0f09e5552cae4345"}));
    }
    EXPECT_EQ(exported("", {"--device", "1136x640", "--anchor", "centre", "--y-axis", "up", "--encoding", "utf-8"}).mid(0, 2),
              (QList<QByteArray>{"10313463c55e1344", "247eed92a350dacb"}));
}

}  // namespace
