// The view: sizes, scrolling, the splitter, keyboard nudging, block visibility.
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "canvas/CanvasViewport.h"
#include "canvas/CanvasPreview.h"
#include "canvas/DeviceStrip.h"
#include "shell/MainFrm.h"
#include "core/Messages.h"
#include "toolkit/StrictInt.h"
#include "model/MarkCommand.h"
#include "shell/EditStep.h"
#include "toolkit/ViewPlace.h"

using namespace Messages;

namespace {
const QString kNudgingHint = QStringLiteral("开启键盘微调，快捷键WASD，打字输入时请关闭");
const QString kNudgingOn = QStringLiteral("开启键盘微调");
const QString kNudgingOff = QStringLiteral("关闭键盘微调");
const QString kMakeBlocksInvisible = QStringLiteral("自定义UI图块不可见");
const QString kMakeBlocksVisible = QStringLiteral("自定义UI图块可见");

// A widget's view place moved by `step` pixels for W, A, S or D.
QPoint nudged(const TControl* c, uint16_t key, int step) {
    switch (key) {
    case 'W': return {c->Left(), c->Top() - step};
    case 'S': return {c->Left(), c->Top() + step};
    case 'A': return {c->Left() - step, c->Top()};
    default: return {c->Left() + step, c->Top()};
    }
}

bool isNudgeKey(uint16_t key) { return key == 'W' || key == 'A' || key == 'S' || key == 'D'; }

}  // namespace

// The sizes typed into a pair of boxes as one step: a width read before a
// bad height is still taken.
void TForm1::sizesStep(TStepKind kind, TEdit* width, TEdit* height) {
    const TDesignSizes before = model->sizes();
    TDesignSizes typed = before;
    const bool screen = kind == TStepKind::ScreenSize;
    const std::optional<int32_t> w = tryStrToInt(width->Text());
    const std::optional<int32_t> h = w ? tryStrToInt(height->Text()) : std::nullopt;
    if (w) (screen ? typed.screenW : typed.mapW) = *w;
    if (h) (screen ? typed.screenH : typed.mapH) = *h;
    // The boxes keep what was typed; a pair that failed half way leaves the
    // scroll ranges as they were.
    using TSizesShown = TCanvasViewport::TSizesShown;
    const TSizesShown was = canvasViewport->sizesShown();
    canvasViewport->setSizesShown(h ? TSizesShown::Typed : TSizesShown::TypedInPart);
    commandStep([&](TStepFrame frame) -> THistoryCommand* {
        if (!model->setSizes(typed)) return nullptr;
        return new TSizesCommand(*model, *this, stepText(kind), before, typed, std::move(frame), captureFrame());
    });
    canvasViewport->setSizesShown(was);
    if (!h) {
        if (screen) canvasViewport->overlayChanged();
        ShowMessage(kInputWrong);
    }
}

void TForm1::btn_createScreenClick(TObject*) { sizesStep(TStepKind::ScreenSize, txt_screenW, txt_screenH); }

void TForm1::btn_createMapSizeClick(TObject*) { sizesStep(TStepKind::MapSize, txt_mapW, txt_mapH); }

void TForm1::SBar_HMapViewChange(TObject*) { canvasViewport->scrollTiles(true); }

void TForm1::SBar_VMapViewChange(TObject*) { canvasViewport->scrollTiles(false); }

// The scroll ranges follow the canvas, which follows the splitter and the
// window.
void TForm1::Splitter1Moved(TObject*) {
    canvasLayoutRule();
    canvasViewport->fitScrollRanges();
}

void TForm1::TabSheet5Resize(TObject*) {
    canvasLayoutRule();
    canvasViewport->fitScrollRanges();
}

void TForm1::FormKeyDown(TObject*, uint16_t& Key, TShiftState Shift) {
    // A letter with a menu command's modifiers (Ctrl+D) is that command's,
    // also where a text box keeps the key: it nudges nothing.
    constexpr auto kModifiers = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
    if (isNudgeKey(Key) && HasShortCut(QKeySequence(QKeyCombination(Shift & kModifiers, Qt::Key(Key))))) return;
    if (previewRefusesKey(Key)) return;
    // The key is not consumed: it still reaches the focused control.
    if (selectionKeyDown(Key, Shift)) return;
    if (arrowKeyDown(Key, Shift)) return;
    // What is typed into a box or a list stays there: no key moves the
    // design, whatever the nudging mode.
    if (focusKeepsKeys()) return;
    // What is locked or hidden does not move on the canvas.
    if (isOpenKeyPadAdjust && isSelectImg() && selectImg()) {
        const TImgTileData* r = recordOf(selectImg());
        if (isLocked(selectImg()) || (r && isOnHiddenLayer(*r))) return;
    }
    if (isOpenKeyPadAdjust && isSelectBtn() && selectBtn() && isLocked(selectBtn())) return;
    std::optional<TStepFrame> before;
    if (isOpenKeyPadAdjust && isNudgeKey(Key)) before = captureFrame();
    // The item moves from where its widget is shown; a run of nudges of one
    // item is one step.
    auto nudgeItem = [&](const TControl* w, const TItemRef& item, TStepKind kind) {
        if (!before || !model->isLive(item)) return;
        const QPoint to = nudged(w, Key, canvasViewport->nudgeStep(Shift));
        TItemPlace place = model->placeOf(item);
        place.x = viewplace::canvasPlace(to.x(), SBar_HMapView->Position());
        place.y = viewplace::canvasPlace(to.y(), SBar_VMapView->Position());
        moveAsStep(kind, item.tag, {place}, &*before);
    };
    // Nudging one kind lets go of the other kind's item.
    auto forget = [&](bool block) {
        TDesignSelection s = model->selection();
        (block ? s.btnTag : s.imgTag) = -1;
        model->setSelection(s);
    };
    if (TImage* img = selectImg(); img && isOpenKeyPadAdjust && isSelectImg()) {
        forget(true);
        nudgeItem(img, TItemRef::tile(img->Tag()), TStepKind::NudgeTile);
    }
    if (TButton* btn = selectBtn(); btn && isOpenKeyPadAdjust && isSelectBtn()) {
        forget(false);
        nudgeItem(btn, TItemRef::block(btn->Tag()), TStepKind::NudgeBlock);
    }
}

void TForm1::btn_OpenKeyPadAdjustClick(TObject*) {
    if (isOpenKeyPadAdjust) {
        isOpenKeyPadAdjust = false;
        btn_OpenKeyPadAdjust->SetCaption(kNudgingOn);
        return;
    }
    isOpenKeyPadAdjust = true;
    if (!isFirstOpenKeyPadAdjust) {
        ShowMessage(kNudgingHint);
        isFirstOpenKeyPadAdjust = true;
    }
    btn_OpenKeyPadAdjust->SetCaption(kNudgingOff);
}

void TForm1::btn_logicVisibleClick(TObject*) {
    isLogicVisible = !isLogicVisible;
    btn_logicVisible->SetCaption(isLogicVisible ? kMakeBlocksInvisible : kMakeBlocksVisible);
    // The preview and the strip draw the blocks themselves.
    canvasPreview->update();
    deviceStrip->view()->update();
    for (int i = 0; i < GroupBox2->ControlCount(); ++i)
        if (auto* btn = qobject_cast<TButton*>(GroupBox2->Controls(i))) btn->SetVisible(isLogicVisible);
    selectionMoved();  // the handles of selected blocks come and go with them
}
