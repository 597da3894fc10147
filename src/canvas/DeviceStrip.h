#pragma once
// The strip "全部设备": every device of the list side by side, small, each
// with the design laid out on it and its items marked where the screen cuts
// them, where they lie in the unsafe margins, and where they newly overlap
// another item. It follows every change of the design while it is shown;
// a click on a device previews it on the canvas.
#include <QDockWidget>
#include <functional>
#include <vector>

#include "layout/LayoutMarks.h"
#include "model/DesignModel.h"

class TDeviceStripView;

class TDeviceStrip : public QDockWidget {
    Q_OBJECT
public:
    // Thumbnails are this many pixels high, a caption line under each.
    static constexpr int kThumbHeight = 120;
    TDeviceStrip(const TDesignModel& model, std::function<bool()> blocksShown, std::function<void(int)> chosen,
                 QWidget* parent);

    void setDevices(const std::vector<TDeviceProfile>& devices);
    // The device shown on the canvas, framed in the strip (-1: none).
    void setPreviewed(int device);
    // Where device i is drawn in the view's pixels, and the view.
    QRect thumbRect(int device) const;
    QWidget* view() const;
    // What each device does to the design, as the strip last showed it.
    const std::vector<TLayoutMarks>& marks() const;

private:
    TDeviceStripView* view_;
};
