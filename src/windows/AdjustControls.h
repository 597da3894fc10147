#pragma once
// What the two properties windows share: placing their controls, their
// frame, the texts they build and the name limit of their rename commands.
#include <QString>
#include <optional>

#include "toolkit/widgets/Forms.h"
#include "core/ItemRules.h"
#include "core/Messages.h"
#include "model/DesignModel.h"
#include "toolkit/StrictInt.h"
#include "toolkit/widgets/Build.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/StdCtrls.h"
#include "windows/ItemEditorHost.h"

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

// The rename commands' name rules.
using itemrules::acceptableName;
using itemrules::kNameLimit;
using itemrules::trimName;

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

// The tile or block pressed last, which the window's commands act on, while
// it is on the canvas.
std::optional<TItemRef> pressedItem(const TDesignModel& model, bool block);
inline const TImgTileData& recordOf(const TDesignModel& model, const TItemRef& tile) {
    return model.document().imgTileData[tile.tag + 1];
}
inline const TLogicTileData& blockRecordOf(const TDesignModel& model, const TItemRef& block) {
    return model.document().LogicTileData[block.tag + 1];
}

// Save position, the same in both windows: the item goes to the typed view
// place as one step, its widget following, and the labels show the canvas
// place. Any failure (no selection, a text that is not a number) shows
// "输入不正确" and moves nothing.
void savePosition(const TDesignModel& model, TItemEditorHost& host, bool block, TStepKind kind, TEdit* x, TEdit* y,
                  TLabel* realX, TLabel* realY);

// The hidden logic-state group, the same in both windows: the combo box
// switches between the list and a typed number; saving writes the record.
void switchLogicInput(TCheckBox* custom, TComboBox* states);
// As one step of this kind; a typed state that is no number still marks
// the state as typed.
template <class Record>
void saveLogicState(const TDesignModel& model, TItemEditorHost& host, TStepKind kind, TCheckBox* custom,
                    TComboBox* states) {
    constexpr bool block = std::is_same_v<Record, TLogicTileData>;
    const std::optional<TItemRef> item = pressedItem(model, block);
    if (!item) return;  // without a selection there is nothing to save to
    Record record;
    if constexpr (block) record = blockRecordOf(model, *item);
    else record = recordOf(model, *item);
    std::optional<int32_t> typed;
    if (custom->Checked()) {
        record.isCustomLogic = 1;
        typed = tryStrToInt(states->Text());
        if (typed) record.logicSt = *typed;
    } else {
        record.logicSt = states->ItemIndex();
        record.isCustomLogic = 0;
    }
    host.recordStep(kind, item->tag + 1, record);
    ShowMessage(custom->Checked() && !typed ? Messages::kInputWrong : Messages::kSaved);
}

}  // namespace adjust
