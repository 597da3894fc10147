/*
 * Paints a picture at the top left corner of the control's bounds, unstretched and cut off at the
 * edges. A changed picture or look only marks the control's area in the parent; Paint() draws it
 * later in the parent's coordinates. pictureSize_ must change together with picture_, because it
 * alone decides whether there is a picture to draw.
 */
#include "toolkit/widgets/ExtCtrls.h"

#include <QPainter>

#include "toolkit/PngImage.h"

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) { bounds_ = QRect(0, 0, 105, 105); }

void TImage::AssignPicture(const TPngImage& picture) { AssignPicture(picture.image()); }

void TImage::AssignPicture(const QImage& picture) {
    picture_ = picture;  // implicitly shared: a copy that costs nothing until written
    pictureSize_ = picture_.size();
    if (autoSize_) fitToPicture();
    invalidateInParent(bounds_);
}

void TImage::ClearPicture() {
    picture_ = QImage();
    pictureSize_ = QSize();
    invalidateInParent(bounds_);
}

void TImage::SetTransparent(bool t) {
    transparent_ = t;
    invalidateInParent(bounds_);
}

void TImage::SetAutoSize(bool a) {
    autoSize_ = a;
    if (a) fitToPicture();
}

void TImage::SetOutlineWhenEmpty(bool o) {
    outline_ = o;
    invalidateInParent(bounds_);
}

// An empty picture leaves the bounds alone, so the control does not shrink to nothing.
void TImage::fitToPicture() {
    if (!pictureSize_.isEmpty()) SetBounds(Left(), Top(), pictureSize_.width(), pictureSize_.height());
}

void TImage::Paint(QPainter& p) {
    if (pictureSize_.isEmpty()) {
        if (outline_ && !bounds_.isEmpty()) {
            p.save();
            p.setPen(QPen(Qt::red, 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // A one pixel outline reaches one pixel past the rectangle's size: for bounds of 105
            // by 105, a rectangle of 104 covers pixels 0 to 104.
            p.drawRect(bounds_.adjusted(0, 0, -1, -1));
            p.restore();
        }
        return;
    }
    const bool clip = pictureSize_.width() > bounds_.width() || pictureSize_.height() > bounds_.height();
    if (clip) {
        p.save();
        p.setClipRect(bounds_);
    }
    if (transparent_) {
        p.drawImage(bounds_.topLeft(), picture_);
    } else {
        const QRect r(bounds_.topLeft(), pictureSize_);
        p.fillRect(r, Qt::white);
        p.drawImage(bounds_.topLeft(), picture_);
    }
    if (clip) p.restore();
}
