#pragma once
// The selection on the canvas: around each selected item a dark line just
// outside it and a light one along its inside, so that it shows on dark and
// light art alike; the handles of the selected blocks; the dashed frame of
// the bounds of several; and the rubber band while one is drawn. It follows
// the model's selection and its moves, repainting where the outlines were
// and where they are.
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class TCanvasViewport;
class TDesignModel;
class TGroupBox;
class TResizeHandles;
class TScrollBar;

// Owned by the canvas, as the viewport is.
class TSelectionOutline : public QObject {
public:
    TSelectionOutline(const TDesignModel& model, TGroupBox* canvas, TScrollBar* horizontal, TScrollBar* vertical,
                      const TCanvasViewport& viewport, const TResizeHandles& handles, std::function<bool()> blocksShown);

    // Drawn where it meets the region, of the same screen size at any zoom;
    // `band` is the rubber band in background pixels, while one is drawn.
    void paint(QPainter& p, const QRegion& region, const std::optional<QRectF>& band) const;
    // The selection changed or moved: where the outlines were and are now is
    // painted again; with `repaint` off they moved with the canvas's picture
    // and only where they are is noted.
    void follow(bool repaint);

private:
    const TDesignModel& model_;
    TGroupBox* canvas_;
    TScrollBar* horizontal_;
    TScrollBar* vertical_;
    const TCanvasViewport& viewport_;
    const TResizeHandles& handles_;
    std::function<bool()> blocksShown_;
    // The areas, in background pixels, the outlines were last shown in.
    std::vector<QRect> shownAreas_;
};
