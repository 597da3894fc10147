// The picture tile properties window: layout, opening and every command.
#include <QLineEdit>

#include "toolkit/CodePage.h"
#include "windows/AdjustFixture.h"
#include "windows/ControlPlaces.h"

namespace {

using PicAdjust = AdjustTest;

TEST_F(PicAdjust, IsAHiddenToolWindowOfTheMainWindowWithEveryControlInPlace) {
    TFrm_PicsAdjust* w = form->frm_PicsAdjust;
    EXPECT_FALSE(w->Showing());
    EXPECT_TRUE(w->window()->windowFlags() & Qt::Tool);
    EXPECT_EQ(w->window()->parentWidget(), form->window());
    // The title stays empty until a tile is opened, which puts the name of its picture there.
    EXPECT_EQ(w->window()->windowTitle(), QString());
    EXPECT_EQ(w->ClientWidth(), 353);
    EXPECT_EQ(w->ClientHeight(), 360);
    expectPlaces({
        {w->Label1, 8, 16, -1, -1, QStringLiteral("X坐标  ")},
        {w->txt_XPos, 50, 13, 121, 21, QStringLiteral("0")},
        {w->Label2, 8, 51, -1, -1, QStringLiteral("Y坐标 ")},
        {w->txt_YPos, 50, 48, 121, 21, QStringLiteral("0")},
        {w->btn_SavePos, 8, 80, 163, 25, QStringLiteral("保存坐标")},
        {w->Label4, 184, 16, -1, -1, QStringLiteral("图层: 越大越处于底层   ")},
        {w->txt_level, 184, 48, 163, 21, QStringLiteral("0")},
        {w->btn_SaveLevel, 185, 80, 163, 25, QStringLiteral("保存图层")},
        {w->Label6, 8, 128, -1, -1, QStringLiteral("图片名(建议英文，方便编程):")},
        {w->txtRename, 8, 147, 161, 21, QString()},
        {w->btnRename, 8, 185, 161, 25, QStringLiteral("图片重命名   ")},
        {w->Label5, 184, 128, -1, -1, QStringLiteral("图片路径")},
        {w->txt_imgPath, 184, 147, 161, 21, QString()},
        {w->btn_SavePic, 187, 185, 163, 25, QStringLiteral("保存并更换图片")},
        {w->lab_realX, 8, 224, -1, -1, QStringLiteral("实际X坐标    ")},
        {w->lab_realY, 8, 259, -1, -1, QStringLiteral("实际Y坐标 ")},
        {w->Label3, 177, 214, -1, -1, QStringLiteral("逻辑状态   ")},
        {w->chb_customLogic, 240, 218, 97, 17, QStringLiteral("自定义逻辑   ")},
        {w->cmb_logicSt, 177, 241, 163, 21, QStringLiteral("0:默认")},
        {w->btn_SaveLogicSt, 177, 279, 163, 25, QStringLiteral("保存逻辑状态")},
        {w->btn_Del, 0, 310, 353, 25, QStringLiteral("删除该图")},
        {w->btn_Hide, 0, 335, 353, 25, QStringLiteral("隐藏")},
    });
    // The path cannot be typed; it changes through the file dialog of the replace command or with
    // another opening.
    EXPECT_TRUE(w->txt_imgPath->lineEdit()->isReadOnly());
    for (TControl* c : {static_cast<TControl*>(w->Label3), static_cast<TControl*>(w->chb_customLogic),
                        static_cast<TControl*>(w->cmb_logicSt), static_cast<TControl*>(w->btn_SaveLogicSt)})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    EXPECT_FALSE(w->chb_customLogic->Checked());
    const QStringList states = w->cmb_logicSt->Items();
    // This has to stop the test on failure, since the entry at index 6 is read below. The number
    // at the start of an entry is its index, and that index is what a tile's logicSt holds.
    ASSERT_EQ(states.size(), 14);
    EXPECT_EQ(states.front(), QStringLiteral("0:默认"));
    EXPECT_EQ(states[6], QStringLiteral("6:允许向下"));
    EXPECT_EQ(states.back(), QStringLiteral("13:允许下右"));
    EXPECT_EQ(w->OpenDialog1->Filter, QStringLiteral("*.png|*.png"));
}

TEST_F(PicAdjust, OpeningFillsEveryBoxFromTheTileAndShowsTheWindow) {
    // The horizontal scroll of 100 separates the two kinds of x: the tile at canvas x 110 stands
    // at 110 - 100 = 10 in the view. The box shows 10, the label 110.
    form->SBar_HMapView->SetPosition(100);
    addPicture(QStringLiteral("D:\\art\\bg.png"), 4, 4);
    // The second entry, so that a lookup which ignored the tile's picture number would show
    // bg.png.
    const int n = addPicture(QStringLiteral("D:\\art\\btn_ok.png"), 30, 20);
    TImage* tile = addTile(n, 110, 25);
    TImgTileData& r = recordOf(tile);
    // The record is filled before the opening because the window reads it only then. The values
    // differ from the defaults, and 13 is the last entry of the list.
    r.level = -3;
    r.logicSt = 13;
    writeNameField(r.tileName, QStringLiteral("开始按钮"));

    TFrm_PicsAdjust* w = rightPress(tile);
    EXPECT_TRUE(w->Showing());
    EXPECT_EQ(w->txt_XPos->Text(), QStringLiteral("10"));
    EXPECT_EQ(w->txt_YPos->Text(), QStringLiteral("25"));
    EXPECT_EQ(w->txt_level->Text(), QStringLiteral("-3"));
    EXPECT_EQ(w->cmb_logicSt->Text(), QStringLiteral("13:允许下右"));
    EXPECT_EQ(w->txt_imgPath->Text(), QStringLiteral("D:\\art\\btn_ok.png"));
    // The title is the file name alone, so the path has to be split at backslashes.
    EXPECT_EQ(w->Caption(), QStringLiteral("btn_ok.png"));
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("btn_ok.png"));
    EXPECT_EQ(w->lab_realX->Caption(), QStringLiteral("实际X坐标：110  "));
    EXPECT_EQ(w->lab_realY->Caption(), QStringLiteral("实际Y坐标：25  "));
    EXPECT_EQ(w->txtRename->Text(), QStringLiteral("开始按钮"));
}

TEST_F(PicAdjust, LogicStatesOutsideTheListAndUnknownPicturesFillEmptyTexts) {
    const int n = addPicture(QStringLiteral("/p/a.png"), 8, 8);
    // The library holds the one picture n, so 7 and -1 both name no entry. Title and path must
    // then be empty, and the first two rows do the same for the state box with numbers the list
    // does not have.
    struct Case {
        int logicSt;
        int16_t imgIndex;
        QString combo, caption;
    } cases[] = {
        {57, int16_t(n), QString(), QStringLiteral("a.png")},
        {-1, int16_t(n), QString(), QStringLiteral("a.png")},
        {0, 7, QStringLiteral("0:默认"), QString()},
        {0, -1, QStringLiteral("0:默认"), QString()},
    };
    for (const Case& c : cases) {
        // This gives every row its own number in a report: 57 × 100 + 0 = 5700, then -100, 7 and
        // -1.
        SCOPED_TRACE(c.logicSt * 100 + c.imgIndex);
        TImage* tile = addTile(n, 0, 0);
        recordOf(tile).logicSt = c.logicSt;
        // The tile is made with the good picture and its record changed afterwards, so only the
        // opening meets the bad number.
        recordOf(tile).imgIndex = c.imgIndex;
        TFrm_PicsAdjust* w = rightPress(tile);
        EXPECT_EQ(w->cmb_logicSt->Text(), c.combo);
        EXPECT_EQ(w->Caption(), c.caption);
        EXPECT_EQ(w->txt_imgPath->Text(), c.caption.isEmpty() ? QString() : QStringLiteral("/p/a.png"));
    }
}

// A bad number moves nothing: the tile stays where its record is.
TEST_F(PicAdjust, SavePositionWithABadNumberMovesNothing) {
    // Picture number -1 stands for no picture. Position, layer and name do not depend on one, so
    // the tests of these commands do without.
    TImage* tile = addTile(-1, 40, 50);
    TFrm_PicsAdjust* w = rightPress(tile);
    w->txt_XPos->SetText(QStringLiteral("12"));
    // The second character is the letter O, not a zero. X is good, and must not be stored on its
    // own.
    w->txt_YPos->SetText(QStringLiteral("1O"));
    click(w->btn_SavePos);
    EXPECT_EQ(tile->Left(), 40);
    EXPECT_EQ(tile->Top(), 50);
    EXPECT_EQ(recordOf(tile).x, 40);
    EXPECT_EQ(recordOf(tile).y, 50);
    // Two spaces at the end: the label is still the one the opening wrote.
    EXPECT_EQ(w->lab_realX->Caption(), QStringLiteral("实际X坐标：40  "));
    EXPECT_EQ(w->lab_realY->Caption(), QStringLiteral("实际Y坐标：50  "));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("输入不正确")});
}

TEST_F(PicAdjust, SavePositionRecordsCanvasCoordinatesOfTheScrolledView) {
    form->SBar_HMapView->SetPosition(100);
    form->SBar_VMapView->SetPosition(40);
    TImage* tile = addTile(-1, 100, 40);
    TFrm_PicsAdjust* w = rightPress(tile);
    w->txt_XPos->SetText(QStringLiteral("10"));
    // Blanks in front, a sign and the hexadecimal mark $ are all accepted: -$A is -10. With the
    // view scrolled by 40, that is canvas y 40 - 10 = 30, so a tile may be moved partly out of the
    // view.
    w->txt_YPos->SetText(QStringLiteral(" -$A"));
    click(w->btn_SavePos);
    EXPECT_EQ(tile->Left(), 10);
    EXPECT_EQ(tile->Top(), -10);
    EXPECT_EQ(recordOf(tile).x, 110);
    EXPECT_EQ(recordOf(tile).y, 30);
    // Three spaces at the end show that the save rewrote the label.
    EXPECT_EQ(w->lab_realX->Caption(), QStringLiteral("实际X坐标：110   "));
    EXPECT_EQ(w->lab_realY->Caption(), QStringLiteral("实际Y坐标：30   "));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PicAdjust, SaveLayerStoresTheLow16BitsAsASignedNumber) {
    TImage* tile = addTile(-1, 0, 0);
    recordOf(tile).level = 5;
    TFrm_PicsAdjust* w = rightPress(tile);
    // The number is read as 32 bits and its low 16 are kept: 70000 - 65536 = 4464, 40000 - 65536 =
    // -25536, and -32769 + 65536 = 32767. 4294967296 does not fit into 32 bits and is refused like
    // a text that is no number. The refused rows come last and expect the 2 stored by the row
    // before them, so their order matters.
    struct Case {
        QString typed;
        int16_t level;
        bool refused;
    } cases[] = {
        {QStringLiteral("70000"), 4464, false},  {QStringLiteral("40000"), -25536, false},
        {QStringLiteral("-1"), -1, false},       {QStringLiteral("65536"), 0, false},
        {QStringLiteral("-32769"), 32767, false}, {QStringLiteral("2"), 2, false},
        {QStringLiteral("二"), 2, true},          {QStringLiteral("4294967296"), 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs.messages.clear();
        w->txt_level->SetText(c.typed);
        click(w->btn_SaveLevel);
        EXPECT_EQ(recordOf(tile).level, c.level);
        EXPECT_EQ(dialogs.messages, c.refused ? QStringList{QStringLiteral("输入不正确")} : QStringList{});
    }
}

TEST_F(PicAdjust, RenameLimitsTrimsAndCutsTheName) {
    TImage* tile = addTile(-1, 0, 0);
    TFrm_PicsAdjust* w = rightPress(tile);
    const QString han(1, QChar(0x56FE));  // 图: two bytes in code page 936
    // Length is checked in characters and before trimming: the last row has 253 letters between
    // two blanks, 255 in all, and is refused although the trimmed name would fit. The stored name
    // is then cut by bytes: 254 two-byte characters make 508 bytes, cut to 255, which is 127 whole
    // characters and one byte over.
    struct Case {
        QString typed;
        bool accepted;
        QString stored;  // the name read back from the record
        int bytes;       // the record's length byte
    } cases[] = {
        {QString(254, u'a'), true, QString(254, u'a'), 254},
        {QString(255, u'a'), false, {}, 0},
        {han.repeated(127), true, han.repeated(127), 254},
        {han.repeated(254), true, han.repeated(127), 255},  // cut inside the 128th character
        {han.repeated(255), false, {}, 0},
        {QStringLiteral("  start_btn \t"), true, QStringLiteral("start_btn"), 9},
        {QStringLiteral("   "), false, {}, 0},
        {QString(), false, {}, 0},
        {QStringLiteral(" ") + QString(253, u'b') + QStringLiteral(" "), false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.left(20).toStdString() + " / " + std::to_string(c.typed.size()));
        dialogs.messages.clear();
        // The old name is put back for each row, so a refusal can be told from a rename that
        // stored something.
        writeNameField(recordOf(tile).tileName, QStringLiteral("old"));
        w->txtRename->SetText(c.typed);
        click(w->btnRename);
        const TImgTileData& r = recordOf(tile);
        if (c.accepted) {
            EXPECT_TRUE(dialogs.messages.isEmpty());
            // The first byte of the field holds the length in bytes, not in characters.
            EXPECT_EQ(r.tileName[0], c.bytes);
            // A cut name ends in the first byte of a character.
            const QByteArray expected = CodePage::toAnsi(c.stored);
            // Only the whole characters are compared. In the cut row that is 254 of the 255 stored
            // bytes; the odd last byte is covered by the length check above.
            EXPECT_EQ(nameFieldBytes(r.tileName).left(expected.size()), expected);
        } else {
            EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("错误：图片名为空或过长")});
            EXPECT_EQ(readNameField(r.tileName), QStringLiteral("old"));
        }
    }
    // The name of the control is separate from the name in the record and keeps its value through
    // all the renames.
    EXPECT_EQ(tile->Name(), QStringLiteral("gameImg_0"));
}

// Sets up the replace tests: a library of two pictures with their tree nodes, and a tile of the
// second one opened in the properties window. A test answers the file dialog, clicks the replace
// button and compares the result with the state kept at the end of SetUp.
class PicReplace : public AdjustTest {
protected:
    void SetUp() override {
        // The base has to run first, since it provides the form that everything below works on.
        AdjustTest::SetUp();
        first = fixtures::makePng(file(QStringLiteral("first.png")), 4, 4);
        second = fixtures::makePng(file(QStringLiteral("second.png")), 6, 6);
        addPicture(first, 4, 4);
        addPicture(second, 6, 6);
        // addPicture fills only the library, so the nodes are added by hand, in the form of entry
        // number, star and file name without its ending.
        form->tv_map->Items().AddChild(form->tv_map->Items()[0], QStringLiteral("0*first"));
        form->tv_map->Items().AddChild(form->tv_map->Items()[0], QStringLiteral("1*second"));
        // Scrolled by 20, the tile at canvas x 50 stands at 30 in the view.
        form->SBar_HMapView->SetPosition(20);
        tile = addTile(1, 50, 60);
        // Values other than zero, so that a replacement which reset the layer or the state would
        // be noticed.
        recordOf(tile).level = 3;
        recordOf(tile).logicSt = 4;
        window = rightPress(tile);
        // The copy is taken last, so that nothing SetUp or the opening writes to the record counts
        // as a change.
        before = recordOf(tile);
    }
    void expectUnchanged() {
        EXPECT_EQ(form->doc().imgLoadCount, 2);
        // The root node and the two pictures.
        EXPECT_EQ(form->tv_map->Items().Count(), 3);
        // The whole record is compared byte by byte, so a change to a field that no test names is
        // caught as well.
        EXPECT_EQ(std::memcmp(&recordOf(tile), &before, sizeof before), 0);
        EXPECT_EQ(tile->Width(), 6);
        EXPECT_EQ(window->txt_imgPath->Text(), second);
    }
    QString first, second;
    TImage* tile = nullptr;
    TFrm_PicsAdjust* window = nullptr;
    TImgTileData before{};
};

TEST_F(PicReplace, ReplacesThePictureAddsItToTheLibraryAndUpdatesTheRecord) {
    const QString third = fixtures::makePng(file(QStringLiteral("third.png")), 12, 9);
    // This moves only the control and leaves 50 in the record. The replacement takes the position
    // from the control, so the record ends at 35 + 20 = 55, while y stays 60.
    tile->SetLeft(35);
    dialogs.answerFile(third);
    click(window->btn_SavePic);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("图片替换成功")});
    EXPECT_EQ(form->doc().imgLoadCount, 3);
    EXPECT_EQ(form->doc().loadImages[2].imgPath, third);
    EXPECT_EQ(tile->Width(), 12);
    EXPECT_EQ(tile->Height(), 9);
    EXPECT_EQ(tile->Picture().size(), QSize(12, 9));
    EXPECT_EQ(window->txt_imgPath->Text(), third);
    const TImgTileData& r = recordOf(tile);
    EXPECT_EQ(r.imgIndex, 2);
    EXPECT_EQ(r.width, 12);
    EXPECT_EQ(r.height, 9);
    EXPECT_EQ(r.x, 55);
    EXPECT_EQ(r.y, 60);
    // Layer, state and name belong to the tile and not to its picture, so they outlive the
    // replacement.
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.logicSt, 4);
    EXPECT_EQ(readNameField(r.tileName), QStringLiteral("img_ui1"));
    ASSERT_EQ(form->tv_map->Items().Count(), 4);
    // The new node carries the number of the new library entry and hangs below the root like the
    // others.
    EXPECT_EQ(form->tv_map->Items()[3]->Text(), QStringLiteral("2*third"));
    EXPECT_EQ(form->tv_map->Items()[3]->Parent(), form->tv_map->Items()[0]);
    // This has to stop the test on failure, since the first request is read next.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].filter, QStringLiteral("*.png|*.png"));
}

TEST_F(PicReplace, UnderTheBlockPageThePictureEntersTheLibraryWithoutANode) {
    // With the block page in front the library and the tile change as usual, but the tree of
    // pictures gets no node and stays at 3.
    form->pageCtl_Res->SetTabIndex(1);
    const QString third = fixtures::makePng(file(QStringLiteral("third.png")), 12, 9);
    dialogs.answerFile(third);
    click(window->btn_SavePic);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("图片替换成功")});
    EXPECT_EQ(form->doc().imgLoadCount, 3);
    EXPECT_EQ(tile->Width(), 12);
    EXPECT_EQ(recordOf(tile).imgIndex, 2);
    EXPECT_EQ(form->tv_map->Items().Count(), 3);
}

TEST_F(PicReplace, RefusalsChangeNothing) {
    // The ending says PNG and the content does not, so the refusal has to come from reading the
    // file.
    const QString notPng = fixtures::makeFile(file(QStringLiteral("fake.png")), "GIF89a not a png");
    const QString third = fixtures::makePng(file(QStringLiteral("third.png")), 12, 9);
    // A cancelled dialog and an empty name are both silent. The picture the tile already shows is
    // refused just like the other one in the library. missing.png is never created and gets the
    // same message as a file that is no picture.
    struct Case {
        std::optional<QString> answer;
        QStringList messages;
    } cases[] = {
        {std::nullopt, {}},
        {QString(), {}},
        {first, {QStringLiteral("导入了相同的图片")}},
        {second, {QStringLiteral("导入了相同的图片")}},
        {notPng, {QStringLiteral("不可识别的图片")}},
        {file(QStringLiteral("missing.png")), {QStringLiteral("不可识别的图片")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or(QStringLiteral("cancel")).toStdString());
        dialogs.messages.clear();
        dialogs.answerFile(c.answer);
        click(window->btn_SavePic);
        EXPECT_EQ(dialogs.messages, c.messages);
        // Checked after every row, since the rows share one tile and an early change would
        // otherwise be blamed on a later answer.
        expectUnchanged();
    }
    (void)third;
}

TEST_F(PicReplace, AFullLibraryRefusesTheReplacementBeforeTheTileChanges) {
    // SetUp has filled entries 0 and 1, so the loop takes the rest up to the last one.
    for (int i = 2; i < TImgDataTable::kSize; ++i) addPicture(QStringLiteral("/lib/") + QString::number(i), 1, 1);
    ASSERT_EQ(form->doc().imgLoadCount, TImgDataTable::kSize);
    const QString third = fixtures::makePng(file(QStringLiteral("third.png")), 12, 9);
    dialogs.answerFile(third);
    click(window->btn_SavePic);
    EXPECT_EQ(dialogs.messages, QStringList{TableFull::kPictures});
    EXPECT_EQ(form->doc().imgLoadCount, TImgDataTable::kSize);
    // expectUnchanged cannot be used here because it expects a library of two pictures.
    EXPECT_EQ(std::memcmp(&recordOf(tile), &before, sizeof before), 0);
    EXPECT_EQ(tile->Width(), 6);
    EXPECT_EQ(window->txt_imgPath->Text(), second);
}

// A replacing picture is taken into the library, within what its pictures
// leave of the budget of decoded pictures.
TEST_F(PicReplace, APicturePastTheBudgetOfDecodedPicturesIsRefused) {
    const QString third = fixtures::makePng(file(QStringLiteral("third.png")), 12, 9);
    // The budget less what is left of it is what the library already uses. The new picture needs
    // 12 × 9 × 4 = 432 bytes and gets room for 431, so it fails by a single byte.
    form->decodedPicturesBudget = form->decodedPicturesBudget - form->decodedBudgetLeft() + 12 * 9 * 4 - 1;
    dialogs.messages.clear();
    dialogs.answerFile(third);
    click(window->btn_SavePic);
    // A picture over the budget is reported with the same words as one that cannot be read.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("不可识别的图片")});
    expectUnchanged();
}

TEST_F(PicAdjust, ReplacingWithAPictureMissingAtLoadFillsItsEntry) {
    fixtures::makePng(file(QStringLiteral("a.png")), 4, 4);
    fixtures::makePng(file(QStringLiteral("c.png")), 4, 4);
    // gone.png does not exist yet. Its line still takes entry 1, so that c.png keeps number 2 and
    // the count is 3.
    design::loadPictureList(*form, dialogs, dir.path() + u'/', "a.png\r\ngone.png\r\nc.png\r\n");
    ASSERT_EQ(form->doc().imgLoadCount, 3);
    // The tile starts with picture 0, so the number 1 expected below can only come from the
    // replacement.
    TImage* tile = addTile(0, 10, 10);
    TFrm_PicsAdjust* window = rightPress(tile);
    // The file is created only after the list was loaded, in the folder and under the name that
    // the list gave.
    const QString gone = fixtures::makePng(file(QStringLiteral("gone.png")), 9, 8);

    dialogs.messages.clear();
    dialogs.answerFile(gone);
    click(window->btn_SavePic);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("图片替换成功")});
    // The waiting entry is filled and no new one added: the count stays 3, and the tile gets
    // number 1 instead of 3.
    EXPECT_EQ(form->doc().imgLoadCount, 3);
    EXPECT_EQ(form->doc().loadImages[1].frameWidth, 9);
    EXPECT_EQ(recordOf(tile).imgIndex, 1);
    EXPECT_EQ(recordOf(tile).width, 9);
    EXPECT_EQ(tile->Picture().size(), QSize(9, 8));
    EXPECT_EQ(design::pictureNodeTexts(*form), (QStringList{"资源", "0*a", "1*gone", "2*c"}));

    // Now it is in the library.
    dialogs.messages.clear();
    dialogs.answerFile(gone);
    click(window->btn_SavePic);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("导入了相同的图片")});
    EXPECT_EQ(form->doc().imgLoadCount, 3);
}

TEST_F(PicAdjust, DeleteDestroysTheTileAndLeavesNothingForLaterCommands) {
    TImage* other = addTile(-1, 5, 5);
    // QPointer turns null by itself when the tile is destroyed, which makes the deletion visible
    // to the test.
    QPointer<TImage> tile = addTile(-1, 30, 30);
    TFrm_PicsAdjust* w = rightPress(tile);
    const int count = form->GroupBox2->ControlCount();
    click(w->btn_Del);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(tile.isNull());
    EXPECT_TRUE(form->selectImg() == nullptr);
    EXPECT_EQ(form->GroupBox2->ControlCount(), count - 1);
    EXPECT_FALSE(w->Showing());
    // The record stays behind with isExist cleared and its position and name untouched, so the
    // count does not drop and the numbers of other tiles remain right.
    EXPECT_EQ(form->doc().imgTileCount, 2);
    EXPECT_EQ(form->doc().imgTileData[2].isExist, 0);
    EXPECT_EQ(form->doc().imgTileData[2].x, 30);
    EXPECT_EQ(readNameField(form->doc().imgTileData[2].tileName), QStringLiteral("img_ui2"));

    // A nudge finds no selected picture tile.
    form->isOpenKeyPadAdjust = true;
    QTest::keyClick(form->window(), Qt::Key_D);
    EXPECT_TRUE(form->selectImg() == nullptr);
    EXPECT_EQ(other->Left(), 5);

    // Every command now finds no tile.
    w->txt_level->SetText(QStringLiteral("1"));
    w->txtRename->SetText(QStringLiteral("name"));
    struct Case {
        TButton* button;
        QStringList messages;
    } cases[] = {
        {w->btn_SavePos, {QStringLiteral("输入不正确")}},
        {w->btn_SaveLevel, {QStringLiteral("输入不正确")}},
        {w->btn_Del, {QStringLiteral("删除错误")}},
        {w->btnRename, {}},
        {w->btn_SaveLogicSt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Name().toStdString());
        dialogs.messages.clear();
        // The window was hidden by the deletion, so Click stands in for the mouse.
        c.button->Click();
        EXPECT_EQ(dialogs.messages, c.messages);
    }
    dialogs.messages.clear();
    // A readable picture, and still refused: without a tile to show it, it must not enter the
    // library either, so the count stays 0.
    dialogs.answerFile(fixtures::makePng(file(QStringLiteral("p.png")), 3, 3));
    w->btn_SavePicClick(w->btn_SavePic);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("不可识别的图片")});
    EXPECT_EQ(form->doc().imgLoadCount, 0);
    // The remaining tile must have received neither the name nor the layer typed above.
    EXPECT_EQ(readNameField(form->doc().imgTileData[1].tileName), QStringLiteral("img_ui1"));
    EXPECT_EQ(form->doc().imgTileData[1].level, 0);
}

TEST_F(PicAdjust, CommandsActOnTheTileSelectedWhenTheyAreGiven) {
    TImage* a = addTile(-1, 10, 10);
    TImage* b = addTile(-1, 200, 150);
    TFrm_PicsAdjust* w = rightPress(a);
    // The selection moves to b while the window keeps the values of a. The commands go by the
    // selection, so the save below puts b at the 10, 10 still in the boxes.
    leftPress(b);
    click(w->btn_SavePos);
    EXPECT_EQ(b->Left(), 10);
    EXPECT_EQ(b->Top(), 10);
    EXPECT_EQ(recordOf(b).x, 10);
    EXPECT_EQ(recordOf(a).x, 10);
    w->txt_level->SetText(QStringLiteral("7"));
    click(w->btn_SaveLevel);
    EXPECT_EQ(recordOf(b).level, 7);
    EXPECT_EQ(recordOf(a).level, 0);
    w->txtRename->SetText(QStringLiteral("b"));
    click(w->btnRename);
    EXPECT_EQ(readNameField(recordOf(b).tileName), QStringLiteral("b"));
    EXPECT_EQ(readNameField(recordOf(a).tileName), QStringLiteral("img_ui1"));
    // The window still shows the first tile's values.
    EXPECT_EQ(w->txtRename->Text(), QStringLiteral("b"));
    EXPECT_EQ(w->txt_XPos->Text(), QStringLiteral("10"));
    click(w->btn_Del);
    EXPECT_EQ(recordOf(a).isExist, 1);
    // b is destroyed and has no Tag to read any more, so its record is reached by number: tag 1,
    // record 2.
    EXPECT_EQ(form->doc().imgTileData[2].isExist, 0);
}

TEST_F(PicAdjust, HideOnlyHidesAndOpeningAgainShowsTheWindow) {
    TImage* tile = addTile(-1, 0, 0);
    TFrm_PicsAdjust* w = rightPress(tile);
    // A copy and not a reference, so that it keeps the state from before the click.
    const TImgTileData before = recordOf(tile);
    click(w->btn_Hide);
    EXPECT_FALSE(w->Showing());
    EXPECT_EQ(form->selectImg(), tile);
    EXPECT_EQ(std::memcmp(&recordOf(tile), &before, sizeof before), 0);
    // The second opening has to work on a window that was hidden and not destroyed.
    rightPress(tile);
    EXPECT_TRUE(w->Showing());
}

TEST_F(PicAdjust, HiddenLogicStateCommands) {
    TImage* tile = addTile(-1, 0, 0);
    TFrm_PicsAdjust* w = rightPress(tile);
    TImgTileData& r = recordOf(tile);

    // The mark turns the box from a choice into a field for a number, and puts a prompt in place
    // of the chosen entry.
    w->chb_customLogic->SetChecked(true);
    EXPECT_EQ(w->cmb_logicSt->Text(), QStringLiteral("请在此输入自定义的数字"));
    // 57 lies outside the 14 entries, which a custom number may do.
    w->cmb_logicSt->SetText(QStringLiteral("57"));
    w->btn_SaveLogicStClick(w->btn_SaveLogicSt);
    EXPECT_EQ(r.logicSt, 57);
    EXPECT_EQ(r.isCustomLogic, 1);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("保存成功")});

    dialogs.messages.clear();
    // The flag is cleared so that the refused save below can be seen to set it again from the
    // check box. The input is the prompt itself, as if the user had typed nothing; it is no
    // number, and logicSt keeps 57.
    r.isCustomLogic = 0;
    w->cmb_logicSt->SetText(QStringLiteral("请在此输入自定义的数字"));
    w->btn_SaveLogicStClick(w->btn_SaveLogicSt);
    EXPECT_EQ(r.logicSt, 57);
    EXPECT_EQ(r.isCustomLogic, 1);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("输入不正确")});

    w->chb_customLogic->SetChecked(false);
    EXPECT_EQ(w->cmb_logicSt->Text(), QStringLiteral("0:默认"));
    // Back in list mode the index is stored: 3 for an entry, and -1 when none is chosen. Both
    // saves also clear the flag.
    for (int index : {3, -1}) {
        dialogs.messages.clear();
        w->cmb_logicSt->SetItemIndex(index);
        w->btn_SaveLogicStClick(w->btn_SaveLogicSt);
        EXPECT_EQ(r.logicSt, index);
        EXPECT_EQ(r.isCustomLogic, 0);
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("保存成功")});
    }
}

}  // namespace
