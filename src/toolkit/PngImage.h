#pragma once
// A decoded PNG picture. Reading a file that is not a readable PNG, whatever
// its extension, raises EInvalidGraphic.
#include <QImage>
#include <QString>
#include <stdexcept>

struct EInvalidGraphic : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TPngImage {
public:
    TPngImage() = default;
    explicit TPngImage(QImage image) : image_(std::move(image)) {}

    void LoadFromFile(const QString& path);
    void LoadFromBytes(const QByteArray& bytes);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull(); }
    // Premultiplied ARGB: the fastest format to draw with alpha.
    const QImage& image() const { return image_; }

private:
    QImage image_;
};
