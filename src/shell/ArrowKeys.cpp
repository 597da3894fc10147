// The arrow keys move the selected items while the canvas has the keyboard,
// whether or not W, A, S, D nudging is on: one pixel, with Shift the long
// nudge (the grid step while the grid is shown, else 10 pixels). A run is
// one step, as a run of W, A, S, D is.
#include <algorithm>
#include <climits>

#include "canvas/CanvasViewport.h"
#include "shell/MainFrm.h"

namespace {

constexpr uint16_t kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// The letter of W, A, S, D that goes the same way.
uint16_t nudgeLetter(uint16_t arrow) {
    switch (arrow) {
    case kUp: return 'W';
    case kLeft: return 'A';
    case kDown: return 'S';
    default: return 'D';
    }
}

int32_t moved(int32_t v, int by) { return int32_t(std::clamp<int64_t>(int64_t(v) + by, INT32_MIN, INT32_MAX)); }

}  // namespace

bool TForm1::arrowKeyDown(uint16_t key, TShiftState Shift) {
    if (key < kLeft || key > kDown || !canvasHasKeyboard()) return false;
    // Ctrl, Alt and Meta with an arrow are no nudge.
    if (Shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
    std::vector<TItemPlace> places = movableSelection();
    if (places.size() >= 2) {
        nudgeSelection(nudgeLetter(key), Shift);
        return true;
    }
    if (places.empty()) return true;
    // One item: the step of a W, A, S, D nudge of it, so that a run of
    // both kinds of keys is one step.
    const int step = canvasViewport->nudgeStep(Shift);
    TItemPlace& p = places.front();
    if (key == kLeft || key == kRight) p.x = moved(p.x, key == kLeft ? -step : step);
    else p.y = moved(p.y, key == kUp ? -step : step);
    moveAsStep(p.item.isBlock() ? TStepKind::NudgeBlock : TStepKind::NudgeTile, p.item.tag, places);
    return true;
}
