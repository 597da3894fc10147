// The status line under the canvas: the zoom, the background pixel under
// the pointer, and the place and size of the item that nudging moves, or
// the number and bounds of several selected items.
#include <algorithm>

#include "canvas/CanvasItemsView.h"
#include "canvas/CanvasViewport.h"
#include "toolkit/ViewPlace.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {

QString zoomText(double zoom) { return QString::number(zoom * 100, 'g', 3) + u'%'; }

QString boxText(int x, int y, int w, int h) {
    return QStringLiteral("X %1  Y %2  宽 %3  高 %4").arg(x).arg(y).arg(w).arg(h);
}

// A live item's record place and size.
QRect itemBox(const TDesignDocument& doc, const TItemRef& i) {
    const auto box = [](const auto& r) { return QRect(r.x, r.y, r.width, r.height); };
    return i.isBlock() ? box(doc.LogicTileData[i.tag + 1]) : box(doc.imgTileData[i.tag + 1]);
}

}  // namespace

QPoint TCanvasViewport::pixelAt(QPointF at) const {
    const QPoint view = w_.canvas->fromClient(at);
    return QPoint(viewplace::canvasPlace(view.x(), w_.horizontal->Position()),
                  viewplace::canvasPlace(view.y(), w_.vertical->Position()));
}

bool TCanvasViewport::notePointer(std::optional<QPointF> at) {
    pointerOnCanvas_ = at;
    const std::optional<QPoint> pixel = at ? std::optional<QPoint>(pixelAt(*at)) : std::nullopt;
    if (pixel == view_.pointer) return false;
    view_.pointer = pixel;
    return true;
}

void TCanvasViewport::pointerAt(std::optional<QPointF> at) {
    if (notePointer(at)) showStatus();
}

void TCanvasViewport::followPointer() {
    if (pointerOnCanvas_) pointerAt(pointerOnCanvas_);
}

void TCanvasViewport::showStatus() {
    TLabel* label = w_.status;
    if (!label) return;
    const TDesignSelection& selection = model_.selection();
    const TSelectionSet& set = selection.set;
    QString selected = QStringLiteral("无");
    // Several: how many, and their bounds; the live ones of the set, read
    // in place as a drag of thousands shows them on every move.
    int live = 0;
    int64_t l = 0, t = 0, r = 0, b = 0;
    if (set.size() >= 2) {
        const TSelectionGeometry& g = model_.selectionGeometry();
        live = int(g.boxes.size());
        l = g.left, t = g.top, r = g.right, b = g.bottom;
    }
    if (live >= 2) {
        selected = QStringLiteral("%1项  ").arg(live) +
                   QStringLiteral("X %1  Y %2  宽 %3  高 %4").arg(l).arg(t).arg(r - l).arg(b - t);
    } else if (selection.isSelectImg && shownWidget(items_, pressedTile_, TItemRef::tile(selection.imgTag))) {
        if (const int k = selection.imgTag + 1; TImgTileTable::inRange(k)) {
            const TImgTileData& r = doc().imgTileData[k];
            selected = boxText(r.x, r.y, r.width, r.height);
        }
    } else if (selection.isSelectBtn && shownWidget(items_, pressedBlock_, TItemRef::block(selection.btnTag))) {
        if (const int k = selection.btnTag + 1; TLogicTileTable::inRange(k)) {
            const TLogicTileData& r = doc().LogicTileData[k];
            selected = boxText(r.x, r.y, r.width, r.height);
        }
    } else if (live == 1 || (set.size() == 1 && model_.isLive(set.items().front()))) {
        // One live item left of several, or one that is no longer the one
        // pressed last: it is what is selected.
        for (const TItemRef& i : set.items())
            if (model_.isLive(i)) {
                const QRect b(itemBox(doc(), i));
                selected = boxText(b.x(), b.y(), b.width(), b.height());
                break;
            }
    }
    const QString pointer = view_.pointer
                                ? QStringLiteral("%1, %2").arg(view_.pointer->x()).arg(view_.pointer->y())
                                : QStringLiteral("—");
    const QString text = QStringLiteral("缩放：%1    指针：%2    选中：%3").arg(zoomText(view_.zoom), pointer, selected);
    if (text != label->Caption()) label->SetCaption(text);
}
