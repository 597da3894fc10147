// The keys of the selection, seen by the main window before the focused
// control: Esc clears it, Delete deletes it, W, A, S, D move several items.
#include <QApplication>

#include "shell/MainFrm.h"

namespace {

constexpr uint16_t kEscape = 27;
constexpr uint16_t kDelete = 46;

bool isNudgeKey(uint16_t key) { return key == 'W' || key == 'A' || key == 'S' || key == 'D'; }

}  // namespace

bool TForm1::selectionKeyDown(uint16_t key, TShiftState Shift) {
    if (key == kEscape) {
        // A rubber band being drawn goes first, and selects nothing.
        if (rubberBand || bandPress) {
            cancelRubberBand();
            return false;
        }
        if (!selectedSet().empty() || isSelectImg() || isSelectBtn()) clearSelection();
        return false;
    }
    // A box that takes typing has the keyboard: Delete belongs to its text.
    if (key == kDelete && !takesTyping(QApplication::focusWidget()) && !(Shift & (Qt::ControlModifier | Qt::AltModifier))) {
        deleteSelection();
        return true;
    }
    if (isNudgeKey(key) && isOpenKeyPadAdjust && selectedItems().size() >= 2 && !focusKeepsKeys()) {
        nudgeSelection(key, Shift);
        return true;
    }
    return false;
}
