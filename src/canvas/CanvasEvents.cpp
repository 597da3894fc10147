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
        // A press on the empty canvas takes the keyboard from a text box, so
        // that Ctrl+C, Ctrl+V and the other keys of the items reach them. A
        // press on a picture leaves the keyboard where it is, as it always
        // did; a block takes it as a button does.
        TGroupBox* canvas = form_.GroupBox2;
        if (!canvas->lightControlAt(canvas->fromClient(static_cast<QMouseEvent*>(e)->position())))
            canvas->widget()->setFocus(Qt::MouseFocusReason);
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
