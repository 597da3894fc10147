#pragma once
// The page "对象": every live tile and block, with a filter by name. It
// follows the model: the rows are built again when the design changes and
// the rows of the selected items are highlighted. A row chosen selects its
// item on the canvas, a double-click opens its property window, and a press
// on a row's eye or lock switches it; the window it sits in does those.
#include <QPointer>
#include <functional>
#include <vector>

#include "selection/SelectionSet.h"
#include "toolkit/widgets/Controls.h"

class TDesignModel;
class TObjectListModel;
class QLineEdit;
class QTreeView;
struct TItemMove;

// What the list asks of the window it sits in.
struct TObjectListActions {
    // The items of the rows chosen, the one chosen last last (none: nothing
    // is selected): select them and bring the last one into view, and with
    // `open` open its property window.
    std::function<void(const std::vector<TItemRef>& items, bool open)> choose;
    // Switch a mark, as one step: a layer's eye, a tile's or block's lock
    // (by record number).
    std::function<void(int position, bool hidden)> setLayerHidden;
    std::function<void(int k, bool locked)> setTileLocked;
    std::function<void(int k, bool locked)> setBlockLocked;
};

class TObjectList : public TWinControl {
    Q_OBJECT
public:
    TObjectList(TComponent* AOwner, const TDesignModel& design, TObjectListActions actions);

    QLineEdit* filterEdit() const { return filter_; }
    QTreeView* view() const { return view_; }
    TObjectListModel* model() const { return model_; }

    // The design changed: the list follows now if it is seen, else when it
    // is next shown.
    void changed();
    // Builds the rows anew from the design.
    void refresh();
    // Highlights the rows of the selected items.
    void followSelection();

private:
    void itemsPlaced(const std::vector<TItemMove>& moves);
    void rowsChosen();
    void rowActivated(int shownRow);
    bool markPressed(const QPoint& at);

    const TDesignModel& design_;
    TObjectListActions actions_;
    TObjectListModel* model_;
    QLineEdit* filter_;
    QTreeView* view_;
    bool stale_ = true;
    bool following_ = false;  // the list is showing the model's selection
    friend class ObjectListEvents;
};
