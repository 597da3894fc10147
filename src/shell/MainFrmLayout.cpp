// The main window's controls, their places, captions and handlers.
#include <QComboBox>
#include <QFont>

#include "shell/MainFrm.h"
#include "shell/Maker.h"
#include "shell/ProjectTexts.h"
#include "toolkit/widgets/Build.h"

namespace {

// The caller gets a memo that stays out of sight but can still hold lines of text. Every one has
// the same 185 by 89 rectangle at the parent's top left corner, so making one visible would lay it
// over whatever the parent shows there.
TMemo* hiddenMemo(TForm1* owner, TWinControl* parent, const char* name) {
    auto* m = CreateControl<TMemo>(owner, parent, name, 0, 0, 185, 89);
    m->SetVisible(false);
    return m;
}

}  // namespace

// Builds the whole window in dependency order: a parent has to exist before its children, because
// each creation call takes the parent pointer. Each call makes a new set of controls and
// overwrites the member pointers, so run it once per form. The handlers capture this, so the form
// must outlive any control that can still fire an event.
void TForm1::createControls() {
    // "MS Sans Serif" does not exist here: a font with Chinese glyphs
    // stands in for it.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // A size in pixels does not change with the screen's DPI, and the coordinates below are fixed
    // pixels too, so captions keep fitting their boxes. A size in points could outgrow them.
    font.setPixelSize(12);
    window()->setFont(font);
    SetCaption(Maker::kWindowCaption);
    SetClientSize(1024, 696);
    SetPosition(73, 77);

    // ---- Left panel: project name, picture import, link, picture library
    Panel1 = CreateControl<TPanel>(this, this, "Panel1", 0, 0, 273, 696);
    Panel1->SetAlign(alLeft);
    // The three columns fill the client width exactly: 273 for Panel1, 8 for the splitter and 743
    // for Panel2 make 1024. Panel1 and the splitter hold the left edge in that order and Panel2
    // takes the rest, so a change to one width has to be made up in the others.
    Splitter1 = CreateControl<TSplitter>(this, this, "Splitter1", 273, 0, 8, 696);
    Splitter1->SetAlign(alLeft);
    Splitter1->OnMoved = [this](TObject* s) { Splitter1Moved(s); };
    Panel2 = CreateControl<TPanel>(this, this, "Panel2", 281, 0, 743, 696);
    Panel2->SetAlign(alClient);

    Label1 = CreateLabel(this, Panel1, "Label1", 8, 32, QStringLiteral("UI工程名称     "));
    tv_mapMoudelName = CreateEdit(this, Panel1, "tv_mapMoudelName", 96, 24, 161, 21, QStringLiteral("UI工程名称 ，不要重复"));
    txt_mapMoudelBak = CreateControl<TMemo>(this, Panel1, "txt_mapMoudelBak", 8, 56, 259, 33);
    txt_mapMoudelBak->SetLines({QStringLiteral("请输入地图模块的描述"), QStringLiteral("(用于说明该UI工程的用途)")});
    // The memo covers y 56 to 89, and the two load buttons below cover y 64 to 89 in the same
    // columns. It has to stay hidden as long as the buttons keep this place.
    txt_mapMoudelBak->SetVisible(false);
    btn_loadImg = CreateControl<TButton>(this, Panel1, "btn_loadImg", 8, 64, 82, 25, QStringLiteral("载入图片"));
    btn_loadImg->OnClick = [this](TObject* s) { btn_loadImgClick(s); };
    btn_loadMap = CreateControl<TButton>(this, Panel1, "btn_loadMap", 96, 64, 82, 25, QStringLiteral("载入UI工程"));
    btn_loadMap->OnClick = [this](TObject* s) { btn_loadMapClick(s); };
    Label12 = CreateLabel(this, Panel1, "Label12", 116, 100, Maker::kLinkCaption);
    Label12->SetFontColor(Qt::blue);
    Label12->OnClick = [this](TObject* s) { Label12Click(s); };
    Label12->OnMouseEnter = [this](TObject* s) { Label12MouseEnter(s); };
    Label12->OnMouseLeave = [this](TObject* s) { Label12MouseLeave(s); };

    // The two page controls keep their top edge and grow with the window, so
    // that a large window gives the trees more room instead of an empty band.
    pageCtl_Res = CreateControl<TPageControl>(this, Panel1, "pageCtl_Res", 1, 126, 271, 569);
    // The bottom edge starts at 126 + 569 = 695, one pixel inside the 696 high panel. Anchored to
    // top and bottom, the control takes up all the growth: a window 100 pixels taller makes it 669
    // high.
    pageCtl_Res->SetAnchors(akLeft | akTop | akRight | akBottom);
    TabSheet1 = pageCtl_Res->AddPage(QStringLiteral("图片"));
    TabSheet1->SetName(QStringLiteral("TabSheet1"));
    tv_map = CreateControl<TTreeView>(this, TabSheet1, "tv_map", 0, 0, 263, 537);
    tv_map->SetAlign(alClient);
    tv_map->SetReadOnly(true);
    tv_map->OnChange = [this](TObject* s, TTreeNode* n) { tv_mapChange(s, n); };
    tv_map->OnClick = [this](TObject* s) { tv_mapClick(s); };
    tv_map->OnCustomDraw = [this](TObject* s) { tv_mapCustomDraw(s); };
    // Colours and the last flag are passed on by reference, so what the handler writes into them
    // reaches the tree that is drawing the item. Taking them by value here would lose those
    // changes.
    tv_map->OnCustomDrawItem = [this](TTreeView* s, TTreeNode* n, bool sel, TCustomDrawColors& c, bool& d) {
        tv_mapCustomDrawItem(s, n, sel, c, d);
    };
    tv_map->OnDblClick = [this](TObject* s) { tv_mapDblClick(s); };
    TabSheet4 = pageCtl_Res->AddPage(QStringLiteral("自定义UI图块  "));
    TabSheet4->SetName(QStringLiteral("TabSheet4"));
    tv_logicArea = CreateControl<TTreeView>(this, TabSheet4, "tv_logicArea", 0, 0, 263, 537);
    tv_logicArea->SetAlign(alClient);
    // A null parent makes this a top level node, so the tree starts with one root.
    tv_logicArea->Items().Add(nullptr, QStringLiteral("自定义UI"));
    tv_logicArea->OnDblClick = [this](TObject* s) { tv_logicAreaDblClick(s); };
    // Chosen only after both pages have been added, so the picture page is in front whatever
    // adding the second page did to the selection.
    pageCtl_Res->SetTabIndex(0);

    // ---- Right panel: project, view and export commands
    Label11 = CreateLabel(this, Panel2, "Label11", 8, 16, QStringLiteral("UI工程名 "));
    txt_mapName = CreateEdit(this, Panel2, "txt_mapName", 75, 13, 165, 21, ProjectTexts::kNameBoxCaption);
    txt_mapName->SetReadOnly(true);
    btn_saveMap = CreateControl<TButton>(this, Panel2, "btn_saveMap", 8, 48, 100, 25, QStringLiteral("保存UI工程"));
    btn_saveMap->OnClick = [this](TObject* s) { btn_saveMapClick(s); };
    btn_OpenKeyPadAdjust =
        CreateControl<TButton>(this, Panel2, "btn_OpenKeyPadAdjust", 114, 48, 104, 25, QStringLiteral("开启键盘微调"));
    btn_OpenKeyPadAdjust->OnClick = [this](TObject* s) { btn_OpenKeyPadAdjustClick(s); };
    btn_logicVisible =
        CreateControl<TButton>(this, Panel2, "btn_logicVisible", 6, 79, 212, 25, QStringLiteral("自定义UI图块不可见"));
    btn_logicVisible->OnClick = [this](TObject* s) { btn_logicVisibleClick(s); };
    Label10 = CreateLabel(this, Panel2, "Label10", 249, 11, QStringLiteral("锚点选择 :   "));
    RadioButton1 = CreateControl<TRadioButton>(this, Panel2, "RadioButton1", 318, 10, 113, 17, QStringLiteral("使用左上角锚点"));
    // The three anchor choices share Panel2 as parent, and radio buttons with a common parent
    // exclude one another. Another radio button placed directly on Panel2 would join this group
    // and could clear the anchor choice.
    RadioButton1->SetChecked(true);
    RadioButton2 = CreateControl<TRadioButton>(this, Panel2, "RadioButton2", 437, 10, 113, 17, QStringLiteral("使用左下角锚点"));
    RadioButton3 = CreateControl<TRadioButton>(this, Panel2, "RadioButton3", 318, 33, 113, 17, QStringLiteral("使用居中锚点"));
    cmb_exportEncoding = CreateControl<TComboBox>(this, Panel2, "cmb_exportEncoding", 437, 31, 113, 21);
    // Without free typing the user can pick only one of the listed encodings. Code that goes by
    // index depends on the order given next: 0 is code page 936 and 1 is UTF-8.
    cmb_exportEncoding->comboBox()->setEditable(false);
    cmb_exportEncoding->SetItems({QStringLiteral("代码页936"), QStringLiteral("UTF-8")});
    chb_exportJson = CreateControl<TCheckBox>(this, Panel2, "chb_exportJson", 556, 36, 141, 17, QStringLiteral("同时输出JSON"));
    btnOutputPostion =
        CreateControl<TButton>(this, Panel2, "btnOutputPostion", 556, 9, 141, 25, QStringLiteral("输出坐标文本并保存   "));
    btnOutputPostion->OnClick = [this](TObject* s) { btnOutputPostionClick(s); };
    // It leaves the band under it to the row of the export's names.
    Memo1 = CreateControl<TMemo>(this, Panel2, "Memo1", 249, 56, 488, 46);
    Memo1->SetLines({QStringLiteral("锚点和生成坐标密切相关，UI工程文件保存的是左上角锚点，采用的是Windows标准坐标系"),
                     QStringLiteral("。"),
                     QStringLiteral("可以生成坐标文本为左下角锚点(opengl es/cocos2D坐标), 居中锚点(cocos2D坐标)")});
    Memo1->SetReadOnly(true);
    // Memo1 ends at y 56 + 46 = 102 and PageControl2 begins at 126, which leaves a band 24 pixels
    // high. At this point Panel2 and the export widgets above exist, but this method has not yet
    // set PageControl2 or anything after it, so the call must not rely on those.
    createExportControls();

    // ---- Design area page: sizes and the layer manager
    PageControl2 = CreateControl<TPageControl>(this, Panel2, "PageControl2", 1, 126, 741, 569);
    PageControl2->SetAnchors(akLeft | akTop | akRight | akBottom);
    TabSheet5 = PageControl2->AddPage(QStringLiteral("UI设计区域"));
    TabSheet5->SetName(QStringLiteral("TabSheet5"));
    btn_createScreen = CreateControl<TButton>(this, TabSheet5, "btn_createScreen", 8, 3, 106, 25, QStringLiteral("生成屏幕大小  "));
    btn_createScreen->OnClick = [this](TObject* s) { btn_createScreenClick(s); };
    btn_viewAllMap = CreateControl<TButton>(this, TabSheet5, "btn_viewAllMap", 8, 32, 106, 25, QStringLiteral("观看地图全景 "));
    btn_viewAllMap->SetVisible(false);
    Label2 = CreateLabel(this, TabSheet5, "Label2", 120, 3, QStringLiteral("宽  "));
    Label3 = CreateLabel(this, TabSheet5, "Label3", 120, 27, QStringLiteral("高 "));
    txt_screenW = CreateEdit(this, TabSheet5, "txt_screenW", 136, 3, 65, 21, QStringLiteral("960"));
    txt_screenH = CreateEdit(this, TabSheet5, "txt_screenH", 136, 27, 65, 21, QStringLiteral("640"));
    Label4 = CreateLabel(this, TabSheet5, "Label4", 208, 3, QStringLiteral("像素 "));
    Label5 = CreateLabel(this, TabSheet5, "Label5", 208, 27, QStringLiteral("像素 "));
    btn_createMapSize = CreateControl<TButton>(this, TabSheet5, "btn_createMapSize", 257, 3, 95, 25, QStringLiteral("生成背景大小 "));
    btn_createMapSize->OnClick = [this](TObject* s) { btn_createMapSizeClick(s); };
    Label6 = CreateLabel(this, TabSheet5, "Label6", 358, 3, QStringLiteral("宽  "));
    Label7 = CreateLabel(this, TabSheet5, "Label7", 358, 27, QStringLiteral("高 "));
    txt_mapW = CreateEdit(this, TabSheet5, "txt_mapW", 374, 3, 65, 21, QStringLiteral("960"));
    txt_mapH = CreateEdit(this, TabSheet5, "txt_mapH", 375, 30, 65, 21, QStringLiteral("640"));
    Label8 = CreateLabel(this, TabSheet5, "Label8", 446, 3, QStringLiteral("像素 "));
    Label9 = CreateLabel(this, TabSheet5, "Label9", 446, 27, QStringLiteral("像素 "));

    GroupBox1 = CreateControl<TGroupBox>(this, TabSheet5, "GroupBox1", 488, 0, 245, 541, QStringLiteral("图层管理器"));
    // Held to the right edge at its own width, the layer manager moves with the page's right side,
    // while the size fields to its left keep their places.
    GroupBox1->SetAlign(alRight);
    btn_createNewMapLevel = CreateControl<TButton>(this, GroupBox1, "btn_createNewMapLevel", 5, 17, 75, 25, QStringLiteral("新建图层"));
    btn_createNewMapLevel->OnClick = [this](TObject* s) { btn_createNewMapLevelClick(s); };
    btn_delNewMapLevel = CreateControl<TButton>(this, GroupBox1, "btn_delNewMapLevel", 86, 16, 75, 25, QStringLiteral("删除图层"));
    btn_delNewMapLevel->OnClick = [this](TObject* s) { btn_delNewMapLevelClick(s); };
    btn_mapLevelRename = CreateControl<TButton>(this, GroupBox1, "btn_mapLevelRename", 166, 16, 75, 25, QStringLiteral("图层命名"));
    btn_mapLevelRename->OnClick = [this](TObject* s) { btn_mapLevelRenameClick(s); };
    btn_upMapLevel = CreateControl<TButton>(this, GroupBox1, "btn_upMapLevel", 6, 48, 75, 25, QStringLiteral("上移图层"));
    btn_upMapLevel->OnClick = [this](TObject* s) { btn_upMapLevelClick(s); };
    btn_downMapLevel = CreateControl<TButton>(this, GroupBox1, "btn_downMapLevel", 86, 48, 75, 25, QStringLiteral("下移图层"));
    btn_downMapLevel->OnClick = [this](TObject* s) { btn_downMapLevelClick(s); };
    txt_renamelevel = CreateEdit(this, GroupBox1, "txt_renamelevel", 168, 48, 73, 21, QString());
    btn_topMapLevel = CreateControl<TButton>(this, GroupBox1, "btn_topMapLevel", 6, 80, 75, 25, QStringLiteral("置顶图层"));
    btn_topMapLevel->OnClick = [this](TObject* s) { btn_topMapLevelClick(s); };
    btn_bottomMapLevel = CreateControl<TButton>(this, GroupBox1, "btn_bottomMapLevel", 86, 80, 75, 25, QStringLiteral("置底图层"));
    btn_bottomMapLevel->OnClick = [this](TObject* s) { btn_bottomMapLevelClick(s); };
    tv_level = CreateControl<TTreeView>(this, GroupBox1, "tv_level", 2, 120, 241, 419);
    // Bottom alignment is used only to get a starting rectangle. Left on, it would keep the height
    // fixed and let the top edge move down as the group box grows.
    tv_level->SetAlign(alBottom);
    // Once placed, the layer list keeps its top and grows with the window.
    {
        // The rectangle is read while the alignment still applies, then set again once it is off,
        // so the list stays where it was put. The anchors come last and stretch it from that
        // rectangle.
        const QRect placed = tv_level->BoundsRect();
        tv_level->SetAlign(alNone);
        tv_level->SetBounds(placed.x(), placed.y(), placed.width(), placed.height());
        tv_level->SetAnchors(akLeft | akTop | akRight | akBottom);
    }
    tv_level->OnChange = [this](TObject* s, TTreeNode* n) { tv_levelChange(s, n); };

    // ---- The design canvas over the lower left of the design page
    img_canvas = CreateControl<TImage>(this, Panel2, "img_canvas", 36, 296, 170, 121);
    GroupBox2 = CreateControl<TGroupBox>(this, Panel2, "GroupBox2", 6, 258, 459, 427);
    GroupBox2->SetHostsLightButtons(true);
    // The group box overlaps PageControl2, an earlier sibling. Filling its own background keeps
    // the page beneath from showing through.
    GroupBox2->widget()->setAutoFillBackground(true);
    GroupBox2->OnClick = [this](TObject* s) { GroupBox2Click(s); };
    SBar_VMapView = new TScrollBar(this, Qt::Vertical);
    SBar_VMapView->SetName(QStringLiteral("SBar_VMapView"));
    SBar_VMapView->SetBounds(464, 266, 17, 423);
    SBar_VMapView->SetShowHint(true);
    // With a maximum of 0 there is nothing to scroll until a real range is set. The handler is
    // attached last, so these setup calls cannot run it on a half built window.
    SBar_VMapView->SetMax(0);
    SBar_VMapView->SetParent(Panel2);
    SBar_VMapView->OnChange = [this](TObject* s) { SBar_VMapViewChange(s); };

    // ---- Direct children of the window, above the panels
    Edit8 = CreateEdit(this, this, "Edit8", 287, 231, 77, 21, QStringLiteral("UI编辑区域"));
    Edit8->SetBorderless(true);
    Edit8->SetReadOnly(true);
    Edit8->SetEnabled(false);
    Edit8->SetColor(window()->palette().color(QPalette::Button));
    {
        // Disabled, it still reads as the canvas's caption.
        QPalette pal = Edit8->widget()->palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::WindowText));
        Edit8->widget()->setPalette(pal);
    }
    SBar_HMapView = new TScrollBar(this, Qt::Horizontal);
    SBar_HMapView->SetName(QStringLiteral("SBar_HMapView"));
    // This bar is a child of the window, so its x includes Panel2's offset: 287 - 281 = 6, the
    // left edge of GroupBox2, whose width of 459 it shares. It ends at y 248 + 17 = 265, just
    // above the vertical bar's top at 266. Moving the canvas area means changing both sets of
    // coordinates.
    SBar_HMapView->SetBounds(287, 248, 459, 17);
    SBar_HMapView->SetShowHint(true);
    SBar_HMapView->SetMax(0);
    SBar_HMapView->SetParent(this);
    SBar_HMapView->OnChange = [this](TObject* s) { SBar_HMapViewChange(s); };
    // At y -24 the label sits above the top edge of the client area, out of view.
    Label17 = CreateLabel(this, this, "Label17", 432, -24, QStringLiteral("Label17"));
    mmo_Save = hiddenMemo(this, this, "mmo_Save");
    mmo_java = hiddenMemo(this, this, "mmo_java");
    mmo_cpp = hiddenMemo(this, this, "mmo_cpp");

    OpenDialog1 = new TOpenDialog(this);
    // A filter is a description and a pattern parted by a bar: the left half is shown to the user
    // and the right half selects the files.
    OpenDialog1->Filter = QStringLiteral("*.png|*.png");
    OpenDialog1->MultiSelect = true;  // several pictures at once
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Filter = QStringLiteral("*.UI_Korvalin_dat|*.UI_Korvalin_dat");
    OpenDialog2 = new TOpenDialog(this);
    // This must match SaveDialog1's filter, or saved projects would not be listed when opening
    // one.
    OpenDialog2->Filter = QStringLiteral("*.UI_Korvalin_dat|*.UI_Korvalin_dat");
    SaveDialog2 = new TSaveDialog(this);

    // These two run last, when the panels, pages, canvas, scroll bars and dialogs have all been
    // created and can be used as parents or neighbours.
    createViewControls();
    createArrangeButtons();
}
