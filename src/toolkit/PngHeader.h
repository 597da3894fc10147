#pragma once
// The size of a PNG picture from its header alone: the signature and the
// IHDR chunk, 24 bytes. Nothing is decoded, so it needs no Qt Gui.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

// Width and height from the first bytes of a PNG file, or nothing when they
// are not a PNG signature followed by a header chunk of a non-zero size.
std::optional<QSize> pngHeaderSize(const QByteArray& firstBytes);
// The same for a file: reads its first 24 bytes only, and only from a
// regular file (a named pipe would wait for a writer).
std::optional<QSize> pngFileSize(const QString& path);
