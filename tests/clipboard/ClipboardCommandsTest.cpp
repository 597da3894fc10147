// Duplicate, copy, cut and paste through their keys on the window: each one
// step, checked against the saved bytes, undone and redone.
#include "canvas/CanvasViewport.h"
#include "ClipboardFixture.h"

namespace {

const QString kDamaged = QStringLiteral("剪贴板中的图块数据已损坏，无法粘贴");
const QString kNewer = QStringLiteral("剪贴板中的图块来自更高版本的设计器，无法粘贴");

using Items = std::vector<TItemRef>;

TEST_F(ClipboardTest, TheEditMenuHoldsTheCommandsWithTheirKeys) {
    struct Case {
        TMenuItem* item;
        QString caption;
        QKeySequence keys;
    };
    const Case cases[] = {
        {form->M_Copy, QStringLiteral("复制"), QKeySequence(Qt::CTRL | Qt::Key_C)},
        {form->M_Cut, QStringLiteral("剪切"), QKeySequence(Qt::CTRL | Qt::Key_X)},
        {form->M_Paste, QStringLiteral("粘贴"), QKeySequence(Qt::CTRL | Qt::Key_V)},
        {form->M_PasteInPlace, QStringLiteral("原位粘贴"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
        {form->M_Duplicate, QStringLiteral("创建副本"), QKeySequence(Qt::CTRL | Qt::Key_D)},
    };
    for (const Case& k : cases) {
        ASSERT_NE(k.item, nullptr);
        EXPECT_EQ(k.item->Caption(), k.caption);
        EXPECT_EQ(k.item->ShortCut(), k.keys);
    }
}

TEST_F(ClipboardTest, DuplicatePlacesCopiesBesideTheirOriginalsAsOneStep) {
    const TProjectBytes before = saved();
    // Nudging is on: D nudges, Ctrl+D duplicates and nudges nothing.
    designer.click(form->btn_OpenKeyPadAdjust);
    dialogs.messages.clear();
    select({b, c, a});
    ctrl(Qt::Key_D);

    const TProjectBytes after = with(before, before,
                                     {{TItemRef::tile(0), 20, 20, QStringLiteral("img_ui1_2")},
                                      {TItemRef::tile(1), 210, 50, QStringLiteral("img_ui2_2")},
                                      {TItemRef::block(0), 110, 160, QStringLiteral("custom_UI1_2")}});
    EXPECT_EQ(saved(), after);
    // Each copy directly in front of its original, on its layer.
    EXPECT_EQ(tileOrder(*form), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(blockOrder(*form), (std::vector<int>{0, 1}));
    EXPECT_EQ(selected(), (Items{TItemRef::tile(2), TItemRef::tile(3), TItemRef::block(1)}));
    EXPECT_EQ(design::widgetWithTag<TImage>(*form, 2)->BoundsRect(), QRect(20, 20, 40, 30));
    EXPECT_EQ(design::widgetWithTag<TButton>(*form, 1)->BoundsRect(), QRect(110, 160, 60, 40));
    EXPECT_EQ(form->history->count(), 1);
    EXPECT_EQ(undoCaption(), QStringLiteral("撤销 创建副本"));

    ctrl(Qt::Key_Z);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(tileOrder(*form), (std::vector<int>{0, 1}));
    EXPECT_EQ(selected(), itemsOf({b, c, a}));
    ctrl(Qt::Key_Y);
    EXPECT_EQ(saved(), after);
    EXPECT_EQ(tileOrder(*form), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(selected(), (Items{TItemRef::tile(2), TItemRef::tile(3), TItemRef::block(1)}));

    // A copy of a copy counts on.
    ctrl(Qt::Key_D);
    EXPECT_EQ(readNameField(form->doc().imgTileData[5].tileName), QStringLiteral("img_ui1_3"));
    EXPECT_EQ(form->doc().imgTileData[5].x, 30);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ClipboardTest, CopiesOfHiddenBlocksAreHidden) {
    designer.click(form->btn_logicVisible);  // the blocks are hidden
    form->selectItems(itemsOf({c}));
    pressEmptyCanvas();
    ctrl(Qt::Key_D);
    ctrl(Qt::Key_C);
    ctrl(Qt::Key_V);
    ASSERT_EQ(form->doc().logicTileCount, 3);
    for (int tag : {1, 2}) EXPECT_FALSE(design::widgetWithTag<TButton>(*form, tag)->Visible());
    designer.click(form->btn_logicVisible);
    for (int tag : {1, 2}) EXPECT_TRUE(design::widgetWithTag<TButton>(*form, tag)->Visible());
}

TEST_F(ClipboardTest, PasteGoesToThePointerOrTheVisibleTopLeft) {
    form->txt_mapW->SetText(QStringLiteral("2000"));
    form->txt_mapH->SetText(QStringLiteral("1500"));
    form->btn_createMapSizeClick(nullptr);
    form->history->clear();
    const TProjectBytes before = saved();
    select({c, a});
    ctrl(Qt::Key_C);
    EXPECT_TRUE(clipboardHoldsItems());
    EXPECT_EQ(form->history->count(), 0);  // a copy changes nothing
    EXPECT_EQ(saved(), before);

    // The bounds of the two (from 10, 10) go to the pointer.
    pointTo(QPoint(300, 200));
    ctrl(Qt::Key_V);
    const TProjectBytes atPointer = with(before, before,
                                         {{TItemRef::tile(0), 300, 200, QStringLiteral("img_ui1_2")},
                                          {TItemRef::block(0), 390, 340, QStringLiteral("custom_UI1_2")}});
    EXPECT_EQ(saved(), atPointer);
    EXPECT_EQ(selected(), (Items{TItemRef::tile(2), TItemRef::block(1)}));
    EXPECT_EQ(undoCaption(), QStringLiteral("撤销 粘贴"));
    // The copy of a tile of the back layer lies in front of that layer's
    // tiles, behind those of the layer in front.
    EXPECT_EQ(tileOrder(*form), (std::vector<int>{0, 2, 1}));

    // Scrolled, and the pointer elsewhere: at the visible top-left.
    form->SBar_HMapView->SetPosition(100);
    form->SBar_VMapView->SetPosition(50);
    pointerLeaves();
    ctrl(Qt::Key_V);
    const TProjectBytes atTopLeft = with(atPointer, before,
                                         {{TItemRef::tile(0), 100, 50, QStringLiteral("img_ui1_3")},
                                          {TItemRef::block(0), 190, 190, QStringLiteral("custom_UI1_3")}});
    EXPECT_EQ(saved(), atTopLeft);
    EXPECT_EQ(design::widgetWithTag<TImage>(*form, 3)->BoundsRect(), QRect(0, 0, 40, 30));
    EXPECT_EQ(form->history->count(), 2);

    ctrl(Qt::Key_Z);
    EXPECT_EQ(saved(), atPointer);
    ctrl(Qt::Key_Z);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(tileOrder(*form), (std::vector<int>{0, 1}));
    ctrl(Qt::Key_Y);
    ctrl(Qt::Key_Y);
    EXPECT_EQ(saved(), atTopLeft);
    EXPECT_EQ(tileOrder(*form), (std::vector<int>{0, 2, 3, 1}));
}

// The bounds that go to the pointer are those of tiles and blocks together,
// whichever of them lies furthest left or up.
TEST_F(ClipboardTest, PasteMovesTheBoundsOfTilesAndBlocksTogether) {
    TButton* d = addBlock(5, 5, 20, 20);  // left of and above every tile
    form->history->clear();
    const TProjectBytes before = saved();
    struct Case {
        const char* what;
        std::vector<const TControl*> items;
        QPoint pointer;
        std::vector<Copy> copies;
    };
    const Case cases[] = {
        {"the block lies left, the tile above", {c, b}, {300, 200},
         {{TItemRef::tile(1), 400, 200, QStringLiteral("img_ui2_2")},
          {TItemRef::block(0), 300, 310, QStringLiteral("custom_UI1_2")}}},
        {"the block lies left of and above every tile", {d, b}, {310, 210},
         {{TItemRef::tile(1), 505, 245, QStringLiteral("img_ui2_2")},
          {TItemRef::block(1), 310, 210, QStringLiteral("custom_UI2_2")}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        bool first = true;
        for (const TControl* w : k.items) {
            if (first) click(w);
            else ctrlClick(w);
            first = false;
        }
        ctrl(Qt::Key_C);
        pointTo(k.pointer);
        ctrl(Qt::Key_V);
        TProjectBytes expected = before;
        for (const Copy& copy : k.copies) addCopy(expected, before, copy);
        EXPECT_EQ(saved(), expected);
        ctrl(Qt::Key_Z);
        EXPECT_EQ(saved(), before);
        pressEmptyCanvas();
        key(Qt::Key_Escape);  // a press on a selected item would keep the others
    }
}

// Zoomed and scrolled, the pointer still names a background pixel.
TEST_F(ClipboardTest, PasteAtThePointerOfAZoomedView) {
    form->txt_mapW->SetText(QStringLiteral("2000"));
    form->txt_mapH->SetText(QStringLiteral("1500"));
    form->btn_createMapSizeClick(nullptr);
    select({b});
    ctrl(Qt::Key_C);
    form->canvasViewport->zoomTo(2.0, QPointF(0, 0));
    form->SBar_HMapView->SetPosition(40);
    form->SBar_VMapView->SetPosition(30);
    pointTo(QPoint(75, 60));  // view units: background 115, 90
    ctrl(Qt::Key_V);
    ASSERT_EQ(form->doc().imgTileCount, 3);
    EXPECT_EQ(form->doc().imgTileData[3].x, 115);
    EXPECT_EQ(form->doc().imgTileData[3].y, 90);
    EXPECT_EQ(design::widgetWithTag<TImage>(*form, 2)->BoundsRect(), QRect(75, 60, 30, 20));
}

TEST_F(ClipboardTest, PasteInPlaceKeepsPlacesAndLayers) {
    const TProjectBytes before = saved();
    select({a, b});
    ctrl(Qt::Key_C);
    pointTo(QPoint(300, 300));  // the pointer does not matter
    ctrl(Qt::Key_V, Qt::ShiftModifier);
    const TProjectBytes after = with(before, before,
                                     {{TItemRef::tile(0), 10, 10, QStringLiteral("img_ui1_2")},
                                      {TItemRef::tile(1), 200, 40, QStringLiteral("img_ui2_2")}});
    EXPECT_EQ(saved(), after);
    EXPECT_EQ(tileOrder(*form), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(undoCaption(), QStringLiteral("撤销 原位粘贴"));
    ctrl(Qt::Key_Z);
    EXPECT_EQ(saved(), before);
    ctrl(Qt::Key_Y);
    EXPECT_EQ(saved(), after);
}

// Cut deletes what it copied, as Delete would, in one step; pasted again the
// items keep their names, which no live item declares any more.
TEST_F(ClipboardTest, CutThenPasteGivesTheItemsBack) {
    const TProjectBytes before = saved();
    select({a, c});
    ctrl(Qt::Key_X);
    EXPECT_TRUE(clipboardHoldsItems());
    TProjectBytes cut = before;
    setDeleted(cut, TItemRef::tile(0));
    setDeleted(cut, TItemRef::block(0));
    EXPECT_EQ(saved(), cut);
    EXPECT_EQ(design::widgetWithTag<TImage>(*form, 0), nullptr);
    EXPECT_EQ(design::widgetWithTag<TButton>(*form, 0), nullptr);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(form->history->count(), 1);
    EXPECT_EQ(undoCaption(), QStringLiteral("撤销 剪切"));

    ctrl(Qt::Key_V, Qt::ShiftModifier);
    const TProjectBytes pasted = with(cut, before,
                                      {{TItemRef::tile(0), 10, 10, QStringLiteral("img_ui1")},
                                       {TItemRef::block(0), 100, 150, QStringLiteral("custom_UI1")}});
    EXPECT_EQ(saved(), pasted);

    ctrl(Qt::Key_Z);
    EXPECT_EQ(saved(), cut);
    ctrl(Qt::Key_Z);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(selected(), (Items{TItemRef::tile(0), TItemRef::block(0)}));
    ctrl(Qt::Key_Y);
    EXPECT_EQ(saved(), cut);
    ctrl(Qt::Key_Y);
    EXPECT_EQ(saved(), pasted);
}

TEST_F(ClipboardTest, NothingSelectedCopiesNothingAndNoStepIsLeft) {
    putOnClipboard(QByteArray("keep"));
    for (Qt::Key k : {Qt::Key_C, Qt::Key_X, Qt::Key_D}) ctrl(k);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(clipformat::kMimeType), QByteArray("keep"));
    EXPECT_EQ(form->history->count(), 0);
}

TEST_F(ClipboardTest, DamagedOrNewerClipboardDataIsRefusedWithAMessage) {
    const TProjectBytes before = saved();
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"not JSON", QByteArray("\x00\xff{", 3), kDamaged},
        {"a count out of range", R"({"version":1,"pictures":[],"layers":[],"tiles":[{"x":1}],"blocks":[]})", kDamaged},
        {"a later editor's", R"({"version":2,"items":"?"})", kNewer},
        {"millions of values under a key of no meaning here",
         R"({"version":1,"pictures":[],"layers":[],"tiles":[],"blocks":[],"later":[)" + QByteArray("0,").repeated(5'000'000) +
             "0]}",
         kDamaged},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        dialogs.messages.clear();
        putOnClipboard(k.bytes);
        ctrl(Qt::Key_V);
        ctrl(Qt::Key_V, Qt::ShiftModifier);
        EXPECT_EQ(dialogs.messages, QStringList({k.message, k.message}));
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(form->history->count(), 0);
    }
    // Text on the clipboard is nothing to paste here: no message.
    dialogs.messages.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("img_ui1"));
    ctrl(Qt::Key_V);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(saved(), before);
}

// A text box with the keyboard keeps Ctrl+C, Ctrl+X and Ctrl+V for its
// text, with items selected on the canvas; a press on the canvas, on an
// empty spot or on a picture, gives the keys back to the items.
TEST_F(ClipboardTest, ATextBoxKeepsItsOwnClipboardKeys) {
    const TProjectBytes before = saved();
    designer.click(form->btn_OpenKeyPadAdjust);
    dialogs.messages.clear();
    click(a);
    designer.type(form->txt_renamelevel, QStringLiteral("menu"));
    QLineEdit* box = form->txt_renamelevel->lineEdit();
    ASSERT_TRUE(box->hasFocus());
    box->selectAll();
    ctrl(Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("menu"));
    EXPECT_FALSE(clipboardHoldsItems());
    ctrl(Qt::Key_X);
    EXPECT_EQ(box->text(), QString());
    ctrl(Qt::Key_V);
    ctrl(Qt::Key_V);
    EXPECT_EQ(box->text(), QStringLiteral("menumenu"));
    ctrl(Qt::Key_D);  // neither a copy nor a nudge
    ctrl(Qt::Key_V, Qt::ShiftModifier);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(form->history->count(), 0);

    // The menu's own items act on the canvas items wherever the keyboard is.
    form->M_Copy->Click();
    EXPECT_TRUE(clipboardHoldsItems());
    QGuiApplication::clipboard()->clear();

    for (bool onPicture : {false, true}) {
        SCOPED_TRACE(onPicture ? "a press on a picture" : "a press beside the items");
        box->setFocus();
        QGuiApplication::clipboard()->clear();
        if (onPicture) click(a);
        else pressEmptyCanvas();
        EXPECT_FALSE(box->hasFocus());
        ctrl(Qt::Key_C);
        EXPECT_TRUE(clipboardHoldsItems());
        EXPECT_EQ(box->text(), QStringLiteral("menumenu"));
    }
}

TEST_F(ClipboardTest, AFullTableTakesNoneOfTheItems) {
    struct Case {
        const char* what;
        int32_t TDesignDocument::*count;
        int32_t setTo;
        std::initializer_list<const TControl*> items;
        QString message;
    };
    const Case cases[] = {
        {"tiles", &TDesignDocument::imgTileCount, 2000, {a, b}, QStringLiteral("图块数量已达上限，无法再摆放图片")},
        {"blocks", &TDesignDocument::logicTileCount, 2001, {a, c}, QStringLiteral("自定义UI图块数量已达上限，无法再摆放")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        select(k.items);
        ctrl(Qt::Key_C);
        // Records past the design's are free entries, as deleted ones.
        const int32_t was = form->doc().*k.count;
        form->model->editableDocument().*k.count = k.setTo;
        const TProjectBytes before = saved();
        dialogs.messages.clear();
        for (Qt::KeyboardModifiers more : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) ctrl(Qt::Key_V, more);
        ctrl(Qt::Key_D);
        EXPECT_EQ(dialogs.messages, QStringList({k.message, k.message, k.message}));
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(form->history->count(), 0);
        form->model->editableDocument().*k.count = was;
    }
}

// A paste that would import more pictures than the library has room for
// imports none and pastes nothing, blocks included.
TEST_F(ClipboardTest, AFullLibraryTakesNoneOfThePictures) {
    select({a, c});
    ctrl(Qt::Key_C);
    // The picture now stands under another path: this one is missing.
    form->model->editableDocument().loadImages[0].imgPath = dir.filePath(QStringLiteral("moved.png"));
    while (form->doc().imgLoadCount < kTableEntries)
        appendPictureEntry(form->model->editableDocument().loadImages, form->model->editableDocument().imgLoadCount, QStringLiteral("/art/%1.png").arg(form->model->editableDocument().imgLoadCount), 1, 1, false);
    const TProjectBytes before = saved();
    dialogs.messages.clear();
    ctrl(Qt::Key_V, Qt::ShiftModifier);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("图片数量已达上限，无法再载入图片")});
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(form->history->count(), 0);
}

// Another editor with another project: copied in the first window, pasted
// in the second. A picture the second lacks is imported from its path; each
// tile keeps its layer where the second has a layer of that name, else goes
// to the layer selected there.
TEST_F(ClipboardTest, PasteIntoAnotherProjectImportsPicturesAndKeepsLayers) {
    TImage* d = addTile(2, 60, 70, 0);  // its picture's file goes before the paste
    select({a, b, c, d});
    ctrl(Qt::Key_C);

    auto second = std::make_unique<TForm1>(nullptr);
    TForm1& g = *second;
    g.Show();
    const QString p1 = form->doc().loadImages[1].imgPath;
    design::addPicture(g, p1);
    design::setLayers(g, {QStringLiteral("0*界面层"), QStringLiteral("1*特效层"), QStringLiteral("2*背景层")});
    design::addTile(g, 0, 5, 5, 2);
    g.history->clear();
    g.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.window()));
    Designer other(&g);
    other.clickNode(g.tv_level, g.tv_level->Items().Top(1));  // new tiles go to "特效层"
    ASSERT_EQ(g.doc().nowSelectLevel, 1);
    QFile::remove(form->doc().loadImages[2].imgPath);
    const TProjectBytes before = projectFileBytes(g.doc());
    const TProjectBytes source = saved();

    dialogs.messages.clear();
    QWidget* otherCanvas = g.GroupBox2->widget();
    QTest::mouseClick(otherCanvas, Qt::LeftButton, {}, QPoint(400, 400));
    QTest::keyClick(otherCanvas, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("不可识别的图片")});
    ASSERT_EQ(g.doc().imgLoadCount, 2);  // both missing ones tried, the one that reads taken in
    EXPECT_EQ(g.doc().loadImages[1].imgPath, form->doc().loadImages[0].imgPath);
    EXPECT_TRUE(g.doc().loadImages[1].imgByteData);
    TProjectBytes expected = with(before, source,
                                  {{TItemRef::tile(0), 10, 10, QStringLiteral("img_ui1_2"), 1, 2},
                                   {TItemRef::tile(1), 200, 40, QStringLiteral("img_ui2"), 0, 1},
                                   {TItemRef::block(0), 100, 150, QStringLiteral("custom_UI1")}});
    TProjectBytes got = projectFileBytes(g.doc());
    expected.res = got.res;  // the picture list as the import left it, checked above
    EXPECT_EQ(got, expected);
    EXPECT_EQ(tileOrder(g), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(g.history->count(), 1);

    // Undo takes the items away; the imported picture stays, as an import does.
    QTest::keyClick(otherCanvas, Qt::Key_Z, Qt::ControlModifier);
    TProjectBytes undone = projectFileBytes(g.doc());
    EXPECT_EQ(undone.ui, before.ui);
    EXPECT_EQ(undone.hasBlocks, false);
    EXPECT_EQ(g.doc().imgLoadCount, 2);
    QTest::keyClick(otherCanvas, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(projectFileBytes(g.doc()), got);
    second.reset();
}

// Clipboard data whose tiles name the given picture files, one tile each,
// side by side.
QByteArray tilesNaming(const QStringList& paths) {
    TClipBuilder b;
    for (int i = 0; i < int(paths.size()); ++i) {
        TClipTile t;
        t.x = 500 + 20 * i;
        t.y = 400;
        t.width = 16;
        t.height = 16;
        t.name = QStringLiteral("t%1").arg(i);
        b.addTile(t, paths[i], std::nullopt);
    }
    return writeClipItems(b.take());
}

// One file under several spellings (relative, with "." and "..", doubled
// separators, a link) is one picture: imported once, and not at all when
// the library holds it already under another spelling.
TEST_F(ClipboardTest, SpellingsOfOneFileArePastedAsOnePicture) {
    const QString big = fixtures::makePng(dir.filePath(QStringLiteral("big.png")), 64, 32);
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    QFile::link(big, dir.filePath(QStringLiteral("link.png")));
    const QString d = dir.path();
    const QStringList spellings{QDir::current().relativeFilePath(big), big, d + QStringLiteral("/./big.png"),
                                d + QStringLiteral("/sub/../big.png"), d + QStringLiteral("//big.png"),
                                dir.filePath(QStringLiteral("link.png"))};
    const QStringList ofTheLibrary{d + QStringLiteral("/./p1.png"), dir.filePath(QStringLiteral("sub/../p2.png"))};
    struct Case {
        const char* what;
        QStringList paths;
        std::vector<int> entries;  // of the pasted tiles; 3: the new picture
    };
    const Case cases[] = {
        {"a new picture", spellings, std::vector<int>(size_t(spellings.size()), 3)},
        {"pictures of the library", ofTheLibrary + spellings.mid(2, 1), {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int tiles = form->doc().imgTileCount;
        dialogs.messages.clear();
        putOnClipboard(tilesNaming(c.paths));
        ctrl(Qt::Key_V, Qt::ShiftModifier);
        EXPECT_TRUE(dialogs.messages.isEmpty());
        ASSERT_EQ(form->doc().imgLoadCount, 4);
        EXPECT_EQ(form->doc().loadImages[3].imgPath, spellings.first());
        EXPECT_EQ(form->tv_map->Items()[0]->Count(), 4);
        ASSERT_EQ(form->doc().imgTileCount, tiles + int(c.entries.size()));
        for (size_t i = 0; i < c.entries.size(); ++i)
            EXPECT_EQ(form->doc().imgTileData[tiles + 1 + int(i)].imgIndex, c.entries[i]) << i;
    }
}

// Pasted pictures take from the budget of a load's decoded pictures: those
// past it are left out with the tiles that show them, and named in one
// message with the pictures that cannot be read at all, however many there
// are; the message of a single picture is as ever.
TEST_F(ClipboardTest, PastedPicturesStayWithinTheBudgetAndAreNamedInOneMessage) {
    const qint64 one = 64 * 32 * 4;
    struct Case {
        const char* what;
        QStringList paths;  // of the case's own folder: "pic" 64 × 32, "absent" missing
        QString message;
    };
    auto pictures = [](const char* kind, int from, int to) {
        QStringList out;
        for (int i = from; i < to; ++i) out << QStringLiteral("%1%2.png").arg(QLatin1String(kind)).arg(i);
        return out;
    };
    const Case cases[] = {
        {"one picture absent", pictures("absent", 0, 1) + pictures("pic", 0, 2), QStringLiteral("不可识别的图片")},
        {"two past the budget", pictures("pic", 0, 4), QStringLiteral("共2张图片不可识别：pic2.png、pic3.png")},
        {"fifty absent", pictures("absent", 0, 50) + pictures("pic", 0, 2),
         QStringLiteral("共50张图片不可识别：absent0.png、absent1.png、absent2.png 等")},
        {"past the budget and absent", pictures("pic", 0, 3) + pictures("absent", 0, 50),
         QStringLiteral("共51张图片不可识别：pic2.png、absent0.png、absent1.png 等")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const QString folder = dir.filePath(QString::fromUtf8(k.what)) + u'/';
        QDir().mkpath(folder);
        QStringList paths;
        for (const QString& name : k.paths) {
            paths << folder + name;
            if (name.startsWith(u'p')) fixtures::makePng(paths.last(), 64, 32);
        }
        // Room for two more pictures.
        form->decodedPicturesBudget = form->decodedPicturesBudget - form->decodedBudgetLeft() + 2 * one;
        const int tiles = form->doc().imgTileCount, entries = form->doc().imgLoadCount, steps = form->history->count();
        putOnClipboard(tilesNaming(paths));
        dialogs.messages.clear();
        ctrl(Qt::Key_V);
        EXPECT_EQ(dialogs.messages, QStringList{k.message});
        EXPECT_EQ(form->doc().imgLoadCount, entries + 2);
        EXPECT_EQ(form->doc().imgTileCount, tiles + 2);
        EXPECT_EQ(form->history->count(), steps + 1);
        EXPECT_EQ(form->decodedBudgetLeft(), 0);
    }
}

}  // namespace
