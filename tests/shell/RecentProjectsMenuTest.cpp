// "最近打开的工程": the last ten projects opened or saved, newest first,
// kept across runs; chosen with the mouse, one opens, and one that is gone
// is said and taken off.
#include "shell/FileMenuFixture.h"

namespace {

TEST_F(FileMenuTest, TheRecentProjectsAreTheLastTenNewestFirstAcrossRuns) {
    EXPECT_TRUE(recentShown().isEmpty());
    EXPECT_TRUE(form->M_RecentNone->action()->isVisible());
    EXPECT_FALSE(form->M_RecentNone->action()->isEnabled());

    QStringList bases;
    for (int i = 0; i < 11; ++i) {
        bases << makeProject(QStringLiteral("p%1").arg(i), {{i, 2 * i}});
        openByKey(bases.last());
    }
    // A save names its project too.
    dialogs.answerFile(at("saved"));
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QStringList expected{tileFile(at("saved"))};
    for (int i = 10; i >= 2; --i) expected << tileFile(bases[i]);
    EXPECT_EQ(recentShown(), expected);
    EXPECT_FALSE(form->M_RecentNone->action()->isVisible());
    EXPECT_EQ(form->recentItems[0]->Caption(), QStringLiteral("&1 ") + tileFile(at("saved")));
    EXPECT_EQ(form->recentItems[9]->Caption(), QStringLiteral("1&0 ") + tileFile(bases[2]));

    // Opened again, a listed one comes to the front, listed once.
    openByKey(bases[5]);
    expected.removeAll(tileFile(bases[5]));
    expected.prepend(tileFile(bases[5]));
    EXPECT_EQ(recentShown(), expected);

    // The next run lists the same; one chosen there with the mouse opens.
    newForm();
    EXPECT_EQ(recentShown(), expected);
    const int seventh = int(expected.indexOf(tileFile(bases[7])));
    chooseRecent(seventh);
    EXPECT_EQ(form->model->projectPath(), bases[7]);
    EXPECT_TRUE(designBytes() == filesAt(bases[7]));
    expected.move(seventh, 0);
    EXPECT_EQ(recentShown(), expected);
}

TEST_F(FileMenuTest, ARecentProjectThatIsGoneIsSaidAndTakenOff) {
    const QString menu = makeProject(QStringLiteral("menu"), {{10, 10}});
    const QString shop = makeProject(QStringLiteral("shop"), {{100, 50}});
    openByKey(menu);
    openByKey(shop);
    ASSERT_EQ(recentShown(), (QStringList{tileFile(shop), tileFile(menu)}));
    QFile::remove(tileFile(menu));
    dragTile(0, {5, 5});
    const TProjectBytes unsaved = designBytes();
    dialogs.messages.clear();

    chooseRecent(1);

    // Nothing is replaced, so nothing is asked.
    EXPECT_EQ(dialogs.messages, QStringList{ProjectTexts::kRecentMissing.arg(tileFile(menu))});
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(recentShown(), QStringList{tileFile(shop)});
    EXPECT_TRUE(designBytes() == unsaved);
    EXPECT_EQ(form->model->projectPath(), shop);
    newForm();
    EXPECT_EQ(recentShown(), QStringList{tileFile(shop)}) << "gone from what the next run reads as well";
}

}  // namespace
