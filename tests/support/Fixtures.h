#pragma once
// Small fixtures made in code: PNG pictures and files that are not.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace fixtures {

// A PNG picture of w × h in one colour; with `holes`, its right half is
// fully transparent.
inline QString makePng(const QString& path, int w, int h, QColor colour = Qt::red, bool holes = true) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(colour);
    if (holes)
        for (int y = 0; y < h; ++y)
            for (int x = w / 2; x < w; ++x) img.setPixelColor(x, y, Qt::transparent);
    img.save(path, "PNG");
    return path;
}

inline QString makeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

}  // namespace fixtures
