#include "shell/MainFrm.h"

#include <QTimer>
#include <algorithm>

#include "canvas/CanvasItemsView.h"
#include "canvas/CanvasViewport.h"
#include "canvas/SelectionOutline.h"
#include "core/TextHelpers.h"
#include "exportview/ExportPanel.h"
#include "model/EditHistory.h"
#include "shell/EditStep.h"
#include "shell/ProjectTexts.h"
#include "shell/Recovery.h"
#include "library/Frm_PicShowPas.h"
#include "library/PictureLibrary.h"
#include "toolkit/widgets/DialogWarmup.h"
#include "windows/Frm_LogicTilesAdjust.h"
#include "windows/Frm_PicAdjust.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner, MainWindow) {
    Form1 = this;
    SetName(QStringLiteral("Form1"));
    createControls();
    createObjectList();
    // The canvas follows the items the model moves.
    connect(model.get(), &TDesignModel::itemsPlaced, this, &TForm1::showPlacedItems);
    // ... and the items that come, go or change, and their stacking.
    TCanvasItems::THandlers handlers;
    handlers.tileDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { imgMouseDown(s, b, sh, x, y); };
    handlers.tileMove = [this](TObject* s, TShiftState sh, int x, int y) { imgMouseMove(s, sh, x, y); };
    handlers.tileUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { ImgMouseUp(s, b, sh, x, y); };
    handlers.blockDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { btnMouseDown(s, b, sh, x, y); };
    handlers.blockMove = [this](TObject* s, TShiftState sh, int x, int y) { btnMouseMove(s, sh, x, y); };
    handlers.blockUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { btnMouseUp(s, b, sh, x, y); };
    handlers.blocksShown = [this] { return isLogicVisible; };
    canvasItems = new TCanvasItems(*model, GroupBox2, SBar_HMapView, SBar_VMapView, std::move(handlers));
    // The zoom, scrolling, overlay, snapping, devices and status line.
    TCanvasViewport::TWidgets view{GroupBox2, SBar_HMapView, SBar_VMapView, lab_canvasStatus, cmb_device, chb_showGrid,
                                   cmb_gridStep, chb_snap, txt_screenW, txt_screenH, txt_mapW, txt_mapH};
    TCanvasViewport::TWindow window;
    window.setTypedScreenSize = [this] { btn_createScreenClick(btn_createScreen); };
    window.paintSelection = [this](QPainter& p, const QRegion& exposed) {
        if (selectionOutline) selectionOutline->paint(p, exposed, rubberBand);
    };
    canvasViewport = new TCanvasViewport(*model, view, *canvasItems, std::move(window));
    createResizeHandles();
    selectionOutline = new TSelectionOutline(*model, GroupBox2, SBar_HMapView, SBar_VMapView, *canvasViewport,
                                             *resizeHandles, [this] { return isLogicVisible; });
    createCanvasPreview();
    connect(model.get(), &TDesignModel::stepApplied, this, &TForm1::showAppliedStep);
    // The canvas and the layer list show the marks.
    connect(model.get(), &TDesignModel::marksChanged, this, &TForm1::showViewMarks);
    connect(model.get(), &TDesignModel::selectionChanged, this, &TForm1::selectionChanged);
    // The box names the project a save named; until then it keeps its caption,
    // which a load does not change, and a new design shows it again.
    connect(model.get(), &TDesignModel::projectChanged, this, [this] {
        txt_mapName->SetText(model->mapName().isEmpty() ? ProjectTexts::kNameBoxCaption : model->mapName());
    });
    // An imported picture is no step of the history, yet a save would write it.
    connect(model.get(), &TDesignModel::pictureAdded, this, &TForm1::unsavedChanged);
    history = new TEditHistory(this);
    recovery = new TRecovery(*this);
    createPropertyPanel();
    createMenu();
    connect(history, &TEditHistory::changed, this, [this] {
        updateEditMenu();
        canvasViewport->showStatus();
        unsavedChanged();
        // A step may delete selected items without changing the selection.
        arrangeFollowsSelection();
    });
    updateEditMenu();
    KeyPreview = true;
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    OnKeyPress = [this](TObject* s, QChar& k) { FormKeyPress(s, k); };
    OnKeyDown = [this](TObject* s, uint16_t& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnCreate(this);
    // Once the window stands and before the user can reach a command.
    QTimer::singleShot(250, this, [] { prepareMessageBoxes(); });
}

TForm1::~TForm1() {
    if (heldStep) heldStep->discard();
    heldStep.reset();
    if (OnDestroy) OnDestroy(this);
    beginDestroy();
    // The canvas widgets go first, while the tables they refer to still exist.
    delete GroupBox2;
    delete editorLogic;
    editorLogic = nullptr;
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate(TObject*) { initData(); }

void TForm1::initData() {
    editorLogic = new TEditorLogic;
    // Qt paints every window double-buffered already.
    isLogicVisible = true;
    tv_map->Items().Add(nullptr, QStringLiteral("图片"));
    // The layer list shows the model's single layer "0*背景层".
    createLayerManager();
    canvasLayoutRule();
    TabSheet5->OnResize = [this](TObject* s) { TabSheet5Resize(s); };
    frm_picShow = new TFrm_PicShow(this);
    pictureLibrary = new TPictureLibrary(*model, tv_map, frm_picShow, this);
    pictureLibrary->keepPreviewWithin(Panel1->widget());
    createPictureDrops();
    frm_PicsAdjust = new TFrm_PicsAdjust(this, *model, *this);
    frm_LogicTileAdjust = new TFrm_LogicTileAdjust(this, *model, *this);
    model->setSizes({960, 640, 960, 640});
    canvasViewport->fitScrollRanges();
    canvasViewport->loadDeviceProfiles();
    fillDeviceLists();
    canvasViewport->showStatus();
}

void TForm1::canvasLayoutRule() {
    // The canvas starts below its horizontal scroll bar, so that its top
    // rows can be seen and pressed, and ends above the status line, which
    // keeps to the bottom of the design page.
    constexpr int kStatusHeight = 18, kBelowStatus = 10, kAboveStatus = 2;
    const int top = SBar_HMapView->Top() + SBar_HMapView->Height() - Panel2->Top();
    const int statusTop = PageControl2->Top() + PageControl2->Height() - kBelowStatus - kStatusHeight;
    GroupBox2->SetBounds(GroupBox2->Left(), top, GroupBox1->Left() - 20, std::max(0, statusTop - kAboveStatus - top));
    SBar_VMapView->SetBounds(GroupBox2->Left() + GroupBox2->Width(), GroupBox2->Top(), SBar_VMapView->Width(),
                             GroupBox2->Height());
    SBar_HMapView->SetLeft(Splitter1->Left() + Splitter1->Width() + 5);
    SBar_HMapView->SetWidth(GroupBox2->Width());
    Edit8->SetLeft(Splitter1->Left() + Splitter1->Width() + 5);
    lab_canvasStatus->SetBounds(GroupBox2->Left(), statusTop, GroupBox2->Width() + SBar_VMapView->Width(),
                                lab_canvasStatus->Height());
}

void TForm1::FormClose(TObject*, TCloseAction& Action) {
    if (!mayClose()) {
        Action = caNone;
        return;
    }
    // The picture tile widgets are listed before the blocks: removing the
    // first child as often as there were children removes every one of them.
    const int n = GroupBox2->ControlCount();
    for (int i = 0; i < n; ++i) {
        TControl* first = GroupBox2->Controls(0);
        if (first && dynamic_cast<TImage*>(first)) delete first;
    }
}

void TForm1::FormDestroy(TObject*) {}
void TForm1::FormKeyPress(TObject*, QChar&) {}
void TForm1::GroupBox2Click(TObject*) {}

QString TForm1::GetFileName(const QString& str) const { return fileNameWithoutExtension(str); }

const TImgTileData* TForm1::recordOf(const TImage* widget) const {
    if (!widget) return nullptr;
    const int k = widget->Tag() + 1;
    return TImgTileTable::inRange(k) ? &doc().imgTileData[k] : nullptr;
}

const TLogicTileData* TForm1::recordOf(const TButton* widget) const {
    if (!widget) return nullptr;
    const int k = widget->Tag() + 1;
    return TLogicTileTable::inRange(k) ? &doc().LogicTileData[k] : nullptr;
}

int32_t TForm1::GetImgPathID(const QString& str) const {
    for (int i = 0; i < doc().imgLoadCount; ++i)
        if (doc().loadImages[i].imgPath == str) return i;
    return -1;
}
