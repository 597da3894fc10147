#pragma once
// The design laid out on a device, shown over the canvas: the device's
// screen with its unsafe margins, every item where its rule puts it and at
// the size it gets there, and the selection's outlines. It only shows: the
// design keeps its records. Items can be pressed to select them; a drag is
// refused, as moving an item is for the design's own view.
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "canvas/LaidOutItems.h"
#include "layout/DesignLayout.h"
#include "model/DesignModel.h"

class TComboBox;

class TCanvasPreview : public QWidget {
    Q_OBJECT
public:
    struct THooks {
        // The canvas's zoom and scroll position: the preview is seen as the
        // design is, device pixel for background pixel.
        std::function<double()> zoom;
        std::function<QPoint()> scroll;
        std::function<bool()> blocksShown;
        // A press on an item (none: on the empty screen), with its keys.
        std::function<void(std::optional<TItemRef>, Qt::KeyboardModifiers)> pressed;
        // A drag was tried in the preview.
        std::function<void()> dragRefused;
        // Another device (or the design) was chosen.
        std::function<void()> deviceChanged;
    };
    // Covers `canvas` (the canvas's widget), hidden until a device is chosen
    // in `list`.
    TCanvasPreview(const TDesignModel& model, QWidget* canvas, TComboBox* list, THooks hooks);

    // "设计尺寸" first, then the devices.
    void setDevices(const std::vector<TDeviceProfile>& devices);
    const std::vector<TDeviceProfile>& devices() const { return devices_; }
    // Shows device i of the list; -1 (or any other) is the design's own view.
    void preview(int device);
    int previewed() const { return device_; }
    bool active() const { return device_ >= 0; }
    const TDeviceProfile* device() const { return active() ? &devices_[size_t(device_)] : nullptr; }
    // What it shows: the design laid out on the device.
    const TDeviceLayout& layout() const { return layout_; }
    // Where an item is drawn, in the preview's pixels (empty when it is not).
    QRect drawnRect(const TItemRef& item) const;
    // The item drawn on top at a point of the preview.
    std::optional<TItemRef> itemAt(QPoint at) const;
    // The canvas moved under it (scrolled, zoomed, resized).
    void viewMoved();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The design changed: laid out again, while a device is shown.
    void relayOut();
    QTransform toWidget() const;
    // An item's box on the device, or none when it is not shown.
    std::optional<QRect> boxOf(const TItemRef& item) const;
    const TDesignDocument& doc() const { return model_.document(); }

    const TDesignModel& model_;
    TComboBox* list_;
    THooks hooks_;
    std::vector<TDeviceProfile> devices_;
    int device_ = -1;
    TDeviceLayout layout_;
    TLaidOutCache cache_;
    std::optional<QPoint> pressAt_;
    bool refused_ = false;
};
