// Importing pictures, the picture tree and the preview of a picture.
#include <memory>
#include <stdexcept>

#include "core/MainFrm.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "library/Frm_PicShowPas.h"

using namespace Messages;

namespace {
const QString kWrongPage = QStringLiteral("该选项卡下无法载入图片，请选择图片选项卡");
constexpr int kPicturePage = 0;
}  // namespace

void TForm1::btn_loadImgClick(TObject*) {
    try {
        if (!OpenDialog1->Execute() || OpenDialog1->FileName.isEmpty()) return;
        // Tested only now: the user has already chosen a file.
        if (pageCtl_Res->TabIndex() != kPicturePage) {
            ShowMessage(kWrongPage);
            return;
        }
        importPicture(OpenDialog1->FileName);
    } catch (...) {
        ShowMessage(kLoadFailed);
    }
}

int TForm1::importPicture(const QString& path) {
    try {
        // Paths are the identity of a picture: compared exactly, letter case
        // included. A loaded project's picture that could not be read keeps
        // its entry, which an import of its path fills.
        const int known = GetImgPathID(path);
        if (known >= 0 && loadImages[known].imgByteData) {
            ShowMessage(kSamePicture);
            return -1;
        }
        if (known < 0 && imgLoadCount >= TImgDataTable::kSize) {
            ShowMessage(TableFull::kPictures);
            return -1;
        }
        auto picture = std::make_shared<TPngImage>();
        try {
            picture->LoadFromFile(path);
        } catch (const EInvalidGraphic&) {
            ShowMessage(kUnrecognisable);
            return -1;
        }
        const int n = storePicture(loadImages, imgLoadCount, std::move(picture), path);
        unsavedChanged();  // no step of the history, yet a save would write it
        previewPicture(n);
        addPictureNode(n);
        return n;
    } catch (...) {
        ShowMessage(kLoadFailed);
        return -1;
    }
}

void TForm1::tv_mapChange(TObject*, TTreeNode*) {
    TTreeNode* node = tv_map->Selected();
    if (!node || !node->Text().contains(u'*')) return;  // the root holds no number
    bool ok = false;
    const int n = editorLogic->SplitString(QStringLiteral("*"), node->Text()).value(0).toInt(&ok, 10);
    if (ok) previewPicture(n);
}

void TForm1::tv_mapCustomDrawItem(TTreeView*, TTreeNode*, bool selected, TCustomDrawColors& colors, bool&) {
    if (!selected) return;
    colors.brush = Qt::red;
    colors.font = Qt::blue;
}

void TForm1::tv_mapClick(TObject*) {}
void TForm1::tv_mapCustomDraw(TObject*) {}

void TForm1::addPictureNode(int n) {
    TTreeNode* root = tv_map->Items().GetFirstNode();
    if (!root) throw std::runtime_error("picture tree has no root");
    const QString text = numberedNodeText(n, GetFileName(loadImages[n].imgPath));
    // In number order: a picture that fills the entry of a picture missing
    // at load comes before the pictures numbered after it.
    for (int i = 0; i < root->Count(); ++i) {
        TTreeNode* node = root->Item(i);
        bool ok = false;
        const int m = editorLogic->SplitString(QStringLiteral("*"), node->Text()).value(0).toInt(&ok, 10);
        if (ok && m > n) {
            tv_map->Items().Insert(node, text);
            return;
        }
    }
    tv_map->Items().AddChild(root, text);
}

void TForm1::previewPicture(int n) {
    // Only pictures of the library can be shown.
    if (n < 0 || n >= imgLoadCount || !loadImages[n].imgByteData) return;
    const TPngImage& picture = *loadImages[n].imgByteData;
    // The tree's own position values, used as a screen position.
    frm_picShow->SetPosition(tv_map->Left() + tv_map->Width(), tv_map->Top());
    TImage* view = frm_picShow->img_picView;
    view->SetWidth(picture.Width());
    view->SetHeight(picture.Height());
    view->AssignPicture(picture);
    frm_picShow->SetWindowSize(view->Width() + 8, view->Height() + 50);
    frm_picShow->Show();
}
