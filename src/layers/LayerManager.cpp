// The layer list shows the layers of the model and follows what it says.
#include "layers/LayerManager.h"

#include "model/DesignModel.h"
#include "toolkit/widgets/ComCtrls.h"

TLayerManager::TLayerManager(TDesignModel& model, TTreeView* list, TRequests requests)
    : QObject(list), model_(model), list_(list), requests_(std::move(requests)) {
    createMarkColumns();
    list_->OnEdited = [this](TObject*, TTreeNode* node, QString& text) { textTyped(node, text); };
    // The marks move with their layers: both are shown when the layers change.
    connect(&model_, &TDesignModel::layersChanged, this, &TLayerManager::showLayers);
    connect(&model_, &TDesignModel::marksChanged, this, &TLayerManager::showMarks);
    // A step of the history brings its selection back after it; the list
    // built again meanwhile must not make a layer current.
    connect(&model_, &TDesignModel::stepApplied, this, [this] { quietly([this] { showLayers(); }); });
    showLayers();
}

void TLayerManager::showLayers() {
    TTreeNodes& items = list_->Items();
    const QStringList& texts = model_.layerTexts();
    if (items.TopCount() == texts.size()) {
        for (int i = 0; i < items.TopCount(); ++i)
            if (items.Top(i)->Text() != texts[i]) items.Top(i)->SetText(texts[i]);
    } else {
        items.Clear();
        items.AddChildren(nullptr, texts);
    }
    showMarks();
}

void TLayerManager::showAnew() {
    list_->Items().Clear();
    showLayers();
}

void TLayerManager::showSelection(int position) {
    TTreeNodes& items = list_->Items();
    list_->SetSelected(position >= 0 && position < items.TopCount() ? items.Top(position) : nullptr);
}

void TLayerManager::selectQuietly(int position) {
    quietly([&] { showSelection(position); });
}

void TLayerManager::quietly(const std::function<void()>& show) {
    TTVChangedEvent handler = std::move(list_->OnChange);
    list_->OnChange = nullptr;
    show();
    list_->OnChange = std::move(handler);
}

int TLayerManager::selected() const {
    const TTreeNode* node = list_->Selected();
    return node ? node->Index() : -1;
}

QString TLayerManager::shownText(int position) const {
    const TTreeNodes& items = list_->Items();
    return position >= 0 && position < items.TopCount() ? items.Top(position)->Text() : QString();
}

void TLayerManager::textTyped(TTreeNode* node, const QString& text) {
    // The text the node shows already is no typing: its eye or lock changed.
    if (text == node->Text()) return;
    const int position = node->Index();
    if (position < 0 || position >= model_.layerCount() || model_.layerTexts()[position] == text) return;
    if (requests_.retext) requests_.retext(position, text);
}
