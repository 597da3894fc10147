#include "windows/AdjustControls.h"

#include <QFont>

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

QString numberCaption(const QString& prefix, int value, int blanks) {
    return prefix + QString::number(value) + QString(blanks, u' ');
}

QString trimName(const QString& typed) {
    // Blanks and control characters are the code points up to the space.
    qsizetype first = 0, last = typed.size();
    while (first < last && typed[first].unicode() <= 0x20) ++first;
    while (last > first && typed[last - 1].unicode() <= 0x20) --last;
    return typed.mid(first, last - first);
}

void switchLogicInput(TCheckBox* custom, TComboBox* states) {
    states->SetText(custom->Checked() ? QStringLiteral("请在此输入自定义的数字") : states->Items().value(0));
}

}  // namespace adjust
