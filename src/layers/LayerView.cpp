// The layer list shows the layers of the model.
#include "core/MainFrm.h"

// Keeps the layer list in step with the model's texts: rows are rewritten in place while the
// counts match, and the list is rebuilt only when they differ.
void TForm1::showLevelTexts() {
    TTreeNodes& items = tv_level->Items();
    const QStringList& texts = model->layerTexts();
    if (items.TopCount() == texts.size()) {
        for (int i = 0; i < items.TopCount(); ++i)
            if (items.Top(i)->Text() != texts[i]) items.Top(i)->SetText(texts[i]);
        return;
    }
    items.Clear();
    items.AddChildren(nullptr, texts);
}

void TForm1::showLevelSelection(int index) {
    TTreeNodes& items = tv_level->Items();
    // An index out of range clears the selection.
    tv_level->SetSelected(index >= 0 && index < items.TopCount() ? items.Top(index) : nullptr);
}

// The handler is taken out meanwhile, so the change handler does not run; the caller sets
// nowSelectLevel itself.
void TForm1::selectLevelQuietly(int index) {
    TTVChangedEvent handler = std::move(tv_level->OnChange);
    tv_level->OnChange = nullptr;
    showLevelSelection(index);
    tv_level->OnChange = std::move(handler);
}
