#pragma once
// Pictures like a game's UI art: each one different, at the sizes buttons,
// icons and panels have, with gradients, rounded shapes, outlines, soft
// shadows, transparent corners and a text label, rather than one colour.
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

namespace realpictures {

inline QSize sizeOf(int i) {
    // Icons, buttons and bars in a mix, as a screen holds them.
    static const QSize sizes[] = {{64, 64}, {96, 96}, {128, 48}, {48, 48}, {160, 64}, {80, 80}, {200, 40}, {32, 32}};
    return sizes[i % 8];
}

inline QImage make(int i) {
    const QSize s = sizeOf(i);
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = QColor::fromHsv((i * 37) % 360, 120 + (i * 13) % 120, 160 + (i * 7) % 90);
    const QRectF r = QRectF(QPointF(2, 2), QSizeF(s) - QSizeF(5, 5));
    QPainterPath shape;
    shape.addRoundedRect(r, 6 + i % 10, 6 + i % 10);
    p.fillPath(shape.translated(2, 2), QColor(0, 0, 0, 70));  // the shadow
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(160));
    p.fillPath(shape, g);
    QRadialGradient shine(r.center() - QPointF(r.width() / 4, r.height() / 4), r.height() * 0.6);
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(shape, shine);
    p.setPen(QPen(base.darker(220), 1.5));
    p.drawPath(shape);
    p.setPen(Qt::white);
    QFont f;
    f.setPixelSize(std::max(9, s.height() / 4));
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QString::number(i));
    return img;
}

}  // namespace realpictures
