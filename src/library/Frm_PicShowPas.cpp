/*
 * Builds the preview window in code and fits it to each picture. ShowPicture settles the picture's
 * size first, then gives it to the image control and sizes the window around it; it does not show
 * the window, which is left to the caller.
 */
#include "library/Frm_PicShowPas.h"

#include <algorithm>

TFrm_PicShow::TFrm_PicShow(TComponent* AOwner) : TForm(AOwner, BorderlessTool) {
    SetName(QStringLiteral("Frm_PicShow"));
    SetColor(Qt::white);  // the highlight text colour
    // Without this the widget would not paint the palette's white window colour itself.
    clientWidget()->setAutoFillBackground(true);
    QPalette pal = clientWidget()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    clientWidget()->setPalette(pal);
    SetClientSize(140, 202);

    Button1 = new TButton(this);
    Button1->SetName(QStringLiteral("Button1"));
    Button1->SetCaption(QStringLiteral("隐藏"));
    Button1->SetHeight(24);
    Button1->SetParent(this);
    Button1->SetAlign(alTop);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };

    label1 = new TLabel(this);
    label1->SetName(QStringLiteral("label1"));
    label1->SetBounds(8, 30, 0, 0);
    label1->SetCaption(QStringLiteral("图片预览"));
    label1->SetParent(this);

    img_picView = new TImage(this);
    img_picView->SetName(QStringLiteral("img_picView"));
    img_picView->SetBounds(8, 51, 121, 105);
    img_picView->SetParent(this);
}

void TFrm_PicShow::Button1Click(TObject*) { Hide(); }

void TFrm_PicShow::SetWindowSize(int w, int h) { SetClientSize(w, h); }

void TFrm_PicShow::ShowPicture(const QImage& picture, int most) {
    // A caller may pass a side computed from a narrow panel, even zero or negative; it becomes at
    // least 1.
    most = std::clamp(most, 1, kMostSide);
    QSize side = picture.size();
    QImage shown = picture;
    if (side.width() > most || side.height() > most) {
        // Keeps a thin picture visible: 1000 by 2 fitted to 100 comes out as 100 by 0, and is
        // raised to 100 by 1.
        side = side.scaled(most, most, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // The proportions are already settled in side, so the picture is scaled to exactly that
        // size.
        shown = picture.scaled(side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    img_picView->SetWidth(side.width());
    img_picView->SetHeight(side.height());
    img_picView->AssignPicture(shown);
    SetWindowSize(side.width() + kFrameWidth, side.height() + kFrameHeight);
}
