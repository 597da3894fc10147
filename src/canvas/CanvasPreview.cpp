/*
 * Covers the canvas with the design as laid out for a chosen device. A choice in the list goes
 * through preview(), which sets the device, refreshes the layout and shows or hides the widget;
 * device -1 is the design's own view, where it stays hidden. Painting, hit testing and outlines
 * share one layout and one transform, so a press finds the item drawn there. Presses and refused
 * drags are reported through the hooks, and the model is only read.
 */
#include "canvas/CanvasPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>

#include "canvas/CanvasScreen.h"
#include "canvas/LaidOutItems.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {

const QString kDesignSize = QStringLiteral("设计尺寸");
const QColor kOutside(0, 0, 0, 28);
const QColor kOutline(255, 128, 0);

}  // namespace

TCanvasPreview::TCanvasPreview(const TDesignModel& model, QWidget* canvas, TComboBox* list, THooks hooks)
    : QWidget(canvas), model_(model), list_(list), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("canvasPreview"));
    // Moves then arrive only while a button is down, which is all mouseMoveEvent uses.
    setMouseTracking(false);
    // Qt erases nothing beforehand, so paintEvent has to fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    canvas->installEventFilter(this);
    setGeometry(canvas->rect());
    // Entry 0 of the list is the design size, so entry 1 is device 0 and entry 0 gives -1.
    QObject::connect(list_->comboBox(), &QComboBox::activated, this, [this](int i) { preview(i - 1); });
    // Whatever changes the design's layout shows at once.
    const auto follow = [this] { relayOut(); };
    followLaidOutDesign(model, this, follow);
    // A selection changes only the outlines, so a repaint without a new layout is enough.
    connect(&model, &TDesignModel::selectionChanged, this, [this] {
        if (active()) update();
    });
    // Goes through preview(-1), so the deviceChanged hook already runs during construction.
    setDevices({});
}

void TCanvasPreview::setDevices(const std::vector<TDeviceProfile>& devices) {
    devices_ = devices;
    QStringList names{kDesignSize};
    for (const TDeviceProfile& d : devices_) names << d.name;
    list_->SetItems(names);
    // An old index could now mean another device, so the choice falls back to the design size.
    preview(-1);
}

void TCanvasPreview::preview(int device) {
    // Any index outside the list becomes -1: with two devices, 0 and 1 stand and 2 does not.
    device_ = device >= 0 && device < int(devices_.size()) ? device : -1;
    list_->SetItemIndex(device_ + 1);
    // Scrolling the design's view moves its widget's children, this one too.
    if (active() && parentWidget()) setGeometry(parentWidget()->rect());
    // Laid out before the widget is shown, so its first paint finds the new device's boxes.
    relayOut();
    if (!active()) cache_.clear();  // the design's view needs none of it
    if (active() != isVisible()) {
        setVisible(active());
        if (active()) raise();  // above the canvas's own children
    }
    if (hooks_.deviceChanged) hooks_.deviceChanged();
}

void TCanvasPreview::relayOut() {
    // In the design's view the layout goes stale, which is why boxOf tests active() before reading
    // it.
    if (!active()) return;
    layOutDesign(doc(), devices_[size_t(device_)], layout_);
    update();
}

void TCanvasPreview::viewMoved() {
    if (parentWidget() && geometry() != parentWidget()->rect()) setGeometry(parentWidget()->rect());
    if (active()) update();
}

bool TCanvasPreview::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, e);
}

// The translation applies to a point first, then the scale: at zoom 2 and scroll 10, device x 30
// lands at (30 - 10) * 2 = 40.
QTransform TCanvasPreview::toWidget() const {
    const double z = hooks_.zoom ? hooks_.zoom() : 1.0;
    const QPoint s = hooks_.scroll ? hooks_.scroll() : QPoint();
    return QTransform::fromScale(z, z).translate(-s.x(), -s.y());
}

// The item's box in device pixels, or nothing if it is not live, not laid out or hidden. Layout
// boxes are indexed by the tag itself, the document's records by the tag plus one.
std::optional<QRect> TCanvasPreview::boxOf(const TItemRef& item) const {
    if (!active() || !model_.isLive(item)) return std::nullopt;
    const size_t i = size_t(item.tag);
    if (item.isBlock()) {
        if (i >= layout_.blocks.size() || (hooks_.blocksShown && !hooks_.blocksShown())) return std::nullopt;
        const TItemBox& b = layout_.blocks[i];
        return QRect(b.x, b.y, b.width, b.height);
    }
    if (i >= layout_.tiles.size() || !doc().imgTileData[item.tag + 1].isVisible) return std::nullopt;
    const TItemBox& b = layout_.tiles[i];
    return QRect(b.x, b.y, b.width, b.height);
}

QRect TCanvasPreview::drawnRect(const TItemRef& item) const {
    const std::optional<QRect> box = boxOf(item);
    return box ? toWidget().mapRect(*box) : QRect();
}

std::optional<TItemRef> TCanvasPreview::itemAt(QPoint at) const {
    // Maps the pixel's centre: at zoom 2, unscrolled, widget pixel 3 becomes 3.5 / 2 = 1.75,
    // device pixel 1. Floor keeps -0.25 at -1, where a plain cast would give 0 and count as
    // inside.
    const QPointF on = toWidget().inverted().map(QPointF(at) + QPointF(0.5, 0.5));
    const QPoint pixel(int(std::floor(on.x())), int(std::floor(on.y())));
    // Blocks lie above every picture; the last of a stack on top.
    const auto& blocks = model_.blockStack();
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        if (const auto box = boxOf(TItemRef::block(*it)); box && box->contains(pixel)) return TItemRef::block(*it);
    const auto& tiles = model_.tileStack();
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it)
        if (const auto box = boxOf(TItemRef::tile(*it)); box && box->contains(pixel)) return TItemRef::tile(*it);
    return std::nullopt;
}

void TCanvasPreview::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect exposed = e->rect();
    p.fillRect(exposed, palette().color(QPalette::Window));
    const TDeviceProfile* d = device();
    if (!d) return;
    const QTransform t = toWidget();
    const TCanvasScreen s{t.m11(), hooks_.scroll ? hooks_.scroll() : QPoint()};
    const QRect screen = s.rect(0, 0, d->width, d->height);
    {
        QRegion outside(exposed);
        outside -= screen;
        for (const QRect& r : outside) p.fillRect(r, kOutside);
    }
    // The items, in device pixels, only those that meet the area painted.
    p.save();
    p.setClipRect(exposed);
    p.setTransform(t);
    p.setRenderHint(QPainter::SmoothPixmapTransform, t.m11() < 1.0);
    // Rounded outwards with a pixel to spare, so items at the edge are not missed: at zoom 2,
    // unscrolled, an exposed span from 3 to 7 becomes 1.5 to 3.5, then 1 to 4, then 0 to 5.
    const QRect area = t.inverted().mapRect(QRectF(exposed)).toAlignedRect().adjusted(-1, -1, 1, 1);
    paintLaidOutItems(p, model_, layout_, area, !hooks_.blocksShown || hooks_.blocksShown(), &cache_);
    // Drops the transform, since the frames and the name below are placed in widget pixels; the
    // clip goes with it and is set again.
    p.restore();

    // The unsafe margins shaded, the screen's frame, the selection's outlines.
    p.setClipRect(exposed);
    const TSafeInsets& m = d->safe;
    drawPhoneScreen(p, screen, s.rect(m.left, m.top, d->width - m.left - m.right, d->height - m.top - m.bottom), exposed);
    for (const TItemRef& i : model_.selection().set.items()) {
        const QRect r = drawnRect(i);
        if (!r.isEmpty() && r.intersects(exposed)) drawCanvasFrame(p, r, kOutline, Qt::SolidLine, exposed);
    }
    p.setPen(kScreenEdge);
    // drawText takes the baseline, so the ascent is added to bring the text's top to the corner.
    p.drawText(screen.adjusted(4, 2, 0, 0).topLeft() + QPoint(0, fontMetrics().ascent()),
               d->name);
}

void TCanvasPreview::mousePressEvent(QMouseEvent* e) {
    // Kept for mouseMoveEvent, which measures the drag and looks up the item from here, not from
    // where the pointer has got to.
    pressAt_ = e->position().toPoint();
    refused_ = false;
    if (e->button() == Qt::LeftButton && hooks_.pressed) hooks_.pressed(itemAt(*pressAt_), e->modifiers());
}

void TCanvasPreview::mouseMoveEvent(QMouseEvent* e) {
    if (!pressAt_ || refused_ || !(e->buttons() & Qt::LeftButton)) return;
    if ((e->position().toPoint() - *pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    // Set even when no item was pressed, so each press leads to at most one dragRefused call. With
    // a start distance of 10, a move of 6 across and 4 down already counts.
    refused_ = true;
    if (itemAt(*pressAt_) && hooks_.dragRefused) hooks_.dragRefused();
}

void TCanvasPreview::mouseReleaseEvent(QMouseEvent*) { pressAt_.reset(); }
