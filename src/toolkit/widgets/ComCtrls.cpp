/*
 * Puts Qt widgets behind controls that report through their own event members. The tree view keeps
 * two parallel structures: TTreeNode objects, owned by their parent's child list or by the root
 * list, and the widget's items, each of which carries the address of its node. Changes made by the
 * program run with syncing_ set, so that the widget's signals are not mistaken for the user's, and
 * the change event is raised afterwards. The other controls hold little state of their own:
 * position and range live in the Qt slider or scroll bar, and the current page is the tab bar's
 * current tab. The splitter sets only its neighbour's width.
 */
#include "toolkit/widgets/ComCtrls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

namespace {

// The item data role holding the node's address: insertAt writes it, nodeOf and the delegate read
// it. It lies in the range Qt leaves to applications.
constexpr int kNodeRole = Qt::UserRole + 1;

// Lets OnCustomDrawItem colour a node or take over its drawing. Without a handler, or when the
// handler sets no colour, the standard painting runs.
class TreeDelegate : public QStyledItemDelegate {
public:
    TreeDelegate(TTreeView* tree) : QStyledItemDelegate(tree->treeWidget()), tree_(tree) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        auto* node = reinterpret_cast<TTreeNode*>(index.data(kNodeRole).value<quintptr>());
        if (node && tree_->OnCustomDrawItem) {
            const bool selected = option.state & QStyle::State_Selected;
            TCustomDrawColors colors;
            bool defaultDraw = true;
            tree_->OnCustomDrawItem(tree_, node, selected, colors, defaultDraw);
            // The handler has cleared the flag, so nothing more is painted for this node.
            if (!defaultDraw) return;
            if (colors.brush.isValid() || colors.font.isValid()) {
                QStyleOptionViewItem opt(option);
                initStyleOption(&opt, index);
                const QFontMetrics fm(opt.font);
                QRect textRect = opt.rect;
                // Only the text is backed with colour, not the whole row: a text 40 pixels wide
                // gets a strip of 46, with the text starting 3 pixels in. A narrower cell limits
                // the strip.
                textRect.setWidth(std::min(opt.rect.width(), fm.horizontalAdvance(opt.text) + 6));
                p->fillRect(textRect, colors.brush.isValid() ? colors.brush : opt.palette.color(QPalette::Base));
                p->setPen(colors.font.isValid() ? colors.font : opt.palette.color(QPalette::Text));
                p->drawText(textRect.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, opt.text);
                return;
            }
        }
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    TTreeView* tree_;
};

// Turns mouse events of a watched widget into the control's Click and DblClick. Click runs on the
// release of the left button, so a double click gives Click, DblClick, Click.
class DblClickForwarder : public QObject {
public:
    DblClickForwarder(TControl* c, QObject* parent) : QObject(parent), control_(c) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonDblClick) {
            // The platform's default (expanding a node) still happens.
            QPointer<QObject> guard(o);
            // The handler may destroy the watched widget. The guard then reads null and the event
            // ends here, as o can no longer be passed on.
            control_->DblClick();
            if (!guard) return true;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton) control_->Click();
        }
        return QObject::eventFilter(o, e);
    }

private:
    TControl* control_;
};

}  // namespace

// ---------------------------------------------------------------- TTreeNode

void TTreeNode::SetText(const QString& t) {
    text_ = t;
    if (item_) {
        // The old value is restored rather than false, so a call from within another silenced
        // change leaves that one silenced. Without the flag, itemChanged would treat this text as
        // typed by the user.
        const bool was = tree_->syncing_;
        tree_->syncing_ = true;
        QAbstractItemModel* model = tree_->tree_->model();
        const bool quiet = tree_->items_.updating_ > 0;
        // Between BeginUpdate and EndUpdate the model stays mute, so the view does not look the
        // item up; EndUpdate repaints instead.
        const bool wasBlocked = quiet && model->blockSignals(true);
        item_->setText(0, t);
        if (quiet) model->blockSignals(wasBlocked);
        tree_->syncing_ = was;
    }
}

int TTreeNode::Index() const {
    // index_ may be out of date after an insertion or deletion; this call renumbers the tree if
    // needed.
    tree_->items_.numbered();
    return index_;
}

bool TTreeNode::Selected() const { return tree_->selected_ == this; }

void TTreeNode::SetSelected(bool s) {
    if (s) tree_->SetSelected(this);
    else if (Selected()) tree_->SetSelected(nullptr);
}

void TTreeNode::Expand() {
    if (item_) item_->setExpanded(true);
}

// --------------------------------------------------------------- TTreeNodes

const std::vector<TTreeNode*>& TTreeNodes::numbered() const {
    // Until the rebuild, numbered_ may still hold addresses of deleted nodes, so it must be read
    // only through this method.
    if (numberingValid_) return numbered_;
    numbered_.clear();
    // Depth first without recursion: a parent, then its children in order.
    std::vector<std::pair<const std::vector<std::unique_ptr<TTreeNode>>*, size_t>> stack{{&roots_, 0}};
    // Each stack entry is a sibling list and the next position in it. Roots A and D, with B and C
    // under A, come out as A, B, C, D with sibling indexes 0, 0, 1, 1.
    while (!stack.empty()) {
        auto& [sibs, next] = stack.back();
        if (next == sibs->size()) {
            stack.pop_back();
            continue;
        }
        TTreeNode* node = (*sibs)[next].get();
        node->index_ = int(next);
        // Advanced before the push below: emplace_back may move the stack's storage, after which
        // sibs and next no longer refer to anything valid.
        ++next;
        numbered_.push_back(node);
        if (!node->children_.empty()) stack.emplace_back(&node->children_, 0);
    }
    numberingValid_ = true;
    return numbered_;
}

int TTreeNodes::Count() const { return int(numbered().size()); }

TTreeNode* TTreeNodes::Item(int index) const {
    const auto& all = numbered();
    // A number out of range gives null, whereas Top throws for one.
    return index >= 0 && index < int(all.size()) ? all[size_t(index)] : nullptr;
}

std::vector<std::unique_ptr<TTreeNode>>& TTreeNodes::siblingsOf(TTreeNode* parent) {
    return parent ? parent->children_ : roots_;
}

// Add, AddChild, AddChildren and Insert all end here. Nodes and items are built in pairs while
// detached, then go into the widget and into the sibling list at the same pos, which must lie
// between 0 and the number of siblings. No texts give null and change nothing.
TTreeNode* TTreeNodes::insertAt(TTreeNode* parent, int pos, const QStringList& texts) {
    if (texts.isEmpty()) return nullptr;
    auto& sibs = siblingsOf(parent);
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!tree_->readOnly_) f |= Qt::ItemIsEditable;
    QList<QTreeWidgetItem*> items;
    items.reserve(texts.size());
    std::vector<std::unique_ptr<TTreeNode>> nodes;
    nodes.reserve(size_t(texts.size()));
    for (const QString& text : texts) {
        auto node = std::make_unique<TTreeNode>();
        node->tree_ = tree_;
        node->parent_ = parent;
        node->text_ = text;
        auto* item = new QTreeWidgetItem(QStringList{text});
        // The address stays valid when the lists grow or shift, because they hold pointers to the
        // nodes and not the nodes themselves.
        item->setData(0, kNodeRole, QVariant::fromValue(quintptr(node.get())));
        item->setFlags(f);
        node->item_ = item;
        items.append(item);
        nodes.push_back(std::move(node));
    }
    // One insertion for the view however many nodes there are.
    const bool was = tree_->syncing_;
    tree_->syncing_ = true;
    if (parent) parent->item_->insertChildren(pos, items);
    else tree_->tree_->insertTopLevelItems(pos, items);
    tree_->syncing_ = was;
    // Taken before the move below, which leaves the pointers in nodes null.
    TTreeNode* first = nodes.front().get();
    sibs.insert(sibs.begin() + pos, std::make_move_iterator(nodes.begin()), std::make_move_iterator(nodes.end()));
    changed();
    return first;
}

TTreeNode* TTreeNodes::Add(TTreeNode* Sibling, const QString& S) {
    TTreeNode* parent = Sibling ? Sibling->parent_ : nullptr;
    return insertAt(parent, int(siblingsOf(parent).size()), {S});
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* Parent, const QString& S) {
    return insertAt(Parent, int(siblingsOf(Parent).size()), {S});
}

void TTreeNodes::AddChildren(TTreeNode* Parent, const QStringList& texts) {
    insertAt(Parent, int(siblingsOf(Parent).size()), texts);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* Sibling, const QString& S) {
    if (!Sibling) return Add(nullptr, S);
    // The new node takes the sibling's index: inserting before index 2 puts it at 2 and the
    // sibling at 3.
    return insertAt(Sibling->parent_, Sibling->Index(), {S});
}

void TTreeNodes::Delete(TTreeNode* Node) {
    if (!Node) return;
    bool hadSelection = false;
    // Climbs from the selected node to the root, so a selection anywhere below Node counts as lost
    // too.
    for (TTreeNode* s = tree_->selected_; s; s = s->parent_)
        if (s == Node) hadSelection = true;
    auto& sibs = siblingsOf(Node->parent_);
    // Position and successor are read while the node and its list are still whole.
    const int pos = Node->Index();
    TTreeNode* next = nullptr;
    if (hadSelection) {
        if (pos + 1 < int(sibs.size())) next = sibs[size_t(pos + 1)].get();
        else if (pos > 0) next = sibs[size_t(pos - 1)].get();
        else next = Node->parent_;
    }
    const bool was = tree_->syncing_;
    tree_->syncing_ = true;
    // The item goes first and takes its child items out of the widget. The erase then destroys the
    // node with its whole subtree, so Node must not be used after it.
    delete Node->item_;
    sibs.erase(sibs.begin() + pos);
    changed();
    if (hadSelection) {
        // Set directly, because SetSelected would clear syncing_ and raise the event in the middle
        // of the deletion.
        tree_->selected_ = next;
        if (next) tree_->tree_->setCurrentItem(next->item_);
        else tree_->tree_->clearSelection();
    }
    tree_->syncing_ = was;
    // Comes after syncing_ is restored, since fireChange stays silent while it is set.
    if (hadSelection) tree_->fireChange(next);
}

void TTreeNodes::EndUpdate() {
    // Pairs may nest and only the outermost one repaints; a surplus EndUpdate does nothing.
    if (updating_ > 0 && --updating_ == 0) tree_->tree_->viewport()->update();
}

void TTreeNodes::Clear() {
    const bool hadSelection = tree_->selected_ != nullptr;
    const bool was = tree_->syncing_;
    tree_->syncing_ = true;
    // The widget's items go before the nodes whose addresses they carry. The event waits until
    // both sides are empty, and runs only if something was selected.
    tree_->tree_->clear();
    roots_.clear();
    changed();
    tree_->selected_ = nullptr;
    tree_->syncing_ = was;
    if (hadSelection) tree_->fireChange(nullptr);
}

// ---------------------------------------------------------------- TTreeView

TTreeView::TTreeView(TComponent* AOwner) : TWinControl(AOwner), tree_(new QTreeWidget), items_(this) {
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    tree_->setItemDelegate(new TreeDelegate(this));
    // Mouse events of a scrolling view arrive at its viewport, not at the tree widget itself. The
    // filter is a child of the tree widget and goes with it.
    tree_->viewport()->installEventFilter(new DblClickForwarder(this, tree_));
    QObject::connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (syncing_) return;
        const auto sel = tree_->selectedItems();
        TTreeNode* n = sel.isEmpty() ? nullptr : nodeOf(sel.first());
        if (!n && selected_) {
            // A click on empty space keeps the selected node, as tree views
            // of the platform do; only the program or a deletion clears it.
            syncing_ = true;
            tree_->setCurrentItem(selected_->item_);
            syncing_ = false;
            return;
        }
        if (n == selected_) return;
        // Stored before the event, so a handler that asks for Selected gets the new node.
        selected_ = n;
        fireChange(n);
    });
    QObject::connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        // The signal also comes for texts set by the program; what passes the flag is an edit made
        // in the view.
        if (!syncing_) itemTextEdited(item);
    });
    setWidget(tree_);
}

TTreeView::~TTreeView() {
    // Signals raised while the widget and the nodes are torn down must not reach the handlers, nor
    // select anything again.
    syncing_ = true;
    OnChange = nullptr;
}

TTreeNode* TTreeView::nodeOf(QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    return reinterpret_cast<TTreeNode*>(item->data(0, kNodeRole).value<quintptr>());
}

// The item already shows the typed text while the node still holds the old one, so the handler can
// compare both. If it turns "5x" into "5", SetText writes "5" to node and item; if it leaves the
// text alone, only the node needs updating.
void TTreeView::itemTextEdited(QTreeWidgetItem* item) {
    TTreeNode* n = nodeOf(item);
    if (!n) return;
    QString text = item->text(0);
    if (OnEdited && eventsAllowed()) OnEdited(this, n, text);
    if (text != item->text(0)) n->SetText(text);
    else n->text_ = text;
}

void TTreeView::SetReadOnly(bool r) {
    readOnly_ = r;
    tree_->setEditTriggers(r ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

void TTreeView::EditNode(TTreeNode* n) {
    if (n && !readOnly_) tree_->editItem(n->item_, 0);
}

void TTreeView::SetSelected(TTreeNode* n) {
    if (n == selected_) return;
    selected_ = n;
    // Mutes the widget's own selection signal, so that the event runs just once, from the call at
    // the end.
    syncing_ = true;
    if (n) tree_->setCurrentItem(n->item_);
    else {
        tree_->clearSelection();
        // clearSelection leaves the current item in place, so that is reset separately.
        tree_->setCurrentItem(nullptr);
    }
    syncing_ = false;
    fireChange(n);
}

void TTreeView::fireChange(TTreeNode* n) {
    if (OnChange && eventsAllowed() && !syncing_) OnChange(this, n);
}

// ------------------------------------------------------------- TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
    auto* host = new WidgetHost(this);
    tabs_ = new QTabBar(host);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    host->paintFrame = [this, host](QPainter& p) {
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(host);
        // The frame starts one pixel inside the tab bar's height so that the two join. With tabs
        // 24 high in a host of 200, it runs from 23 for 177 pixels, down to the bottom edge.
        opt.rect = QRect(0, tabs_->height() - 1, host->width(), host->height() - tabs_->height() + 1);
        host->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, host);
    };
    QObject::connect(tabs_, &QTabBar::currentChanged, this, [this](int) { layoutPages(); });
    setWidget(host);
}

TTabSheet* TPageControl::AddPage(const QString& caption) {
    auto* page = new TTabSheet(parent(), this);
    page->SetCaption(caption);
    // Registered before its tab is added: the first addTab makes that tab current, and the signal
    // runs layoutPages at once. Page i must stay at the index of tab i.
    pages_.push_back(page);
    tabs_->addTab(caption);
    page->SetParent(this);
    layoutPages();
    return page;
}

QRect TPageControl::PageRect() const {
    const int th = tabs_->sizeHint().height();
    // Leaves 4 pixels left, right and below, and 2 under the tabs. A control of 300 by 200 with
    // tabs 24 high gives a page at 4, 26 of 292 by 170.
    return QRect(4, th + 2, Width() - 8, Height() - th - 6);
}

// Gives every page the same bounds and shows only the one whose index is the current tab, so it
// must run after a change of tab, size or page list.
void TPageControl::layoutPages() {
    tabs_->setGeometry(0, 0, std::min(Width(), tabs_->sizeHint().width()), tabs_->sizeHint().height());
    const QRect r = PageRect();
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->SetBounds(r.x(), r.y(), r.width(), r.height());
        pages_[i]->SetVisible(int(i) == tabs_->currentIndex());
    }
}

void TPageControl::boundsChanged(const QRect& old) {
    TWinControl::boundsChanged(old);
    layoutPages();
}

int TPageControl::TabIndex() const { return tabs_->currentIndex(); }
void TPageControl::SetTabIndex(int i) { tabs_->setCurrentIndex(i); }
TTabSheet* TPageControl::ActivePage() const {
    const int i = TabIndex();
    // Without tabs the current index is -1, which gives null.
    return i >= 0 && i < int(pages_.size()) ? pages_[size_t(i)] : nullptr;
}
void TPageControl::SetActivePage(TTabSheet* p) {
    // A page that does not belong to this control changes nothing.
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i] == p) SetTabIndex(int(i));
}

TTabSheet::TTabSheet(TComponent* AOwner, TPageControl* pc) : TWinControl(AOwner), pc_(pc) {
    auto* host = new WidgetHost(this);
    setWidget(host);
}

// ---------------------------------------------------------------- TTrackBar

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner), slider_(new QSlider(Qt::Horizontal)) {
    slider_->setRange(0, 10);
    slider_->setTickPosition(QSlider::TicksBelow);
    QObject::connect(slider_, &QSlider::valueChanged, this, [this](int) {
        if (OnChange && eventsAllowed()) OnChange(this);
    });
    setWidget(slider_);
}
int TTrackBar::Min() const { return slider_->minimum(); }
int TTrackBar::Max() const { return slider_->maximum(); }
void TTrackBar::SetRange(int min, int max) {
    slider_->setRange(min, max);
    // The lower bound of 1 keeps short ranges usable: 0 to 255 gives ticks every 25 and page steps
    // of 12, while 0 to 5 would give 0 for both.
    slider_->setTickInterval(std::max(1, (max - min) / 10));
    slider_->setPageStep(std::max(1, (max - min) / 20));
}
int TTrackBar::Position() const { return slider_->value(); }
void TTrackBar::SetPosition(int p) { slider_->setValue(p); }

// --------------------------------------------------------------- TScrollBar

TScrollBar::TScrollBar(TComponent* AOwner, Qt::Orientation kind) : TWinControl(AOwner), bar_(new QScrollBar(kind)) {
    bar_->setRange(0, 100);
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    QObject::connect(bar_, &QScrollBar::valueChanged, this, [this](int) {
        if (OnChange && eventsAllowed()) OnChange(this);
    });
    setWidget(bar_);
}
int TScrollBar::Min() const { return bar_->minimum(); }
int TScrollBar::Max() const { return bar_->maximum(); }
// Qt would pull the minimum down along with a lower maximum. Here the minimum holds: with a
// minimum of 0, a maximum of -1 becomes 0.
void TScrollBar::SetMax(int m) { bar_->setMaximum(std::max(m, bar_->minimum())); }
void TScrollBar::SetMin(int m) { bar_->setMinimum(m); }
int TScrollBar::Position() const { return bar_->value(); }
void TScrollBar::SetPosition(int p) { bar_->setValue(p); }
// An empty tooltip shows nothing, which keeps the hint hidden while showHint_ is false.
void TScrollBar::hintChanged() { bar_->setToolTip(showHint_ ? hint_ : QString()); }

// ---------------------------------------------------------------- TSplitter

class SplitterWidget : public QWidget {
public:
    explicit SplitterWidget(TSplitter* s) : splitter_(s) { setCursor(Qt::SplitHCursor); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& pal = palette();
        p.fillRect(rect(), pal.color(QPalette::Window));
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(0, 0, 0, height());
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(width() - 1, 0, width() - 1, height());
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        // Remembers where in the strip it was gripped, so it does not jump under the pointer.
        // Gripped at 2 with the pointer at 152 in the parent, the new left edge is 150.
        splitter_->grabOffset_ = e->position().toPoint().x();
        splitter_->dragging_ = true;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // Measured in the parent's coordinates, because local ones shift as the strip itself moves
        // during the drag.
        if (splitter_->dragging_) splitter_->dragTo(mapToParent(e->position().toPoint()).x() - splitter_->grabOffset_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && splitter_->dragging_) {
            // The last position is applied before endDrag, so OnMoved sees the final width.
            splitter_->dragTo(mapToParent(e->position().toPoint()).x() - splitter_->grabOffset_);
            splitter_->endDrag();
        }
    }

private:
    TSplitter* splitter_;
};

TSplitter::TSplitter(TComponent* AOwner) : TWinControl(AOwner) {
    bounds_ = QRect(0, 0, 3, 100);
    setWidget(new SplitterWidget(this));
}

TControl* TSplitter::ResizedControl() const {
    if (!parent_) return nullptr;
    for (int i = 0; i < parent_->ControlCount(); ++i) {
        TControl* c = parent_->Controls(i);
        // The neighbour is found by position alone: its right edge must meet the splitter's left,
        // as with left 0, width 150 and a splitter at 150. No pointer is kept, so each drag step
        // looks it up afresh.
        if (c != this && c->Align() == alLeft && c->Visible() && c->Left() + c->Width() == Left()) return c;
    }
    return nullptr;
}

void TSplitter::dragTo(int newLeft) {
    TControl* c = ResizedControl();
    if (!c || !parent_) return;
    // Keeps MinSize free beyond the splitter: in an area 600 wide, with a splitter of 3, a MinSize
    // of 30 and a neighbour at 0, the limit is 567.
    const int maxWidth = parent_->AlignRect().width() - Width() - MinSize - c->Left();
    // In an area only 50 wide maxWidth would be 17, below MinSize. The inner max lifts it to 30,
    // as std::clamp requires an upper bound not less than the lower one.
    const int w = std::clamp(newLeft - c->Left(), MinSize, std::max(MinSize, maxWidth));
    c->SetWidth(w);
}

void TSplitter::endDrag() {
    // Cleared before the event, so the drag is already over when the handler runs.
    dragging_ = false;
    if (OnMoved && eventsAllowed()) OnMoved(this);
}
