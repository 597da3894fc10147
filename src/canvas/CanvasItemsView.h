#pragma once
// The canvas's items as a view of the model: a widget for each live tile and
// block, where its record says and stacked as the model stacks them. It makes
// and deletes the widgets itself when the model says items came, went or
// changed; a press, move or release on a widget goes to the handlers it is
// given.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "model/DesignModel.h"
#include "toolkit/widgets/Controls.h"

class TGroupBox;
class TImage;
class TButton;
class TScrollBar;
class TPngImage;

class TCanvasItems : public QObject {
    Q_OBJECT
public:
    struct THandlers {
        TMouseEvent tileDown, blockDown;
        TMouseMoveEvent tileMove, blockMove;
        TMouseEvent tileUp, blockUp;
        // Whether new block widgets are shown: the blocks' switch.
        std::function<bool()> blocksShown;
    };
    // `horizontal` and `vertical` are the canvas's scroll bars: a widget sits
    // at its record's place less their positions.
    TCanvasItems(const TDesignModel& model, TGroupBox* canvas, TScrollBar* horizontal, TScrollBar* vertical,
                 THandlers handlers);

    // The widgets follow these items: made, placed and shown as their
    // records say, deleted when they are no longer live.
    void showItems(const std::vector<TItemRef>& items);
    // The widgets in the model's stacking.
    void showStack();
    // Every widget made again from the model alone.
    void rebuild();
    // No widget at all (a load builds them anew).
    void clear();

    // A tile widget showing a copy of the picture, if any, or a block
    // widget, at 0, 0, named after its tag, with the handlers bound.
    TImage* createTileWidget(int tag, const TPngImage* picture);
    TButton* createBlockWidget(int tag);

    // The widget of an item, or nullptr; one scan of the canvas.
    TControl* widgetOf(const TItemRef& item) const;
    // Every tile and block widget by its item key.
    QHash<int64_t, TControl*> widgetsByKey() const;

private:
    const TDesignModel& model_;
    TGroupBox* canvas_;
    TScrollBar* horizontal_;
    TScrollBar* vertical_;
    THandlers handlers_;
};

// The widget of a tile or block pressed last: the one found before while it
// still stands for that item, else one scan of the canvas.
template <class W>
W* shownWidget(const TCanvasItems& items, QPointer<W>& shown, const TItemRef& item) {
    if (item.tag < 0) return nullptr;
    if (!shown || shown->Tag() != item.tag) shown = qobject_cast<W*>(items.widgetOf(item));
    return shown.data();
}
