#pragma once
// Pictures dropped on the canvas: PNG files from the file manager, or a
// picture dragged out of the picture tree. The canvas takes a drag that
// brings either; while a library picture is over it, the guide lines show
// where it would snap, and the status line the pixel under the pointer. The
// drop goes to the window once the drag is over, at the view place under
// the pointer.
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <optional>

class QDropEvent;
class TCanvasViewport;
class TDesignModel;
class TGroupBox;

struct TCanvasDrop {
    QStringList files;           // local files, in the drag's order
    std::optional<int> picture;  // or a picture of the library
    QPoint at;                   // under the pointer, in unzoomed view units
    Qt::KeyboardModifiers modifiers;  // Alt: not snapped
};

class TCanvasDrops : public QObject {
    Q_OBJECT
public:
    using TDropped = std::function<void(const TCanvasDrop&)>;
    TCanvasDrops(TCanvasViewport& viewport, const TDesignModel& model, TGroupBox* canvas, TDropped dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // What the drag brings, or nothing the canvas can take.
    std::optional<TCanvasDrop> dropOf(const QDropEvent* e) const;
    // Takes the drag and follows it with the guides and the status line;
    // the drop, or nothing when the drag is not taken.
    std::optional<TCanvasDrop> follow(QDropEvent* e);
    void stopSnapping();

    TCanvasViewport& viewport_;
    const TDesignModel& model_;
    TGroupBox* canvas_;
    TDropped dropped_;
    bool snapping_ = false;
};
