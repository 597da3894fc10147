// The menu "文件" driven by its short-cuts: "保存" writes the current project
// without a dialog, "打开…" and "新建" replace the design any number of
// times, each asking first about unsaved work, and a save onto files this
// editor did not write asks before replacing them.
#include "library/Frm_PicShowPas.h"
#include "shell/FileMenuFixture.h"

namespace {

const QString kNoTiles = QStringLiteral("地图没有任何图块不允许保存");

TEST_F(FileMenuTest, SaveWritesTheCurrentProjectWithoutADialog) {
    // A design of no project: "保存" asks for a name, as "另存为…" does.
    placeNewTile(QStringLiteral("btn.png"));
    dialogs.answerFile(at("shop"));
    press(Qt::Key_S);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].kind, FileDialogRequest::Save);
    EXPECT_EQ(dialogs.requests[1].title, QStringLiteral("存储地图数据文件"));
    EXPECT_EQ(form->txt_mapName->Text(), QStringLiteral("shop"));
    EXPECT_TRUE(filesAt(at("shop")) == designBytes());

    // Then every "保存" writes there at once, also from a text box that has
    // the keyboard.
    for (bool inBox : {false, true}) {
        dragTile(0, inBox ? QPoint(-5, 40) : QPoint(30, 10));
        ASSERT_EQ(title(), kMarked);
        dialogs.messages.clear();
        if (inBox) {
            form->txt_renamelevel->lineEdit()->setFocus();
            QTest::keyClick(form->txt_renamelevel->lineEdit(), Qt::Key_S, Qt::ControlModifier);
        } else {
            press(Qt::Key_S);
        }
        EXPECT_EQ(dialogs.requests.size(), 2u) << "no dialog";
        EXPECT_TRUE(dialogs.questions.isEmpty());
        EXPECT_EQ(dialogs.messages, QStringList{savedMessage(at("shop"))});
        EXPECT_TRUE(filesAt(at("shop")) == designBytes());
        EXPECT_EQ(title(), kClean);
    }
    // "另存为…" always asks, in the project's folder offering its name.
    dialogs.answerFile(std::nullopt);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(dialogs.requests[2].kind, FileDialogRequest::Save);
    EXPECT_EQ(dialogs.requests[2].initialPath, at("shop"));

    // An opened project is the current one as well, named in the window.
    const QString menu = makeProject(QStringLiteral("menu"), {{10, 10}, {60, 30}});
    openByKey(menu);
    EXPECT_EQ(dialogs.requests.back().title, ProjectTexts::kOpenTitle);
    EXPECT_EQ(dialogs.requests.back().initialPath, tileFile(at("shop"))) << "opened where the project was";
    EXPECT_EQ(form->model->projectPath(), menu);
    EXPECT_EQ(form->txt_mapName->Text(), QStringLiteral("menu"));
    dragTile(1, {7, 3});
    const size_t shown = dialogs.requests.size();
    press(Qt::Key_S);
    EXPECT_EQ(dialogs.requests.size(), shown);
    EXPECT_EQ(form->doc().imgTileData[2].x, 67);
    EXPECT_TRUE(filesAt(menu) == designBytes());
}

TEST_F(FileMenuTest, OpeningOverUnsavedWorkAsksFirst) {
    struct Case {
        const char* what;
        TSaveAnswer answer;
        bool opened;     // the second project replaced the design
        bool firstSaved; // the unsaved work went into its project first
    };
    const Case cases[] = {
        {"cancel keeps everything", TSaveAnswer::Cancel, false, false},
        {"discard", TSaveAnswer::Discard, true, false},
        {"save into its project, then open", TSaveAnswer::Save, true, true},
    };
    const QString shop = makeProject(QStringLiteral("shop"), {{100, 50}, {0, 300}}, Qt::green);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString menu = makeProject(QStringLiteral("menu%1").arg(n++), {{10, 10}});
        const TProjectBytes menuFiles = filesAt(menu);
        newForm();
        openByKey(menu);
        dragTile(0, {20, 20});
        const TProjectBytes unsaved = designBytes();
        dialogs.questions.clear();
        dialogs.messages.clear();
        const size_t shown = dialogs.requests.size();
        dialogs.answerSave(c.answer);
        if (c.answer != TSaveAnswer::Cancel) dialogs.answerFile(tileFile(shop));

        press(Qt::Key_O);

        EXPECT_EQ(dialogs.questions, QStringList{UnsavedTexts::kSaveQuestion});
        EXPECT_EQ(dialogs.requests.size(), shown + (c.answer != TSaveAnswer::Cancel)) << "the open dialog alone";
        EXPECT_TRUE(filesAt(menu) == (c.firstSaved ? unsaved : menuFiles));
        if (c.opened) {
            EXPECT_TRUE(designBytes() == filesAt(shop));
            EXPECT_EQ(design::canvasWidgets<TImage>(*form).size(), 2u);
            EXPECT_EQ(form->model->projectPath(), shop);
            EXPECT_EQ(title(), kClean);
            EXPECT_FALSE(form->history->canUndo());
            // "打开" can be used again: no word of closing the program.
            EXPECT_EQ(dialogs.messages.last(), QStringLiteral("读取 ") + tileFile(shop) + QStringLiteral(" 成功"));
        } else {
            EXPECT_TRUE(designBytes() == unsaved);
            EXPECT_EQ(form->model->projectPath(), menu);
            EXPECT_EQ(title(), kMarked);
            EXPECT_TRUE(form->history->canUndo());
        }
    }
}

TEST_F(FileMenuTest, EveryWayOfReplacingTheDesignAsksAndACancelledSaveKeepsIt) {
    const QString shop = makeProject(QStringLiteral("shop"), {{100, 50}});
    setRecent({tileFile(shop)});
    form->showRecentProjects();
    placeNewTile(QStringLiteral("btn.png"));  // a design of no project
    const TProjectBytes unsaved = designBytes();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"新建", [&] { press(Qt::Key_N); }},
        {"打开…", [&] { press(Qt::Key_O); }},
        {"载入UI工程", [&] { designer.click(form->btn_loadMap); }},
        {"a recent project", [&] { chooseRecent(0); }},
    };
    for (const auto& [what, replace] : ways) {
        SCOPED_TRACE(what);
        dialogs.questions.clear();
        dialogs.answerSave(TSaveAnswer::Save);
        dialogs.answerFile(std::nullopt);  // the save's dialog, cancelled
        const size_t shown = dialogs.requests.size();
        replace();
        EXPECT_EQ(dialogs.questions, QStringList{UnsavedTexts::kSaveQuestion});
        ASSERT_EQ(dialogs.requests.size(), shown + 1) << "the save's dialog, and no other";
        EXPECT_EQ(dialogs.requests.back().kind, FileDialogRequest::Save);
        EXPECT_TRUE(designBytes() == unsaved);
        EXPECT_EQ(title(), kMarked);
        EXPECT_TRUE(form->btn_loadMap->Enabled());
    }
}

TEST_F(FileMenuTest, ANewProjectIsTheDesignOfAStartAndOpeningGoesOnWorking) {
    const QString menu = makeProject(QStringLiteral("menu"), {{10, 10}, {40, 40}});
    const TProjectBytes menuFiles = filesAt(menu);
    openByKey(menu);
    ASSERT_FALSE(form->btn_loadMap->Enabled()) << "a load uses up the button, as before";
    placeNewTile(QStringLiteral("btn.png"));
    ASSERT_TRUE(form->frm_picShow->Visible());
    designer.click(form->btn_createNewMapLevel);
    ASSERT_EQ(title(), kMarked);

    dialogs.answerSave(TSaveAnswer::Discard);
    press(Qt::Key_N);

    EXPECT_EQ(dialogs.questions, QStringList{UnsavedTexts::kSaveQuestion});
    EXPECT_TRUE(designBytes() == projectFileBytes(*docs::fresh()));
    EXPECT_EQ(form->doc().imgLoadCount, 0);
    EXPECT_EQ(design::pictureNodeTexts(*form), QStringList{QStringLiteral("图片")});
    EXPECT_EQ(design::layerTexts(*form), QStringList{QStringLiteral("0*背景层")});
    EXPECT_TRUE(design::canvasWidgets<TControl>(*form).empty());
    const QStringList sizes = {form->txt_screenW->Text(), form->txt_screenH->Text(), form->txt_mapW->Text(),
                               form->txt_mapH->Text()};
    EXPECT_EQ(sizes, (QStringList{"960", "640", "960", "640"}));
    EXPECT_FALSE(form->frm_picShow->Visible());
    EXPECT_EQ(form->txt_mapName->Text(), ProjectTexts::kNameBoxCaption);
    EXPECT_TRUE(form->model->projectPath().isEmpty());
    EXPECT_EQ(title(), kClean);
    EXPECT_FALSE(form->history->canUndo());
    EXPECT_FALSE(form->btn_loadMap->Enabled());
    EXPECT_TRUE(filesAt(menu) == menuFiles);

    // Work on it: nothing to save without a tile, then its first save asks a name.
    press(Qt::Key_S);
    EXPECT_EQ(dialogs.messages.last(), kNoTiles);
    placeNewTile(QStringLiteral("icon.png"));
    dragTile(0, {12, 8});
    dialogs.answerFile(at("fresh"));
    press(Qt::Key_S);
    EXPECT_TRUE(filesAt(at("fresh")) == designBytes());
    EXPECT_EQ(form->txt_mapName->Text(), QStringLiteral("fresh"));

    // And again: a new one with nothing unsaved asks nothing, and the first
    // project opens once more as it is on disk.
    dialogs.questions.clear();
    press(Qt::Key_N);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(designBytes() == projectFileBytes(*docs::fresh()));
    for (const QString& base : {menu, at("fresh"), menu}) {
        openByKey(base);
        EXPECT_TRUE(designBytes() == filesAt(base));
        EXPECT_EQ(form->model->projectPath(), base);
    }
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(FileMenuTest, ASaveOntoFilesThisEditorDidNotWriteAsksFirst) {
    const QString menu = makeProject(QStringLiteral("menu"), {{10, 10}});
    const QString shop = makeProject(QStringLiteral("shop"), {{100, 50}, {5, 5}}, Qt::green);
    const TProjectBytes shopFiles = filesAt(shop);
    openByKey(menu);
    dragTile(0, {15, 0});
    const QString question = ProjectTexts::kReplaceQuestion.arg(tileFile(shop));
    auto saveAs = [&](const QString& base) {
        dialogs.answerFile(base);
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    };

    // No: nothing written, and the design stays the one of its project.
    dialogs.messages.clear();
    dialogs.answerYesNo(false);
    saveAs(shop);
    EXPECT_EQ(dialogs.questions, QStringList{question});
    EXPECT_TRUE(filesAt(shop) == shopFiles);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->model->projectPath(), menu);
    EXPECT_EQ(title(), kMarked);

    // Yes: replaced; the project is that one now, and its own files are
    // replaced without a word.
    dialogs.answerYesNo(true);
    saveAs(shop);
    EXPECT_TRUE(filesAt(shop) == designBytes());
    EXPECT_EQ(form->model->projectPath(), shop);
    dialogs.questions.clear();
    dragTile(0, {1, 1});
    press(Qt::Key_S);
    saveAs(shop);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(filesAt(shop) == designBytes());

    // The button's save asks the same; a name with no files there, nothing.
    dialogs.answerFile(menu);
    dialogs.answerYesNo(false);
    designer.click(form->btn_saveMap);
    EXPECT_EQ(dialogs.questions, QStringList{ProjectTexts::kReplaceQuestion.arg(tileFile(menu))});
    saveAs(at("new"));
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(filesAt(at("new")) == designBytes());
}

}  // namespace
