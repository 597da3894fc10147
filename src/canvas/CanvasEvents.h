#pragma once
// Watches the canvas widget for what its tiles do not handle: the wheel,
// and the pointer entering, moving over and leaving it.
#include <QObject>

class TCanvasViewport;
class TGroupBox;

class TCanvasEvents : public QObject {
    Q_OBJECT
public:
    TCanvasEvents(TCanvasViewport& viewport, TGroupBox* canvas);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TCanvasViewport& viewport_;
    TGroupBox* canvas_;
};
