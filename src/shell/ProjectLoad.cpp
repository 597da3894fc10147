// Loading a project file set: the window-free reader fills the document,
// and the view is built from it while the pictures decode.
#include <QWidget>

#include "canvas/CanvasItemsView.h"
#include "canvas/CanvasViewport.h"
#include "shell/MainFrm.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "exportview/ExportPanel.h"
#include "model/MarksTexts.h"
#include "project/ProjectFiles.h"
#include "project/ProjectFormat.h"
#include "project/ProjectPlace.h"
#include "project/ProjectReader.h"
#include "project/ReaderDecoding.h"
#include "project/ViewMarksFile.h"
#include "model/EditHistory.h"
#include "shell/EditStep.h"

namespace {

// Holds the canvas's repaints back while it is rebuilt: it is repainted
// once, whole, when building ends, however it ends.
class TCanvasRebuild {
public:
    explicit TCanvasRebuild(QWidget* canvas) : canvas_(canvas), was_(canvas->updatesEnabled()) {
        canvas_->setUpdatesEnabled(false);
    }
    ~TCanvasRebuild() { canvas_->setUpdatesEnabled(was_); }
    TCanvasRebuild(const TCanvasRebuild&) = delete;
    TCanvasRebuild& operator=(const TCanvasRebuild&) = delete;

private:
    QWidget* canvas_;
    bool was_;
};

}  // namespace

void TForm1::btn_loadMapClick(TObject*) {
    // One load per run: the button stays disabled after a successful one.
    if (!btn_loadMap->Enabled()) return;
    if (!maySetDesignAside()) return;
    if (!OpenDialog2->Execute() || OpenDialog2->FileName.isEmpty()) return;
    if (loadProjectFrom(OpenDialog2->FileName)) markDesignOnDisk();
}

bool TForm1::loadProjectFrom(const QString& tileFile, TLoadWay way) {
    TProjectReadResult r;
    bool built = true;
    QString viewFileMessage;
    try {
        // The steps of the design that the load replaces cannot be undone.
        heldStep.reset();
        history->clear();

        TCanvasRebuild rebuild(GroupBox2->widget());
        model->setSelection({});
        arrangeFollowsSelection();
        canvasItems->clear();

        TProjectReadOptions options;
        options.decode = pngPictureDecoder();
        // Sizes apply before the canvas is built at their scroll positions;
        // a file that stops the reading leaves the canvas empty.
        options.whileDecoding = [&](const TProjectReadResult& read) {
            if (read.layerListRead) showLoadedLayers();
            if (read.sizeFileRead) canvasViewport->showSizes();
            if (read.ok) {
                viewFileMessage = readViewMarks(tileFile);
                createLoadImg();
            }
        };
        r = model->readProject(tileFile, options);  // the picture tree follows its library
        if (r.ok) {
            showTilePictures();
            showViewMarks();
            exportPanel->showSettings();
        }
    } catch (const std::exception&) {
        built = false;
    }

    // The messages of the files in the order they were read: the pictures
    // first, then each record file.
    QStringList unreadable;
    for (const int j : r.unreadablePictures) {
        const TImgData& e = doc().loadImages[j];
        unreadable << e.listedLine.value_or(lastPathComponent(e.imgPath));
    }
    if (!unreadable.isEmpty()) ShowMessage(Messages::unreadablePictures(unreadable));
    if (r.picturesCut) ShowMessage(TableFull::kPictures);
    // A recovery copy's files lie in the editor's own folder, no place of the user's.
    if (way != TLoadWay::Recovery)
        for (const QString& f : r.recordFilesRead) ShowMessage(QStringLiteral("读取 ") + f + QStringLiteral(" 成功"));
    if (!r.ok || !built) {
        // What was read is no project on disk: a save must not take it for one.
        model->setProject(QString(), model->mapName());
        projectOnDisk.clear();
        ShowMessage(QStringLiteral("加载地图错误"));
        return false;
    }
    if (!viewFileMessage.isEmpty()) ShowMessage(viewFileMessage);
    btn_loadMap->SetEnabled(false);
    if (way == TLoadWay::Recovery) {
        projectOnDisk.clear();  // the copy says which project it is
    } else {
        const QString base = projectBaseOf(tileFile);
        // The button keeps the name the window shows; only a save sets it.
        model->setProject(base, way == TLoadWay::Open ? GetFileName(tileFile) : model->mapName());
        projectOnDisk = base;
        rememberProject(tileFile);
    }
    // "打开" can be used again; the button only once.
    if (way != TLoadWay::Open) ShowMessage(QStringLiteral("所有数据加载完毕,若重新加载新UI工程，请关闭程序后再打开"));
    return true;
}

QString TForm1::readViewMarks(const QString& tileFile) {
    // The view file only adds locks and hidden layers: whatever is wrong
    // with it, the project loads as it would without it.
    // The export settings and layout rules are the project's too: without
    // them, the defaults.
    const TSiblingPaths paths = siblingPaths(tileFile);
    TFolderLookup folder(paths.folder);
    model->setViewFile({}, {});
    const auto view = folder.find(lastPathComponent(paths.view));
    if (!view) return QString();
    const TViewMarksRead read = readViewMarksFile(*view, model->layerCount(), doc().imgTileCount, doc().logicTileCount);
    if (read.marks) {
        model->setViewFile(*read.marks, read.exportSettings, read.layoutRules, read.layoutSettings);
        return QString();
    }
    return read.problem == TViewMarksRead::Problem::Newer ? marksTexts::kViewFileNewer : marksTexts::kViewFileDamaged;
}
