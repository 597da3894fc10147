/*
 * Lists the design's items under a filter box and keeps the highlighted rows in step with the
 * design's selection. Design signals other than moves and selection changes end in changed(),
 * which rebuilds the rows at once when the list is visible and otherwise leaves stale_ set for the
 * next show event. Moves try the cheaper placeRows() first. In the other direction, chosen rows,
 * double-clicks and presses on the marks leave through actions_, as the design is held const here.
 * following_ separates a highlight taken from the design from a choice made in the list.
 */
#include "objects/ObjectList.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeView>
#include <QVBoxLayout>

#include "marks/MarkIcons.h"
#include "model/DesignModel.h"
#include "objects/ObjectListModel.h"
#include "objects/ObjectTexts.h"

namespace {

// Letters typed while the list has the focus are W, A, S, D nudges or
// short-cuts, not a search: the filter box searches.
class ObjectView : public QTreeView {
public:
    void keyboardSearch(const QString&) override {}
};

}  // namespace

// Presses on a row's eye or lock switch it and select nothing; the list's
// container shows rows that changed while it was hidden.
class ObjectListEvents : public QObject {
public:
    ObjectListEvents(TObjectList& list, QObject* parent) : QObject(parent), list_(list) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
            // stale_ starts out true, so the first show builds the rows. Qt marks a widget visible
            // before it sends Show, so followSelection() inside refresh() does not turn back.
            if (o == list_.widget() && list_.stale_) list_.refresh();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            if (o == list_.view_->viewport()) {
                auto* m = static_cast<QMouseEvent*>(e);
                const QModelIndex at = list_.view_->indexAt(m->position().toPoint());
                const bool mark = at.isValid() && (at.column() == TObjectListModel::ColEye || at.column() == TObjectListModel::ColLock);
                if (!mark) break;
                // Qt sends a double-click in place of a second press, so two quick clicks switch
                // the mark twice. The release must not switch it again, and other buttons do
                // nothing.
                if (e->type() != QEvent::MouseButtonRelease && m->button() == Qt::LeftButton)
                    list_.markPressed(m->position().toPoint());
                // Stopping the event keeps it from the view, which would otherwise select the row
                // or report a double-click on it.
                return true;
            }
            break;
        default: break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    TObjectList& list_;
};

TObjectList::TObjectList(TComponent* AOwner, const TDesignModel& design, TObjectListActions actions)
    : TWinControl(AOwner),
      design_(design),
      actions_(std::move(actions)),
      model_(nullptr),
      filter_(new QLineEdit),
      view_(new ObjectView) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    filter_->setPlaceholderText(objectTexts::kFilterHint);
    filter_->setClearButtonEnabled(true);
    // Both widgets were made without a parent; adding them to this layout makes box their parent,
    // which then deletes them.
    layout->addWidget(filter_);
    layout->addWidget(view_);
    model_ = new TObjectListModel(design.document(), this);
    view_->setModel(model_);
    view_->setRootIsDecorated(false);
    // The view measures one row instead of each of them, which requires that all rows are equally
    // high.
    view_->setUniformRowHeights(true);
    view_->setAlternatingRowColors(true);
    view_->setAllColumnsShowFocus(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setIconSize(QSize(markIcons::kSize, markIcons::kSize));
    QHeaderView* header = view_->header();
    header->setStretchLastSection(true);
    header->setSectionsMovable(false);
    for (int c : {TObjectListModel::ColEye, TObjectListModel::ColLock}) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        header->resizeSection(c, markIcons::kSize + 10);
    }
    header->resizeSection(TObjectListModel::ColName, 110);
    header->resizeSection(TObjectListModel::ColKind, 60);
    header->resizeSection(TObjectListModel::ColLayer, 80);
    header->resizeSection(TObjectListModel::ColPicture, 90);
    header->resizeSection(TObjectListModel::ColPosition, 70);

    auto* events = new ObjectListEvents(*this, box);
    box->installEventFilter(events);
    view_->viewport()->installEventFilter(events);
    // A new filter resets the model, and the view drops its highlight without a selectionChanged
    // signal. The design's selection therefore survives, and its rows have to be highlighted again
    // here.
    QObject::connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_->setFilter(text);
        followSelection();
    });
    // The selection model exists only since setModel() above. Setting another model later would
    // replace it and leave this connection on the old one.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { rowsChosen(); });
    QObject::connect(view_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { rowActivated(i.row()); });
    setWidget(box);

    // Anything the rows show may change with these; a move only changes
    // places, which a drag of thousands reports at every step of the mouse.
    for (auto signal : {&TDesignModel::itemsAdded, &TDesignModel::itemsRemoved, &TDesignModel::itemsChanged})
        QObject::connect(&design, signal, this, [this] { changed(); });
    for (auto signal : {&TDesignModel::stackChanged, &TDesignModel::stepApplied, &TDesignModel::layersChanged,
                        &TDesignModel::marksChanged, &TDesignModel::sizesChanged, &TDesignModel::libraryChanged})
        QObject::connect(&design, signal, this, [this] { changed(); });
    // A picture into its waiting entry names the tiles that waited for it.
    QObject::connect(&design, &TDesignModel::pictureAdded, this, [this] { changed(); });
    QObject::connect(&design, &TDesignModel::itemsPlaced, this, [this](const std::vector<TItemMove>& m) { itemsPlaced(m); });
    QObject::connect(&design, &TDesignModel::selectionChanged, this, [this] { followSelection(); });
}

void TObjectList::changed() {
    // Set whether or not the list is visible: a hidden list gathers any number of changes into one
    // rebuild.
    stale_ = true;
    if (widget() && widget()->isVisible()) refresh();
}

void TObjectList::refresh() {
    // Cleared before the end of the method, because followSelection() returns at once while stale_
    // is set.
    stale_ = false;
    // Record numbers, back to front as the canvas stacks the items.
    std::vector<int> tiles, blocks;
    tiles.reserve(design_.tileStack().size());
    blocks.reserve(design_.blockStack().size());
    // Tags count from 0 and record numbers from 1, so tag 0 is record 1.
    for (int32_t t : design_.tileStack()) tiles.push_back(t + 1);
    for (int32_t t : design_.blockStack()) blocks.push_back(t + 1);
    model_->setRows(objectRows(design_.document(), tiles, blocks));
    followSelection();
}

void TObjectList::itemsPlaced(const std::vector<TItemMove>& moves) {
    // The order of the tests matters: rows are placed only when they are current and seen.
    // placeRows() may fail after updating some of them, and the full rebuild then covers those
    // too.
    if (stale_ || !widget()->isVisible() || !model_->placeRows(moves)) changed();
}

void TObjectList::followSelection() {
    if (stale_ || !widget()->isVisible()) return;
    // select() below emits selectionChanged before it returns; without this flag rowsChosen()
    // would send the highlight back as a choice of the user.
    following_ = true;
    QItemSelection rows;
    int current = -1;
    for (const TItemRef& i : design_.selectedItems()) {
        const int row = model_->shownRowOf(i.isBlock(), i.tag + 1);
        // An item that the filter hides has no shown row. It stays selected in the design and is
        // only left out of the highlight.
        if (row < 0) continue;
        rows.select(model_->index(row, 0), model_->index(row, TObjectListModel::ColumnCount - 1));
        current = row;
    }
    QItemSelectionModel* sel = view_->selectionModel();
    sel->select(rows, QItemSelectionModel::ClearAndSelect);
    if (current >= 0) {
        const QModelIndex i = model_->index(current, TObjectListModel::ColName);
        // NoUpdate moves the current row without touching the highlight just set. With selected
        // items on rows 4 and 2, in that order, both are highlighted and row 2 becomes current.
        sel->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
        view_->scrollTo(i);
    }
    following_ = false;
}

void TObjectList::rowsChosen() {
    if (following_) return;
    // The row made current last is the item the property windows act on.
    const int current = view_->selectionModel()->currentIndex().row();
    std::vector<TItemRef> items;
    TItemRef last{};
    // The current row need not be selected, as Ctrl+click can deselect it; the items then keep the
    // order the view gives. With rows 1, 3 and 5 selected and 3 current, they go out as 1, 5, 3.
    bool hasLast = false;
    for (const QModelIndex& i : view_->selectionModel()->selectedRows()) {
        const TObjectRow& r = model_->rowAt(i.row());
        const TItemRef item = r.block ? TItemRef::block(r.k - 1) : TItemRef::tile(r.k - 1);
        if (i.row() == current) {
            last = item;
            hasLast = true;
        } else {
            items.push_back(item);
        }
    }
    if (hasLast) items.push_back(last);
    actions_.choose(items, false);
}

void TObjectList::rowActivated(int shownRow) {
    // rowAt() does not check its argument, so the range is checked here.
    if (shownRow < 0 || shownRow >= model_->rowCount()) return;
    const TObjectRow& r = model_->rowAt(shownRow);
    actions_.choose({r.block ? TItemRef::block(r.k - 1) : TItemRef::tile(r.k - 1)}, true);
}

bool TObjectList::markPressed(const QPoint& at) {
    const QModelIndex i = view_->indexAt(at);
    if (!i.isValid()) return false;
    // A copy, since switching a mark can lead to marksChanged and new rows in the model, which
    // would leave a reference dangling.
    const TObjectRow r = model_->rowAt(i.row());
    const TViewMarks& marks = design_.document().marks;
    if (i.column() == TObjectListModel::ColLock) {
        if (r.block) actions_.setBlockLocked(r.k, !marks.blockLocked(r.k));
        else actions_.setTileLocked(r.k, !marks.tileLocked(r.k));
        return true;
    }
    // The eye belongs to the layer, so one press on a tile's eye switches all tiles of that layer.
    // Blocks have no layer, and a press there changes nothing.
    if (i.column() == TObjectListModel::ColEye && !r.block) {
        actions_.setLayerHidden(r.level, !marks.layer(r.level).hidden);
        return true;
    }
    return false;
}
