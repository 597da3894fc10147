#pragma once
// The picture preview: a small borderless window beside the picture tree.
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/Forms.h"
#include "toolkit/widgets/StdCtrls.h"

class TFrm_PicShow : public TForm {
    Q_OBJECT
public:
    explicit TFrm_PicShow(TComponent* AOwner);
    TButton* Button1;
    TLabel* label1;
    TImage* img_picView;
    void Button1Click(TObject* Sender);
    // Window size: the whole window, which has no frame.
    void SetWindowSize(int w, int h);
    // A larger picture is scaled down to fit a square of this side, so that
    // the window stays small beside the panel it lies over.
    static constexpr int kMostSide = 256;
    // What the window adds around the picture: its margins and, above it,
    // the hide button and the caption.
    static constexpr int kFrameWidth = 8, kFrameHeight = 50;
    // Shows the picture, at its own size or scaled down to fit a square of
    // `side` (at most kMostSide), never enlarged, with the window sized to it.
    void ShowPicture(const QImage& picture, int side = kMostSide);
    // The window's size for the picture shown (the window itself may take
    // it only once it is shown).
    QSize WindowSize() const {
        return QSize(img_picView->Width() + kFrameWidth, img_picView->Height() + kFrameHeight);
    }
};
