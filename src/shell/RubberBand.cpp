// The rubber band: a left drag that starts on the empty canvas selects the
// shown items it touches (with Ctrl: adds them to the selection, or takes
// out those already in it), in stacking order. A press that does not move
// leaves the selection alone.
#include <QWidget>
#include <cmath>

#include "canvas/CanvasViewport.h"
#include "shell/MainFrm.h"
#include "toolkit/ViewPlace.h"

namespace {

// Screen pixels the pointer goes before a press becomes a rubber band.
constexpr int kBandStart = 3;

// The canvas area a band takes, in view units, for repainting.
QRect bandArea(const TForm1& f, const QRectF& band) {
    const QPoint scroll(f.SBar_HMapView->Position(), f.SBar_VMapView->Position());
    const QRectF view = band.translated(-scroll.x(), -scroll.y());
    using viewplace::clampPlace;
    return QRect(QPoint(clampPlace(int64_t(std::floor(view.left()))) - 1, clampPlace(int64_t(std::floor(view.top()))) - 1),
                 QPoint(clampPlace(int64_t(std::ceil(view.right()))) + 1, clampPlace(int64_t(std::ceil(view.bottom()))) + 1));
}

}  // namespace

QPointF TForm1::backgroundPoint(int X, int Y) const {
    return QPointF(double(X) + SBar_HMapView->Position(), double(Y) + SBar_VMapView->Position());
}

void TForm1::canvasMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button != mbLeft) return;
    const QPoint screen(int(std::lround(X * canvasViewport->view().zoom)), int(std::lround(Y * canvasViewport->view().zoom)));
    bandPress = TBandPress{backgroundPoint(X, Y), screen, bool(Shift & Qt::ControlModifier)};
}

void TForm1::canvasMouseMove(TObject*, TShiftState, int X, int Y) {
    if (!bandPress) return;
    const QPoint screen(int(std::lround(X * canvasViewport->view().zoom)), int(std::lround(Y * canvasViewport->view().zoom)));
    if (!rubberBand && (screen - bandPress->screenAt).manhattanLength() < kBandStart) return;
    const QRectF band = QRectF(bandPress->at, backgroundPoint(X, Y)).normalized();
    if (rubberBand) GroupBox2->updateClient(bandArea(*this, *rubberBand));
    rubberBand = band;
    GroupBox2->updateClient(bandArea(*this, band));
}

void TForm1::canvasMouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
    if (Button != mbLeft || !bandPress) return;
    const bool adding = bandPress->adding;
    bandPress.reset();
    if (!rubberBand) return;
    const QRectF band = *rubberBand;
    GroupBox2->updateClient(bandArea(*this, band));
    rubberBand.reset();
    std::vector<TItemRef> touched = shownItemsIn(band);
    if (!adding) return selectItems(touched);
    TSelectionSet s;
    s.assign(selectedItems());
    for (const TItemRef& i : touched) s.toggle(i);
    selectItems(s.items());
}

void TForm1::cancelRubberBand() {
    bandPress.reset();
    if (rubberBand) GroupBox2->updateClient(bandArea(*this, *rubberBand));
    rubberBand.reset();
}

std::vector<TItemRef> TForm1::shownItemsIn(const std::optional<QRectF>& area) const {
    std::vector<TItemRef> out;
    auto touches = [&](const auto& r) {
        return !area || QRectF(r.x, r.y, std::max(r.width, 1), std::max(r.height, 1)).intersects(*area);
    };
    // Back to front: the tiles, then the blocks above them.
    for (const TControl* c : GroupBox2->graphicChildren()) {
        const auto* img = qobject_cast<const TImage*>(c);
        if (!img || !c->Visible()) continue;
        const TItemRef item = TItemRef::tile(c->Tag());
        if (isMovableItem(item) && touches(doc().imgTileData[item.tag + 1])) out.push_back(item);
    }
    for (const TControl* c : GroupBox2->windowedChildren()) {
        const auto* btn = qobject_cast<const TButton*>(c);
        if (!btn || !c->Visible()) continue;
        const TItemRef item = TItemRef::block(c->Tag());
        if (isLiveItem(item) && touches(doc().LogicTileData[item.tag + 1])) out.push_back(item);
    }
    return out;
}
