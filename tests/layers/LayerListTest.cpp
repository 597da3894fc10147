// Creating, deleting, renaming and selecting layers.
#include <QLineEdit>
#include <QPointer>

#include "layers/LayerFixture.h"
#include "model/EditHistory.h"

namespace {

// The name a newly created layer gets, as the creating test below shows.
const QString kLayer = QStringLiteral("图层");
const QString kBackground = QStringLiteral("背景层");
const QString kNoSelection = QStringLiteral("未选择图层");
const QString kBlankName = QStringLiteral("图层名不可为空");
// Far below -1, the lowest level these tests put a tile on, so it cannot be mistaken for a real
// level.
constexpr int kGone = -1000;  // expected level marker: the tile went with its layer

}  // namespace

// A tile's level is the position of its layer in the list, so a layer inserted at position 0
// pushes each live tile one level down. Three presses take the live tile from 0 to 3, while the
// deleted one keeps level 0.
TEST_F(LayerTest, CreatingPutsANewLayerOnTopAndMovesLiveTilesDown) {
    TImage* onBackground = addTile(0);
    TImage* deleted = addTile(0);
    // Only the record is marked. The widget stays, so levelOf can still find the record through
    // its tag.
    record(deleted).isExist = 0;

    press(form->btn_createNewMapLevel);
    EXPECT_EQ(layerTexts(), QStringList({"0*图层", "1*背景层"}));
    EXPECT_EQ(levelOf(onBackground), 1);
    EXPECT_EQ(levelOf(deleted), 0);

    press(form->btn_createNewMapLevel);
    press(form->btn_createNewMapLevel);
    EXPECT_EQ(layerTexts(), QStringList({"0*图层", "1*图层", "2*图层", "3*背景层"}));
    EXPECT_EQ(levelOf(onBackground), 3);
    EXPECT_EQ(levelOf(deleted), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// New tiles keep going to the layer that was current: the selected one, or
// with nothing selected the layer that nowSelectLevel named.
TEST_F(LayerTest, CreatingKeepsTheCurrentLayerOnItsLayer) {
    struct Case {
        QStringList names;
        int selected;     // -1: none
        int current;      // nowSelectLevel before, when nothing is selected
        int currentAfter;
    } cases[] = {
        {{kBackground}, -1, 0, 1},
        {{"A", "B", kBackground}, 1, 0, 2},
        {{"A", kBackground}, 1, 0, 2},
        {{"A", kBackground}, 0, 0, 1},
        {{"A", kBackground}, -1, 7, 7},  // names no layer: left alone
    };
    // The cases share one window, so the list, the current level and the selection are set again
    // for each.
    for (const Case& c : cases) {
        SCOPED_TRACE((c.names.join(',') + " selected " + QString::number(c.selected)).toStdString());
        setLayers(c.names);
        // Has to come before select, because selecting a node writes its own position into
        // nowSelectLevel. For {"A", "B", background} with 1 selected, the 0 set here becomes 1,
        // and creating then makes it 2.
        form->model->editableDocument().nowSelectLevel = c.current;
        if (c.selected >= 0) select(c.selected);
        // Read after the selection has filled the box. With nothing selected it still holds what
        // an earlier case left, and creating must not touch that.
        const QString box = form->txt_renamelevel->Text();
        press(form->btn_createNewMapLevel);
        EXPECT_EQ(form->doc().nowSelectLevel, c.currentAfter);
        if (c.selected >= 0) {
            EXPECT_EQ(selectedPosition(), c.currentAfter);
            EXPECT_EQ(form->txt_renamelevel->Text(), c.names[c.selected]);
        } else {
            EXPECT_EQ(selectedPosition(), -1);
            EXPECT_EQ(form->txt_renamelevel->Text(), box);
        }
    }
}

// Live tiles on level d are marked as gone, live tiles on larger levels fall by one, and smaller
// levels stay. Deleting position 1 of three layers turns levels -1, 0, 1, 2, 3 into -1, 0, gone,
// 1, 2. The shift also reaches level 3, which no layer has.
TEST_F(LayerTest, DeletingRemovesTheLayersTilesAndShiftsTheOnesBelow) {
    struct Case {
        QStringList names;
        int d;
        QStringList namesAfter;
        std::vector<int> levelsAfter;  // of tiles on levels -1 .. count
        // The selection stays at position d, which now holds the layer that was just below the
        // deleted one.
        int selectedAfter;
        QString boxAfter;
    } cases[] = {
        {{kLayer, kLayer, kBackground}, 1, {kLayer, kBackground}, {-1, 0, kGone, 1, 2}, 1, kBackground},
        {{"A", "B", kBackground}, 0, {"B", kBackground}, {-1, kGone, 0, 1, 2}, 0, "B"},
        {{"A", "B", kBackground}, 1, {"A", kBackground}, {-1, 0, kGone, 1, 2}, 1, kBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.names.join(',') + " delete " + QString::number(c.d)).toStdString());
        const auto [tiles, dead] = restartWithTilesOnEveryLevel(c.names);
        // A QPointer turns null when its widget is destroyed, so it can be tested after the
        // deletion. The tags are copied now because a destroyed widget can no longer be asked for
        // its own.
        std::vector<QPointer<TImage>> live;
        std::vector<int> liveTags;
        for (TImage* w : tiles) {
            live.emplace_back(w);
            liveTags.push_back(w->Tag());
        }
        // Deleting marks records and does not remove them, so the count must be the same
        // afterwards.
        const int count = form->doc().imgTileCount;
        select(c.d);
        press(form->btn_delNewMapLevel);

        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(layerTexts(), numbered(c.namesAfter));
        EXPECT_EQ(selectedPosition(), c.selectedAfter);
        EXPECT_EQ(form->doc().nowSelectLevel, c.selectedAfter);
        EXPECT_EQ(form->txt_renamelevel->Text(), c.boxAfter);
        EXPECT_EQ(form->doc().imgTileCount, count);
        for (size_t i = 0; i < live.size(); ++i) {
            // The helper places tiles from level -1 upwards, so index 0 is the tile on level -1.
            const int before = int(i) - 1;
            SCOPED_TRACE("tile on level " + std::to_string(before));
            // Deleted tiles keep their level even where it equals d or lies beyond it, and their
            // widgets are left as they were.
            EXPECT_EQ(levelOf(dead[i]), before);
            EXPECT_TRUE(dead[i]->Visible());
            if (c.levelsAfter[i] == kGone) {
                // Looked up by the saved tag, since the widget that record() needs is gone. The
                // record of tag t is at index t + 1.
                const TImgTileData& gone = form->doc().imgTileData[liveTags[i] + 1];
                EXPECT_EQ(gone.isExist, 0);
                EXPECT_EQ(gone.level, before);  // kept for an undo
                EXPECT_TRUE(live[i].isNull());  // off the canvas
                EXPECT_EQ(form->widgetOf(TItemRef::tile(liveTags[i])), nullptr);
            } else {
                EXPECT_EQ(record(live[i]).isExist, 1);
                EXPECT_EQ(levelOf(live[i]), c.levelsAfter[i]);
                EXPECT_TRUE(live[i]->Visible());
            }
        }
        // Re-stacked: of the live tiles, larger levels lie further back.
        int previous = INT_MAX;
        // The walk goes from back to front, so levels may stay equal or fall but not rise. The
        // tiles were placed by rising level, so without a re-stack the second live tile would
        // already fail. Deleted tiles still on the canvas are skipped, as their old levels say
        // nothing about the order.
        for (TControl* w : stack()) {
            const TImgTileData& rec = record(static_cast<TImage*>(w));
            if (!rec.isExist) continue;
            EXPECT_LE(rec.level, previous);
            previous = rec.level;
        }
    }
}

// The last layer is refused by its position, 2 of three here. A refusal must leave texts, current
// level, tile records and stacking as they were.
TEST_F(LayerTest, DeletingIsRefusedWithoutSelectionOrOnTheLastLayer) {
    struct Case {
        int selected;
        QString message;
    } cases[] = {{-1, kNoSelection}, {2, QStringLiteral("背景层不可删除")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        setLayers({"A", "B", kBackground});
        TImage* a = addTile(0);
        // Level 2 belongs behind level 0, yet the later tile lies in front. If it is still the
        // frontmost at the end, no re-stack took place.
        TImage* back = addTile(2);  // in front until a re-stack
        if (c.selected >= 0) select(c.selected);
        const int current = form->doc().nowSelectLevel;
        dialogs.messages.clear();
        press(form->btn_delNewMapLevel);
        EXPECT_EQ(dialogs.messages, QStringList{c.message});
        EXPECT_EQ(layerTexts(), numbered({"A", "B", kBackground}));
        EXPECT_EQ(form->doc().nowSelectLevel, current);
        EXPECT_EQ(levelOf(back), 2);
        EXPECT_EQ(record(back).isExist, 1);
        EXPECT_EQ(stack().back(), back);  // not re-stacked
        (void)a;
    }
}

// The blank check comes before the selection check, so an empty box with nothing selected reports
// the blank name and not the missing selection. Blanks are only tested for, not trimmed: two
// leading spaces and a trailing one are stored with the name.
TEST_F(LayerTest, RenamingStoresTheNameAsTypedAndChecksBlanksFirst) {
    struct Case {
        QString typed;
        int selected;
        QString message;   // empty: renamed
        QString textAfter; // of the layer at position 1
    } cases[] = {
        {"  新名 ", 1, {}, "1*  新名 "},
        {"\u3000", 1, {}, "1*\u3000"},  // a wide space is not blank
        {"", 1, kBlankName, "1*B"},
        {" \t\r\n ", 1, kBlankName, "1*B"},
        {"", -1, kBlankName, "1*B"},
        {"N", -1, kNoSelection, "1*B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        setLayers({"A", "B", kBackground});
        if (c.selected >= 0) select(c.selected);
        // Typed after the selection, which would otherwise overwrite the box with the layer's
        // present name.
        form->txt_renamelevel->SetText(c.typed);
        dialogs.messages.clear();
        press(form->btn_mapLevelRename);
        EXPECT_EQ(dialogs.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(layerTexts()[1], c.textAfter);
        EXPECT_EQ(layerTexts()[0], "0*A");
    }

    // Selecting the renamed layer again shows the name with its blanks.
    setLayers({"A", "B", kBackground});
    select(1);
    form->txt_renamelevel->SetText("  新名 ");
    press(form->btn_mapLevelRename);
    // Going to another layer and back makes the box load the name from the list again. Without
    // this the check would only see the text typed above.
    select(0);
    select(1);
    EXPECT_EQ(form->txt_renamelevel->Text(), "  新名 ");
}

// Renaming stores the stars as typed; the cut comes when a later command numbers the list again.
// So "a*b" first reads "0*a*b" and after a new layer "1*a".
TEST_F(LayerTest, NamesHoldingAStarLoseTheRestAtTheNextRenumbering) {
    struct Case {
        QString typed;
        QString textAfterCreate;
    } cases[] = {{"a*b", "1*a"}, {"x*图层", "1*图层"}, {"*", "1*"}};
    // Position 0 is renamed and then pushed to position 1 by the new layer, which is why the
    // expected texts begin with 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        setLayers({"A", kBackground});
        select(0);
        form->txt_renamelevel->SetText(c.typed);
        press(form->btn_mapLevelRename);
        EXPECT_EQ(layerTexts()[0], "0*" + c.typed);
        press(form->btn_createNewMapLevel);
        EXPECT_EQ(layerTexts(), QStringList({"0*图层", c.textAfterCreate, "2*背景层"}));
    }
}

// A selection change writes the position to nowSelectLevel and the name without its number to the
// box. A change to no selection writes neither.
TEST_F(LayerTest, SelectingALayerMakesItCurrentAndShowsItsName) {
    setLayers({"A", kBackground});
    // A real click on the background layer's row.
    QTreeWidget* tree = form->tv_level->treeWidget();
    // The click goes to the viewport, and visualItemRect gives the row in the viewport's
    // coordinates.
    const QRect row = tree->visualItemRect(form->tv_level->Items().Top(1)->item());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(selectedPosition(), 1);
    EXPECT_EQ(form->doc().nowSelectLevel, 1);
    EXPECT_EQ(form->txt_renamelevel->Text(), kBackground);

    // No node selected any more (cleared, or the list emptied for a load):
    // the current layer and the box stay as they were.
    form->tv_level->SetSelected(nullptr);
    EXPECT_EQ(form->doc().nowSelectLevel, 1);
    EXPECT_EQ(form->txt_renamelevel->Text(), kBackground);
    select(0);
    form->tv_level->Items().Clear();
    EXPECT_EQ(form->doc().nowSelectLevel, 0);
    EXPECT_EQ(form->txt_renamelevel->Text(), "A");
}

// F2 on the list edits the selected layer's text in place: the design takes
// the text as typed, as one step of its own that undo takes back.
TEST_F(LayerTest, ATextTypedIntoTheListIsARenamingThatUndoTakesBack) {
    setLayers({"A", kBackground});
    select(0);
    QTreeWidget* tree = form->tv_level->treeWidget();
    QTest::keyClick(tree, Qt::Key_F2);
    auto* editor = tree->viewport()->findChild<QLineEdit*>();
    // The editor exists only while the item is being edited. Stop here if F2 opened none, as the
    // next lines use the pointer.
    ASSERT_TRUE(editor);
    // Selecting everything makes the insert replace the "0*" as well, so the text that is stored
    // has no number.
    editor->selectAll();
    editor->insert(QStringLiteral("按钮层"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The number is not put back at this point: the first text has no star until the next
    // renumbering.
    const QStringList typed{QStringLiteral("按钮层"), QStringLiteral("1*背景层")};
    EXPECT_EQ(layerTexts(), typed);
    EXPECT_EQ(form->doc().levelTexts, typed);
    EXPECT_EQ(form->M_Undo->Caption(), QStringLiteral("撤销 图层命名"));
    // Setting up the layers and selecting one left no step, so the renaming is the only one.
    EXPECT_EQ(form->history->count(), 1);

    form->M_Undo->Click();
    EXPECT_EQ(layerTexts(), numbered({"A", kBackground}));
    EXPECT_EQ(form->doc().levelTexts, layerTexts());
    form->M_Redo->Click();
    EXPECT_EQ(layerTexts(), typed);
    // The next command numbers it as any other name.
    press(form->btn_createNewMapLevel);
    // A text without a star counts as a name in full, so it comes out as "1*按钮层".
    EXPECT_EQ(layerTexts(), numbered({"图层", "按钮层", kBackground}));
    EXPECT_EQ(form->doc().levelTexts, layerTexts());
}

// A layer file edited by hand can hold texts without "*" or no line at all.
TEST_F(LayerTest, HandEditedTextsAreTakenAsNames) {
    // Three odd forms: no star, so all of it is the name; a wrong number and a second star, of
    // which "x" remains; and an empty text, which gives an empty name.
    setLayerTexts({"abc", "5*x*y", ""});
    TImage* onX = addTile(1);
    TImage* onLast = addTile(2);
    select(0);
    EXPECT_EQ(form->txt_renamelevel->Text(), "abc");
    press(form->btn_createNewMapLevel);
    EXPECT_EQ(layerTexts(), QStringList({"0*图层", "1*abc", "2*x", "3*"}));
    EXPECT_EQ(form->doc().nowSelectLevel, 1);
    EXPECT_EQ(levelOf(onX), 2);

    // Creating moved the selection to position 1 along with "abc", so this deletes "abc". The tile
    // on "x" goes from 1 to 2 and back to 1, and the one on the last layer from 2 to 3 and back to
    // 2.
    press(form->btn_delNewMapLevel);  // "abc"
    EXPECT_EQ(layerTexts(), QStringList({"0*图层", "1*x", "2*"}));
    EXPECT_EQ(form->txt_renamelevel->Text(), "x");
    EXPECT_EQ(form->doc().nowSelectLevel, 1);
    EXPECT_EQ(levelOf(onX), 1);
    EXPECT_EQ(levelOf(onLast), 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LayerTest, AnEmptyListRefusesEverythingButCreating) {
    setLayerTexts({});
    TImage* tile = addTile(0);
    TImage* other = addTile(3);
    for (TButton* b : {form->btn_delNewMapLevel, form->btn_mapLevelRename, form->btn_upMapLevel,
                       form->btn_downMapLevel, form->btn_topMapLevel, form->btn_bottomMapLevel}) {
        dialogs.messages.clear();
        // A name that is not blank gets the rename button past its blank check, so that it too
        // reports the missing selection.
        form->txt_renamelevel->SetText("N");
        press(b);
        EXPECT_EQ(dialogs.messages, QStringList{kNoSelection}) << b->Name().toStdString();
    }
    // With layers in the list, a level that names none of them is left alone. On an empty list the
    // first new layer becomes the current one, so 5 turns into 0.
    form->model->editableDocument().nowSelectLevel = 5;  // named a layer of the list before
    press(form->btn_createNewMapLevel);
    EXPECT_EQ(layerTexts(), QStringList{"0*图层"});
    EXPECT_EQ(form->doc().nowSelectLevel, 0);
    // No layer moved, so no tile changes layer.
    EXPECT_EQ(levelOf(tile), 0);
    EXPECT_EQ(levelOf(other), 3);
    // Now there is a layer at position 0 to push down, so the tile on level 0 follows it to 1.
    press(form->btn_createNewMapLevel);
    EXPECT_EQ(layerTexts(), QStringList({"0*图层", "1*图层"}));
    EXPECT_EQ(levelOf(tile), 1);
}
