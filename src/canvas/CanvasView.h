#pragma once
// How the canvas shows the design, beside the design itself: the zoom, the
// grid, snapping and its guide lines, the device whose safe area is shaded,
// and the background pixel under the pointer. None of it is saved or is part
// of a step.
#include <QPoint>
#include <optional>
#include <vector>

#include "devices/DeviceProfiles.h"
#include "canvas/Snapping.h"

struct TCanvasView {
    static constexpr double kMinZoom = 0.1;
    static constexpr double kMaxZoom = 8.0;
    // Screen pixels within which a dragged item snaps to a line.
    static constexpr double kSnapReach = 6.0;
    // The nudge with Shift held when the grid is hidden.
    static constexpr int kLongNudge = 10;

    double zoom = 1.0;
    bool showGrid = false;
    int gridStep = 10;
    bool snap = false;
    std::vector<TDeviceProfile> devices;
    int device = -1;  // the chosen profile, -1 for a screen size of one's own
    TSnapLines snapLines;  // gathered at the press of a drag
    std::vector<TGuide> guides;
    std::optional<QPoint> pointer;  // the background pixel under the mouse
    QPoint scrolled;  // the scroll positions the widgets are placed for
    int wheelRest = 0;  // Ctrl+wheel turns short of a whole notch
};
