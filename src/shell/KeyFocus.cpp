// Which control has the keyboard: a box that takes typing or a list keeps
// its keys, and only a press on the canvas hands them to the items.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>

#include "shell/MainFrm.h"

namespace {

// A text box, a list or tree (also its in-place editor), a combo box or a
// spin box: letters and arrows there are its own, never a nudge.
bool keepsItsKeys(const QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (takesTyping(w) || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w))
            return true;
    return false;
}

}  // namespace

bool TForm1::focusKeepsKeys() const { return keepsItsKeys(QApplication::focusWidget()); }

bool TForm1::canvasHasKeyboard() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && GroupBox2 && focus == GroupBox2->widget();
}
