// The menu "排列", the row of small arrange buttons above the canvas, the
// menu item "全选本层" and the canvas's own mouse (the rubber band).
#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "shell/MainFrm.h"
#include "toolkit/widgets/Build.h"

namespace {

// The row lies on the design page in the band between the device row and
// the canvas's scroll bar, right of the canvas's caption.
constexpr int kArrangeRowLeft = 90, kArrangeRowTop = 79, kButtonSide = 16;

// The value ties a command's table entry to its action, its condition and its picture, as run,
// hasEnough and iconOf each switch on it. A new value needs its own case in run and iconOf: these
// have no default, so without one the command would do nothing and its icon stay empty, while
// hasEnough would enable it from one item on.
enum class TArrangeCommand {
    Left, HCentre, Right, Top, VCentre, Bottom, SpreadH, SpreadV, SameWidth, SameHeight,
};

struct TArrangeEntry {
    TArrangeCommand command;
    // Begins with "btn_", which createArrangeMenu replaces by "M_", so btn_alignLeft names the
    // button and M_alignLeft the menu item.
    const char* name;  // of the button
    QString caption;
};

// The index is shared: both builders push one control for each entry in this order, and
// arrangeFollowsSelection pairs entry k with arrangeButtons[k] and arrangeMenuItems[k]. An entry
// skipped in one builder would shift the enabling of those after it. SpreadH and SameWidth have to
// stay first in their groups, since the separators and wider gaps are put in front of them.
const TArrangeEntry kCommands[] = {
    {TArrangeCommand::Left, "btn_alignLeft", QStringLiteral("左对齐")},
    {TArrangeCommand::HCentre, "btn_alignHCentre", QStringLiteral("水平居中")},
    {TArrangeCommand::Right, "btn_alignRight", QStringLiteral("右对齐")},
    {TArrangeCommand::Top, "btn_alignTop", QStringLiteral("顶端对齐")},
    {TArrangeCommand::VCentre, "btn_alignVCentre", QStringLiteral("垂直居中")},
    {TArrangeCommand::Bottom, "btn_alignBottom", QStringLiteral("底端对齐")},
    {TArrangeCommand::SpreadH, "btn_spreadH", QStringLiteral("水平等距分布")},
    {TArrangeCommand::SpreadV, "btn_spreadV", QStringLiteral("垂直等距分布")},
    {TArrangeCommand::SameWidth, "btn_sameWidth", QStringLiteral("等宽")},
    {TArrangeCommand::SameHeight, "btn_sameHeight", QStringLiteral("等高")},
};

// The menu items and the buttons both end here. The called methods gather the movable items anew
// and return when there are too few, so they do not rely on the control having been disabled.
void run(TForm1& f, TArrangeCommand c) {
    switch (c) {
    case TArrangeCommand::Left: return f.alignSelection(TAlignEdge::Left);
    case TArrangeCommand::HCentre: return f.alignSelection(TAlignEdge::HCentre);
    case TArrangeCommand::Right: return f.alignSelection(TAlignEdge::Right);
    case TArrangeCommand::Top: return f.alignSelection(TAlignEdge::Top);
    case TArrangeCommand::VCentre: return f.alignSelection(TAlignEdge::VCentre);
    case TArrangeCommand::Bottom: return f.alignSelection(TAlignEdge::Bottom);
    case TArrangeCommand::SpreadH: return f.distributeSelection(true);
    case TArrangeCommand::SpreadV: return f.distributeSelection(false);
    case TArrangeCommand::SameWidth: return f.sizeSelection(true);
    case TArrangeCommand::SameHeight: return f.sizeSelection(false);
    }
}

// Whether the command has something to do with these many live items
// selected, of which these many are blocks.
bool hasEnough(TArrangeCommand c, int items, int blocks) {
    // The limits match the early returns of the commands: distributeSelection below 3 places,
    // sizeSelection below 2 blocks, alignSelection with none. With two tiles and one block
    // selected, items is 3 and blocks is 1: aligning and spreading are on, the two size commands
    // off.
    switch (c) {
    case TArrangeCommand::SpreadH:
    case TArrangeCommand::SpreadV: return items >= 3;
    case TArrangeCommand::SameWidth:
    case TArrangeCommand::SameHeight: return blocks >= 2;
    default: return items >= 1;
    }
}

// A small picture of the command: bars of two lengths and the line they
// meet on, or the gaps between three boxes, or two boxes of one size.
QIcon iconOf(TArrangeCommand c) {
    constexpr int kSide = 16;
    QPixmap pm(kSide, kSide);
    // A new pixmap has undefined pixels until it is filled.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor bar(70, 110, 170), line(200, 60, 30);
    // Bars along x (for the horizontal commands) or along y, drawn as if
    // along x and turned for the others.
    const bool turned = c == TArrangeCommand::Top || c == TArrangeCommand::VCentre || c == TArrangeCommand::Bottom ||
                        c == TArrangeCommand::SpreadV || c == TArrangeCommand::SameHeight;
    // The upright line of Left, 1 wide and 14 high at (1, 1), becomes 14 wide and 1 high there,
    // the line of Top; its bar at (2, 3) of 10 by 4 becomes one at (3, 2) of 4 by 10.
    if (turned) p.setTransform(QTransform(0, 1, 1, 0, 0, 0));  // x and y swapped
    switch (c) {
    case TArrangeCommand::Left:
    case TArrangeCommand::Top:
        p.fillRect(2, 3, 10, 4, bar), p.fillRect(2, 9, 6, 4, bar), p.fillRect(1, 1, 1, 14, line);
        break;
    case TArrangeCommand::HCentre:
    case TArrangeCommand::VCentre:
        // Both bars have their middle at 8 (2 + 12 / 2 and 5 + 6 / 2), and the line covers 7 to 9
        // around it.
        p.fillRect(2, 3, 12, 4, bar), p.fillRect(5, 9, 6, 4, bar), p.fillRect(7, 1, 2, 14, line);
        break;
    case TArrangeCommand::Right:
    case TArrangeCommand::Bottom:
        p.fillRect(4, 3, 10, 4, bar), p.fillRect(8, 9, 6, 4, bar), p.fillRect(14, 1, 1, 14, line);
        break;
    case TArrangeCommand::SpreadH:
    case TArrangeCommand::SpreadV:
        // The boxes end at 4 and 10 and the next ones begin at 6 and 12, so both gaps are 2 wide
        // though the boxes differ; the two marks below fill just these gaps.
        p.fillRect(1, 4, 3, 8, bar), p.fillRect(6, 2, 4, 12, bar), p.fillRect(12, 5, 3, 6, bar);
        p.fillRect(4, 14, 2, 1, line), p.fillRect(10, 14, 2, 1, line);
        break;
    case TArrangeCommand::SameWidth:
    case TArrangeCommand::SameHeight:
        p.fillRect(3, 2, 10, 4, bar), p.fillRect(3, 10, 10, 4, bar), p.fillRect(2, 7, 12, 1, line);
        break;
    }
    return QIcon(pm);
}

}  // namespace

void TForm1::createArrangeMenu() {
    QMenu* arrange = AddMenu(QStringLiteral("排列"));
    for (const TArrangeEntry& e : kCommands) {
        if (e.command == TArrangeCommand::SpreadH || e.command == TArrangeCommand::SameWidth) arrange->addSeparator();
        TMenuItem* item = AddMenuItem(arrange, e.caption, QKeySequence());
        item->setObjectName(QString::fromLatin1(e.name).replace(QStringLiteral("btn_"), QStringLiteral("M_")));
        item->action()->setIcon(iconOf(e.command));
        const TArrangeCommand c = e.command;
        item->OnClick = [this, c](TObject*) { run(*this, c); };
        arrangeMenuItems.push_back(item);
    }
    arrangeFollowsSelection();
    arrange->addSeparator();
    // With several selected, what alignment aligns to; one item aligns to
    // the screen whatever is chosen.
    QMenu* to = arrange->addMenu(QStringLiteral("对齐到"));
    // An action group is exclusive by default, so checking one choice unchecks the others.
    auto* group = new QActionGroup(to);
    const struct {
        TAlignTo choice;
        const char* name;
        QString caption;
    } choices[] = {
        {TAlignTo::Selection, "M_alignToSelection", QStringLiteral("所选图块的范围")},
        {TAlignTo::FirstSelected, "M_alignToFirst", QStringLiteral("最先选中的图块")},
        {TAlignTo::Screen, "M_alignToScreen", QStringLiteral("屏幕")},
    };
    for (const auto& ch : choices) {
        TMenuItem* item = AddMenuItem(to, ch.caption, QKeySequence());
        item->setObjectName(QString::fromLatin1(ch.name));
        item->action()->setCheckable(true);
        item->action()->setChecked(ch.choice == alignTo);
        group->addAction(item->action());
        const TAlignTo choice = ch.choice;
        // The choice is only stored; nothing moves until alignSelection next reads it.
        item->OnClick = [this, choice](TObject*) { alignTo = choice; };
    }
}

void TForm1::createArrangeButtons() {
    constexpr int kGap = 2, kGroupGap = 8;
    int left = kArrangeRowLeft;
    for (const TArrangeEntry& e : kCommands) {
        // Buttons are 18 apart, with 8 more before a group: the six align buttons start at 90 to
        // 180, the spread buttons at 206 and 224, the size buttons at 250 and 268. The row ends at
        // 284, before the label that createCanvasPreview puts at 300 on the same page.
        if (e.command == TArrangeCommand::SpreadH || e.command == TArrangeCommand::SameWidth) left += kGroupGap;
        auto* b = CreateControl<TButton>(this, TabSheet5, e.name, left, kArrangeRowTop, kButtonSide, kButtonSide, QString());
        if (auto* push = qobject_cast<QPushButton*>(b->widget())) {
            push->setIcon(iconOf(e.command));
            push->setIconSize(QSize(kButtonSide - 4, kButtonSide - 4));
        }
        b->SetHint(e.caption);
        const TArrangeCommand c = e.command;
        b->OnClick = [this, c](TObject*) { run(*this, c); };
        arrangeButtons.push_back(b);
        left += kButtonSide + kGap;
    }
    // This one connection keeps the menu items up to date as well as the buttons. The call after
    // it sets the first state, as the signal comes only with a later change.
    connect(this, &TForm1::selectedItemsChanged, this, &TForm1::arrangeFollowsSelection);
    arrangeFollowsSelection();
    GroupBox2->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { canvasMouseDown(s, b, sh, x, y); };
    GroupBox2->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { canvasMouseMove(s, sh, x, y); };
    GroupBox2->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { canvasMouseUp(s, b, sh, x, y); };
}

void TForm1::arrangeFollowsSelection() {
    int items = 0, blocks = 0;
    for (const TItemRef& i : selectedSet().items())
        if (isLiveItem(i)) ++items, blocks += i.isBlock();
    // Either list may still be empty, because each builder calls this at its own end; the size
    // checks let the menu and the row be built in either order.
    for (size_t k = 0; k < std::size(kCommands); ++k) {
        const bool on = hasEnough(kCommands[k].command, items, blocks);
        if (k < arrangeButtons.size()) arrangeButtons[k]->SetEnabled(on);
        if (k < arrangeMenuItems.size()) arrangeMenuItems[k]->action()->setEnabled(on);
    }
}
