// The status line under the canvas: the zoom, the background pixel under
// the pointer, and the place and size of the item that nudging moves, or
// the number and bounds of several selected items.
#include <algorithm>

#include "core/MainFrm.h"
#include "toolkit/ViewPlace.h"

namespace {

QString zoomText(double zoom) { return QString::number(zoom * 100, 'g', 3) + u'%'; }

QString boxText(int x, int y, int w, int h) {
    return QStringLiteral("X %1  Y %2  宽 %3  高 %4").arg(x).arg(y).arg(w).arg(h);
}

}  // namespace

void TForm1::canvasPointer(std::optional<QPointF> at) {
    std::optional<QPoint> pixel;
    if (at) {
        const QPoint view = GroupBox2->fromClient(*at);
        pixel = QPoint(viewplace::canvasPlace(view.x(), SBar_HMapView->Position()),
                       viewplace::canvasPlace(view.y(), SBar_VMapView->Position()));
    }
    if (pixel == canvasView.pointer) return;
    canvasView.pointer = pixel;
    showCanvasStatus();
}

void TForm1::showCanvasStatus() {
    if (!lab_canvasStatus) return;
    QString selected = QStringLiteral("无");
    // Several: how many, and their bounds; the live ones of the set, read
    // in place as a drag of thousands shows them on every move.
    int live = 0;
    int64_t l = INT64_MAX, t = INT64_MAX, r = INT64_MIN, b = INT64_MIN;
    if (selectedSet().size() >= 2)
        for (const TItemRef& i : selectedSet().items()) {
            if (!isLiveItem(i)) continue;
            ++live;
            const int k = i.tag + 1;
            const auto box = [&](const auto& rec) {
                l = std::min<int64_t>(l, rec.x);
                t = std::min<int64_t>(t, rec.y);
                r = std::max<int64_t>(r, int64_t(rec.x) + rec.width);
                b = std::max<int64_t>(b, int64_t(rec.y) + rec.height);
            };
            if (i.isBlock()) box(doc().LogicTileData[k]);
            else box(doc().imgTileData[k]);
        }
    if (live >= 2) {
        selected = QStringLiteral("%1项  ").arg(live) +
                   QStringLiteral("X %1  Y %2  宽 %3  高 %4").arg(l).arg(t).arg(r - l).arg(b - t);
    } else if (isSelectImg() && selectImg()) {
        if (const TImgTileData* r = recordOf(selectImg())) selected = boxText(r->x, r->y, r->width, r->height);
    } else if (isSelectBtn() && selectBtn()) {
        if (const TLogicTileData* r = recordOf(selectBtn())) selected = boxText(r->x, r->y, r->width, r->height);
    }
    const QString pointer = canvasView.pointer
                                ? QStringLiteral("%1, %2").arg(canvasView.pointer->x()).arg(canvasView.pointer->y())
                                : QStringLiteral("—");
    const QString text = QStringLiteral("缩放：%1    指针：%2    选中：%3").arg(zoomText(canvasView.zoom), pointer, selected);
    if (text != lab_canvasStatus->Caption()) lab_canvasStatus->SetCaption(text);
}
