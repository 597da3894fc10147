#include "canvas/CanvasViewport.h"

#include "canvas/CanvasEvents.h"
#include "canvas/CanvasPan.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/StdCtrls.h"

TCanvasViewport::TCanvasViewport(const TDesignModel& model, TWidgets widgets, const TCanvasItems& items, TWindow window)
    : QObject(widgets.canvas), model_(model), w_(widgets), items_(items), window_(std::move(window)) {
    // The scroll ranges, the frames and the device list follow the sizes;
    // the status line follows the selection and the items it moves.
    connect(&model, &TDesignModel::sizesChanged, this, &TCanvasViewport::showSizes);
    connect(&model, &TDesignModel::selectionChanged, this, &TCanvasViewport::showStatus);
    connect(&model, &TDesignModel::itemsPlaced, this, &TCanvasViewport::showStatus);
    // The chosen item's anchor marks follow it, its rule and its parent.
    for (auto changed : {&TDesignModel::selectionChanged, &TDesignModel::stepApplied, &TDesignModel::sizesChanged,
                         &TDesignModel::layoutSettingsChanged})
        connect(&model, changed, this, &TCanvasViewport::anchorMarksChanged);
    connect(&model, &TDesignModel::itemsPlaced, this, &TCanvasViewport::anchorMarksChanged);
    connect(&model, &TDesignModel::itemsRemoved, this, &TCanvasViewport::anchorMarksChanged);
    connect(&model, &TDesignModel::layoutRulesChanged, this, &TCanvasViewport::anchorMarksChanged);
    QWidget* canvas = w_.canvas->widget();
    canvas->setMouseTracking(true);  // the status line follows the pointer
    new TCanvasEvents(*this, w_.canvas);
    // The space bar and a left drag move the view.
    pan_ = new TCanvasPan(canvas, w_.horizontal, w_.vertical, [this] { return view_.zoom; });
    if (auto* host = qobject_cast<WidgetHost*>(canvas))
        host->paintOverlay = [this](QPainter& p, const QRegion& exposed) { paintOverlay(p, exposed); };
}

bool TCanvasViewport::panMode() const { return pan_ && (pan_->panMode() || pan_->panning()); }

QPoint TCanvasViewport::scroll() const { return QPoint(w_.horizontal->Position(), w_.vertical->Position()); }
