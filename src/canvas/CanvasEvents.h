#pragma once
// Watches the canvas widget for what its tiles do not handle: the wheel,
// and the pointer entering, moving over and leaving it.
#include <QObject>

class TForm1;

class TCanvasEvents : public QObject {
    Q_OBJECT
public:
    explicit TCanvasEvents(TForm1& form);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TForm1& form_;
};
