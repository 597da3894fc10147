// The anchor marks of the chosen item (the one pressed last, while it is
// selected alone) on the canvas, under the selection's outlines. They follow the
// selection, moves and the rules; what changes is repainted where the marks
// were and where they are, a few thin strips.
#include <QPainter>
#include <QWidget>

#include "canvas/CanvasScreen.h"
#include "canvas/CanvasViewport.h"
#include "toolkit/widgets/StdCtrls.h"

namespace {

const QColor kAnchor(0, 160, 80);
constexpr int kTick = 3;  // half the length of the tick at the parent, screen pixels

}  // namespace

QRectF TCanvasViewport::parentRect(TLayoutParent parent) const {
    const double w = std::max(doc().ScreenW, 0), h = std::max(doc().ScreenH, 0);
    if (parent == TLayoutParent::Screen) return QRectF(0, 0, w, h);
    // The design screen's own margins, which its layout is measured from;
    // without any, those the designer sees shaded, the shown device's.
    const TDeviceProfile* d = shownDevice();
    const TSafeInsets& own = doc().layoutSettings.designSafe;
    const TSafeInsets& m = own == TSafeInsets{} && d ? d->safe : own;
    return QRectF(m.left, m.top, std::max(0.0, w - m.left - m.right), std::max(0.0, h - m.top - m.bottom));
}

TAnchorMarks TCanvasViewport::chosenAnchorMarks() const {
    const TDesignSelection& s = model_.selection();
    std::optional<TItemRef> chosen;
    if (s.isSelectBtn && s.btnTag >= 0) chosen = TItemRef::block(s.btnTag);
    else if (s.isSelectImg && s.imgTag >= 0) chosen = TItemRef::tile(s.imgTag);
    // One item's rule: with several selected, the marks of one of them would
    // read as the group's, and a drag of thousands would repaint them at each move.
    if (!chosen || s.set.size() != 1 || !s.set.contains(*chosen) || !model_.isLive(*chosen)) return {};
    if (!chosen->isBlock() && !doc().imgTileData[chosen->tag + 1].isVisible) return {};
    const TItemPlace p = model_.placeOf(*chosen);
    const TLayoutRule rule = model_.layoutRule(*chosen);
    return anchorMarks(rule, QRectF(p.x, p.y, std::max(p.width, 1), std::max(p.height, 1)), parentRect(rule.parent));
}

void TCanvasViewport::anchorMarksChanged() {
    TAnchorMarks now = chosenAnchorMarks();
    if (now == marks_) return;
    w_.canvas->widget()->update(anchorChange(marks_, now));
    marksBefore_ = std::move(marks_);
    marks_ = std::move(now);
}

std::pair<QPoint, QPoint> TCanvasViewport::anchorEnds(const TAnchorLine& l) const {
    const TCanvasScreen s{view_.zoom, scroll()};
    return {QPoint(TCanvasScreen::pixel(s.x(l.line.x1())), TCanvasScreen::pixel(s.y(l.line.y1()))),
            QPoint(TCanvasScreen::pixel(s.x(l.line.x2())), TCanvasScreen::pixel(s.y(l.line.y2())))};
}

// A pixel to spare about a line, and the tick at its end.
QRegion TCanvasViewport::anchorLineArea(const TAnchorLine& l) const {
    const auto [a, b] = anchorEnds(l);
    QRegion area(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
    area += QRect(b, b).adjusted(-kTick - 1, -kTick - 1, kTick + 1, kTick + 1);
    return area;
}

QRegion TCanvasViewport::anchorArea(const TAnchorMarks& m) const {
    if (!m.shown) return {};
    const TCanvasScreen s{view_.zoom, scroll()};
    QRegion area;
    for (const TAnchorLine& l : m.lines) area += anchorLineArea(l);
    const QRect f = s.rect(m.parent.x(), m.parent.y(), m.parent.width(), m.parent.height());
    if (!f.isEmpty()) {
        area += QRect(f.left() - 1, f.top() - 1, f.width() + 2, 3);
        area += QRect(f.left() - 1, f.bottom() - 1, f.width() + 2, 3);
        area += QRect(f.left() - 1, f.top() - 1, 3, f.height() + 2);
        area += QRect(f.right() - 1, f.top() - 1, 3, f.height() + 2);
    }
    return area & w_.canvas->widget()->rect();
}

QRegion TCanvasViewport::anchorChange(const TAnchorMarks& was, const TAnchorMarks& now) const {
    if (was.shown != now.shown || was.parent != now.parent || was.lines.size() != now.lines.size())
        return anchorArea(was) + anchorArea(now);
    // The same parent: only the lines that changed, and of a solid line
    // that stays on its row or column (a nudge along it) only the ends that
    // moved, so that a nudge repaints short strips rather than long ones.
    QRegion area;
    for (size_t i = 0; i < was.lines.size(); ++i) {
        const TAnchorLine &o = was.lines[i], &n = now.lines[i];
        if (o == n) continue;
        const auto [oa, ob] = anchorEnds(o);
        const auto [na, nb] = anchorEnds(n);
        const bool across = oa.y() == ob.y() && na.y() == nb.y() && oa.y() == na.y();
        const bool down = oa.x() == ob.x() && na.x() == nb.x() && oa.x() == na.x();
        const bool sameWay = (ob - oa).x() * (nb - na).x() > 0 || (ob - oa).y() * (nb - na).y() > 0;
        if (o.style != Qt::SolidLine || n.style != Qt::SolidLine || !(across || down) || !sameWay) {
            area += anchorLineArea(o) + anchorLineArea(n);
            continue;
        }
        if (oa != na) area += QRect(oa, na).normalized().adjusted(-2, -2, 2, 2);
        if (ob != nb) {
            area += QRect(ob, nb).normalized().adjusted(-2, -2, 2, 2);
            area += QRect(ob, ob).adjusted(-kTick - 1, -kTick - 1, kTick + 1, kTick + 1);
            area += QRect(nb, nb).adjusted(-kTick - 1, -kTick - 1, kTick + 1, kTick + 1);
        }
    }
    return area & w_.canvas->widget()->rect();
}

void TCanvasViewport::paintAnchorMarks(QPainter& p, const QRect& exposed) const {
    if (!marks_.shown) return;
    const TCanvasScreen s{view_.zoom, scroll()};
    p.save();
    p.setClipRect(exposed);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF& pr = marks_.parent;
    drawCanvasFrame(p, s.rect(pr.x(), pr.y(), pr.width(), pr.height()), kAnchor, Qt::DashDotLine, exposed);
    for (const TAnchorLine& l : marks_.lines) {
        const QPoint a(TCanvasScreen::pixel(s.x(l.line.x1())), TCanvasScreen::pixel(s.y(l.line.y1())));
        QPoint b(TCanvasScreen::pixel(s.x(l.line.x2())), TCanvasScreen::pixel(s.y(l.line.y2())));
        // Going right or down, the parent's edge is the pixel before, where
        // its frame is drawn.
        if (b.x() > a.x()) b.rx() -= 1;
        if (b.y() > a.y()) b.ry() -= 1;
        p.setPen(QPen(kAnchor, 1, l.style));
        p.drawLine(a, b);
        p.setPen(QPen(kAnchor, 1));
        if (a.y() == b.y()) p.drawLine(b.x(), b.y() - kTick, b.x(), b.y() + kTick);
        else p.drawLine(b.x() - kTick, b.y(), b.x() + kTick, b.y());
    }
    p.restore();
}
