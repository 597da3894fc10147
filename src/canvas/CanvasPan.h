#pragma once
// Panning: while the space bar is held down on the canvas, a left drag
// moves the view over the background (the hand pointer) instead of the
// items; letting go of the space bar ends it. Space typed elsewhere is
// the control's own.
#include <QCursor>
#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

class QWidget;
class TScrollBar;

class TCanvasPan : public QObject {
    Q_OBJECT
public:
    // `zoom` tells the screen pixels a background pixel takes.
    TCanvasPan(QWidget* canvas, TScrollBar* horizontal, TScrollBar* vertical, std::function<double()> zoom);

    // The space bar is held: a left drag pans.
    bool panMode() const { return spaceHeld_; }
    // A left drag is panning the view.
    bool panning() const { return grab_ && grab_->scrolling; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct TGrab {
        QPointF at;  // where the drag was pressed, in canvas widget pixels
        QPoint scroll;  // the scroll positions then
        bool scrolling = true;  // false once the space bar was let go
    };
    void setSpaceHeld(bool held);
    void showCursor();
    void panTo(QPointF at);

    QWidget* canvas_;
    TScrollBar* horizontal_;
    TScrollBar* vertical_;
    std::function<double()> zoom_;
    bool spaceHeld_ = false;
    // From the press of a pan drag to its release, every mouse event of
    // the canvas is the pan's.
    std::optional<TGrab> grab_;
    // The pointer the canvas had before the hand.
    bool hadCursor_ = false;
    QCursor savedCursor_;
};
