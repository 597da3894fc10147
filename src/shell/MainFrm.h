#pragma once
// The main window: every control of the editor, the whole editor state, and
// the handlers of all subsystems. Each subsystem folder implements its own
// handlers in its own files.
#include <QHash>
#include <functional>
#include <QPointF>
#include <QRegion>
#include <QRectF>
#include <QPointer>
#include <memory>
#include <optional>

#include "canvas/CanvasView.h"
#include "core/EditorLogic.h"
#include "core/Records.h"
#include "document/DesignDocument.h"
#include "model/DesignModel.h"
#include "model/StepFrame.h"
#include "project/ProjectFormat.h"
#include "selection/Arrange.h"
#include "shell/ItemPlaces.h"
#include "selection/SelectionSet.h"
#include "toolkit/PngImage.h"
#include "toolkit/StringList.h"
#include "toolkit/ViewPlace.h"
#include "toolkit/widgets/ComCtrls.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/ExtCtrls.h"
#include "toolkit/widgets/Forms.h"
#include "toolkit/widgets/StdCtrls.h"
#include "windows/ItemEditorHost.h"

class TFrm_PicShow;
class TPictureLibrary;
class TEditHistory;
class THistoryCommand;
class TEditStep;
enum class TStepKind;
class TFrm_PicsAdjust;
class TFrm_LogicTileAdjust;
class QPainter;
class TRecovery;
class TSelectionOutline;
class QMenu;
struct TClipItems;
class TObjectList;
class TCanvasItems;
class TCanvasViewport;
class TCanvasPreview;
class TDeviceStrip;
class TExportPanel;
class TLayerManager;
class TPropertyPanel;
class TLibraryDrags;
class TCanvasDrops;
struct TCanvasDrop;
class TResizeHandles;

class TForm1 : public TForm, public TFrameHost, public TItemEditorHost {
    Q_OBJECT
public:
    explicit TForm1(TComponent* AOwner = nullptr);
    ~TForm1() override;

    // ---- Controls (layout in shell/MainFrmLayout.cpp)
    TPanel* Panel1 = nullptr;
    TSplitter* Splitter1 = nullptr;
    TPanel* Panel2 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* tv_mapMoudelName = nullptr;
    TMemo* txt_mapMoudelBak = nullptr;
    TButton* btn_loadImg = nullptr;
    TButton* btn_loadMap = nullptr;
    TLabel* Label12 = nullptr;
    TPageControl* pageCtl_Res = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTreeView* tv_map = nullptr;
    TTabSheet* TabSheet4 = nullptr;
    TTreeView* tv_logicArea = nullptr;
    TLabel* Label11 = nullptr;
    TEdit* txt_mapName = nullptr;
    TButton* btn_saveMap = nullptr;
    TButton* btn_OpenKeyPadAdjust = nullptr;
    TButton* btn_logicVisible = nullptr;
    TLabel* Label10 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    // The export's code encoding ("代码页936", "UTF-8") and whether it also
    // writes the JSON layout; both remembered between runs.
    TComboBox* cmb_exportEncoding = nullptr;
    TCheckBox* chb_exportJson = nullptr;
    TButton* btnOutputPostion = nullptr;
    TMemo* Memo1 = nullptr;
    TPageControl* PageControl2 = nullptr;
    TTabSheet* TabSheet5 = nullptr;
    TButton* btn_createScreen = nullptr;
    TButton* btn_viewAllMap = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* txt_screenW = nullptr;
    TEdit* txt_screenH = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TButton* btn_createMapSize = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TEdit* txt_mapW = nullptr;
    TEdit* txt_mapH = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TButton* btn_createNewMapLevel = nullptr;
    TButton* btn_delNewMapLevel = nullptr;
    TButton* btn_mapLevelRename = nullptr;
    TButton* btn_upMapLevel = nullptr;
    TButton* btn_downMapLevel = nullptr;
    TEdit* txt_renamelevel = nullptr;
    TButton* btn_topMapLevel = nullptr;
    TButton* btn_bottomMapLevel = nullptr;
    TTreeView* tv_level = nullptr;
    TImage* img_canvas = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TScrollBar* SBar_VMapView = nullptr;
    TEdit* Edit8 = nullptr;
    TScrollBar* SBar_HMapView = nullptr;
    TLabel* Label17 = nullptr;
    TMemo* mmo_Save = nullptr;
    TMemo* mmo_java = nullptr;
    TMemo* mmo_cpp = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;
    TOpenDialog* OpenDialog2 = nullptr;
    TSaveDialog* SaveDialog2 = nullptr;
    TMenuItem* M_Exit = nullptr;
    TMenuItem* N12 = nullptr;
    TMenuItem* M_About = nullptr;
    TMenuItem* M_Site = nullptr;

    // ---- Editor state, in declaration order
    TFrm_PicShow* frm_picShow = nullptr;
    TFrm_PicsAdjust* frm_PicsAdjust = nullptr;
    TFrm_LogicTileAdjust* frm_LogicTileAdjust = nullptr;
    TEditorLogic* editorLogic = nullptr;
    bool isAcceptDrag = false;
    bool isAcceptBtnDrag = false;
    // The design lives in the model, and only its operations write it.
    std::unique_ptr<TDesignModel> model = std::make_unique<TDesignModel>();
    const TDesignDocument& doc() const { return model->document(); }
    bool isOpenKeyPadAdjust = false;
    bool isFirstOpenKeyPadAdjust = false;
    bool isLogicVisible = false;
    int32_t oldMouseClickX = 0;
    int32_t oldMouseClickY = 0;
    int32_t oldBtnClickX = 0;
    int32_t oldBtnClickY = 0;

    // ---- Start-up and editor state (core/)
    void FormCreate(TObject* Sender);
    void initData();
    // Fits the canvas and its scroll bars to the layer manager.
    void canvasLayoutRule();
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    void FormKeyPress(TObject* Sender, QChar& Key);
    void GroupBox2Click(TObject* Sender);
    QString GetFileName(const QString& str) const;
    int32_t GetImgPathID(const QString& str) const;
    // The record a canvas widget shows: entry Tag + 1 of its kind's table, or
    // nullptr when the widget is missing or its Tag names no entry.
    const TImgTileData* recordOf(const TImage* widget) const;
    const TLogicTileData* recordOf(const TButton* widget) const;
    // Writes a widget's place into its record in canvas coordinates: the view
    // place plus the scroll positions.
    template <class Record>
    void recordCanvasPosition(Record& r, const TControl* widget) const {
        r.x = viewplace::canvasPlace(widget->Left(), SBar_HMapView->Position());
        r.y = viewplace::canvasPlace(widget->Top(), SBar_VMapView->Position());
    }

    // ---- Picture library (library/)
    void btn_loadImgClick(TObject* Sender);
    // Imports the picture at path as "载入图片" does once a file is chosen,
    // with its checks and messages; the picture's number, or -1.
    int importPicture(const QString& path);
    // What the library's pictures may take once decoded, all together: the
    // budget of a load, for imports and pastes too.
    qint64 decodedPicturesBudget = ProjectLimits::kDecodedPicturesBytes;
    qint64 decodedBudgetLeft() const;
    // Reads the picture at path into the library through the model, within
    // what is left of the budget; its number. No checks beyond that and no
    // messages: throws EInvalidGraphic when the picture cannot be read or
    // does not fit, std::runtime_error when the library is full.
    int takeInPicture(const QString& path);
    // The picture tree and the preview window follow the model's library.
    TPictureLibrary* pictureLibrary = nullptr;
    void tv_mapChange(TObject* Sender, TTreeNode* Node);
    void tv_mapCustomDrawItem(TTreeView* Sender, TTreeNode* Node, bool selected, TCustomDrawColors& colors,
                              bool& DefaultDraw);
    void tv_mapClick(TObject* Sender);
    void tv_mapCustomDraw(TObject* Sender);
    void previewPicture(int n);
    // Several files of one import, each with the checks of "载入图片", in
    // their order: the picture number of each path, or -1 where it was
    // refused. The refused files are told of in one message for each kind
    // of refusal (a single file: the message it always got). With
    // `knownAreUsed` a file the library holds already gives its picture's
    // number and no message, as a drop on the canvas places it. With
    // `untold` the messages are added there rather than shown.
    std::vector<int> importPictures(const QStringList& paths, bool knownAreUsed = false, QStringList* untold = nullptr);
    // Drags into the editor (shell/PictureDrops.cpp): files dropped on the
    // picture tree are imported; files or a library picture dropped on the
    // canvas are placed at the drop point, snapped as a drag snaps, as one
    // step (the import is none).
    TLibraryDrags* libraryDrags = nullptr;
    TCanvasDrops* canvasDrops = nullptr;
    void createPictureDrops();
    void libraryFilesDropped(const QStringList& files);
    void canvasDropped(const TCanvasDrop& drop);
    // Tiles of these pictures in a row from the view place `at`, the row
    // snapped as one item; they become the selection, and `added` gets what
    // came.
    void placeTilesAt(const std::vector<int>& pictures, QPoint at, TShiftState Shift, TItemsAdded* added);

    // ---- Design canvas (canvas/)
    void tv_mapDblClick(TObject* Sender);
    void tv_logicAreaDblClick(TObject* Sender);
    // The record placing writes for a tile of picture n at x, y, the k-th
    // tile of its table.
    TNewItem newTile(int n, int32_t x, int32_t y, int k) const;
    void imgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void ImgMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void btnMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void btnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void btnMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // The dragged item goes to this view place (canvas/Dragging.cpp).
    void dragTo(TControl* widget, const TItemRef& item, QPoint to);
    void btn_createScreenClick(TObject* Sender);
    void btn_createMapSizeClick(TObject* Sender);
    // The two size commands (canvas/ViewAndNudge.cpp).
    void sizesStep(TStepKind kind, TEdit* width, TEdit* height);
    void SBar_HMapViewChange(TObject* Sender);
    void SBar_VMapViewChange(TObject* Sender);
    void Splitter1Moved(TObject* Sender);
    void FormKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
    // A text box, list, tree, combo or spin box has the keyboard: its keys
    // move nothing (shell/KeyFocus.cpp).
    bool focusKeepsKeys() const;
    // The canvas has the keyboard, as a press on it gives it.
    bool canvasHasKeyboard() const;
    // The arrow keys while the canvas has the keyboard; true when the key
    // was an arrow taken there (shell/ArrowKeys.cpp).
    bool arrowKeyDown(uint16_t key, TShiftState Shift);
    void btn_OpenKeyPadAdjustClick(TObject* Sender);
    void btn_logicVisibleClick(TObject* Sender);
    // The canvas's item widgets, following the model (canvas/CanvasItemsView.h).
    TCanvasItems* canvasItems = nullptr;
    // Builds the canvas's items, the layer list and the object list again
    // from the model alone, keeping the selection. shell/ViewsFromModel.cpp.
    void rebuildViews();

    // ---- Canvas view: zoom, frames, grid, snapping, status line (canvas/)
    TLabel* lab_device = nullptr;
    TComboBox* cmb_device = nullptr;
    TCheckBox* chb_showGrid = nullptr;
    TComboBox* cmb_gridStep = nullptr;
    TCheckBox* chb_snap = nullptr;
    TButton* btn_fitView = nullptr;
    TLabel* lab_canvasStatus = nullptr;
    TMenuItem* M_ZoomIn = nullptr;
    TMenuItem* M_ZoomOut = nullptr;
    TMenuItem* M_ZoomActual = nullptr;
    TMenuItem* M_ZoomFit = nullptr;
    // The zoom, scrolling, overlay, snapping, devices and status line of the
    // canvas (canvas/CanvasViewport.h); it lives as long as GroupBox2.
    TCanvasViewport* canvasViewport = nullptr;
    // The design page changed its size: the canvas follows it.
    void TabSheet5Resize(TObject* Sender);
    void M_ZoomInClick(TObject* Sender);
    void M_ZoomOutClick(TObject* Sender);
    void M_ZoomActualClick(TObject* Sender);
    void btn_fitViewClick(TObject* Sender);
    void cmb_deviceChange(TObject* Sender);
    void chb_showGridClick(TObject* Sender);
    void cmb_gridStepChange(TObject* Sender);
    void chb_snapClick(TObject* Sender);

    // ---- The preview of a device over the canvas (shell/CanvasPreviewHosting.cpp)
    TLabel* lab_previewDevice = nullptr;
    TComboBox* cmb_previewDevice = nullptr;
    TCanvasPreview* canvasPreview = nullptr;  // a child of the canvas's widget
    // "全部设备": every device side by side, docked under the window; "视图"
    // shows and hides it.
    TDeviceStrip* deviceStrip = nullptr;
    void createCanvasPreview();
    // A press in the preview selects as a press on the canvas does.
    void pressInPreview(std::optional<TItemRef> item, Qt::KeyboardModifiers mods);
    // Items keep their places in the preview: the status line says so.
    void refusePreviewMove();
    // A nudge key while a device is previewed is refused: true then.
    bool previewRefusesKey(uint16_t key);
    // The export for a device: "设计尺寸" or one of the list.
    TLabel* lab_exportDevice = nullptr;
    TComboBox* cmb_exportDevice = nullptr;
    void fillDeviceLists();
    const TDeviceProfile* exportDevice() const;

    // ---- Several items at once: selection, moves, arrange (selection/)
    // The selection lives in the model; these show it on the canvas. The
    // tile and the block pressed last, as widgets, or nullptr when they are
    // gone; the flags say which of the two the single-item commands act on.
    TImage* selectImg() const;
    TButton* selectBtn() const;
    bool isSelectImg() const { return model->selection().isSelectImg; }
    bool isSelectBtn() const { return model->selection().isSelectBtn; }
    const TSelectionSet& selectedSet() const { return model->selection().set; }
    // The selected items whose records still exist, in selection order.
    std::vector<TItemRef> selectedItems() const;
    // The record of a live item: its table entry exists and is not deleted.
    bool isLiveItem(const TItemRef& item) const;
    // The item's place and size from its record, in background pixels.
    QRect itemRect(const TItemRef& item) const;
    // The canvas widget of an item, or nullptr; one scan of the canvas.
    TControl* widgetOf(const TItemRef& item) const;
    void selectOnly(const TItemRef& item);
    void toggleSelected(const TItemRef& item);
    void clearSelection();
    void selectItems(const std::vector<TItemRef>& items);
    // A press on the item names it for the single-item commands; the set
    // becomes that item alone unless `keepSet`.
    void pressItem(const TItemRef& item, bool keepSet = false);
    // Every change of the selection ends here: the outlines and bounds on
    // the canvas and the signal the other views follow.
    void selectionChanged();
    // The outlines follow items that moved or changed size; without the
    // repaint when the picture on screen moved with them.
    void selectionMoved(bool repaint = true);
    // Placing names the new item as the tile or block pressed last, the
    // flags kept, and the set is the item the flags name.
    void followPlacedItem(const TItemRef& item);
    // The outlines of the selected items, the bounds of several and the band.
    TSelectionOutline* selectionOutline = nullptr;
    // Items that commands move: live, and for tiles shown (a hidden tile
    // keeps its place, as a press on it does not drag it).
    bool isMovableItem(const TItemRef& item) const;
    // The movable selected items with their records' places and sizes.
    std::vector<TItemPlace> movableSelection() const;
    // Puts items at these places through the model; the canvas follows.
    // `widgets` names the widgets of the items when the caller knows them.
    void placeItems(const std::vector<TItemPlace>& places, const std::vector<QPointer<TControl>>& widgets);
    void placeItems(const std::vector<TItemPlace>& places);
    // The canvas follows moved items, with one repaint of the area they left
    // and the one they reach. When every item in view moves alike, the
    // picture on screen moves with them and only the strip it uncovers and
    // the overlay's fixed lines are painted again.
    void showPlacedItems(const std::vector<TItemMove>& moves);
    // The items being placed with their widgets, when the caller knows them.
    struct TPlacing {
        const std::vector<TItemPlace>& places;
        const std::vector<QPointer<TControl>>& widgets;
    };
    const TPlacing* placing = nullptr;
    // Shows the items in view moved alike by `by` (unzoomed units) by moving
    // the picture on screen; false when that cannot show it exactly.
    bool showMovedAlike(QPoint by);
    // A press on one of several selected items drags them all, from the
    // press to the release, as one step; false when the press is no such one.
    bool beginGroupDrag(const TItemRef& pressed, TControl* widget, int X, int Y);
    // What a press on a tile or a block begins with: Ctrl toggles the item, a
    // press on one of several selected starts their drag; else the item is
    // pressed and a left press opens the step of its drag. Whether the
    // press was dealt with.
    bool pressOnItem(const TItemRef& item, TControl* widget, TMouseButton Button, TShiftState Shift, int X, int Y,
                     TStepKind drag);
    void moveGroupDrag(TShiftState Shift, int X, int Y);
    std::optional<TGroupDrag> groupDrag;
    // W, A, S, D with several selected: all of them, a run as one step.
    void nudgeSelection(uint16_t key, TShiftState Shift);
    // Delete: the selected items go as the properties windows delete one;
    // as one step of "剪切" when `cut`.
    void deleteSelection(bool cut = false);
    // Esc, Delete, and W, A, S, D with several selected; true when the key
    // was taken here and the single-item nudge is not to run.
    bool selectionKeyDown(uint16_t key, TShiftState Shift);
    // The rubber band being drawn from a press on the empty canvas, in
    // background pixels.
    std::optional<QRectF> rubberBand;
    std::optional<TBandPress> bandPress;
    // The press, moves and release of the canvas itself (not on an item).
    void canvasMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void canvasMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void canvasMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Esc while the band is drawn: it goes, selecting nothing.
    void cancelRubberBand();
    // A canvas point in view units as a background pixel.
    QPointF backgroundPoint(int X, int Y) const;
    // The shown items that meet the area (all shown items for none), tiles
    // back to front, then blocks.
    std::vector<TItemRef> shownItemsIn(const std::optional<QRectF>& area) const;
    // "全选本层": the shown tiles of the selected layer.
    TMenuItem* M_SelectLayer = nullptr;
    void M_SelectLayerClick(TObject* Sender);
    // The arrange commands, from the menu "排列" and the buttons above the
    // canvas; what alignment aligns to with several selected.
    enum class TAlignTo { Selection, FirstSelected, Screen };
    TAlignTo alignTo = TAlignTo::Selection;
    void alignSelection(TAlignEdge edge);
    void distributeSelection(bool horizontal);
    void sizeSelection(bool width);
    void createArrangeMenu();
    void createArrangeButtons();
    // Each command's button and menu item are enabled while the selection
    // holds what the command needs (one item, three, or two blocks).
    void arrangeFollowsSelection();
    std::vector<TButton*> arrangeButtons;
    std::vector<TMenuItem*> arrangeMenuItems;

    // ---- The resize handles of a block selected alone (shell/ResizeHandling.cpp)
    TResizeHandles* resizeHandles = nullptr;
    void createResizeHandles();

    // ---- Duplicate, copy, cut and paste (clipboard/)
    TMenuItem* M_Copy = nullptr;
    TMenuItem* M_Cut = nullptr;
    TMenuItem* M_Paste = nullptr;
    TMenuItem* M_PasteInPlace = nullptr;
    TMenuItem* M_Duplicate = nullptr;
    void createClipboardMenu(QMenu* edit);
    void M_CopyClick(TObject* Sender);
    void M_CutClick(TObject* Sender);
    void M_PasteClick(TObject* Sender);
    void M_PasteInPlaceClick(TObject* Sender);
    void M_DuplicateClick(TObject* Sender);
    // The live selected items as copies, tiles back to front, then blocks;
    // `originals` gets the items in the same order.
    TClipItems selectedClipItems(std::vector<TItemRef>* originals = nullptr) const;
    // Puts items on the system clipboard; false when it did not take them.
    bool putOnClipboard(const TClipItems& items);
    // The clipboard's items placed at the pointer (or the visible top-left
    // of the canvas), or where they were copied from.
    void pasteItems(bool inPlace);
    // Places copies of the items as new records and widgets, moved by `by`,
    // with the picture numbers and layers their tiles name, and selects
    // them (moves are worked out wide: a place beyond 32 bits stops at
    // its end). Each copy goes directly in front of the item of the same
    // place in `originals` when given; else a tile goes in front of the
    // tiles of its layer and a block above the other blocks. `added` gets
    // what came.
    void placeCopies(const TClipItems& items, int64_t byX, int64_t byY, const std::vector<TItemRef>* originals,
                     TItemsAdded* added);

    // ---- Layers (layers/)
    // The layer list's view: its texts, marks and selection follow the
    // model (layers/LayerManager.h); it lives as long as tv_level.
    TLayerManager* layerManager = nullptr;
    void renumberLevels();
    void btn_createNewMapLevelClick(TObject* Sender);
    void btn_delNewMapLevelClick(TObject* Sender);
    void btn_mapLevelRenameClick(TObject* Sender);
    void tv_levelChange(TObject* Sender, TTreeNode* Node);
    // A layer's text typed into the list in place, as the list asks for it
    // when the text differs from the layer's (layers/LayerList.cpp).
    void tv_levelEdited(int position, const QString& text);
    void btn_upMapLevelClick(TObject* Sender);
    void btn_downMapLevelClick(TObject* Sender);
    void btn_topMapLevelClick(TObject* Sender);
    void btn_bottomMapLevelClick(TObject* Sender);
    void orderImgs();

    // ---- Project files (project/)
    void btn_saveMapClick(TObject* Sender);
    // The save and the load of a chosen project, as their buttons run them
    // (the load also at start for a project named on the command line);
    // true when every file was written, or the project was loaded.
    bool saveProject();
    // How a load came: the button (or the command line), the menu's
    // "打开" or a recent project, or a recovery copy. The menu's loads name
    // the project in the window and leave out the button's closing message;
    // a recovery copy's files are no project of the user's and are not named.
    enum class TLoadWay { Button, Open, Recovery };
    bool loadProjectFrom(const QString& tileFile, TLoadWay way = TLoadWay::Button);
    // Writes a record file whole and returns the message that reports it;
    // the save shows it once every file of the set is written.
    QString savedb(const QString& fname, const uint8_t* buf, int32_t size);
    // The view files a save kept because it could not read them, each
    // reported once.
    QStringList keptViewFilesTold;
    void btn_loadMapClick(TObject* Sender);
    // The view of the document a load read (project/LoadedView.cpp): the
    // layer list and the canvas; the picture tree is the picture library's
    // and the size boxes are showSizes'.
    void showLoadedLayers();
    // Creates the widgets of the live tiles, stacked by layer, and of the
    // live blocks; showTilePictures then gives the tiles their pictures,
    // once they are decoded.
    void createLoadImg();
    void showTilePictures();

    // ---- Several projects in one run: the menu "文件" (shell/ProjectCommands.cpp)
    TMenuItem* M_New = nullptr;
    TMenuItem* M_Open = nullptr;
    TMenuItem* M_Save = nullptr;
    TMenuItem* M_SaveAs = nullptr;
    QMenu* M_Recent = nullptr;  // "最近打开的工程"
    // Its items, newest first; the ones past the list are hidden, and the
    // placeholder shows while the list is empty.
    std::vector<TMenuItem*> recentItems;
    TMenuItem* M_RecentNone = nullptr;
    void createFileMenu(QMenu* file);
    void M_NewClick(TObject* Sender);
    void M_OpenClick(TObject* Sender);
    void M_SaveClick(TObject* Sender);
    void M_SaveAsClick(TObject* Sender);
    // The base path of the files this editor last read or wrote for the
    // design. Files found anywhere else, there too once the design came from
    // a recovery copy, are asked about before a save replaces them.
    QString projectOnDisk;
    // "保存": the current project, without a dialog once it has a base path;
    // else as "另存为…".
    bool saveCurrentProject();
    // Writes the project under the base path (ProjectSave.cpp).
    bool saveProjectTo(const QString& base);
    // Asks about unsaved changes before the design goes, closed or replaced
    // by another; false keeps it.
    bool maySetDesignAside();
    // A new, empty design as at start-up, with a new history.
    void startNewDesign();
    // The project of this tile record file in place of the design.
    bool openProject(const QString& tileFile);
    // A recent project chosen: opened, or, when its file is gone, said and
    // taken off the list (shell/RecentProjectsMenu.cpp).
    void openRecentProject(const QString& tileFile);
    // The project goes to the front of the recent list.
    void rememberProject(const QString& tileFile);
    void showRecentProjects();

    // ---- Coordinate export (export/)
    void btnOutputPostionClick(TObject* Sender);
    // The names, C++ standard and y axis of the export, kept with the
    // project like the anchor and encoding.
    TLabel* lab_exportClass = nullptr;
    TEdit* txt_exportClass = nullptr;
    TLabel* lab_exportPackage = nullptr;
    TEdit* txt_exportPackage = nullptr;
    TLabel* lab_exportNamespace = nullptr;
    TEdit* txt_exportNamespace = nullptr;
    TComboBox* cmb_cppStandard = nullptr;
    TCheckBox* chb_yUp = nullptr;
    // The export controls follow the model's settings; a choice in them is
    // a step (exportview/).
    std::unique_ptr<TExportPanel> exportPanel;
    void createExportControls();

    // ---- Undo and redo (undo/)
    TMenuItem* M_Undo = nullptr;
    TMenuItem* M_Redo = nullptr;
    TEditHistory* history = nullptr;
    // The drag under way, recorded as one step from press to release.
    std::unique_ptr<TEditStep> heldStep;
    int stepDepth = 0;
    bool isReplaying = false;
    void M_UndoClick(TObject* Sender);
    void M_RedoClick(TObject* Sender);
    void updateEditMenu();
    // The sizes and the marks after a step of the history was undone or
    // redone (the layer list and the export controls follow it themselves).
    void showAppliedStep();
    // The selection and current layer that come back with a step.
    TStepFrame captureFrame() const override;
    void restoreFrame(const TStepFrame& frame) override;
    // The selection as recorded: the widgets it names, the selected layer.
    void restoreSelection(const TSelection& selection);
    // Runs a change of the model as one step (undo/CommandSteps.cpp): `change`
    // makes it, given the frame before it, and returns the command that
    // replays it, or null when nothing changed. Inside another step it is
    // part of that one.
    void commandStep(const std::function<THistoryCommand*(TStepFrame before)>& change,
                     const TStepFrame* before = nullptr);
    // Writes an item's record (number k) through the model as one step.
    void recordStep(TStepKind kind, int k, const TImgTileData& record) override;
    void recordStep(TStepKind kind, int k, const TLogicTileData& record) override;
    // Moves items through the model as one step of this kind:
    // a run of the same kind and mergeKey (not -1) is one step. Inside
    // another step it is part of that one.
    // `before` is the frame to record when the caller changed the selection
    // first.
    void moveAsStep(TStepKind kind, int mergeKey, const std::vector<TItemPlace>& places,
                    const TStepFrame* before = nullptr);
    // What the properties windows ask of the editor (core/ItemEditorHosting.cpp).
    void tileLevelStep(int k, int16_t level) override;
    bool tilePictureStep(int k, const TTilePicture& picture) override;
    void blockNameStep(int32_t tag, const QString& name) override;
    void deleteStep(const TItemRef& item) override;
    void placeStep(TStepKind kind, int mergeKey, const TItemPlace& place) override;
    QPoint viewOrigin() const override;
    std::optional<QPoint> shownPlace(const TItemRef& item) const override;
    std::shared_ptr<TPngImage> readPicture(const QString& path) const override;
    int storeReplacement(const QString& path, std::shared_ptr<TPngImage> picture) override;
    void showTilePicture(int32_t tag) override;

    // ---- Unsaved work (unsaved/)
    // Pictures in the library when the design was last saved or loaded: an
    // import is no step of the history, yet a save would write it.
    int32_t savedPictureCount = 0;
    // The recovery copies; started by the program once the window shows.
    TRecovery* recovery = nullptr;
    // The design differs from what was last saved or loaded.
    bool isModified() const;
    // Shows the title's mark and keeps the recovery copy in step.
    void unsavedChanged();
    // The design is the one on disk: after a save or a load.
    void markDesignOnDisk();
    // Asks about unsaved changes before the window closes; false keeps it open.
    bool mayClose();

    // ---- Lock and visibility (marks/)
    // A tile is locked by its own lock or its layer's, a block by its own:
    // the mouse cannot pick or move it on the canvas, its window and the
    // object list still edit it.
    bool isLocked(const TImage* img) const;
    bool isLocked(const TButton* btn) const;
    bool isLockedItem(const TItemRef& item) const;
    // A live tile whose layer is hidden is not shown on the canvas; it is
    // still saved and exported.
    bool isOnHiddenLayer(const TImgTileData& r) const;
    // The canvas, the layer list and the object list show the marks as the
    // document holds them. Every step runs it before it records the view.
    void showViewMarks();
    // Reads the view file beside the project into the document; the message
    // to show when it could not be used, else empty.
    QString readViewMarks(const QString& tileFile);
    // The commands, one step each.
    void setLayerLocked(int position, bool locked);
    void setLayerHidden(int position, bool hidden);
    // Tiles and blocks by record number.
    void setTileLocked(int k, bool locked);
    void setBlockLocked(int k, bool locked);
    // New tiles go to the current layer; not while it is hidden or locked
    // (the message says why).
    bool mayPlaceOnCurrentLayer();

    // ---- Layout rules (shell/LayoutRuleSteps.cpp): each change one step.
    // The rules of these items take what the change gives.
    void setLayoutRules(const std::vector<TItemRef>& items, const TLayoutRuleChange& change);
    // The fit rule and the design screen's safe margins.
    void setLayoutSettings(const TLayoutSettings& settings);

    // ---- Object list (objects/)
    TTabSheet* TabSheet6 = nullptr;  // "对象"
    QPointer<TObjectList> objectList;
    // Rows chosen in the list: their items become the selection (none: it
    // is emptied) and the last one comes into view; `open` opens the last
    // one's property window.
    void selectObjectsFromList(const std::vector<TItemRef>& items, bool open);
    // The canvas widget of a live record, or nullptr.
    TImage* tileWidget(int k) const;
    TButton* blockWidget(int k) const;

    // ---- The property panel "属性" beside the canvas (properties/): the selected
    // items' fields, typed into as steps; "视图" hides and shows it.
    TPropertyPanel* propertyPanel = nullptr;

    // ---- Menus, help and about (shell/)
    void M_ExitClick(TObject* Sender);
    void N12Click(TObject* Sender);
    void M_AboutClick(TObject* Sender);
    void M_SiteClick(TObject* Sender);
    void Label12Click(TObject* Sender);
    void Label12MouseEnter(TObject* Sender);
    void Label12MouseLeave(TObject* Sender);

signals:
    // The selection changed (selectionChanged).
    void selectedItemsChanged();

private:
    // The widgets of the tile and block pressed last, as last looked up.
    mutable QPointer<TImage> selectImgShown_;
    mutable QPointer<TButton> selectBtnShown_;
    void createControls();  // shell/MainFrmLayout.cpp
    void createMenu();      // shell/MainMenu.cpp
    void createViewControls();  // shell/ViewControls.cpp
    void createLayerManager();      // layers/LayerList.cpp
    void createObjectList();        // objects/ObjectListPage.cpp
    void createPropertyPanel();         // shell/PropertyDock.cpp
};

// The one main window, from the moment it is created.
extern TForm1* Form1;
