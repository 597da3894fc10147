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
    case QEvent::MouseButtonPress:
        // A press anywhere on the canvas, on an item or beside them, gives
        // it the keyboard: the keys that move and copy items reach them, and
        // what is typed next no longer goes into the text box left behind.
        canvas_->widget()->setFocus(Qt::MouseFocusReason);
        [[fallthrough]];
    case QEvent::MouseMove:
        // Seen before the canvas hands the event to a tile.
        viewport_.pointerAt(static_cast<QMouseEvent*>(e)->position());
        break;
    case QEvent::Leave: viewport_.pointerAt(std::nullopt); break;
    default: break;
    }
    return QObject::eventFilter(watched, e);
}
