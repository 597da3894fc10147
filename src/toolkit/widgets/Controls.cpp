/*
 * Keeps a tree of controls in which only some have a platform widget; the rest are drawn and given
 * the mouse by the nearest parent that has one. Setters store the new value, refresh the parent's
 * copy of the child's box where it matters, and then call a hook that updates the widget or
 * repaints the area in the parent. Paint events arrive at the host widget, are converted to
 * unscaled coordinates and go to the children whose boxes meet the area, back to front. Mouse
 * events take the opposite order, front to back, and stay with the control pressed until the last
 * button is up.
 */
#include "toolkit/widgets/Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "toolkit/ViewPlace.h"
#include "toolkit/widgets/Forms.h"

// Buttons other than the right and middle ones, extra side buttons included, count as the left
// one.
TMouseButton toMouseButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* AOwner) : QObject(AOwner) {}

// A parent that dies first sets parent_ to null, so this never reaches into a destroyed parent.
TControl::~TControl() {
    if (parent_) parent_->removeChild(this);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Within what a widget can hold, so that no edge of the rectangle
    // overflows; a record may still hold a place far beyond it.
    using namespace viewplace;
    // A place of 2147483647 becomes 16777215 and a width of -5 becomes 0. The comparison below
    // uses the clamped values, so two different requests that clamp alike count as no change.
    const QRect r(clampPlace(ALeft), clampPlace(ATop), clampSize(AWidth), clampSize(AHeight));
    if (r == bounds_) return;
    const QRect old = bounds_;
    bounds_ = r;
    // The parent's copy must be current before the hook runs, because the hook may cause
    // repainting or realigning that reads it.
    syncBox();
    boundsChanged(old);
    // Only a changed size alters the room left for siblings. While Realign itself places a child,
    // that child's align_ is alNone, which keeps this from calling back into it.
    if (align_ != alNone && parent_ && old.size() != r.size()) parent_->Realign();
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    syncBox();
    visibleChanged();
    // Realign passes over hidden controls, so hiding one gives its room to its siblings and
    // showing it takes the room back.
    if (align_ != alNone && parent_) parent_->Realign();
}

void TControl::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    enabledChanged();
}

void TControl::SetPassesMouse(bool v) {
    passesMouse_ = v;
    // A control with a widget of its own gets the mouse from the platform.
    if (auto* w = qobject_cast<TWinControl*>(this); w && w->widget())
        w->widget()->setAttribute(Qt::WA_TransparentForMouseEvents, v);
}

void TControl::SetCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    captionChanged();
}

void TControl::SetHint(const QString& h) {
    hint_ = h;
    hintChanged();
}

void TControl::SetAlign(TAlign a) {
    align_ = a;
    // This also runs for a change to alNone, so that the remaining aligned siblings fill the room
    // given up.
    if (parent_) parent_->Realign();
}

void TControl::SetParent(TWinControl* p) {
    if (p == parent_) return;
    TWinControl* old = parent_;
    // parent_ must still be the old parent here, because removeChild repaints the vacated area
    // through it. For the same reason parent_ is set to the new parent before addChild, and the
    // hook runs only once both lists are right.
    if (old) old->removeChild(this);
    parent_ = p;
    if (p) p->addChild(this);
    parentChanged(old);
    if (p && align_ != alNone) p->Realign();
}

TForm* TControl::OwnerForm() const {
    // The walk follows QObject ownership, not parent_, and starts at the control itself, so a form
    // finds itself.
    for (QObject* o = const_cast<TControl*>(this); o; o = o->parent())
        if (auto* f = qobject_cast<TForm*>(o)) return f;
    return nullptr;
}

bool TControl::eventsAllowed() const {
    if (detached_) return false;
    TForm* f = OwnerForm();
    // A control without an owning form may raise events; one whose form is being destroyed may
    // not, so handlers don't run on a half-dismantled form.
    return !f || !f->IsDestroying();
}

void TControl::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseDown && eventsAllowed()) OnMouseDown(this, b, s, x, y);
}
void TControl::MouseMove(TShiftState s, int x, int y) {
    if (OnMouseMove && eventsAllowed()) OnMouseMove(this, s, x, y);
}
void TControl::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseUp && eventsAllowed()) OnMouseUp(this, b, s, x, y);
}
void TControl::Click() {
    if (OnClick && eventsAllowed()) OnClick(this);
}
void TControl::DblClick() {
    if (OnDblClick && eventsAllowed()) OnDblClick(this);
}
void TControl::MouseEnter() {
    if (OnMouseEnter && eventsAllowed()) OnMouseEnter(this);
}
void TControl::MouseLeave() {
    if (OnMouseLeave && eventsAllowed()) OnMouseLeave(this);
}

void TControl::syncBox() {
    // Painting reads the parent's copies rather than the controls, so a change of bounds or
    // visibility that skipped this could be painted at the old place.
    if (parent_) parent_->syncChildBox(this);
}

void TControl::invalidateInParent(const QRect& r) {
    // The rectangle is in the parent's unscaled coordinates; updateClient applies the zoom.
    if (!parent_ || r.isEmpty()) return;
    parent_->updateClient(r);
}

// --------------------------------------------------------- TGraphicControl

void TGraphicControl::boundsChanged(const QRect& old) {
    if (!visible_) return;
    // Both areas are needed: the old one to uncover what lay behind, the new one to draw the
    // control there.
    invalidateInParent(old);
    invalidateInParent(bounds_);
}

// Visibility is not tested, since the area needs repainting after hiding just as after showing.
void TGraphicControl::visibleChanged() { invalidateInParent(bounds_); }

// ------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    // Children that outlive this control lose their parent.
    for (TControl* c : graphic_) c->parent_ = nullptr, c->slot_ = -1;
    // Children are not deleted here. Without the null parent_, a surviving child's destructor
    // would call removeChild on this destroyed object.
    for (TControl* c : windowed_) c->parent_ = nullptr, c->slot_ = -1;
    graphic_.clear();
    windowed_.clear();
    graphicBoxes_ = {};
    windowedBoxes_ = {};
    if (widget_) {
        // The signals are cut first so that nothing the widget emits while being deleted reaches a
        // handler of this half-destroyed control.
        QObject::disconnect(widget_, nullptr, nullptr, nullptr);
        delete widget_.data();
    }
}

void TWinControl::setWidget(QWidget* w) {
    widget_ = w;
    // A window of its own is placed by the windowing system unless the
    // program places it.
    if (!topLevel_) w->setGeometry(bounds_);
    // The widget stays hidden until parentChanged or visibleChanged shows it; a hint set before
    // the widget existed is carried over below.
    w->setVisible(false);
    if (!hint_.isEmpty()) w->setToolTip(hint_);
}

// A light control is listed among the windowed children but has no widget, so its parent must
// paint it, repaint its area and pass it the mouse.
bool TWinControl::isLight(const TControl* c) {
    return c->IsWindowed() && !static_cast<const TWinControl*>(c)->widget();
}

TControl* TWinControl::Controls(int i) const {
    const int g = int(graphic_.size());
    if (i < 0 || i >= ControlCount()) return nullptr;
    // Numbers run through the graphic children first: with 3 graphic and 2 windowed ones, number 3
    // is the first windowed child.
    return i < g ? graphic_[size_t(i)] : windowed_[size_t(i - g)];
}

const std::vector<TWinControl::TChildBox>& TWinControl::freshBoxes(const std::vector<TControl*>& list) const {
    TChildBoxes& b = childBoxesOf(list);
    // Copies below staleFrom are current; later ones are read again. If 4 are fresh and a fifth
    // child is appended, staleFrom is 4 and the list has 5, so only number 4 is read. This is why
    // addChild need not mark anything as changed.
    if (b.staleFrom < list.size() || b.boxes.size() != list.size()) {
        b.boxes.resize(list.size());
        for (size_t i = b.staleFrom; i < list.size(); ++i) {
            TControl* c = list[i];
            c->slot_ = int(i);
            b.boxes[i] = {c->bounds_, c->visible_, !c->IsWindowed() || isLight(c)};
        }
    }
    b.staleFrom = list.size();
    return b.boxes;
}

// Updates one copy in place, so moving a single child among thousands does not cause the whole
// list to be read again.
void TWinControl::syncChildBox(TControl* c) {
    const std::vector<TControl*>& list = c->IsWindowed() ? windowed_ : graphic_;
    TChildBoxes& boxes = childBoxesOf(list);
    const size_t i = size_t(c->slot_);
    // Not among the fresh copies: it is read afresh before the next use.
    if (c->slot_ < 0 || i >= boxes.staleFrom || i >= boxes.boxes.size() || i >= list.size() || list[i] != c) return;
    TChildBox& b = boxes.boxes[i];
    b.bounds = c->bounds_;
    b.visible = c->visible_;
}

void TWinControl::addChild(TControl* c) {
    auto& list = c->IsWindowed() ? windowed_ : graphic_;
    list.push_back(c);  // a new child goes in front of its kind, read afresh at its first use
    // A child with a widget of its own is drawn by the platform and needs no repaint of the
    // parent.
    if (!c->IsWindowed() || isLight(c)) c->invalidateInParent(c->BoundsRect());
}

void TWinControl::removeChild(TControl* c) {
    for (auto* list : {&graphic_, &windowed_}) {
        auto it = std::find(list->begin(), list->end(), c);
        if (it != list->end()) {
            // The index is taken before erase invalidates the iterator. Every child behind it
            // moves down by one, so slots and copies are stale from this index on.
            const size_t at = size_t(it - list->begin());
            list->erase(it);
            c->slot_ = -1;
            changedFrom(*list, at);
            if (c->Visible() && (!c->IsWindowed() || isLight(c))) c->invalidateInParent(c->BoundsRect());
            return;
        }
    }
}

// The position counts only children of the same kind, with 0 at the back and the last in front;
// values outside the list go to the nearest end.
void TWinControl::SetChildOrder(TControl* child, int position) {
    auto& list = child->IsWindowed() ? windowed_ : graphic_;
    if (list.empty()) return;
    const int to = std::clamp(position, 0, int(list.size()) - 1);
    if (list[size_t(to)] == child) return;  // already there: nothing to do
    // Restacking mostly moves children towards the back, and the ones to
    // move most often are the newest, in front: look from the front end
    // down to the new place first.
    const auto back = std::find(list.rbegin(), list.rend() - to, child);
    if (back != list.rend() - to) {
        const auto it = back.base() - 1;
        // Moves the child back and shifts those between forward by one: in A B C D, moving D to 1
        // gives A D B C. Entries before the new place keep their slots.
        std::rotate(list.begin() + to, it, it + 1);
        changedFrom(list, size_t(to));
    } else {
        const auto it = std::find(list.begin(), list.begin() + to, child);
        // The child is in neither part of the list, so it does not belong to this control and
        // nothing changes.
        if (it == list.begin() + to) return;
        const size_t from = size_t(it - list.begin());
        // Moves the child towards the front: in A B C D, moving A to 2 gives B C A D. The entries
        // are stale from its old place.
        std::rotate(it, it + 1, list.begin() + to + 1);
        changedFrom(list, from);
    }
    if (!child->Visible() || !widget()) return;
    if (QWidget* cw = child->IsWindowed() ? static_cast<TWinControl*>(child)->widget() : nullptr) {
        // Keep the native stacking of real widgets in step with the list.
        if (to + 1 < int(list.size())) {
            if (auto* next = static_cast<TWinControl*>(list[size_t(to + 1)])->widget()) cw->stackUnder(next);
        } else {
            cw->raise();
        }
    } else if (restackDepth_ > 0) {
        // During a restack the areas are only joined; EndRestack repaints them together.
        restackDirty_ |= child->BoundsRect();
    } else {
        updateClient(child->BoundsRect());
    }
}

void TWinControl::DestroyChildren(const std::function<bool(const TControl*)>& which) {
    // The children leave the lists in one pass per list, because a removeChild for each would
    // search and shift the list every time. The predicate is asked once for each child.
    std::vector<TControl*> picked;
    for (auto* list : {&graphic_, &windowed_}) {
        const auto kept = std::remove_if(list->begin(), list->end(), [&](TControl* c) {
            if (!which(c)) return false;
            picked.push_back(c);
            return true;
        });
        list->erase(kept, list->end());
        changedFrom(*list, 0);
    }
    if (picked.empty()) return;
    QRect dirty;
    for (TControl* c : picked) {
        if (c->Visible() && (!c->IsWindowed() || isLight(c))) dirty |= c->BoundsRect();
        // With no parent, the child's destructor skips removeChild.
        c->parent_ = nullptr;  // out of the lists already
        c->slot_ = -1;
    }
    // In the order their owners hold them: an owner finds the first of its
    // children fastest.
    std::vector<QObject*> byAddress(picked.begin(), picked.end());
    // Sorted only so that isPicked can search by halves; the pointers are compared as addresses
    // and not followed.
    std::sort(byAddress.begin(), byAddress.end());
    auto isPicked = [&](QObject* o) { return std::binary_search(byAddress.begin(), byAddress.end(), o); };
    std::vector<QObject*> owners;
    for (TControl* c : picked) {
        QObject* owner = c->parent();
        if (!owner) delete c;
        else if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
    }
    for (QObject* owner : owners) {
        // A copy is walked because each delete takes the child out of the owner's own list.
        const QObjectList children = owner->children();
        for (QObject* o : children)
            if (isPicked(o)) delete o;
    }
    if (!dirty.isEmpty() && widget()) clientWidget()->update(dirty);
}

void TWinControl::EndRestack() {
    // Restacks may nest: at depth 2 the first call only lowers the count and the second repaints.
    // A call without an open restack does nothing.
    if (restackDepth_ == 0 || --restackDepth_ > 0) return;
    // One rectangle: Qt's dirty region grows slowly with thousands of them.
    if (!restackDirty_.isEmpty() && widget()) updateClient(restackDirty_);
    restackDirty_ = QRect();
}

QRect TWinControl::AlignRect() const { return QRect(0, 0, Width(), Height()); }

void TWinControl::Realign() {
    QRect r = AlignRect();
    // First, anchors follow the change in size since the last call; the very first call, with no
    // valid size recorded, moves nothing. If the width grows from 200 to 230, dw is 30: a child
    // anchored left and right becomes 30 wider, one anchored only right moves 30 to the right, and
    // one without akRight keeps its place and width.
    if (lastAlignSize_.isValid() && r.size() != lastAlignSize_) {
        const int dw = r.width() - lastAlignSize_.width();
        const int dh = r.height() - lastAlignSize_.height();
        for (auto* list : {&windowed_, &graphic_}) {
            for (TControl* c : *list) {
                // Aligned children are placed by the second part, which sets their bounds from the
                // free room.
                if (c->Align() != alNone) continue;
                const uint8_t a = c->Anchors();
                QRect b = c->BoundsRect();
                if (a & akRight) {
                    if (a & akLeft) b.setWidth(b.width() + dw);
                    else b.translate(dw, 0);
                }
                if (a & akBottom) {
                    if (a & akTop) b.setHeight(b.height() + dh);
                    else b.translate(0, dh);
                }
                if (b != c->BoundsRect()) c->SetBounds(b.x(), b.y(), b.width(), b.height());
            }
        }
    }
    lastAlignSize_ = r.size();
    // rr and b lie one past the last pixel, unlike QRect::right() and bottom(), so that
    // differences give plain widths and heights.
    int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
    // Within one alignment the windowed children are served before the graphic ones, each kind
    // from the back of its list. The loops walk the lists themselves, so children must not be
    // added or removed meanwhile.
    auto each = [&](TAlign a, auto&& place) {
        for (TControl* c : windowed_)
            if (c->Align() == a && c->Visible()) place(c);
        for (TControl* c : graphic_)
            if (c->Align() == a && c->Visible()) place(c);
    };
    auto set = [](TControl* c, int x, int y, int w, int h) {
        const TAlign keep = c->align_;
        c->align_ = alNone;  // no re-entry while placing
        c->SetBounds(x, y, w, h);
        c->align_ = keep;
    };
    // The order decides who gets the corners: top and bottom take the full width, left and right
    // the height between them, and client the rest. In 200 by 100, a top child 20 high and a left
    // child 50 wide leave the client 150 by 80 at (50, 20). When room runs out the negative sizes
    // become 0 in SetBounds.
    each(alTop, [&](TControl* c) { set(c, l, t, rr - l, c->Height()); t += c->Height(); });
    each(alBottom, [&](TControl* c) { set(c, l, b - c->Height(), rr - l, c->Height()); b -= c->Height(); });
    each(alLeft, [&](TControl* c) { set(c, l, t, c->Width(), b - t); l += c->Width(); });
    each(alRight, [&](TControl* c) { set(c, rr - c->Width(), t, c->Width(), b - t); rr -= c->Width(); });
    each(alClient, [&](TControl* c) { set(c, l, t, rr - l, b - t); });
}

void TWinControl::SetZoom(double z) {
    // The factor must be above zero, as fromClient divides by it.
    if (z <= 0 || z == zoom_) return;
    zoom_ = z;
    if (QWidget* w = clientWidget()) w->update();
}

// At zoom 1.5, x 10 with width 5 covers 15 to 22.5; rounding outwards and adding the margin gives
// pixels 14 to 23.
QRect TWinControl::toClient(const QRect& r) const {
    if (zoom_ == 1.0) return r;
    // Whole pixels that cover the area; one more for smoothed edges.
    const int l = int(std::floor(r.x() * zoom_)) - 1;
    const int t = int(std::floor(r.y() * zoom_)) - 1;
    const int rr = int(std::ceil((r.x() + r.width()) * zoom_)) + 1;
    const int b = int(std::ceil((r.y() + r.height()) * zoom_)) + 1;
    return QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
}

QRect TWinControl::fromClient(const QRect& r) const {
    if (zoom_ == 1.0) return r;
    const int l = int(std::floor(r.x() / zoom_));
    const int t = int(std::floor(r.y() / zoom_));
    const int rr = int(std::ceil((r.x() + r.width()) / zoom_));
    const int b = int(std::ceil((r.y() + r.height()) / zoom_));
    return QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
}

QPoint TWinControl::fromClient(const QPointF& pt) const {
    // Floor matters for negative points: at zoom 2, device x -1 is -0.5 and gives -1, where a
    // plain cast would give 0.
    if (zoom_ == 1.0) return pt.toPoint();
    // The unscaled pixel the point lies in, also left of or above the origin.
    return QPoint(int(std::floor(pt.x() / zoom_)), int(std::floor(pt.y() / zoom_)));
}

void TWinControl::updateClient(const QRect& r) {
    // While quietDepth_ is above zero, areas are dropped rather than collected, so whoever raised
    // it must repaint what changed.
    if (r.isEmpty() || quietDepth_ > 0) return;
    if (QWidget* w = clientWidget()) w->update(toClient(r));
}

void TWinControl::SetFocus() {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void TWinControl::SetColor(const QColor& c) {
    color_ = c;
    if (widget_) {
        // An invalid colour switches the background fill off. Base is set along with Window
        // because text fields and lists paint their background with it.
        widget_->setAutoFillBackground(c.isValid());
        QPalette pal = widget_->palette();
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Base, c);
        widget_->setPalette(pal);
    }
}

void TWinControl::boundsChanged(const QRect& old) {
    if (widget_) {
        if (!topLevel_) widget_->setGeometry(bounds_);
        if (old.size() != bounds_.size()) {
            // Children are realigned before OnResize, so the handler sees them in their new
            // places. This branch runs only for controls with a widget.
            Realign();
            if (OnResize && eventsAllowed()) OnResize(this);
        }
    } else if (visible_) {
        invalidateInParent(old);
        invalidateInParent(bounds_);
    }
}

void TWinControl::visibleChanged() {
    if (widget_) {
        // A widget without a parent would appear as a separate window, so it stays hidden until it
        // has one.
        if (!topLevel_) widget_->setVisible(visible_ && parent_);
    } else {
        invalidateInParent(bounds_);
    }
}

void TWinControl::enabledChanged() {
    if (widget_) widget_->setEnabled(enabled_);
    else invalidateInParent(bounds_);
}

void TWinControl::hintChanged() {
    if (widget_) widget_->setToolTip(hint_);
}

void TWinControl::parentChanged(TWinControl* old) {
    if (!widget_ || topLevel_) return;
    QWidget* host = parent_ ? parent_->clientWidget() : nullptr;
    // Qt hides a widget when its parent changes, so geometry and visibility are set again
    // afterwards. With no host widget it stays hidden.
    widget_->setParent(host);
    widget_->setGeometry(bounds_);
    widget_->setVisible(visible_ && host);
}

// Whether a child's bounds meet an area; inline, as it runs for every
// child of a canvas of thousands on every paint.
static inline bool meets(const QRect& b, const QRect& a) {
    // QRect edges are inclusive, hence <=: pixels 0 to 9 and 10 to 19 do not meet, while 0 to 10
    // and 10 to 19 do.
    return b.left() <= a.right() && a.left() <= b.right() && b.top() <= a.bottom() && a.top() <= b.bottom();
}

// areas and clips go together by index: the areas are whole unscaled pixels for choosing children,
// the clips the exact unscaled edges of the same device rectangles. Graphic children are painted
// before windowed ones and so lie behind them.
void TWinControl::paintChildren(QPainter& p, const std::vector<QRect>& areas, const std::vector<QRectF>& clips) {
    if (areas.empty()) return;
    if (areas.size() == 1) {
        // One area needs no clip of its own, since the painter of a paint event is already limited
        // to the region being painted.
        const QRect& area = areas.front();
        const std::vector<TChildBox>& graphic = freshBoxes(graphic_);
        for (size_t i = 0; i < graphic.size(); ++i)
            if (graphic[i].visible && meets(graphic[i].bounds, area)) graphic_[i]->Paint(p);
        const std::vector<TChildBox>& windowed = freshBoxes(windowed_);
        for (size_t i = 0; i < windowed.size(); ++i)
            if (const TChildBox& b = windowed[i]; b.visible && b.painted && meets(b.bounds, area)) windowed_[i]->Paint(p);
        return;
    }
    // Back to front within each area, the area's clip set once: a child
    // that meets several areas is drawn into each within it only, so that
    // every area keeps the stacking order. One pass first finds the
    // children that meet any area (an area per bit).
    struct Meeting {
        TControl* child;
        // Bit i stands for areas[i]: a child that meets areas 0 and 2 has the value 5.
        uint64_t areas;
    };
    std::vector<Meeting> meeting;
    auto note = [&](TControl* c, const TChildBox& b) {
        if (!b.visible || !b.painted) return;
        uint64_t bits = 0;
        for (size_t i = 0; i < areas.size() && i < 64; ++i)
            if (meets(b.bounds, areas[i])) bits |= uint64_t(1) << i;
        if (bits) meeting.push_back({c, bits});
    };
    const std::vector<TChildBox>& graphic = freshBoxes(graphic_);
    for (size_t i = 0; i < graphic.size(); ++i) note(graphic_[i], graphic[i]);
    const std::vector<TChildBox>& windowed = freshBoxes(windowed_);
    for (size_t i = 0; i < windowed.size(); ++i) note(windowed_[i], windowed[i]);
    for (size_t i = 0; i < areas.size() && i < 64; ++i) {
        // Clips are intersected, so without the save and restore each area would be cut down by
        // the ones before it.
        p.save();
        p.setClipRect(clips[i], Qt::IntersectClip);
        for (const Meeting& m : meeting)
            if (m.areas & (uint64_t(1) << i)) m.child->Paint(p);
        p.restore();
    }
}

// Counts children with real widgets too, because painted is not tested here.
int TWinControl::countShownMeeting(const QRect& area) const {
    int n = 0;
    for (const auto* list : {&graphic_, &windowed_})
        for (const TChildBox& b : freshBoxes(*list)) n += b.visible && meets(b.bounds, area);
    return n;
}

TControl* TWinControl::lightControlAt(const QPoint& pt) const {
    // The search reverses the painting order: windowed before graphic, and the last of each list
    // first, so the frontmost match wins. Disabled controls and those that pass the mouse are
    // skipped, and what lies behind them can be hit.
    for (auto it = windowed_.rbegin(); it != windowed_.rend(); ++it)
        if (isLight(*it) && (*it)->Visible() && (*it)->Enabled() && !(*it)->PassesMouse() &&
            (*it)->BoundsRect().contains(pt))
            return *it;
    for (auto it = graphic_.rbegin(); it != graphic_.rend(); ++it)
        if ((*it)->Visible() && (*it)->Enabled() && !(*it)->PassesMouse() && (*it)->BoundsRect().contains(pt))
            return *it;
    return nullptr;
}

// -------------------------------------------------------------- WidgetHost

WidgetHost::WidgetHost(TWinControl* control, QWidget* parent) : QWidget(parent), control_(control) {}

void WidgetHost::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (paintFrame) paintFrame(p);
    const QRegion& region = e->region();
    // Areas far apart (a moved tile and the guide lines of a snapped drag)
    // are painted as themselves rather than as the rectangle around them,
    // up to a number past which the rectangle is cheaper.
    constexpr int kSeparateAreas = 64;
    // The separate areas must not exceed 64, as paintChildren keeps one bit per area in 64 bits
    // and ignores the areas beyond. A region of 65 rectangles is therefore painted as its bounding
    // rectangle.
    std::vector<QRect> device;
    if (region.rectCount() <= 1 || region.rectCount() > kSeparateAreas) device.push_back(region.boundingRect());
    else device.assign(region.begin(), region.end());
    const double zoom = control_->Zoom();
    std::vector<QRect> areas;
    std::vector<QRectF> clips;
    for (const QRect& r : device) {
        // At zoom 3, device x 10 with width 10 gives the area 3 to 6 in whole pixels but a clip
        // from 3.33 to 6.67, which keeps the drawing inside its own device pixels.
        areas.push_back(control_->fromClient(r));
        clips.push_back(QRectF(r.x() / zoom, r.y() / zoom, r.width() / zoom, r.height() / zoom));
    }
    p.save();
    if (zoom != 1.0) {
        p.scale(zoom, zoom);
        // Pixel-exact when enlarged, smoothed when reduced.
        p.setRenderHint(QPainter::SmoothPixmapTransform, zoom < 1.0);
    }
    control_->paintChildren(p, areas, clips);
    // Undoes the scaling, so the overlay, like the frame before it, is drawn in device pixels.
    p.restore();
    if (paintOverlay) paintOverlay(p, region);
}

QPoint WidgetHost::unscaled(const QMouseEvent* e) const { return control_->fromClient(e->position()); }

TControl* WidgetHost::targetAt(const QPoint& pt) const {
    // The host control itself is the fallback, so a point that hits no child still has a target.
    if (TControl* c = control_->lightControlAt(pt)) return c;
    return control_;
}

static QPoint localTo(const TControl* c, const TWinControl* host, const QPoint& pt) {
    // Child bounds are relative to the host: the point (30, 25) in a child at (20, 20) becomes
    // (10, 5).
    return c == host ? pt : pt - c->BoundsRect().topLeft();
}

// A press with no other button held starts a new capture at the point
// pressed: the release of the previous one may never have come (a message
// box opened by a short-cut while the button was down takes it).
void WidgetHost::capturePress(QMouseEvent* e) {
    // buttons() already includes the button just pressed, so equality means that it is the only
    // one down.
    if (captured_ && e->buttons() == e->button()) endLostCapture(e);
    // A second button pressed during a capture goes to the same control, even over another one,
    // and capturedButton_ stays the first button.
    if (!captured_) {
        captured_ = targetAt(unscaled(e));
        capturedButton_ = e->button();
    }
    // A button takes the keyboard focus when pressed; light buttons have no
    // widget of their own, so their canvas takes it for them.
    TControl* c = captured_;
    if (c && c != control_ && c->IsWindowed() && c->Enabled()) setFocus(Qt::MouseFocusReason);
}

void WidgetHost::mousePressEvent(QMouseEvent* e) {
    const QPoint pt = unscaled(e);
    capturePress(e);
    if (TControl* c = captured_) {
        const QPoint l = localTo(c, control_, pt);
        c->MouseDown(toMouseButton(e->button()), e->modifiers(), l.x(), l.y());
    }
}

void WidgetHost::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint pt = unscaled(e);
    capturePress(e);
    if (TControl* c = captured_) {
        c->DblClick();
        // The handler may have destroyed the control or ended the capture, so captured_ is read
        // again. Qt sends a double-click event in place of the second press, so MouseDown has to
        // be raised here as well.
        if (TControl* again = captured_) {
            const QPoint l = localTo(again, control_, pt);
            again->MouseDown(toMouseButton(e->button()), e->modifiers(), l.x(), l.y());
        }
    }
}

void WidgetHost::endLostCapture(const QMouseEvent* e) {
    QPointer<TControl> c = captured_;
    // Cleared before MouseUp so that a handler that leads to further mouse events finds no old
    // capture. The control gets its missing release at the current point, and no Click follows.
    captured_ = nullptr;
    if (!c) return;
    const QPoint l = localTo(c, control_, unscaled(e));
    c->MouseUp(toMouseButton(capturedButton_), e->modifiers(), l.x(), l.y());
}

void WidgetHost::mouseMoveEvent(QMouseEvent* e) {
    // No button held: the release of the press went elsewhere.
    if (captured_ && e->buttons() == Qt::NoButton) endLostCapture(e);
    const QPoint pt = unscaled(e);
    TControl* c = captured_ ? captured_.data() : targetAt(pt);
    if (!c) return;
    // A captured control gets moves outside its bounds too, so coordinates may be negative: the
    // point (5, 25) for a child at (20, 20) gives (-15, 5).
    const QPoint l = localTo(c, control_, pt);
    c->MouseMove(e->modifiers(), l.x(), l.y());
}

void WidgetHost::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pt = unscaled(e);
    // A guarded pointer, because the MouseUp handler may delete the control, and it is tested
    // again before Click.
    QPointer<TControl> c = captured_ ? captured_.data() : targetAt(pt);
    // The capture lasts until no button is held, and ends before the handlers run.
    if (e->buttons() == Qt::NoButton) captured_ = nullptr;
    if (!c) return;
    const QPoint l = localTo(c, control_, pt);
    c->MouseUp(toMouseButton(e->button()), e->modifiers(), l.x(), l.y());
    if (c && e->buttons() == Qt::NoButton && e->button() == Qt::LeftButton) {
        // A press dragged off the control and released outside gives no click. The host is tested
        // in device pixels against its widget, a child in unscaled coordinates against its bounds.
        const bool inside = c == control_ ? rect().contains(e->position().toPoint()) : c->BoundsRect().contains(pt);
        if (inside) c->Click();
    }
}

void WidgetHost::resizeEvent(QResizeEvent*) {
    // A resize set through SetBounds also realigns in boundsChanged. The second of the two calls
    // finds the size already recorded, so anchored children do not move twice.
    control_->Realign();
}

void WidgetHost::leaveEvent(QEvent*) { hovered_ = nullptr; }
