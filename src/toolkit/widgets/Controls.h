#pragma once
// Controls of the editor's widget layer: position and size in the parent's
// coordinates, visibility, tag, name, caption, alignment, and the mouse
// events with pointer capture. Windowed controls are backed by a QWidget;
// non-windowed controls (TGraphicControl) have none and are painted and
// hit-tested by their parent.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

class TControl;
class TWinControl;
class TForm;
class QPainter;

using TObject = QObject;
using TComponent = QObject;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TShiftState = Qt::KeyboardModifiers;
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// Edges of the parent that a control without alignment keeps its distance to
// when the parent changes size.
enum TAnchor : uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

class TControl : public QObject {
    Q_OBJECT
    friend class TWinControl;

public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    int Left() const { return bounds_.x(); }
    int Top() const { return bounds_.y(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    QRect BoundsRect() const { return bounds_; }
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    // A control that lets the mouse through: it looks as it does, and a
    // press on it goes to whatever lies beneath it.
    bool PassesMouse() const { return passesMouse_; }
    void SetPassesMouse(bool v);

    int Tag() const { return tag_; }
    void SetTag(int v) { tag_ = v; }
    QString Name() const { return objectName(); }
    void SetName(const QString& n) { setObjectName(n); }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);
    QString Text() const { return Caption(); }
    void SetText(const QString& t) { SetCaption(t); }
    QString Hint() const { return hint_; }
    void SetHint(const QString& h);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);
    uint8_t Anchors() const { return anchors_; }
    void SetAnchors(uint8_t a) { anchors_ = a; }

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* p);

    // Windowed controls have a QWidget of their own; others are drawn by
    // their parent.
    virtual bool IsWindowed() const { return false; }
    // The form that owns this control, directly or through other controls.
    TForm* OwnerForm() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // Entry points of the platform's events; they run the handlers above.
    void MouseDown(TMouseButton b, TShiftState s, int x, int y);
    void MouseMove(TShiftState s, int x, int y);
    void MouseUp(TMouseButton b, TShiftState s, int x, int y);
    void Click();
    void DblClick();
    void MouseEnter();
    void MouseLeave();

    // Painting of a non-windowed control, in its parent's coordinates.
    virtual void Paint(QPainter& p) {}

    // No handler runs any more: the form that owns the control is going.
    void Detach() { detached_ = true; }

protected:
    virtual void boundsChanged(const QRect& old) {}
    virtual void visibleChanged() {}
    virtual void enabledChanged() {}
    virtual void captionChanged() {}
    virtual void hintChanged() {}
    virtual void parentChanged(TWinControl* old) {}
    // Repaints the control's area in its parent (non-windowed controls).
    void invalidateInParent(const QRect& r);
    bool eventsAllowed() const;
    // Tells the parent the place and visibility it keeps a copy of.
    void syncBox();

    bool detached_ = false;
    QRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    bool passesMouse_ = false;
    int tag_ = 0;
    QString caption_;
    QString hint_;
    TAlign align_ = alNone;
    uint8_t anchors_ = akLeft | akTop;
    QPointer<TWinControl> parent_;
    int slot_ = -1;  // the place in the parent's list of its kind
};

class TGraphicControl : public TControl {
    Q_OBJECT
public:
    using TControl::TControl;

protected:
    void boundsChanged(const QRect& old) override;
    void visibleChanged() override;
};

class WidgetHost;

// A control with a QWidget. Containers (panels, group boxes, pages, forms)
// hold their children in two lists: the non-windowed ones first, back to
// front, then the windowed ones, as ControlCount and Controls list them.
class TWinControl : public TControl {
    Q_OBJECT
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    bool IsWindowed() const override { return true; }
    QWidget* widget() const { return widget_; }
    // The widget that child controls are placed in.
    virtual QWidget* clientWidget() const { return widget_; }

    int ControlCount() const { return int(graphic_.size() + windowed_.size()); }
    TControl* Controls(int i) const;
    // Moves a child within its list (a position past the end is the last
    // one); the controls between the two places shift by one.
    void SetChildOrder(TControl* child, int position);
    // Between these, SetChildOrder repaints the area of all the moved
    // non-windowed children once, at the end, rather than once per child.
    void BeginRestack() { ++restackDepth_; }
    void EndRestack();
    // Between these, moving or changing children repaints nothing: the
    // caller repaints what changed (all of it, or by scrolling the widget).
    void BeginQuietMoves() { ++quietDepth_; }
    void EndQuietMoves() { --quietDepth_; }
    // Destroys at once the children that `which` picks, none of which may
    // own another control: the area they covered is repainted once, and no
    // child list is searched once per child.
    void DestroyChildren(const std::function<bool(const TControl*)>& which);
    const std::vector<TControl*>& graphicChildren() const { return graphic_; }
    const std::vector<TControl*>& windowedChildren() const { return windowed_; }

    // Controls that carry a canvas of many tiles draw their buttons
    // themselves, above the pictures, rather than as one widget each.
    bool HostsLightButtons() const { return hostsLightButtons_; }
    void SetHostsLightButtons(bool v) { hostsLightButtons_ = v; }

    // Rectangle the aligned children share, in client coordinates.
    virtual QRect AlignRect() const;
    void Realign();

    // The scale at which the widget shows its children (the design canvas
    // zooms). Children keep their places and sizes in unscaled units; the
    // host widget scales when it paints and unscales the mouse.
    double Zoom() const { return zoom_; }
    void SetZoom(double z);
    // Unscaled units to widget pixels and back.
    QRect toClient(const QRect& r) const;
    QRect fromClient(const QRect& r) const;
    QPoint fromClient(const QPointF& pt) const;
    // Repaints an area given in unscaled units.
    void updateClient(const QRect& r);

    // Runs after the control changed its size.
    TNotifyEvent OnResize;

    void SetFocus();
    QColor Color() const { return color_; }
    void SetColor(const QColor& c);

    // Used by the host widget: paints the children that meet the areas
    // (unscaled units), each only within the areas it meets, given as
    // `clips` in the painter's units.
    void paintChildren(QPainter& p, const std::vector<QRect>& areas, const std::vector<QRectF>& clips);
    TControl* lightControlAt(const QPoint& pt) const;
    // How many children are shown and meet the area (unscaled units).
    int countShownMeeting(const QRect& area) const;

protected:
    void setWidget(QWidget* w);
    void boundsChanged(const QRect& old) override;
    void visibleChanged() override;
    void enabledChanged() override;
    void hintChanged() override;
    void parentChanged(TWinControl* old) override;

private:
    friend class TControl;
    void addChild(TControl* c);
    void removeChild(TControl* c);
    static bool isLight(const TControl* c);

    // A copy of each child's place and visibility, side by side in the
    // order of the lists: a paint of a canvas of thousands runs over these
    // rather than over the children themselves, spread through memory.
    struct TChildBox {
        QRect bounds;
        bool visible = false;
        bool painted = false;  // drawn by this control: graphic or a light button
    };
    // The copies for one list; those from `staleFrom` on, and the places in
    // the list their children know, are read afresh before they are used
    // next: removing or restacking children one by one costs no more than
    // before.
    struct TChildBoxes {
        std::vector<TChildBox> boxes;
        size_t staleFrom = 0;
    };
    TChildBoxes& childBoxesOf(const std::vector<TControl*>& list) const {
        return &list == &graphic_ ? graphicBoxes_ : windowedBoxes_;
    }
    // The list changed from position `from` on.
    void changedFrom(const std::vector<TControl*>& list, size_t from) {
        TChildBoxes& b = childBoxesOf(list);
        b.staleFrom = std::min(b.staleFrom, from);
    }
    const std::vector<TChildBox>& freshBoxes(const std::vector<TControl*>& list) const;
    void syncChildBox(TControl* c);

    QPointer<QWidget> widget_;
    std::vector<TControl*> graphic_;
    std::vector<TControl*> windowed_;  // light buttons and controls with a widget
    mutable TChildBoxes graphicBoxes_;
    mutable TChildBoxes windowedBoxes_;
    bool hostsLightButtons_ = false;
    QColor color_;
    QSize lastAlignSize_;
    double zoom_ = 1.0;
    int restackDepth_ = 0;
    int quietDepth_ = 0;
    QRect restackDirty_;

protected:
    bool topLevel_ = false;  // a window of its own: its parent is the screen
};

// The QWidget of containers: paints the non-windowed children and the light
// buttons, finds the one under the mouse and forwards its events, keeping
// the pressed control as the receiver until the last button is released or
// a press comes with no other button held.
// A capture whose release never came (a message box took it) ends at the
// next move or press with no button of it held: the pressed control gets
// its release then, so that no drag outlives its button.
class WidgetHost : public QWidget {
    Q_OBJECT
public:
    explicit WidgetHost(TWinControl* control, QWidget* parent = nullptr);
    TWinControl* control() const { return control_; }
    std::function<void(QPainter&)> paintFrame;
    // Drawn above the children, in widget pixels, for the region exposed.
    std::function<void(QPainter&, const QRegion&)> paintOverlay;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    TControl* targetAt(const QPoint& pt) const;
    // The mouse position in the control's unscaled units.
    QPoint unscaled(const QMouseEvent* e) const;
    void capturePress(QMouseEvent* e);
    void endLostCapture(const QMouseEvent* e);
    TWinControl* control_;
    QPointer<TControl> captured_;
    Qt::MouseButton capturedButton_ = Qt::NoButton;
    QPointer<TControl> hovered_;
};

TMouseButton toMouseButton(Qt::MouseButton b);
