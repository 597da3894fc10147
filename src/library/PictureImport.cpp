// Importing pictures, the picture tree and the preview of a picture.
#include <QFileInfo>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>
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
        // included, and by the file they name, whatever their spelling. A
        // loaded project's picture that could not be read keeps its entry,
        // which an import of its path fills.
        const int known = GetImgPathID(path);
        if ((known >= 0 && loadImages[known].imgByteData) || entryOfSameFile(path) >= 0) {
            ShowMessage(kSamePicture);
            return -1;
        }
        if (known < 0 && imgLoadCount >= TImgDataTable::kSize) {
            ShowMessage(TableFull::kPictures);
            return -1;
        }
        int n = -1;
        try {
            n = takeInPicture(path);
        } catch (const EInvalidGraphic&) {
            ShowMessage(kUnrecognisable);
            return -1;
        }
        previewPicture(n);
        addPictureNode(n);
        return n;
    } catch (...) {
        ShowMessage(kLoadFailed);
        return -1;
    }
}

qint64 TForm1::decodedBudgetLeft() const {
    qint64 used = 0;
    for (int i = 0; i < imgLoadCount; ++i)
        if (const auto& picture = loadImages[i].imgByteData)
            used += TPngImage::decodedBytes(QSize(picture->Width(), picture->Height()));
    return std::max<qint64>(decodedPicturesBudget - used, 0);
}

int TForm1::takeInPicture(const QString& path) {
    auto picture = std::make_shared<TPngImage>();
    // Judged from the header before any pixel is decoded.
    picture->LoadFromFile(path, decodedBudgetLeft());
    TDesignDocument& doc = model->editableDocument();  // until the library is the model's
    const int n = storePicture(doc.loadImages, doc.imgLoadCount, std::move(picture), path);
    if (n < 0) throw std::runtime_error("the picture library is full");
    unsavedChanged();  // no step of the history, yet a save would write it
    return n;
}

QString TForm1::pictureFileKey(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

int TForm1::entryOfSameFile(const QString& path) const {
    const QString key = pictureFileKey(path);
    for (int i = 0; i < imgLoadCount; ++i) {
        const TImgData& e = loadImages[i];
        if (e.imgByteData && (e.imgPath == path || pictureFileKey(e.imgPath) == key)) return i;
    }
    return -1;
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
    frm_picShow->ShowPicture(loadImages[n].imgByteData->image());
    // Over the left panel, its right edge at the picture tree's and its top
    // at the tree's top, so that the canvas stays in view; on the screen as
    // far as the screen allows.
    QWidget* tree = tv_map->treeWidget();
    QRect frame(QPoint(), frm_picShow->window()->frameGeometry().size());
    frame.moveTopRight(tree->mapToGlobal(QPoint(tree->width() - 1, 0)));
    if (const QScreen* screen = tree->screen()) {
        const QRect room = screen->availableGeometry();
        if (frame.right() > room.right()) frame.moveRight(room.right());
        if (frame.left() < room.left()) frame.moveLeft(room.left());
        if (frame.bottom() > room.bottom()) frame.moveBottom(room.bottom());
        if (frame.top() < room.top()) frame.moveTop(room.top());
    }
    frm_picShow->SetPosition(frame.left(), frame.top());
    frm_picShow->Show();
}
