// Placing picture tiles and custom UI blocks by double-click.
#include <QLineEdit>
#include <QTreeWidget>

#include "CanvasFixture.h"
#include "core/TextHelpers.h"
#include "library/Frm_PicShowPas.h"

namespace {

using Placing = CanvasTest;

// Goes through the tree's own mouse events, then checks the new control and its record field by
// field, down to the bytes that must stay zero.
TEST_F(Placing, FirstTileStandsAtTheCornerWithItsRecord) {
    importPicture(24, 16);
    form->frm_picShow->Button1->Click();
    // A real double-click on the picture's node.
    form->tv_map->Items()[0]->Expand();
    // The node has to be expanded first: a child of a collapsed node has no visible rectangle to
    // click.
    QTreeWidget* tree = form->tv_map->treeWidget();
    const QRect r = tree->visualItemRect(form->tv_map->Items()[0]->Item(0)->item());
    // The single click selects the node before the double-click comes; with no node selected, the
    // double-click handler places nothing.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, r.center());

    ASSERT_EQ(form->doc().imgTileCount, 1);
    ASSERT_EQ(form->GroupBox2->ControlCount(), 1);
    auto* img = qobject_cast<TImage*>(form->GroupBox2->Controls(0));
    ASSERT_TRUE(img);
    EXPECT_EQ(form->selectImg(), img);
    EXPECT_EQ(img->Name(), QStringLiteral("gameImg_0"));
    EXPECT_EQ(img->Tag(), 0);
    EXPECT_EQ(img->BoundsRect(), QRect(0, 0, 24, 16));
    EXPECT_TRUE(img->Transparent());
    EXPECT_TRUE(img->Visible());
    EXPECT_EQ(img->Picture().size(), QSize(24, 16));

    // Records are counted from 1 and tags from 0, so the record of a control is at its tag plus
    // one.
    const TImgTileData& rec = form->doc().imgTileData[1];
    EXPECT_EQ(rec.tag, 0);
    EXPECT_EQ(rec.x, 0);
    EXPECT_EQ(rec.y, 0);
    EXPECT_EQ(rec.width, 24);
    EXPECT_EQ(rec.height, 16);
    EXPECT_EQ(rec.imgIndex, 0);
    EXPECT_EQ(rec.level, 0);
    EXPECT_EQ(rec.isVisible, 1);
    EXPECT_EQ(rec.isExist, 1);
    EXPECT_EQ(rec.logicSt, 0);
    EXPECT_EQ(rec.isCustomLogic, 0);
    // The name is stored as a length byte and its characters: 7 at offset 31, then img_ui1 up to
    // offset 38. The rest, from 39 to 287, must be zero, so no stray memory gets into the record.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&rec);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes + 31), 8), QByteArray("\x07img_ui1"));
    for (int i = 39; i < 288; ++i) ASSERT_EQ(bytes[i], 0) << "offset " << i;

    // Placing does not touch the selection flags; it previews the picture.
    EXPECT_FALSE(form->isSelectImg());
    EXPECT_FALSE(form->isSelectBtn());
    EXPECT_TRUE(form->frm_picShow->Showing());
    // The preview window fits the picture: 24×16 gives 32×66, that is 8 more across and 50 more
    // down.
    EXPECT_EQ(form->frm_picShow->window()->size(), QSize(32, 66));
}

// A block has no picture to take its size from, so it starts at 100 by 100. Its caption comes from
// the node, while the name in its record is made from its number.
TEST_F(Placing, FirstBlockIsAHundredSquareCaptionedByItsNode) {
    TButton* btn = placeBlock();
    ASSERT_TRUE(btn);
    ASSERT_EQ(form->doc().logicTileCount, 1);
    EXPECT_EQ(btn->Name(), QStringLiteral("logicTile_0"));
    EXPECT_EQ(btn->Tag(), 0);
    EXPECT_EQ(btn->BoundsRect(), QRect(0, 0, 100, 100));
    EXPECT_EQ(btn->Caption(), QStringLiteral("自定义UI"));
    const TLogicTileData& rec = form->doc().LogicTileData[1];
    EXPECT_EQ(rec.tag, 0);
    EXPECT_EQ(rec.x, 0);
    EXPECT_EQ(rec.y, 0);
    EXPECT_EQ(rec.width, 100);
    EXPECT_EQ(rec.height, 100);
    EXPECT_EQ(rec.logicSt, 0);
    EXPECT_EQ(rec.isCustomLogic, 1);
    EXPECT_EQ(rec.isExist, 1);
    EXPECT_EQ(readNameField(rec.tileName), QStringLiteral("custom_UI1"));
    EXPECT_FALSE(form->isSelectImg());
    EXPECT_FALSE(form->isSelectBtn());
    EXPECT_FALSE(form->frm_picShow->Showing());  // no preview for a block
}

// The control goes to the corner of what is in view, and the record adds the scroll position: 0 +
// 100 and 0 + 40. A record of 0,0 would put the item out of sight in the part scrolled away.
TEST_F(Placing, ScrolledViewPlacesAtTheVisibleCorner) {
    importPicture(10, 10);
    scrollTo(100, 40);
    TImage* img = placeTile(0);
    TButton* btn = placeBlock();
    EXPECT_EQ(img->BoundsRect().topLeft(), QPoint(0, 0));
    EXPECT_EQ(btn->BoundsRect().topLeft(), QPoint(0, 0));
    EXPECT_EQ(recordOf(img).x, 100);
    EXPECT_EQ(recordOf(img).y, 40);
    EXPECT_EQ(recordOf(btn).x, 100);
    EXPECT_EQ(recordOf(btn).y, 40);
}

// Each kind numbers its own items, so the blocks placed in between do not use up tile numbers: the
// third tile has tag 2, the control name gameImg_2 and the record name img_ui3.
TEST_F(Placing, TilesAndBlocksAreCountedApart) {
    importPicture(8, 8);
    importPicture(8, 8, Qt::blue);
    TImage* first = placeTile(0);
    placeBlock();
    TImage* second = placeTile(0);  // the same picture again
    TImage* third = placeTile(1);
    TButton* block = placeBlock();
    EXPECT_EQ(form->doc().imgTileCount, 3);
    EXPECT_EQ(form->doc().logicTileCount, 2);
    EXPECT_EQ(third->Tag(), 2);
    EXPECT_EQ(third->Name(), QStringLiteral("gameImg_2"));
    EXPECT_EQ(readNameField(recordOf(third).tileName), QStringLiteral("img_ui3"));
    EXPECT_EQ(block->Tag(), 1);
    EXPECT_EQ(readNameField(recordOf(block).tileName), QStringLiteral("custom_UI2"));
    // Two tiles share one picture entry.
    EXPECT_NE(first, second);
    EXPECT_EQ(recordOf(first).imgIndex, 0);
    EXPECT_EQ(recordOf(second).imgIndex, 0);
    EXPECT_EQ(recordOf(third).imgIndex, 1);
    // New pictures go in front of the older ones; blocks stay above all pictures.
    const auto& pics = form->GroupBox2->graphicChildren();
    EXPECT_EQ(std::vector<TControl*>(pics.begin(), pics.end()), (std::vector<TControl*>{first, second, third}));
    // All five items stand at the corner and cover this point, so the press shows which is on top:
    // the block placed last and, once the blocks are hidden, the picture placed last.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(form->selectBtn(), block);
    EXPECT_TRUE(form->isSelectBtn());
    form->btn_logicVisible->Click();  // every block out of the way
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(form->selectImg(), third);
    EXPECT_TRUE(form->isSelectImg());
}

// Calls the handler directly for the two cases in which there is no picture to place: no node
// selected, and the root, which only holds the picture nodes.
TEST_F(Placing, NothingWithoutAPictureNode) {
    importPicture(8, 8);
    form->tv_mapDblClick(form->tv_map);  // nothing selected
    form->tv_map->SetSelected(form->tv_map->Items()[0]);
    form->tv_mapDblClick(form->tv_map);  // the root
    EXPECT_EQ(form->doc().imgTileCount, 0);
    EXPECT_EQ(form->GroupBox2->ControlCount(), 0);
    EXPECT_EQ(form->selectImg(), nullptr);
}

TEST_F(Placing, TileTakesTheSelectedLayerPosition) {
    importPicture(8, 8);
    EXPECT_EQ(recordOf(placeTile(0)).level, 0);
    // Written straight into the document without making a layer for it: the new record takes the
    // position as it stands.
    form->model->editableDocument().nowSelectLevel = 3;
    EXPECT_EQ(recordOf(placeTile(0)).level, 3);
}

TEST_F(Placing, BlockTakesTheNodeTextAsEditedInPlace) {
    form->pageCtl_Res->SetTabIndex(1);
    TTreeView* tv = form->tv_logicArea;
    TTreeNode* node = tv->Items()[0];
    tv->SetSelected(node);
    tv->EditNode(node);
    // The line edit is a child of the tree's viewport only while a node is being edited, so
    // finding it also proves that editing began.
    auto* editor = tv->treeWidget()->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    editor->insert(QStringLiteral("按钮区"));  // as an input method commits it
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits the edit from its event queue
    ASSERT_EQ(node->Text(), QStringLiteral("按钮区"));
    TButton* btn = placeBlock();
    EXPECT_EQ(btn->Caption(), QStringLiteral("按钮区"));
    // Renaming the node changes the caption only; the record's name still follows the block's
    // number.
    EXPECT_EQ(readNameField(recordOf(btn).tileName), QStringLiteral("custom_UI1"));
}

// Fills both tables to the last entry, then tries one more of each kind. Tags run from 0 to 2000,
// so the last tile is named img_ui2001.
TEST_F(Placing, FullTablesRefuseAndCreateNothing) {
    importPicture(4, 4);
    for (int i = 0; i < kTableEntries; ++i) placeTile(0);
    for (int i = 0; i < kTableEntries; ++i) placeBlock();
    ASSERT_EQ(form->doc().imgTileCount, 2001);
    ASSERT_EQ(form->doc().logicTileCount, 2001);
    // The last entry must still be usable: filling the tables exactly gives no message.
    ASSERT_TRUE(dialogs.messages.isEmpty());
    TImage* lastTile = form->selectImg();
    TButton* lastBlock = form->selectBtn();
    EXPECT_EQ(lastTile->Tag(), 2000);
    EXPECT_EQ(readNameField(recordOf(lastTile).tileName), QStringLiteral("img_ui2001"));

    placeTile(0);
    placeBlock();
    // One message for each refusal, in the order of the two calls above.
    EXPECT_EQ(dialogs.messages, (QStringList{TableFull::kTiles, TableFull::kBlocks}));
    EXPECT_EQ(form->doc().imgTileCount, 2001);
    EXPECT_EQ(form->doc().logicTileCount, 2001);
    // 2001 tiles and 2001 blocks: a refused item must not leave a control behind that has no
    // record.
    EXPECT_EQ(form->GroupBox2->ControlCount(), 4002);
    // A refusal also keeps the selection, which still points to the last items that were placed.
    EXPECT_EQ(form->selectImg(), lastTile);
    EXPECT_EQ(form->selectBtn(), lastBlock);
}

}  // namespace
