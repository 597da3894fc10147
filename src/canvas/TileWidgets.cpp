// The widgets that show tiles on the canvas.
#include "core/MainFrm.h"

// Builds an empty-bounds image for a tile, or a button for a logic block, and ties both to the
// form through mouse handlers. The tag is the record's index less one: scrolling looks records up
// as imgTileData[Tag() + 1] and LogicTileData[Tag() + 1], so tag 0 belongs to record 1. The
// handlers capture the form itself, which must therefore outlive the widgets.
TImage* TForm1::createTileWidget(int tag, const TPngImage* picture) {
    auto* img = new TImage(GroupBox2);
    img->SetBounds(0, 0, 0, 0);
    if (picture) img->AssignPicture(*picture);
    img->SetTransparent(true);
    img->SetParent(GroupBox2);  // in front of the other pictures
    img->SetAutoSize(true);
    img->SetVisible(true);
    img->SetTag(tag);
    img->SetName(QStringLiteral("gameImg_") + QString::number(tag));
    img->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { imgMouseDown(s, b, sh, x, y); };
    img->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { imgMouseMove(s, sh, x, y); };
    img->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { ImgMouseUp(s, b, sh, x, y); };
    return img;
}

// Every block starts 75 by 25 at the corner; its record's place is not applied here.
TButton* TForm1::createBlockWidget(int tag) {
    auto* btn = new TButton(GroupBox2);
    btn->SetBounds(0, 0, 75, 25);
    btn->SetParent(GroupBox2);  // above every picture
    btn->SetVisible(true);
    btn->SetTag(tag);
    btn->SetName(QStringLiteral("logicTile_") + QString::number(tag));
    btn->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { btnMouseDown(s, b, sh, x, y); };
    btn->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { btnMouseMove(s, sh, x, y); };
    btn->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { btnMouseUp(s, b, sh, x, y); };
    return btn;
}
