#include "canvas/CanvasEvents.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include "canvas/CanvasViewport.h"
#include "toolkit/widgets/StdCtrls.h"

TCanvasEvents::TCanvasEvents(TCanvasViewport& viewport, TGroupBox* canvas)
    : QObject(&viewport), viewport_(viewport), canvas_(canvas) {
    canvas->widget()->installEventFilter(this);
}

bool TCanvasEvents::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(e);
        viewport_.wheel(w->position(), w->angleDelta(), w->modifiers());
        return true;
    }
    case QEvent::MouseButtonPress: {
        // A press on the empty canvas takes the keyboard from a text box, so
        // that Ctrl+C, Ctrl+V and the other keys of the items reach them. A
        // press on a picture leaves the keyboard where it is, as it always
        // did; a block takes it as a button does.
        TGroupBox* canvas = canvas_;
        if (!canvas->lightControlAt(canvas->fromClient(static_cast<QMouseEvent*>(e)->position())))
            canvas->widget()->setFocus(Qt::MouseFocusReason);
        [[fallthrough]];
    }
    case QEvent::MouseMove:
        // Seen before the canvas hands the event to a tile.
        viewport_.pointerAt(static_cast<QMouseEvent*>(e)->position());
        break;
    case QEvent::Leave: viewport_.pointerAt(std::nullopt); break;
    default: break;
    }
    return QObject::eventFilter(watched, e);
}
