#pragma once
// The picture control: non-windowed, drawn by its parent.
#include <QImage>

#include "toolkit/widgets/Controls.h"

class TPngImage;

class TImage : public TGraphicControl {
    Q_OBJECT
public:
    explicit TImage(TComponent* AOwner);

    // Shows a copy of the picture; an auto-sized image takes its size.
    void AssignPicture(const TPngImage& picture);
    void AssignPicture(const QImage& picture);
    void ClearPicture();
    const QImage& Picture() const { return picture_; }
    bool HasPicture() const { return !pictureSize_.isEmpty(); }

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool t);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    // Without a picture, draw an outlined box so that the control can still
    // be seen and pressed.
    bool OutlineWhenEmpty() const { return outline_; }
    void SetOutlineWhenEmpty(bool o);

    void Paint(QPainter& p) override;

private:
    void fitToPicture();
    QImage picture_;
    QSize pictureSize_;  // kept beside it: read on every paint of every tile
    bool transparent_ = false;
    bool autoSize_ = false;
    bool outline_ = false;
};
