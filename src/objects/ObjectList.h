#pragma once
// The page "对象": every live tile and block, with a filter by name. A row
// chosen selects its item on the canvas, a double-click opens its property
// window, and a press on a row's eye or lock switches it.
#include <QPointer>

#include "toolkit/widgets/Controls.h"

class TForm1;
class TObjectListModel;
class QLineEdit;
class QTreeView;
class QItemSelection;

class TObjectList : public TWinControl {
    Q_OBJECT
public:
    TObjectList(TComponent* AOwner, TForm1& form);

    QLineEdit* filterEdit() const { return filter_; }
    QTreeView* view() const { return view_; }
    TObjectListModel* model() const { return model_; }

    // The design changed: the list follows now if it is seen, else when it
    // is next shown.
    void changed();
    // Builds the rows anew from the design and the canvas.
    void refresh();
    // Highlights the rows of the items selected on the canvas.
    void followSelection();

private:
    void rowsChosen();
    void rowActivated(int shownRow);
    bool markPressed(const QPoint& at);

    TForm1& form_;
    TObjectListModel* model_;
    QLineEdit* filter_;
    QTreeView* view_;
    bool stale_ = true;
    bool following_ = false;  // the list is showing the canvas's selection
    friend class ObjectListEvents;
};
