#include "canvas/CanvasEvents.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include "core/MainFrm.h"

TCanvasEvents::TCanvasEvents(TForm1& form) : QObject(&form), form_(form) {
    form.GroupBox2->widget()->installEventFilter(this);
}

bool TCanvasEvents::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(e);
        form_.canvasWheel(w->position(), w->angleDelta(), w->modifiers());
        return true;
    }
    case QEvent::MouseButtonPress: {
        // A press on the canvas or a picture takes the keyboard from a text
        // box or a list, so that W, A, S, D, Ctrl+C, Ctrl+V and the other
        // keys of the items reach them; a block takes it as a button does.
        form_.GroupBox2->widget()->setFocus(Qt::MouseFocusReason);
        [[fallthrough]];
    }
    case QEvent::MouseMove:
        // Seen before the canvas hands the event to a tile.
        form_.canvasPointer(static_cast<QMouseEvent*>(e)->position());
        break;
    case QEvent::Leave: form_.canvasPointer(std::nullopt); break;
    default: break;
    }
    return QObject::eventFilter(watched, e);
}
