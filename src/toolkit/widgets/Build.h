#pragma once
// Creating a control at its place in one step: owner, parent, name, bounds
// and caption, in the order the controls expect them.
#include "toolkit/widgets/StdCtrls.h"

template <class T>
T* CreateControl(TComponent* owner, TWinControl* parent, const char* name, int l, int t, int w, int h,
                 const QString& caption = {}) {
    auto* c = new T(owner);
    c->SetName(QString::fromLatin1(name));
    c->SetBounds(l, t, w, h);
    if (!caption.isNull()) c->SetCaption(caption);
    c->SetParent(parent);
    return c;
}

// A label sizes itself to its caption.
inline TLabel* CreateLabel(TComponent* owner, TWinControl* parent, const char* name, int l, int t,
                           const QString& caption) {
    auto* c = new TLabel(owner);
    c->SetName(QString::fromLatin1(name));
    c->SetLeft(l);
    c->SetTop(t);
    c->SetCaption(caption);
    c->SetParent(parent);
    return c;
}

inline TEdit* CreateEdit(TComponent* owner, TWinControl* parent, const char* name, int l, int t, int w, int h,
                         const QString& text) {
    auto* e = CreateControl<TEdit>(owner, parent, name, l, t, w, h);
    e->SetText(text);
    return e;
}
