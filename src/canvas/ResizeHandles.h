#pragma once
// The eight resize handles of a block selected alone on the canvas: drawn at
// the same screen size at any zoom, they show the resize direction under
// the pointer, and a left drag on one resizes its block (Shift keeps the
// proportions, Alt resizes about the centre, the moved edges snap). The
// handles see the canvas's mouse before its items do; what only the window
// can do (hold the drag as one step, place the block) they ask through the
// callbacks they are given.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

#include "canvas/BlockResize.h"
#include "model/DesignModel.h"

class QPainter;
class TGroupBox;
class TControl;
class TCanvasItems;
class TCanvasViewport;

class TResizeHandles : public QObject {
    Q_OBJECT
public:
    struct TWindow {
        // A resize of the block begins: it is one step until `end`.
        std::function<void(const TItemRef& block)> begin;
        // The block takes this place and size.
        std::function<void(const TItemPlace& place)> resize;
        std::function<void()> end;
        // The blocks' switch: hidden blocks have no handles.
        std::function<bool()> blocksShown;
    };
    TResizeHandles(const TDesignModel& model, TGroupBox* canvas, TCanvasViewport& viewport, const TCanvasItems& items,
                   TWindow window);

    // Screen pixels a handle reaches beyond its block's edges.
    static constexpr int kReach = 4;
    // A handle of a block shown at `onScreen` (canvas widget pixels).
    static QRect handleRect(const QRect& onScreen, TResizeHandle h);

    // A block has handles while it is the one item selected, shown and not
    // locked.
    bool hasHandles(const TItemRef& item) const;
    // Draws the handles of a block shown at `onScreen`.
    static void paint(QPainter& p, const QRect& onScreen);
    bool resizing() const { return drag_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct THit {
        TItemRef block;
        TResizeHandle handle;
    };
    std::optional<THit> handleAt(QPointF at) const;
    QRect blockOnScreen(const TItemRef& block) const;
    // A canvas widget point in background pixels, not rounded.
    QPointF backgroundAt(QPointF at) const;
    void begin(const THit& hit, QPointF at);
    void move(QPointF at, Qt::KeyboardModifiers mods);
    void finish();
    void showCursor(std::optional<TResizeHandle> over);

    struct TDrag {
        TItemRef block;
        TResizeHandle handle;
        TResizeBox start;
        QPointF pressAt;  // background pixels
    };
    const TDesignModel& model_;
    TGroupBox* canvas_;
    TCanvasViewport& viewport_;
    const TCanvasItems& items_;
    TWindow window_;
    std::optional<TDrag> drag_;
    bool cursorShown_ = false;
};
