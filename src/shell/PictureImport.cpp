// Importing pictures; the picture tree's handlers hand over to the picture
// library's view.
#include <memory>
#include <stdexcept>

#include "shell/MainFrm.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "library/PictureLibrary.h"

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
        // included, and by the file they name, whatever their spelling. A
        // loaded project's picture that could not be read keeps its entry,
        // which an import of its path fills.
        const TDesignDocument& doc = model->document();
        const int known = GetImgPathID(path);
        if ((known >= 0 && doc.loadImages[known].imgByteData) || model->entryOfSameFile(path) >= 0) {
            ShowMessage(kSamePicture);
            return -1;
        }
        if (known < 0 && doc.imgLoadCount >= TImgDataTable::kSize) {
            ShowMessage(TableFull::kPictures);
            return -1;
        }
        int n = -1;
        try {
            n = takeInPicture(path);  // its node comes with it
        } catch (const EInvalidGraphic&) {
            ShowMessage(kUnrecognisable);
            return -1;
        }
        previewPicture(n);
        return n;
    } catch (...) {
        ShowMessage(kLoadFailed);
        return -1;
    }
}

qint64 TForm1::decodedBudgetLeft() const { return model->decodedBytesLeft(decodedPicturesBudget); }

int TForm1::takeInPicture(const QString& path) {
    auto picture = std::make_shared<TPngImage>();
    // Judged from the header before any pixel is decoded.
    picture->LoadFromFile(path, decodedBudgetLeft());
    const int n = model->takeInPicture(std::move(picture), path);
    if (n < 0) throw std::runtime_error("the picture library is full");
    return n;
}

void TForm1::tv_mapChange(TObject*, TTreeNode*) { pictureLibrary->previewSelected(); }

void TForm1::tv_mapCustomDrawItem(TTreeView*, TTreeNode*, bool selected, TCustomDrawColors& colors, bool&) {
    TPictureLibrary::colourNode(selected, colors);
}

void TForm1::tv_mapClick(TObject*) {}
void TForm1::tv_mapCustomDraw(TObject*) {}

void TForm1::previewPicture(int n) { pictureLibrary->preview(n); }
