// The keys of the selection, seen by the main window before the focused
// control: Esc clears it, Delete deletes it, W, A, S, D move several items.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/MainFrm.h"

namespace {

constexpr uint16_t kEscape = 27;
constexpr uint16_t kDelete = 46;

// A box that takes typing has the keyboard: Delete belongs to its text.
bool typingInBox() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return false;
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->isEditable();
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w);
}

bool isNudgeKey(uint16_t key) { return key == 'W' || key == 'A' || key == 'S' || key == 'D'; }

}  // namespace

bool TForm1::selectionKeyDown(uint16_t key, TShiftState Shift) {
    if (key == kEscape) {
        // A rubber band being drawn goes first, and selects nothing.
        if (rubberBand || bandPress) {
            cancelRubberBand();
            return false;
        }
        if (!selectedSet.empty() || isSelectImg || isSelectBtn) clearSelection();
        return false;
    }
    if (key == kDelete && !typingInBox() && !(Shift & (Qt::ControlModifier | Qt::AltModifier))) {
        deleteSelection();
        return true;
    }
    if (isNudgeKey(key) && isOpenKeyPadAdjust && selectedItems().size() >= 2) {
        nudgeSelection(key, Shift);
        return true;
    }
    return false;
}
