#pragma once
// A decoded PNG picture. Reading a file that is not a readable PNG, whatever
// its extension, raises EInvalidGraphic; so does a picture beyond the limits
// below, judged from its file's size and its header before anything is
// allocated for its pixels.
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <stdexcept>

struct EInvalidGraphic : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TPngImage {
public:
    // No PNG file of a game picture comes near this size.
    static constexpr qint64 kMaxFileBytes = qint64(32) << 20;
    // The most one decoded picture may take, 8192 × 4096 pixels at 4 bytes;
    // the decoder is held to it too, in whatever format it decodes into.
    static constexpr qint64 kMaxDecodedBytes = qint64(128) << 20;

    TPngImage() = default;
    explicit TPngImage(QImage image) : image_(std::move(image)) {}

    // What a picture of this size takes once decoded.
    static qint64 decodedBytes(QSize size) { return qint64(size.width()) * size.height() * 4; }
    // The size that a PNG file's header states, read without decoding the
    // pixels; nothing when the file cannot be read as a PNG at all.
    static std::optional<QSize> sizeOfFile(const QString& path);
    // The same for a PNG file's bytes in memory.
    static std::optional<QSize> sizeOfBytes(const QByteArray& bytes);
    // The bytes of a PNG file, to be read once for its header and its
    // pixels: empty when it is no regular file, is larger than maxBytes (and
    // never more than kMaxFileBytes) or does not begin as a PNG file does;
    // nothing more of it is read then.
    static QByteArray readFile(const QString& path, qint64 maxBytes = kMaxFileBytes);

    // A picture that would take more than maxDecodedBytes (and never more
    // than kMaxDecodedBytes) is refused.
    void LoadFromFile(const QString& path, qint64 maxDecodedBytes = kMaxDecodedBytes);
    void LoadFromBytes(const QByteArray& bytes, qint64 maxDecodedBytes = kMaxDecodedBytes);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    // Premultiplied ARGB: the fastest format to draw with alpha.
    const QImage& image() const { return image_; }

private:
    QImage image_;
};
