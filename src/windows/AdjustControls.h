#pragma once
// What the two properties windows share: placing their controls, their
// frame, the texts they build and the name limit of their rename commands.
#include <QString>

#include "toolkit/widgets/Forms.h"
#include "core/MainFrm.h"
#include "core/Messages.h"
#include "toolkit/StrictInt.h"
#include "toolkit/widgets/Build.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/StdCtrls.h"
#include "toolkit/ViewPlace.h"
#include "undo/EditStep.h"

namespace adjust {

// Creates a control of the window at its place, with its caption if given.
template <class T>
T* place(TForm* owner, const char* name, int l, int t, int w, int h, const QString& caption = {}) {
    return CreateControl<T>(owner, owner, name, l, t, w, h, caption);
}
inline TLabel* label(TForm* owner, const char* name, int l, int t, const QString& caption) {
    return CreateLabel(owner, owner, name, l, t, caption);
}
inline TEdit* edit(TForm* owner, const char* name, int l, int t, int w, int h, const QString& text) {
    return CreateEdit(owner, owner, name, l, t, w, h, text);
}
// A full-width button, 25 high, docked to the bottom edge above the buttons
// docked before it.
TButton* bottomButton(TForm* owner, const char* name, const QString& caption);

// Tool window frame: Tahoma, 11 pixels high, the client size, and whether
// the user may resize it.
void setFrame(TForm* form, int clientWidth, int clientHeight, bool fixedSize);

// "实际X坐标：" and the like: prefix, number, trailing blanks.
QString numberCaption(const QString& prefix, int value, int blanks);

// The typed name without leading and trailing blanks and control characters.
QString trimName(const QString& typed);
// A typed name of this many characters or more is refused.
constexpr int kNameLimit = 255;
inline bool acceptableName(const QString& typed) {
    return typed.size() < kNameLimit && !trimName(typed).isEmpty();
}

// Creates a control hidden: the logic-state group exists but nothing shows it.
template <class T>
T* placeHidden(TForm* owner, const char* name, const QRect& r, const QString& caption = {}) {
    auto* c = new T(owner);
    c->SetName(QString::fromLatin1(name));
    c->SetVisible(false);
    c->SetBounds(r.x(), r.y(), r.width(), r.height());
    if (!caption.isNull()) c->SetCaption(caption);
    c->SetParent(owner);
    return c;
}

// Save position, the same in both windows: the item goes to the typed view
// place as one step, its widget following, and the labels show the canvas
// place. Any failure (no selection, a text that is not a number) shows
// "输入不正确" and moves nothing.
template <class Widget>
void savePosition(TForm1& f, Widget* w, TStepKind kind, TEdit* x, TEdit* y, TLabel* realX, TLabel* realY) {
    const auto* r = f.recordOf(w);
    const std::optional<int32_t> typedX = r ? tryStrToInt(x->Text()) : std::nullopt;
    const std::optional<int32_t> typedY = typedX ? tryStrToInt(y->Text()) : std::nullopt;
    if (!typedY) {
        ShowMessage(Messages::kInputWrong);
        return;
    }
    constexpr bool block = std::is_same_v<Widget, TButton>;
    TItemPlace place = f.model->placeOf(block ? TItemRef::block(w->Tag()) : TItemRef::tile(w->Tag()));
    place.x = viewplace::canvasPlace(*typedX, f.SBar_HMapView->Position());
    place.y = viewplace::canvasPlace(*typedY, f.SBar_VMapView->Position());
    f.moveAsStep(kind, -1, {place});
    realX->SetCaption(numberCaption(Messages::kRealX, r->x, 3));
    realY->SetCaption(numberCaption(Messages::kRealY, r->y, 3));
}

// The hidden logic-state group, the same in both windows: the combo box
// switches between the list and a typed number; saving writes the record.
void switchLogicInput(TCheckBox* custom, TComboBox* states);
// As one step of this kind; a typed state that is no number still marks
// the state as typed.
template <class Widget>
void saveLogicState(TForm1& f, Widget* w, TStepKind kind, TCheckBox* custom, TComboBox* states) {
    const auto* r = f.recordOf(w);
    if (!r) return;  // without a selection there is nothing to save to
    auto record = *r;
    std::optional<int32_t> typed;
    if (custom->Checked()) {
        record.isCustomLogic = 1;
        typed = tryStrToInt(states->Text());
        if (typed) record.logicSt = *typed;
    } else {
        record.logicSt = states->ItemIndex();
        record.isCustomLogic = 0;
    }
    f.recordStep(kind, w->Tag() + 1, record);
    ShowMessage(custom->Checked() && !typed ? Messages::kInputWrong : Messages::kSaved);
}

}  // namespace adjust
