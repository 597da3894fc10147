#include "canvas/ResizeHandles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>

#include "canvas/CanvasItemsView.h"
#include "canvas/CanvasScreen.h"
#include "canvas/CanvasViewport.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {

const QColor kHandleFill(255, 255, 255);
const QColor kHandleEdge(20, 20, 20);
// A handle is drawn this wide, and found where it is drawn.
constexpr int kSide = 2 * TResizeHandles::kReach - 1;

Qt::CursorShape cursorOf(TResizeHandle h) {
    switch (h) {
    case TResizeHandle::TopLeft: case TResizeHandle::BottomRight: return Qt::SizeFDiagCursor;
    case TResizeHandle::TopRight: case TResizeHandle::BottomLeft: return Qt::SizeBDiagCursor;
    case TResizeHandle::Left: case TResizeHandle::Right: return Qt::SizeHorCursor;
    default: return Qt::SizeVerCursor;
    }
}

int32_t clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The corners first: where a small block's handles overlap, a corner wins.
constexpr TResizeHandle kSearchOrder[] = {TResizeHandle::TopLeft, TResizeHandle::TopRight, TResizeHandle::BottomRight,
                                          TResizeHandle::BottomLeft, TResizeHandle::Top, TResizeHandle::Right,
                                          TResizeHandle::Bottom, TResizeHandle::Left};

}  // namespace

TResizeHandles::TResizeHandles(const TDesignModel& model, TGroupBox* canvas, TCanvasViewport& viewport,
                               const TCanvasItems& items, TWindow window)
    : QObject(canvas), model_(model), canvas_(canvas), viewport_(viewport), items_(items), window_(std::move(window)) {
    // Installed after the canvas's own watcher, so it sees the mouse first.
    canvas->widget()->installEventFilter(this);
    // Handles that go with the selection take their cursor with them.
    connect(&model, &TDesignModel::selectionChanged, this, [this] {
        if (!drag_) showCursor(std::nullopt);
    });
}

QRect TResizeHandles::handleRect(const QRect& onScreen, TResizeHandle h) {
    // Centred on the line just outside the block's edge, or on its middle.
    const int sx = handleSideX(h), sy = handleSideY(h);
    const int cx = sx < 0 ? onScreen.left() - 1 : sx > 0 ? onScreen.right() + 1 : onScreen.left() + onScreen.width() / 2;
    const int cy = sy < 0 ? onScreen.top() - 1 : sy > 0 ? onScreen.bottom() + 1 : onScreen.top() + onScreen.height() / 2;
    return QRect(cx - kReach + 1, cy - kReach + 1, kSide, kSide);
}

void TResizeHandles::paint(QPainter& p, const QRect& onScreen) {
    for (int i = 0; i < kResizeHandles; ++i) {
        const QRect r = handleRect(onScreen, TResizeHandle(i));
        p.fillRect(r, kHandleEdge);
        p.fillRect(r.adjusted(1, 1, -1, -1), kHandleFill);
    }
}

bool TResizeHandles::hasHandles(const TItemRef& item) const {
    // With several items selected a press anywhere on them drags them all:
    // only a block selected alone has handles.
    const TSelectionSet& set = model_.selection().set;
    if (!item.isBlock() || set.size() != 1 || !(set.items().front() == item) || !model_.isLive(item)) return false;
    if (window_.blocksShown && !window_.blocksShown()) return false;
    return !model_.document().marks.blockLocked(item.tag + 1);
}

QRect TResizeHandles::blockOnScreen(const TItemRef& block) const {
    const TLogicTileData& r = model_.document().LogicTileData[block.tag + 1];
    return viewport_.screen().rect(double(r.x), double(r.y), double(std::max(r.width, 1)), double(std::max(r.height, 1)));
}

std::optional<TResizeHandles::THit> TResizeHandles::handleAt(QPointF at) const {
    const TSelectionSet& set = model_.selection().set;
    if (set.size() != 1 || !hasHandles(set.items().front())) return std::nullopt;
    const TItemRef block = set.items().front();
    const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
    const QRect onScreen = blockOnScreen(block);
    for (TResizeHandle h : kSearchOrder)
        if (handleRect(onScreen, h).contains(pixel)) return THit{block, h};
    return std::nullopt;
}

QPointF TResizeHandles::backgroundAt(QPointF at) const {
    const TCanvasScreen s = viewport_.screen();
    return QPointF(s.scroll.x() + at.x() / s.zoom, s.scroll.y() + at.y() / s.zoom);
}

bool TResizeHandles::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (drag_) {
            if (m->buttons() != m->button()) return true;  // another button during a resize
            finish();  // the release never came (a message box took it)
        }
        // Ctrl+press still adds to the selection or takes out; with the
        // space bar held a drag moves the view.
        if (m->button() != Qt::LeftButton || (m->modifiers() & Qt::ControlModifier) || viewport_.panMode()) break;
        const std::optional<THit> hit = handleAt(m->position());
        if (!hit) break;
        begin(*hit, m->position());
        viewport_.pointerAt(m->position());
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (drag_) {
            // The release went elsewhere (a message box took it): the
            // resize ended with it.
            if (!(m->buttons() & Qt::LeftButton)) {
                finish();
                break;
            }
            move(m->position(), m->modifiers());
            viewport_.pointerAt(m->position());
            return true;
        }
        if (m->buttons() == Qt::NoButton && !viewport_.panMode()) {
            const std::optional<THit> hit = handleAt(m->position());
            showCursor(hit ? std::optional(hit->handle) : std::nullopt);
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!drag_) break;
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton) {
            finish();
            const std::optional<THit> hit = handleAt(m->position());
            showCursor(hit ? std::optional(hit->handle) : std::nullopt);
        }
        return true;
    }
    case QEvent::Leave:
        if (!drag_) showCursor(std::nullopt);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, e);
}

void TResizeHandles::begin(const THit& hit, QPointF at) {
    const TLogicTileData& r = model_.document().LogicTileData[hit.block.tag + 1];
    drag_ = TDrag{hit.block, hit.handle, {r.x, r.y, r.width, r.height}, backgroundAt(at)};
    // The keys go to the items, as after a press on a block.
    canvas_->widget()->setFocus(Qt::MouseFocusReason);
    if (window_.begin) window_.begin(hit.block);
    viewport_.beginSnapping(items_.widgetOf(hit.block), false);
    showCursor(hit.handle);
}

void TResizeHandles::move(QPointF at, Qt::KeyboardModifiers mods) {
    const TDrag& d = *drag_;
    if (!model_.isLive(d.block)) return finish();
    // The pointer's way from the press, in whole background pixels.
    const QPointF by = backgroundAt(at) - d.pressAt;
    const TResizeBox box = viewport_.snappedResize(d.start, d.handle, std::llround(by.x()), std::llround(by.y()), mods);
    TItemPlace place = model_.placeOf(d.block);
    const TItemPlace was = place;
    place.x = clamp32(box.x);
    place.y = clamp32(box.y);
    place.width = clamp32(box.width);
    place.height = clamp32(box.height);
    if (!(place == was) && window_.resize) window_.resize(place);
}

void TResizeHandles::finish() {
    drag_.reset();
    viewport_.endSnapping();
    if (window_.end) window_.end();
}

void TResizeHandles::showCursor(std::optional<TResizeHandle> over) {
    if (viewport_.panMode()) return;  // the hand's pointer
    QWidget* w = canvas_->widget();
    if (over) {
        w->setCursor(cursorOf(*over));
        cursorShown_ = true;
    } else if (cursorShown_) {
        w->unsetCursor();
        cursorShown_ = false;
    }
}
