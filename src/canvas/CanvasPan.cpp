#include "canvas/CanvasPan.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

#include "toolkit/widgets/ComCtrls.h"

TCanvasPan::TCanvasPan(QWidget* canvas, TScrollBar* horizontal, TScrollBar* vertical, std::function<double()> zoom)
    : QObject(canvas), canvas_(canvas), horizontal_(horizontal), vertical_(vertical), zoom_(std::move(zoom)) {
    // Seen before the canvas's own watchers and its items.
    canvas->installEventFilter(this);
}

void TCanvasPan::setSpaceHeld(bool held) {
    if (held == spaceHeld_) return;
    if (held && !grab_) {
        hadCursor_ = canvas_->testAttribute(Qt::WA_SetCursor);
        savedCursor_ = canvas_->cursor();
    }
    spaceHeld_ = held;
    // A drag under way stops panning; the rest of it, to its release, is
    // still the pan's and moves nothing.
    if (!held && grab_) grab_->scrolling = false;
    showCursor();
}

void TCanvasPan::showCursor() {
    if (spaceHeld_) canvas_->setCursor(grab_ ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    else if (!grab_ && hadCursor_) canvas_->setCursor(savedCursor_);
    else if (!grab_) canvas_->unsetCursor();
}

void TCanvasPan::panTo(QPointF at) {
    // The background point pressed stays under the pointer: the view goes
    // the other way by the pointer's way in background pixels.
    const double zoom = zoom_();
    const QPointF by = (at - grab_->at) / zoom;
    horizontal_->SetPosition(int(std::lround(grab_->scroll.x() - by.x())));
    vertical_->SetPosition(int(std::lround(grab_->scroll.y() - by.y())));
}

bool TCanvasPan::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Space) break;
        // A held key repeats as presses and releases of its own.
        if (!k->isAutoRepeat()) setSpaceHeld(e->type() == QEvent::KeyPress);
        return true;
    }
    case QEvent::FocusOut:
        // Its release will go elsewhere.
        setSpaceHeld(false);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (grab_) return true;
        auto* m = static_cast<QMouseEvent*>(e);
        // Only a drag that starts with the space bar held and no other
        // button down.
        if (!spaceHeld_ || m->button() != Qt::LeftButton || m->buttons() != Qt::LeftButton) break;
        grab_ = TGrab{m->position(), QPoint(horizontal_->Position(), vertical_->Position())};
        showCursor();
        return true;
    }
    case QEvent::MouseMove: {
        if (!grab_) break;
        auto* m = static_cast<QMouseEvent*>(e);
        if (!(m->buttons() & Qt::LeftButton)) {
            // The release went elsewhere (a message box took it).
            grab_.reset();
            showCursor();
            break;
        }
        if (grab_->scrolling) panTo(m->position());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!grab_) break;
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            grab_.reset();
            showCursor();
        }
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, e);
}
