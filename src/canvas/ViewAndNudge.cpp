// The view: sizes, scrolling, the splitter, keyboard nudging, block visibility.
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/MainFrm.h"
#include "core/Messages.h"
#include "toolkit/StrictInt.h"
#include "model/MarkCommand.h"
#include "undo/EditStep.h"
#include "toolkit/ViewPlace.h"

using namespace Messages;

namespace {
const QString kNudgingHint = QStringLiteral("开启键盘微调，快捷键WASD，打字输入时请关闭");
const QString kNudgingOn = QStringLiteral("开启键盘微调");
const QString kNudgingOff = QStringLiteral("关闭键盘微调");
const QString kMakeBlocksInvisible = QStringLiteral("自定义UI图块不可见");
const QString kMakeBlocksVisible = QStringLiteral("自定义UI图块可见");

// The part of the background that does not fit into the canvas; nothing
// to scroll when it all fits. Worked out wide, so that no size overflows.
int scrollRange(int32_t mapSize, int canvasSize) {
    return int(std::clamp<int64_t>(int64_t(mapSize) - canvasSize, 0, INT32_MAX));
}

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
    const TSizesShown was = sizesShown;
    sizesShown = h ? TSizesShown::Typed : TSizesShown::TypedInPart;
    commandStep([&](TStepFrame frame) -> THistoryCommand* {
        if (!model->setSizes(typed)) return nullptr;
        return new TSizesCommand(*model, *this, stepText(kind), before, typed, std::move(frame), captureFrame());
    });
    sizesShown = was;
    if (!h) {
        if (screen) canvasOverlayChanged();
        ShowMessage(kInputWrong);
    }
}

void TForm1::btn_createScreenClick(TObject*) { sizesStep(TStepKind::ScreenSize, txt_screenW, txt_screenH); }

void TForm1::btn_createMapSizeClick(TObject*) { sizesStep(TStepKind::MapSize, txt_mapW, txt_mapH); }

void TForm1::showSizes() {
    if (sizesShown == TSizesShown::Numbers) {
        txt_screenW->SetText(QString::number(doc().ScreenW));
        txt_screenH->SetText(QString::number(doc().ScreenH));
        txt_mapW->SetText(QString::number(doc().mapW));
        txt_mapH->SetText(QString::number(doc().mapH));
    }
    if (sizesShown != TSizesShown::TypedInPart) fitScrollRanges();  // with the frames of the screen and the background
}

void TForm1::fitScrollRanges() {
    // The canvas shows as many background pixels as fit at the zoom. A
    // maximum below the position moves the position, which scrolls the canvas.
    auto fitting = [&](int canvasSize) { return int(std::floor(canvasSize / canvasView.zoom + 1e-9)); };
    SBar_HMapView->SetMax(scrollRange(doc().mapW, fitting(GroupBox2->Width())));
    SBar_VMapView->SetMax(scrollRange(doc().mapH, fitting(GroupBox2->Height())));
    canvasOverlayChanged();  // the background's frame
}

void TForm1::scrollTiles(bool horizontal) {
    TScrollBar* bar = horizontal ? SBar_HMapView : SBar_VMapView;
    const int p = bar->Position();
    bar->SetHint(QString::number(p));
    int& shown = horizontal ? canvasView.scrolled.rx() : canvasView.scrolled.ry();
    const int by = shown - p;
    shown = p;
    // Each axis moves only its own coordinate.
    bool allAlike = true;  // every shown child moved by the view's step
    auto place = [&](TControl* c, int32_t x, int32_t y) {
        const int was = horizontal ? c->Left() : c->Top();
        if (horizontal) c->SetLeft(viewplace::viewPlace(x, p));
        else c->SetTop(viewplace::viewPlace(y, p));
        allAlike = allAlike && (!c->Visible() || (horizontal ? c->Left() : c->Top()) == was + by);
    };
    GroupBox2->BeginQuietMoves();
    for (int i = 0; i < GroupBox2->ControlCount(); ++i) {
        TControl* c = GroupBox2->Controls(i);
        if (auto* img = qobject_cast<TImage*>(c)) {
            // Tiles removed with their layer keep their place.
            const TImgTileData& r = doc().imgTileData[img->Tag() + 1];
            if (r.isExist && r.isVisible) place(img, r.x, r.y);
            else allAlike = allAlike && !img->Visible();
        } else if (auto* btn = qobject_cast<TButton*>(c)) {
            const TLogicTileData& r = doc().LogicTileData[btn->Tag() + 1];
            place(btn, r.x, r.y);
        }
    }
    GroupBox2->EndQuietMoves();
    showScrolledCanvas(horizontal ? QPoint(by, 0) : QPoint(0, by), allAlike);
}

void TForm1::showScrolledCanvas(QPoint by, bool allAlike) {
    QWidget* w = GroupBox2->widget();
    if (by.isNull()) return;
    const QPointF exact = QPointF(by) * canvasView.zoom;
    const QPoint pixels = exact.toPoint();
    if (!allAlike || QPointF(pixels) != exact || std::abs(pixels.x()) >= w->width() ||
        std::abs(pixels.y()) >= w->height()) {
        w->update();
        return;
    }
    w->scroll(pixels.x(), pixels.y());
    // The group box's frame keeps to the edges: the strips along them are
    // painted again, as wide as the frame and the step.
    const int strip = 2 + std::max(std::abs(pixels.x()), std::abs(pixels.y()));
    const QRect all = w->rect();
    w->update(QRegion(all) - QRegion(all.adjusted(strip, strip, -strip, -strip)));
}

void TForm1::SBar_HMapViewChange(TObject*) { scrollTiles(true); }

void TForm1::SBar_VMapViewChange(TObject*) { scrollTiles(false); }

// The scroll ranges follow the canvas, which follows the splitter and the
// window.
void TForm1::Splitter1Moved(TObject*) {
    canvasLayoutRule();
    fitScrollRanges();
}

void TForm1::TabSheet5Resize(TObject*) {
    canvasLayoutRule();
    fitScrollRanges();
}

int TForm1::nudgeStep(TShiftState Shift) const {
    if (!(Shift & Qt::ShiftModifier)) return 1;
    return canvasView.showGrid ? canvasView.gridStep : TCanvasView::kLongNudge;
}

void TForm1::FormKeyDown(TObject*, uint16_t& Key, TShiftState Shift) {
    // A letter with a menu command's modifiers (Ctrl+D) is that command's,
    // also where a text box keeps the key: it nudges nothing.
    constexpr auto kModifiers = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
    if (isNudgeKey(Key) && HasShortCut(QKeySequence(QKeyCombination(Shift & kModifiers, Qt::Key(Key))))) return;
    // The key is not consumed: it still reaches the focused control.
    if (selectionKeyDown(Key, Shift)) return;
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
        const QPoint to = nudged(w, Key, nudgeStep(Shift));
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
    for (int i = 0; i < GroupBox2->ControlCount(); ++i)
        if (auto* btn = qobject_cast<TButton*>(GroupBox2->Controls(i))) btn->SetVisible(isLogicVisible);
}
