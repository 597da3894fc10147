/*
 * Builds the window that edits one picture tile and turns its buttons into steps run by the host.
 * openForTile fills the controls from the tile's record and from the library entry its imgIndex
 * points to; the handlers find their tile again through pressedItem at each click. Replacing a
 * picture is the longest path: the file is checked and read first, then stored in the library, and
 * only then is the tile pointed at it. Handlers that can fail catch everything and answer with one
 * message.
 */
#include "windows/Frm_PicAdjust.h"

#include <memory>
#include <stdexcept>

#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "model/DesignModel.h"
#include "toolkit/PngImage.h"
#include "toolkit/StrictInt.h"
#include "toolkit/ViewPlace.h"
#include "windows/AdjustControls.h"
#include "windows/ItemEditorHost.h"

using namespace adjust;

using namespace Messages;

namespace {

const QString kReplaced = QStringLiteral("图片替换成功");

// Lets a missing tile take the same catch path as a failed conversion, delete or load; the message
// shown there is chosen by the handler.
struct ENoTile : std::runtime_error {
    ENoTile() : std::runtime_error("no picture tile selected") {}
};

// The tile pressed last; throws when there is none.
TItemRef selectedTile(const TDesignModel& model) {
    const std::optional<TItemRef> tile = pressedItem(model, false);
    if (!tile) throw ENoTile();
    return *tile;
}

// The library's first entry for this path, -1 for none.
int pictureOfPath(const TDesignDocument& doc, const QString& path) {
    // Only entries below imgLoadCount are in use. Paths are compared exactly, so the same file
    // written with other letter case or separators counts as another picture.
    for (int i = 0; i < doc.imgLoadCount; ++i)
        if (doc.loadImages[i].imgPath == path) return i;
    return -1;
}

}  // namespace

// No caption is set here, since openForTile puts the picture's name there.
TFrm_PicsAdjust::TFrm_PicsAdjust(TComponent* owner, TDesignModel& model, TItemEditorHost& host)
    : TForm(owner, ToolWindow), model_(model), host_(host) {
    SetName(QStringLiteral("Frm_PicsAdjust"));
    setFrame(this, 353, 360, false);
    createControls();
}

void TFrm_PicsAdjust::createControls() {
    Label1 = label(this, "Label1", 8, 16, QStringLiteral("X坐标  "));
    txt_XPos = edit(this, "txt_XPos", 50, 13, 121, 21, QStringLiteral("0"));
    Label2 = label(this, "Label2", 8, 51, QStringLiteral("Y坐标 "));
    txt_YPos = edit(this, "txt_YPos", 50, 48, 121, 21, QStringLiteral("0"));
    btn_SavePos = place<TButton>(this, "btn_SavePos", 8, 80, 163, 25, QStringLiteral("保存坐标"));
    btn_SavePos->OnClick = [this](TObject* s) { btn_SavePosClick(s); };

    Label4 = label(this, "Label4", 184, 16, QStringLiteral("图层: 越大越处于底层   "));
    txt_level = edit(this, "txt_level", 184, 48, 163, 21, QStringLiteral("0"));
    btn_SaveLevel = place<TButton>(this, "btn_SaveLevel", 185, 80, 163, 25, QStringLiteral("保存图层"));
    btn_SaveLevel->OnClick = [this](TObject* s) { btn_SaveLevelClick(s); };

    Label6 = label(this, "Label6", 8, 128, QStringLiteral("图片名(建议英文，方便编程):"));
    txtRename = edit(this, "txtRename", 8, 147, 161, 21, QString());
    btnRename = place<TButton>(this, "btnRename", 8, 185, 161, 25, QStringLiteral("图片重命名   "));
    btnRename->OnClick = [this](TObject* s) { btnRenameClick(s); };

    Label5 = label(this, "Label5", 184, 128, QStringLiteral("图片路径"));
    txt_imgPath = edit(this, "txt_imgPath", 184, 147, 161, 21, QString());
    // The path changes only by choosing a file, so the box takes no typing; openForTile and
    // replacePicture write it.
    txt_imgPath->SetReadOnly(true);
    btn_SavePic = place<TButton>(this, "btn_SavePic", 187, 185, 163, 25, QStringLiteral("保存并更换图片"));
    btn_SavePic->OnClick = [this](TObject* s) { btn_SavePicClick(s); };

    lab_realX = label(this, "lab_realX", 8, 224, QStringLiteral("实际X坐标    "));
    lab_realY = label(this, "lab_realY", 8, 259, QStringLiteral("实际Y坐标 "));

    // The logic-state group exists hidden; nothing shows it.
    Label3 = label(this, "Label3", 177, 214, QStringLiteral("逻辑状态   "));
    Label3->SetVisible(false);
    chb_customLogic = placeHidden<TCheckBox>(this, "chb_customLogic", QRect(240, 218, 97, 17), QStringLiteral("自定义逻辑   "));
    chb_customLogic->OnClick = [this](TObject* s) { chb_customLogicClick(s); };
    cmb_logicSt = placeHidden<TComboBox>(this, "cmb_logicSt", QRect(177, 241, 163, 21));
    // The order is part of the data: saveLogicState stores the index of the chosen entry and
    // openForTile looks the text up by that number. "3:开始区域" stands at index 3 and is saved as 3,
    // so moving an entry would change what saved records mean.
    cmb_logicSt->SetItems({
        QStringLiteral("0:默认"), QStringLiteral("1:障碍区域"), QStringLiteral("2:道具"),
        QStringLiteral("3:开始区域"), QStringLiteral("4:结束区域"), QStringLiteral("5:允许向上"),
        QStringLiteral("6:允许向下"), QStringLiteral("7:允许向左"), QStringLiteral("8:允许向右"),
        QStringLiteral("9:允许上下"), QStringLiteral("10:允许上左"), QStringLiteral("11:允许上右"),
        QStringLiteral("12:允许下左"), QStringLiteral("13:允许下右"),
    });
    cmb_logicSt->SetText(QStringLiteral("0:默认"));
    btn_SaveLogicSt = placeHidden<TButton>(this, "btn_SaveLogicSt", QRect(177, 279, 163, 25), QStringLiteral("保存逻辑状态"));
    btn_SaveLogicSt->OnClick = [this](TObject* s) { btn_SaveLogicStClick(s); };

    // Docked first, so it lies at the very bottom with the delete button above.
    btn_Hide = bottomButton(this, "btn_Hide", QStringLiteral("隐藏"));
    btn_Hide->OnClick = [this](TObject* s) { btn_HideClick(s); };
    btn_Del = bottomButton(this, "btn_Del", QStringLiteral("删除该图"));
    btn_Del->OnClick = [this](TObject* s) { btn_DelClick(s); };

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Filter = QStringLiteral("*.png|*.png");
}

void TFrm_PicsAdjust::openForTile(const TItemRef& tile) {
    // recordOf indexes the table with this same tag + 1, so the test has to come first. A tag
    // outside the table leaves the window as it was.
    if (!TImgTileTable::inRange(tile.tag + 1)) return;
    const TDesignDocument& doc = model_.document();
    const TImgTileData& r = recordOf(model_, tile);
    const QPoint origin = host_.viewOrigin();
    txt_XPos->SetText(QString::number(viewplace::viewPlace(r.x, origin.x())));
    txt_YPos->SetText(QString::number(viewplace::viewPlace(r.y, origin.y())));
    txt_level->SetText(QString::number(r.level));
    cmb_logicSt->SetText(cmb_logicSt->Items().value(r.logicSt));
    // A record whose picture is not in the library shows no path and no name.
    const bool known = r.imgIndex >= 0 && r.imgIndex < doc.imgLoadCount;
    // With three pictures loaded, indexes 0 to 2 have an entry, while -1 or 3 give null and the
    // two texts below are empty.
    const TImgData* p = known ? &doc.loadImages[r.imgIndex] : nullptr;
    txt_imgPath->SetText(p ? p->imgPath : QString());
    // Two names are at play: the caption shows the name of the picture in the library, and
    // txtRename below holds the name of this tile, which is what btnRenameClick changes.
    SetCaption(p ? readNameField(p->imgName) : QString());
    lab_realX->SetCaption(numberCaption(kRealX, r.x, 2));
    lab_realY->SetCaption(numberCaption(kRealY, r.y, 2));
    txtRename->SetText(readNameField(r.tileName));
    Show();
}

void TFrm_PicsAdjust::btn_SavePosClick(TObject*) {
    savePosition(model_, host_, false, TStepKind::TilePosition, txt_XPos, txt_YPos, lab_realX, lab_realY);
}

void TFrm_PicsAdjust::btn_SaveLevelClick(TObject*) {
    try {
        // StrToInt throws on a text that is no number. That and a missing tile both end in the
        // catch below, before any step is run.
        const int32_t typed = StrToInt(txt_level->Text());
        const TItemRef tile = selectedTile(model_);
        // The low 16 bits are kept and read as signed: -1 stays -1, 65535 also becomes -1, and
        // 70000 becomes 4464.
        host_.tileLevelStep(tile.tag + 1, int16_t(uint16_t(uint32_t(typed) & 0xFFFFu)));
    } catch (...) {
        ShowMessage(kInputWrong);
    }
}

void TFrm_PicsAdjust::btnRenameClick(TObject*) {
    const QString typed = txtRename->Text();
    if (!acceptableName(typed)) {
        ShowMessage(kTileNameWrong);
        return;
    }
    // Without a selected tile there is nothing to rename.
    if (const std::optional<TItemRef> tile = pressedItem(model_, false)) {
        // recordStep replaces the whole record, so the rename starts from a copy and every field
        // but the name is written back unchanged.
        TImgTileData renamed = recordOf(model_, *tile);
        writeNameField(renamed.tileName, trimName(typed));
        host_.recordStep(TStepKind::TileName, tile->tag + 1, renamed);
    }
}

void TFrm_PicsAdjust::btn_DelClick(TObject*) {
    try {
        // selectedTile throws when no tile is pressed, so that case shows kDeleteError and leaves
        // the window open, like a delete that fails.
        host_.deleteStep(selectedTile(model_));  // the tile pressed last is none now
        Hide();
    } catch (...) {
        ShowMessage(kDeleteError);
    }
}

void TFrm_PicsAdjust::btn_HideClick(TObject*) { Hide(); }

void TFrm_PicsAdjust::btn_SavePicClick(TObject*) { replacePicture(); }

// The order matters: each check that can refuse the file comes before storeReplacement, so a
// refused picture leaves both the library and the tile as they were.
void TFrm_PicsAdjust::replacePicture() {
    try {
        // A cancelled dialog ends quietly, without a message.
        if (!OpenDialog1->Execute() || OpenDialog1->FileName.isEmpty()) return;
        const QString f = OpenDialog1->FileName;
        const TDesignDocument& doc = model_.document();
        // The entry of a loaded project's picture that could not be read
        // waits for its picture: replacing with its path fills it.
        const int known = pictureOfPath(doc, f);
        // An entry that already has its bytes is refused as the same picture; one without bytes
        // goes on and is filled below.
        if (known >= 0 && doc.loadImages[known].imgByteData) {
            ShowMessage(kSamePicture);
            return;
        }
        // Declared outside the inner try because both are needed after it. The pointer is shared
        // with the library once the picture is stored.
        std::shared_ptr<TPngImage> picture;
        std::optional<TItemRef> tile;
        try {
            // The inner try gives an unreadable file and a missing tile their own message; without
            // it both would end in kLoadFailed.
            picture = host_.readPicture(f);
            tile = pressedItem(model_, false);
            if (!tile) throw ENoTile();
        } catch (...) {
            ShowMessage(kUnrecognisable);
            return;
        }
        // The library would have no entry for the new picture: leave the tile.
        if (known < 0 && doc.imgLoadCount >= TImgDataTable::kSize) {
            // A path with a waiting entry needs no new place, so a full library stops only
            // pictures it does not list yet.
            ShowMessage(TableFull::kPictures);
            return;
        }
        txt_imgPath->SetText(f);

        // This must run before pictureOfPath is asked again below: a new picture has no index
        // until it is stored, and doc is a reference that then sees the new entry.
        host_.storeReplacement(f, picture);
        // The tile was chosen before the picture was stored, so it is tested again. A tile that is
        // no longer live, or has no widget, has no place to show and ends in kLoadFailed.
        const std::optional<QPoint> shown = model_.isLive(*tile) ? host_.shownPlace(*tile) : std::nullopt;
        if (!shown) throw ENoTile();
        // The tile shows the new picture at its size, where the canvas shows it.
        const TTilePicture replaced{shown->x(), shown->y(), picture->image().width(), picture->image().height(),
                                    int16_t(pictureOfPath(doc, f))};
        // A record that stays the same (its entry in the library was waiting
        // for this picture) still shows the picture now there.
        if (!host_.tilePictureStep(tile->tag + 1, replaced)) host_.showTilePicture(tile->tag);
        ShowMessage(kReplaced);
    } catch (...) {
        ShowMessage(kLoadFailed);
    }
}

void TFrm_PicsAdjust::chb_customLogicClick(TObject*) { switchLogicInput(chb_customLogic, cmb_logicSt); }

void TFrm_PicsAdjust::btn_SaveLogicStClick(TObject*) {
    // The record type makes the template look for a pressed tile and read imgTileData; its kind
    // keeps the step apart from a block's.
    saveLogicState<TImgTileData>(model_, host_, TStepKind::TileLogic, chb_customLogic, cmb_logicSt);
}
