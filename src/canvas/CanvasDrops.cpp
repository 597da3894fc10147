#include "canvas/CanvasDrops.h"

#include <QDropEvent>

#include "canvas/CanvasViewport.h"
#include "library/PictureDrag.h"
#include "model/DesignModel.h"
#include "toolkit/PngImage.h"
#include "toolkit/widgets/StdCtrls.h"

TCanvasDrops::TCanvasDrops(TCanvasViewport& viewport, const TDesignModel& model, TGroupBox* canvas, TDropped dropped)
    : QObject(&viewport), viewport_(viewport), model_(model), canvas_(canvas), dropped_(std::move(dropped)) {
    canvas->widget()->setAcceptDrops(true);
    canvas->widget()->installEventFilter(this);
}

std::optional<TCanvasDrop> TCanvasDrops::dropOf(const QDropEvent* e) const {
    // Copied, never moved away from the file manager.
    if (!(e->possibleActions() & Qt::CopyAction)) return std::nullopt;
    TCanvasDrop drop;
    drop.picture = picturedrag::pictureOf(e->mimeData());
    if (!drop.picture) drop.files = picturedrag::localFiles(e->mimeData());
    if (!drop.picture && drop.files.isEmpty()) return std::nullopt;
    drop.at = canvas_->fromClient(e->position());
    drop.modifiers = e->modifiers();
    return drop;
}

std::optional<TCanvasDrop> TCanvasDrops::follow(QDropEvent* e) {
    std::optional<TCanvasDrop> drop = dropOf(e);
    if (!drop) {
        e->ignore();
        stopSnapping();
        return std::nullopt;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    viewport_.pointerAt(e->position());
    // A library picture's size is known while it is dragged: the guides show
    // where it would land. Files are read only once they are dropped.
    const TDesignDocument& doc = model_.document();
    const int n = drop->picture.value_or(-1);
    if (n >= 0 && n < doc.imgLoadCount && doc.loadImages[n].imgByteData) {
        if (!snapping_) viewport_.beginSnapping(nullptr, false);
        snapping_ = true;
        viewport_.snappedPlace(QRect(drop->at, doc.loadImages[n].imgByteData->image().size()), drop->modifiers);
    }
    return drop;
}

void TCanvasDrops::stopSnapping() {
    if (snapping_) viewport_.endSnapping();
    snapping_ = false;
}

bool TCanvasDrops::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: follow(static_cast<QDropEvent*>(e)); return true;
    case QEvent::DragLeave:
        stopSnapping();
        viewport_.pointerAt(std::nullopt);
        return true;
    case QEvent::Drop: {
        const std::optional<TCanvasDrop> drop = follow(static_cast<QDropEvent*>(e));
        stopSnapping();
        // Handled once the drag is over: what the drop brings may ask or tell
        // the user something, which a drag under way cannot wait for.
        if (drop && dropped_) QMetaObject::invokeMethod(this, [this, d = *drop] { dropped_(d); }, Qt::QueuedConnection);
        return true;
    }
    default: return QObject::eventFilter(watched, e);
    }
}
