/*
 * Builds the window that edits one custom UI block and turns its buttons and sliders into steps
 * run by the host. openForBlock fills the controls from the block's record and shows the window;
 * the handlers then look the block up afresh through pressedItem, so they act on whatever block is
 * pressed at that moment. Documents are read through the model, and changes are handed to the
 * host. A slider moved by code runs the same handler as one dragged by the user, which
 * openForBlock relies on.
 */
#include "windows/Frm_LogicTilesAdjust.h"

#include <stdexcept>

#include "core/Messages.h"
#include "model/DesignModel.h"
#include "toolkit/StrictInt.h"
#include "toolkit/ViewPlace.h"
#include "windows/AdjustControls.h"
#include "windows/ItemEditorHost.h"

using namespace adjust;

using namespace Messages;

namespace {

// Prefixes of the size readouts: numberCaption puts the number and two blanks behind them, so a
// width of 100 reads "宽: 100" with its blanks.
const QString kWidth = QStringLiteral("宽: ");
const QString kHeight = QStringLiteral("高: ");

// Thrown and caught within btn_DelClick, so that a missing selection ends in the same message as a
// delete that fails. The text itself is not shown.
struct ENoBlock : std::runtime_error {
    ENoBlock() : std::runtime_error("no block selected") {}
};

}  // namespace

// The model and the host are kept as references, so both must outlive the window.
TFrm_LogicTileAdjust::TFrm_LogicTileAdjust(TComponent* owner, TDesignModel& model, TItemEditorHost& host)
    : TForm(owner, ToolWindow), model_(model), host_(host) {
    SetName(QStringLiteral("Frm_LogicTileAdjust"));
    setFrame(this, 354, 272, true);
    SetCaption(QStringLiteral("自定义UI图块属性"));
    createControls();
}

// The form owns each control made here, so the members are plain pointers that must not be deleted
// by hand. The handlers capture this and are valid for as long as the form that owns their
// senders.
void TFrm_LogicTileAdjust::createControls() {
    Label1 = label(this, "Label1", 8, 16, QStringLiteral("X坐标  "));
    txt_XPos = edit(this, "txt_XPos", 50, 13, 121, 21, QStringLiteral("0"));
    Label2 = label(this, "Label2", 8, 51, QStringLiteral("Y坐标 "));
    txt_YPos = edit(this, "txt_YPos", 50, 48, 121, 21, QStringLiteral("0"));
    btn_SavePos = place<TButton>(this, "btn_SavePos", 8, 80, 163, 25, QStringLiteral("保存坐标"));
    btn_SavePos->OnClick = [this](TObject* s) { btn_SavePosClick(s); };
    lab_realX = label(this, "lab_realX", 177, 16, QStringLiteral("实际X坐标    "));
    lab_realY = label(this, "lab_realY", 177, 51, QStringLiteral("实际Y坐标 "));

    txtReName = edit(this, "txtReName", 185, 76, 161, 21, QString());
    btnReName = place<TButton>(this, "btnReName", 185, 103, 75, 25, QStringLiteral("重命名图块"));
    btnReName->OnClick = [this](TObject* s) { btnReNameClick(s); };
    Label6 = label(this, "Label6", 266, 103, QStringLiteral("建议英文      "));
    Label6->SetVisible(false);

    // The sliders get their handlers after their first position, so creating
    // the window touches no block.
    Label4 = label(this, "Label4", 8, 119, QStringLiteral("宽  "));
    trBar_Width = place<TTrackBar>(this, "trBar_Width", 29, 111, 150, 27);
    // The slider's range is the permitted side of a block, so trBar_WidthChange can take the
    // position as a width without a check of its own.
    trBar_Width->SetRange(itemrules::kMinBlockSide, itemrules::kMaxBlockSide);
    trBar_Width->SetPosition(1);
    trBar_Width->OnChange = [this](TObject* s) { trBar_WidthChange(s); };
    lab_width = label(this, "lab_width", 8, 144, QStringLiteral("宽:  "));
    Label5 = label(this, "Label5", 8, 178, QStringLiteral("高  "));
    trBar_Height = place<TTrackBar>(this, "trBar_Height", 29, 168, 150, 27);
    trBar_Height->SetRange(itemrules::kMinBlockSide, itemrules::kMaxBlockSide);
    trBar_Height->SetPosition(1);
    trBar_Height->OnChange = [this](TObject* s) { trBar_HeightChange(s); };
    lab_height = label(this, "lab_height", 8, 201, QStringLiteral("高:    "));

    // The logic-state group exists hidden; nothing shows it.
    Label3 = label(this, "Label3", 183, 138, QStringLiteral("逻辑状态   "));
    Label3->SetVisible(false);
    chb_customLogic = placeHidden<TCheckBox>(this, "chb_customLogic", QRect(246, 134, 97, 17), QStringLiteral("自定义逻辑   "));
    chb_customLogic->OnClick = [this](TObject* s) { chb_customLogicClick(s); };
    cmb_logicSt = placeHidden<TComboBox>(this, "cmb_logicSt", QRect(183, 157, 163, 21));
    cmb_logicSt->SetItems({QStringLiteral("0:自定义UI图块")});
    cmb_logicSt->SetText(QStringLiteral("0:默认"));
    btn_SaveLogicSt = placeHidden<TButton>(this, "btn_SaveLogicSt", QRect(183, 184, 163, 25), QStringLiteral("保存逻辑状态"));
    btn_SaveLogicSt->OnClick = [this](TObject* s) { btn_SaveLogicStClick(s); };

    // Docked first, so it lies at the very bottom with the delete button above.
    btn_Hide = bottomButton(this, "btn_Hide", QStringLiteral("隐藏"));
    btn_Hide->OnClick = [this](TObject* s) { btn_HideClick(s); };
    btn_Del = bottomButton(this, "btn_Del", QStringLiteral("删除该图块"));
    btn_Del->OnClick = [this](TObject* s) { btn_DelClick(s); };
}

// The block must already be the one pressed last: the slider handlers that run from here find
// their block through pressedItem and not through this parameter.
void TFrm_LogicTileAdjust::openForBlock(const TItemRef& block) {
    using namespace viewplace;
    // Tags count from 0 and records from 1, so tag 0 is record 1. The test comes before the record
    // is indexed, and a tag outside the table leaves the window neither filled nor shown.
    if (!TLogicTileTable::inRange(block.tag + 1)) return;
    const TLogicTileData& r = blockRecordOf(model_, block);
    // What the canvas shows of the block: its place in the view, its size
    // as far as a widget goes.
    const QPoint origin = host_.viewOrigin();
    // Both lambdas read the record through the reference at each call. After a slider handler has
    // resized the block they give the new size, where a value stored here would still be the old
    // one.
    auto width = [&r] { return tileSide(r.width); };
    auto height = [&r] { return tileSide(r.height); };
    // The edit boxes hold view places and the labels below hold record places. With x at 300 and
    // the canvas scrolled by 120, txt_XPos shows 180 and lab_realX shows 300.
    txt_XPos->SetText(QString::number(viewPlace(r.x, origin.x())));
    txt_YPos->SetText(QString::number(viewPlace(r.y, origin.y())));
    // A state outside the list, such as a custom number, gives an empty text here.
    cmb_logicSt->SetText(cmb_logicSt->Items().value(r.logicSt));
    lab_realX->SetCaption(numberCaption(kRealX, r.x, 2));
    lab_realY->SetCaption(numberCaption(kRealY, r.y, 2));
    // Moving a slider resizes the selected block to the slider's range.
    // When the slider already stands at the end the size was brought to, it
    // reports no change, but the block must be brought into range all the same.
    trBar_Width->SetPosition(width());
    // Take a slider ending at 400 that already stands there and a record 900 wide: setting the
    // position changes nothing, the two still differ, and the direct call brings the block to 400.
    if (width() != trBar_Width->Position()) trBar_WidthChange(trBar_Width);
    trBar_Height->SetPosition(height());
    if (height() != trBar_Height->Position()) trBar_HeightChange(trBar_Height);
    // Written here as well as in the slider handlers, since a slider that did not move has run no
    // handler and its label would still show the block before.
    lab_width->SetCaption(numberCaption(kWidth, width(), 2));
    lab_height->SetCaption(numberCaption(kHeight, height(), 2));
    SetCaption(model_.blockCaption(block.tag) + QStringLiteral(" 自定义UI图块 属性  "));
    txtReName->SetText(readNameField(r.tileName));
    Show();
}

void TFrm_LogicTileAdjust::btn_SavePosClick(TObject*) {
    savePosition(model_, host_, true, TStepKind::BlockPosition, txt_XPos, txt_YPos, lab_realX, lab_realY);
}

// Without a selected block the sliders move alone.
void TFrm_LogicTileAdjust::trBar_WidthChange(TObject*) {
    const std::optional<TItemRef> block = pressedItem(model_, true);
    if (!block) return;
    // One slider drag over a block is one step.
    TItemPlace place = model_.placeOf(*block);
    // Only the width is replaced; x, y and height go back as placeOf gave them.
    place.width = trBar_Width->Position();
    // The tag is the merge key: a drag through 100, 101 and 102 on one block is undone at once,
    // while another block or another kind begins a new step.
    host_.placeStep(TStepKind::BlockWidth, block->tag, place);
    // The label reads the record back, so it shows the width that was stored rather than the one
    // asked for.
    lab_width->SetCaption(numberCaption(kWidth, viewplace::tileSide(blockRecordOf(model_, *block).width), 2));
}

void TFrm_LogicTileAdjust::trBar_HeightChange(TObject*) {
    const std::optional<TItemRef> block = pressedItem(model_, true);
    if (!block) return;
    TItemPlace place = model_.placeOf(*block);
    place.height = trBar_Height->Position();
    // The height has its own kind, so a width drag followed by a height drag on the same block
    // stays two steps.
    host_.placeStep(TStepKind::BlockHeight, block->tag, place);
    lab_height->SetCaption(numberCaption(kHeight, viewplace::tileSide(blockRecordOf(model_, *block).height), 2));
}

void TFrm_LogicTileAdjust::btnReNameClick(TObject*) {
    const QString typed = txtReName->Text();
    // The name is tested before the selection, so an unacceptable one is reported even with no
    // block pressed.
    if (!acceptableName(typed)) {
        ShowMessage(kBlockNameWrong);
        return;
    }
    // Without a selected block there is nothing to rename.
    const std::optional<TItemRef> block = pressedItem(model_, true);
    if (!block) return;
    // The block's widget shows its name too, so this takes the host's name step and not a plain
    // recordStep.
    host_.blockNameStep(block->tag, trimName(typed));
}

void TFrm_LogicTileAdjust::btn_DelClick(TObject*) {
    try {
        const std::optional<TItemRef> block = pressedItem(model_, true);
        if (!block) throw ENoBlock();
        // Hiding comes after the delete, so a failure leaves the window open behind its message.
        host_.deleteStep(*block);  // the block pressed last is none now
        Hide();
    } catch (...) {
        ShowMessage(kDeleteError);
    }
}

// The window is only hidden and can be opened again; text typed but not saved changes nothing and
// is overwritten by the next openForBlock.
void TFrm_LogicTileAdjust::btn_HideClick(TObject*) { Hide(); }

void TFrm_LogicTileAdjust::chb_customLogicClick(TObject*) { switchLogicInput(chb_customLogic, cmb_logicSt); }

void TFrm_LogicTileAdjust::btn_SaveLogicStClick(TObject*) {
    // The record type makes the template look for a pressed block and read LogicTileData instead
    // of the tile table.
    saveLogicState<TLogicTileData>(model_, host_, TStepKind::BlockLogic, chb_customLogic, cmb_logicSt);
}
