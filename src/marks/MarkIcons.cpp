/*
 * Paints the padlock and eye as vector shapes and hands them out as shared icons. The lock and eye
 * functions build both states of their icon on first use and return references to those statics.
 * Both shapes go through one helper, which sets up the pixmap and painter and lets the shape draw
 * in a 16 by 16 grid. The first call needs a running GUI application, since QPixmap depends on it.
 */
#include "marks/MarkIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kOn(40, 40, 40);
const QColor kOff(170, 170, 170);

QIcon drawn(auto paint) {
    // Drawn at twice the size, so that it stays sharp on dense screens.
    QPixmap pm(2 * markIcons::kSize, 2 * markIcons::kSize);
    // A new pixmap's content is undefined until it is filled.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    paint(p);
    p.end();
    // The 32 pixels now count as 16 logical ones.
    pm.setDevicePixelRatio(2);
    return QIcon(pm);
}

QIcon padlock(bool locked) {
    return drawn([&](QPainter& p) {
        const QColor c = locked ? kOn : kOff;
        p.setPen(QPen(c, 1.6));
        p.setBrush(Qt::NoBrush);
        // The shackle: closed into the body, or lifted and open on one side.
        QPainterPath shackle;
        const double lift = locked ? 0 : 2.5;
        shackle.moveTo(5, 8 - lift);
        // Runs clockwise from the left side over the top; arcTo first joins the start point to it,
        // which draws the left leg.
        shackle.arcTo(QRectF(5, 2 - lift, 6, 6), 180, -180);
        // Locked, the right leg runs from 5 down to 8, just inside the body that begins at 7.5;
        // unlocked, 5 - 2.5 = 2.5 is where the arc ends, so there is no leg.
        shackle.lineTo(11, locked ? 8 : 5 - lift);
        p.drawPath(shackle);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(3.5, 7.5, 9, 7), 1.5, 1.5);
    });
}

QIcon eyeShape(bool shown) {
    return drawn([&](QPainter& p) {
        const QColor c = shown ? kOn : kOff;
        p.setPen(QPen(c, 1.4));
        p.setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(1.5, 8);
        lid.quadTo(8, 1, 14.5, 8);
        lid.quadTo(8, 15, 1.5, 8);
        p.drawPath(lid);
        p.setBrush(c);
        p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
        if (!shown) {
            p.setPen(QPen(c, 1.6));
            p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
        }
    });
}

}  // namespace

const QIcon& markIcons::lock(bool locked) {
    static const QIcon on = padlock(true), off = padlock(false);
    return locked ? on : off;
}

const QIcon& markIcons::eye(bool shown) {
    static const QIcon on = eyeShape(true), off = eyeShape(false);
    return shown ? on : off;
}
