// Loading a project file set.
#include <QFileInfo>
#include <algorithm>

#include "core/MainFrm.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "marks/MarksTexts.h"
#include "project/PictureDecoding.h"
#include "project/ProjectFiles.h"
#include "project/ProjectFormat.h"
#include "project/ViewMarksFile.h"
#include "undo/EditHistory.h"
#include "undo/EditStep.h"
#include "toolkit/ViewPlace.h"

namespace {

// A damaged file ends the load with its one message.
struct EDamagedProject : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

void TForm1::btn_loadMapClick(TObject*) {
    // One load per run: the button stays disabled after a successful one.
    if (!btn_loadMap->Enabled()) return;
    if (!OpenDialog2->Execute() || OpenDialog2->FileName.isEmpty()) return;
    if (loadProjectFrom(OpenDialog2->FileName)) markDesignOnDisk();
}

bool TForm1::loadProjectFrom(const QString& tileFile) {
    try {
        const TSiblingPaths paths = siblingPaths(tileFile);
        TFolderLookup folder(paths.folder);
        auto sibling = [&](const QString& path) { return folder.find(lastPathComponent(path)); };

        // The steps of the design that the load replaces cannot be undone.
        heldStep.reset();
        history->clear();

        imgLoadCount = 0;
        imgTileCount = 0;
        logicTileCount = 0;
        document.marks = {};

        selectImg = nullptr;
        selectBtn = nullptr;
        selectedSet.clear();
        for (int i = GroupBox2->ControlCount() - 1; i >= 0; --i) {
            TControl* c = GroupBox2->Controls(i);
            if (dynamic_cast<TImage*>(c) || dynamic_cast<TButton*>(c)) delete c;
        }

        const auto blockFile = sibling(paths.customUi);
        loadImages.zeroFill();
        imgTileData.zeroFill();
        tmpImgTileData.zeroFill();
        if (blockFile) {
            LogicTileData.zeroFill();
            tmpLogicTileData.zeroFill();
        }

        if (const auto res = sibling(paths.res)) loadRes(*res);
        // Of several spellings on disk, the one a save writes is the one the
        // last save wrote.
        const auto level =
            folder.find(QStringList{lastPathComponent(paths.levelWritten), lastPathComponent(paths.level)});
        if (level) loadLevel(*level);
        if (const auto ex = sibling(paths.ex)) loadEx(*ex);

        // The chosen file counts as empty when it does not exist.
        nowLoadFileSize = 0;
        if (const auto tiles = findIgnoringCase(tileFile))
            loaddb(*tiles, tmpImgTileData.bytes(), TImgTileTable::byteCapacity());
        imgTileCount = takeRecords(tmpImgTileData, imgTileData, nowLoadFileSize);

        if (blockFile) {
            nowLoadFileSize = 0;
            loaddb(*blockFile, tmpLogicTileData.bytes(), TLogicTileTable::byteCapacity());
            logicTileCount = takeRecords(tmpLogicTileData, LogicTileData, nowLoadFileSize);
        }

        // The view file only adds locks and hidden layers: whatever is wrong
        // with it, the project loads as it would without it.
        if (const auto view = sibling(paths.view)) {
            const TViewMarksRead read =
                readViewMarksFile(*view, tv_level->Items().TopCount(), imgTileCount, logicTileCount);
            if (read.marks) document.marks = *read.marks;
            else if (read.problem == TViewMarksRead::Problem::Newer) ShowMessage(marksTexts::kViewFileNewer);
            else ShowMessage(marksTexts::kViewFileDamaged);
        }

        createLoadImg();
        levelTextsFromTree();
        showViewMarks();

        btn_loadMap->SetEnabled(false);
        ShowMessage(QStringLiteral("所有数据加载完毕,若重新加载新UI工程，请关闭程序后再打开"));
        return true;
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("加载地图错误"));
        return false;
    }
}

void TForm1::loaddb(const QString& fname, uint8_t* buf, qint64 capacity) {
    if (!QFileInfo::exists(fname)) return;
    // A file longer than the scratch table is cut to the records it can hold.
    nowLoadFileSize = int32_t(readRecordFile(fname, buf, capacity));
    ShowMessage(QStringLiteral("读取 ") + fname + QStringLiteral(" 成功"));
}

void TForm1::loadRes(const QString& resFilePath) {
    const TextLines text = readTextFile(resFilePath);
    projectTextEncoding = text.encoding;

    tv_map->Items().Clear();
    TTreeNode* root = tv_map->Items().Add(nullptr, QStringLiteral("资源"));

    const int n = int(std::min<qsizetype>(text.lines.size(), TImgDataTable::kSize));
    const auto listed = readListedPictures(folderOf(resFilePath), text.lines.first(n));
    QStringList nodes;
    nodes.reserve(n);
    for (int i = 0; i < n; ++i) {
        // A picture that cannot be read keeps its entry, without a decoded
        // picture, so that later pictures keep the indices the tiles expect
        // and a later save keeps its line. It gets no node: nothing can be
        // placed from it.
        const TListedPicture& p = listed[size_t(i)];
        const int j = appendPicture(loadImages, imgLoadCount, p.picture, p.path);
        if (p.picture) {
            nodes.append(numberedNodeText(j, GetFileName(p.path)));
        } else {
            loadImages[j].listedLine = text.lines[i];
            ShowMessage(Messages::kUnrecognisable);
        }
    }
    tv_map->Items().AddChildren(root, nodes);
    if (text.lines.size() > n) ShowMessage(TableFull::kPictures);
}

void TForm1::loadLevel(const QString& levelFilePath) {
    const TextLines text = readTextFile(levelFilePath);
    projectTextEncoding = text.encoding;
    const auto texts = layerNodeTexts(text.lines);
    if (!texts) throw EDamagedProject("too many layers");
    tv_level->Items().Clear();
    for (const QString& t : *texts) tv_level->Items().Add(nullptr, t);
    // The current layer stays, unless the loaded list has no layer there:
    // new tiles would then get a layer number that no layer has.
    const int last = tv_level->Items().Count() - 1;
    if (nowSelectLevel > last) nowSelectLevel = last;
}

void TForm1::loadEx(const QString& exFilePath) {
    const TextLines text = readTextFile(exFilePath);
    projectTextEncoding = text.encoding;
    const auto sizes = parseSizeLines(text.lines);
    if (!sizes) throw EDamagedProject("size file");
    ScreenW = (*sizes)[0];
    ScreenH = (*sizes)[1];
    mapW = (*sizes)[2];
    mapH = (*sizes)[3];
    txt_screenW->SetText(QString::number(ScreenW));
    txt_screenH->SetText(QString::number(ScreenH));
    txt_mapW->SetText(QString::number(mapW));
    txt_mapH->SetText(QString::number(mapH));
    fitScrollRanges();
}

void TForm1::createLoadImg() {
    const int h = SBar_HMapView->Position();
    const int v = SBar_VMapView->Position();
    for (int k = 1; k <= imgTileCount; ++k) {
        const TImgTileData& r = imgTileData[k];
        if (!r.isExist) continue;
        const TPngImage* picture =
            r.imgIndex >= 0 && r.imgIndex < imgLoadCount ? loadImages[r.imgIndex].imgByteData.get() : nullptr;
        TImage* img = createTileWidget(k - 1, picture);
        if (picture) {
            img->SetLeft(viewplace::viewPlace(r.x, h));
            img->SetTop(viewplace::viewPlace(r.y, v));
        } else {
            // Without its picture the tile still shows where it is and can
            // be pressed: an outlined box of the recorded size.
            img->SetOutlineWhenEmpty(true);
            img->SetBounds(viewplace::viewPlace(r.x, h), viewplace::viewPlace(r.y, v), viewplace::tileSide(r.width),
                           viewplace::tileSide(r.height));
        }
    }
    for (int k = 1; k <= logicTileCount; ++k) {
        const TLogicTileData& r = LogicTileData[k];
        if (!r.isExist) continue;
        TButton* btn = createBlockWidget(k - 1);
        btn->SetBounds(viewplace::viewPlace(r.x, h), viewplace::viewPlace(r.y, v), viewplace::tileSide(r.width),
                       viewplace::tileSide(r.height));
        btn->SetCaption(readNameField(r.tileName));
    }
    orderImgs();
}
