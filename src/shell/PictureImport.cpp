// Importing pictures; the picture tree's handlers hand over to the picture
// library's view.
#include <QHash>
#include <memory>
#include <optional>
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
        if (!OpenDialog1->Execute()) return;
        QStringList files = OpenDialog1->Files;
        files.removeAll(QString());
        if (files.isEmpty()) return;
        // Tested only now: the user has already chosen the files.
        if (pageCtl_Res->TabIndex() != kPicturePage) {
            ShowMessage(kWrongPage);
            return;
        }
        importPictures(files);
    } catch (...) {
        ShowMessage(kLoadFailed);
    }
}

int TForm1::importPicture(const QString& path) { return importPictures({path}).front(); }

namespace {

// The library's pictures by the files they were read from, for the paths
// of one import: each looked up by its spelling first, and by its file only
// when the library holds no such spelling (the library's files are named
// once, on the first such look-up).
class TLibraryFiles {
public:
    explicit TLibraryFiles(const TDesignModel& model) : model_(model) {}
    int entryOf(const QString& path) {
        const TDesignDocument& doc = model_.document();
        if (!byFile_) {
            byFile_.emplace();
            for (int i = doc.imgLoadCount - 1; i >= 0; --i)
                if (doc.loadImages[i].imgByteData) byFile_->insert(TDesignModel::pictureFileKey(doc.loadImages[i].imgPath), i);
        }
        return byFile_->value(TDesignModel::pictureFileKey(path), -1);
    }
    void taken(int entry, const QString& path) {
        if (byFile_) byFile_->insert(TDesignModel::pictureFileKey(path), entry);
    }

private:
    const TDesignModel& model_;
    std::optional<QHash<QString, int>> byFile_;
};

}  // namespace

std::vector<int> TForm1::importPictures(const QStringList& paths, bool knownAreUsed, QStringList* untold) {
    std::vector<int> entries(size_t(paths.size()), -1);
    // One message for each kind of refusal, naming the files, rather than a
    // box for each file; a single file gets the message it always got.
    QStringList same, unreadable;
    bool full = false, failed = false;
    int last = -1;
    TLibraryFiles files(*model);
    for (qsizetype i = 0; i < paths.size() && !full; ++i) {
        const QString& path = paths[i];
        try {
            // Paths are the identity of a picture: compared exactly, letter
            // case included, and by the file they name, whatever their
            // spelling. A loaded project's picture that could not be read
            // keeps its entry, which an import of its path fills.
            const TDesignDocument& doc = model->document();
            const int known = GetImgPathID(path);
            const int held = known >= 0 && doc.loadImages[known].imgByteData ? known : files.entryOf(path);
            if (held >= 0) {
                if (knownAreUsed) entries[size_t(i)] = held;
                else same << lastPathComponent(path);
                continue;
            }
            if (known < 0 && doc.imgLoadCount >= TImgDataTable::kSize) {
                full = true;
                break;
            }
            try {
                last = entries[size_t(i)] = takeInPicture(path);  // its node comes with it
                files.taken(last, path);
            } catch (const EInvalidGraphic&) {
                unreadable << lastPathComponent(path);
            }
        } catch (...) {
            failed = true;
        }
    }
    if (last >= 0) previewPicture(last);
    QStringList told;
    if (!same.isEmpty()) told << samePictures(same);
    if (!unreadable.isEmpty()) told << unreadablePictures(unreadable);
    if (full) told << TableFull::kPictures;
    if (failed) told << kLoadFailed;
    if (untold) *untold << told;
    else
        for (const QString& m : told) ShowMessage(m);
    return entries;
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
