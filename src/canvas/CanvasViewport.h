#pragma once
// How the canvas shows the design, as a view of the model: the zoom, the
// scroll ranges and scrolling, what is drawn over the tiles (the grid, the
// background's edge and veil, the screen with its safe area, the guide
// lines), snapping of drags, the device list and the status line. It
// follows the model's sizes, selection and moves itself; what only the
// window can do (set the screen size as a step, draw the selection's
// outlines) it asks through the callbacks it is given.
#include <QObject>
#include <QPointF>
#include <QRegion>
#include <QPointer>
#include <functional>
#include <optional>

#include "canvas/AnchorMarks.h"
#include "canvas/BlockResize.h"
#include "canvas/CanvasScreen.h"
#include "canvas/CanvasView.h"
#include "model/DesignModel.h"
#include "toolkit/widgets/Controls.h"

class QPainter;
class TGroupBox;
class TScrollBar;
class TLabel;
class TComboBox;
class TCheckBox;
class TEdit;
class TImage;
class TButton;
class TCanvasItems;
class TCanvasPan;
class TCanvasPreview;

class TCanvasViewport : public QObject {
    Q_OBJECT
public:
    struct TWidgets {
        TGroupBox* canvas = nullptr;
        TScrollBar* horizontal = nullptr;
        TScrollBar* vertical = nullptr;
        TLabel* status = nullptr;
        TComboBox* device = nullptr;
        TCheckBox* showGrid = nullptr;
        TComboBox* gridStep = nullptr;
        TCheckBox* snap = nullptr;
        // The size boxes: screen width and height, background width and height.
        TEdit* screenW = nullptr;
        TEdit* screenH = nullptr;
        TEdit* mapW = nullptr;
        TEdit* mapH = nullptr;
    };
    struct TWindow {
        // Sets the screen size typed into its boxes as the button beside
        // them does: one undoable step.
        std::function<void()> setTypedScreenSize;
        // Draws the selection's outlines between the frames and the guides.
        std::function<void(QPainter&, const QRegion&)> paintSelection;
    };
    TCanvasViewport(const TDesignModel& model, TWidgets widgets, const TCanvasItems& items, TWindow window);

    const TCanvasView& view() const { return view_; }
    // Background pixels to canvas widget pixels at the zoom and scrolling.
    TCanvasScreen screen() const { return {view_.zoom, scroll()}; }
    // The space bar is held, or a drag pans: the mouse moves the view.
    bool panMode() const;
    // The preview of a device over the canvas follows the zoom and scrolling.
    void setPreview(TCanvasPreview* preview) { preview_ = preview; }

    // ---- Zoom (canvas/Zoom.cpp)
    // Zooms keeping the background pixel at `anchor` (canvas widget pixels)
    // where it is, as far as the scroll ranges allow.
    void zoomTo(double zoom, QPointF anchor);
    void zoomIn();
    void zoomOut();
    void zoomActual();
    // The whole background in the canvas, from its top-left corner.
    void fitView();
    // Ctrl+wheel zooms about the pointer; the wheel alone scrolls.
    void wheel(QPointF at, QPoint angleDelta, Qt::KeyboardModifiers mods);
    // Zooms keeping the background pixel under the pointer `at` under it,
    // the view going past the background's edges where it has to.
    void zoomAboutPointer(double zoom, QPointF at);

    // ---- Sizes and scrolling (canvas/ViewportScroll.cpp)
    // The size boxes, the scroll ranges and the frames follow the model's
    // sizes; the boxes keep their text while a command reads them.
    enum class TSizesShown { Numbers, Typed, TypedInPart };
    TSizesShown sizesShown() const { return sizesShown_; }
    void setSizesShown(TSizesShown shown) { sizesShown_ = shown; }
    void showSizes();
    // The scroll maxima follow the background size: the part of it that does
    // not fit into the canvas, 0 when it all fits.
    void fitScrollRanges();
    // Those maxima at the zoom, horizontal and vertical.
    QPoint fittingScrollRanges() const;
    // Places every block, and every picture tile whose record is live and
    // shown, at its record's place less the scroll position of one axis.
    void scrollTiles(bool horizontal);
    // Shows the canvas moved by `by` (unzoomed units): when every shown
    // item moved alike by whole screen pixels, the picture on screen moves
    // and only the strip it uncovers is painted; otherwise all of it.
    void showScrolledCanvas(QPoint by, bool allAlike);
    // The nudge of W, A, S, D: one pixel, or with Shift the grid step while
    // the grid is shown and 10 pixels otherwise.
    int nudgeStep(TShiftState Shift) const;

    // ---- Overlay (canvas/CanvasOverlay.cpp)
    void paintOverlay(QPainter& p, const QRegion& exposed);
    // Where the overlay draws what keeps to the background (its edge and
    // veil, the screen, the unsafe margins, the grid, guide lines), in
    // canvas widget pixels.
    QRegion overlayArea() const;
    // The frames, grid and safe area follow the sizes and the view.
    void overlayChanged();
    // The profile whose safe area is shaded: the chosen one, while the
    // screen size is its size.
    const TDeviceProfile* shownDevice() const;

    // ---- Anchor marks (canvas/AnchorOverlay.cpp): the chosen item's rule
    // drawn on its parent, the tile or block pressed last while selected.
    const TAnchorMarks& anchorMarksShown() const { return marks_; }
    // The parent of a rule on the canvas: the screen, or its safe area.
    QRectF parentRect(TLayoutParent parent) const;
    // The marks follow the selection, moves, the rules and the device.
    void anchorMarksChanged();

    // ---- Status line (canvas/CanvasStatus.cpp)
    // The background pixel under the mouse, or none when it left the canvas.
    void pointerAt(std::optional<QPointF> at);
    void showStatus();
    // The view moved under a mouse that stayed (a zoom by key, a scroll): the
    // pixel under it is another, for the status line and for a paste.
    void followPointer();

    // ---- Devices (canvas/Devices.cpp)
    // Reads the device profiles; a broken file of the user's is reported.
    void loadDeviceProfiles();
    // The device list follows the screen size.
    void syncDeviceChoice();
    // A profile chosen in the list fills the screen size boxes and sets it.
    void deviceChosen();

    // ---- Grid and snapping (canvas/Snap.cpp)
    void showGridClicked();
    void gridStepChanged();
    void snapClicked();
    // Snapping of a drag: the lines are gathered at the press (the selected
    // items are no targets when `withSelection`, a drag of several), each
    // move places the dragged widget's proposed view box (Alt held: as it
    // is), and the release takes the guide lines away.
    void beginSnapping(const TControl* dragged, bool withSelection);
    QPoint snappedPlace(const QRect& viewBox, TShiftState Shift);
    void endSnapping();
    // Where a new box put at this view box lands, snapped as a drag would
    // snap it (Alt held: as it is); no guide stays behind.
    QPoint snappedNewBox(const QRect& viewBox, TShiftState Shift);

    // ---- Resizing a block by a handle (canvas/ResizeSnap.cpp)
    // The box the handle makes of `start` dragged by (dx, dy) background
    // pixels: Shift keeps the proportions, Alt resizes about the centre,
    // and the moved edges snap to the lines gathered at the press.
    TResizeBox snappedResize(const TResizeBox& start, TResizeHandle handle, int64_t dx, int64_t dy, TShiftState Shift);

private:
    const TDesignDocument& doc() const { return model_.document(); }
    // The pixel under a point of the canvas widget, in the view as it is.
    QPoint pixelAt(QPointF at) const;
    // Where the mouse is on the canvas, and the pixel under it; whether
    // that pixel changed. The caller shows the status line.
    bool notePointer(std::optional<QPointF> at);
    QPoint scroll() const;
    void showGuides(std::vector<TGuide> guides);
    TAnchorMarks chosenAnchorMarks() const;
    std::pair<QPoint, QPoint> anchorEnds(const TAnchorLine& line) const;
    QRegion anchorLineArea(const TAnchorLine& line) const;
    QRegion anchorArea(const TAnchorMarks& marks) const;
    // What a change of the marks paints over.
    QRegion anchorChange(const TAnchorMarks& was, const TAnchorMarks& now) const;
    void paintAnchorMarks(QPainter& p, const QRect& exposed) const;

    const TDesignModel& model_;
    TWidgets w_;
    const TCanvasItems& items_;
    TWindow window_;
    TCanvasView view_;
    std::optional<QPointF> pointerOnCanvas_;  // where the mouse is on the canvas widget, when it is
    TSizesShown sizesShown_ = TSizesShown::Numbers;
    TCanvasPan* pan_ = nullptr;
    // The anchor marks as drawn, and as they were before their last change
    // (a move shown by moving the picture must paint both over).
    TAnchorMarks marks_, marksBefore_;
    // The widgets of the tile and block pressed last, as last looked up.
    mutable QPointer<TImage> pressedTile_;
    mutable QPointer<TButton> pressedBlock_;
    TCanvasPreview* preview_ = nullptr;
};
