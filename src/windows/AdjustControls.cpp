/*
 * Shared steps for forms that edit the pressed tile or block: form setup, captions and moving the
 * item to typed coordinates. A move resolves the selection against the model, goes through the
 * host as a step, and is read back from the model for display. No state is kept here between
 * calls.
 */
#include "windows/AdjustControls.h"

#include <QFont>

#include "toolkit/ViewPlace.h"

namespace adjust {

TButton* bottomButton(TForm* owner, const char* name, const QString& caption) {
    auto* b = place<TButton>(owner, name, 0, 0, owner->ClientWidth(), 25, caption);
    b->SetAlign(alBottom);
    return b;
}

void setFrame(TForm* form, int clientWidth, int clientHeight, bool fixedSize) {
    // Tahoma is not installed here: the Chinese UI font stands in for it.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(11);
    form->window()->setFont(font);
    form->SetFixedSize(fixedSize);
    form->SetClientSize(clientWidth, clientHeight);
}

// The blanks trail the number: prefix "X", value 12 and 3 blanks give "X12" and three spaces.
QString numberCaption(const QString& prefix, int value, int blanks) {
    return prefix + QString::number(value) + QString(blanks, u' ');
}

// The selection holds one tag for blocks and one for tiles; a tag whose item is not live yields
// nothing.
std::optional<TItemRef> pressedItem(const TDesignModel& model, bool block) {
    const TDesignSelection& s = model.selection();
    const TItemRef item = block ? TItemRef::block(s.btnTag) : TItemRef::tile(s.imgTag);
    if (!model.isLive(item)) return std::nullopt;
    return item;
}

void savePosition(const TDesignModel& model, TItemEditorHost& host, bool block, TStepKind kind, TEdit* x, TEdit* y,
                  TLabel* realX, TLabel* realY) {
    const std::optional<TItemRef> item = pressedItem(model, block);
    const std::optional<int32_t> typedX = item ? tryStrToInt(x->Text()) : std::nullopt;
    // Each value depends on the one before, so the single test of typedY also covers a dead item
    // and a bad x, and makes the dereferences below valid.
    const std::optional<int32_t> typedY = typedX ? tryStrToInt(y->Text()) : std::nullopt;
    if (!typedY) {
        ShowMessage(Messages::kInputWrong);
        return;
    }
    const QPoint origin = host.viewOrigin();
    TItemPlace place = model.placeOf(*item);
    place.x = viewplace::canvasPlace(*typedX, origin.x());
    place.y = viewplace::canvasPlace(*typedY, origin.y());
    host.placeStep(kind, -1, place);
    // Read again after the step, so the labels show the place the model holds, not the typed
    // numbers.
    const TItemPlace now = model.placeOf(*item);
    realX->SetCaption(numberCaption(Messages::kRealX, now.x, 3));
    realY->SetCaption(numberCaption(Messages::kRealY, now.y, 3));
}

void switchLogicInput(TCheckBox* custom, TComboBox* states) {
    // Only the edit text changes, the selected item stays; with no items, value(0) gives an empty
    // text.
    states->SetText(custom->Checked() ? QStringLiteral("请在此输入自定义的数字") : states->Items().value(0));
}

}  // namespace adjust
