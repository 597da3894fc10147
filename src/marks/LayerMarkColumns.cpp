// The eye and the lock of each layer in the layer list. A press on either
// asks for it to be switched and leaves the selected layer as it is.
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

#include "layers/LayerManager.h"
#include "marks/LayerMarkColumns.h"
#include "marks/MarkIcons.h"
#include "model/MarksTexts.h"
#include "model/DesignModel.h"
#include "toolkit/widgets/ComCtrls.h"

namespace {

// Holds the state that showLayerMarks last drew for a row, kept on the item in the eye column.
constexpr int kStateRole = Qt::UserRole + 7;

}  // namespace

void TLayerManager::createMarkColumns() {
    QTreeWidget* tree = list_->treeWidget();
    tree->setColumnCount(3);
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {layerMarks::kEyeColumn, layerMarks::kLockColumn}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, layerMarks::kColumnWidth);
    }
    tree->setIconSize(QSize(markIcons::kSize, markIcons::kSize));
    tree->viewport()->installEventFilter(this);
}

bool TLayerManager::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease)
        return QObject::eventFilter(o, e);
    auto* m = static_cast<QMouseEvent*>(e);
    const QModelIndex at = list_->treeWidget()->indexAt(m->position().toPoint());
    const int column = at.column();
    if (!at.isValid() || at.parent().isValid() || (column != layerMarks::kEyeColumn && column != layerMarks::kLockColumn))
        return QObject::eventFilter(o, e);
    // The whole click belongs to the mark: no selection, no editing.
    if (t != QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) {
        const int position = at.row();
        const TLayerMarks now = model_.document().marks.layer(position);
        if (column == layerMarks::kEyeColumn) {
            if (requests_.setHidden) requests_.setHidden(position, !now.hidden);
        } else if (requests_.setLocked) {
            requests_.setLocked(position, !now.locked);
        }
    }
    return true;
}

void TLayerManager::showMarks() {
    const TTreeNodes& items = list_->Items();
    for (int i = 0; i < items.TopCount(); ++i) {
        QTreeWidgetItem* item = items.Top(i)->item();
        if (!item) continue;
        const TLayerMarks m = model_.document().marks.layer(i);
        // Nodes are made anew by the layer commands; set what changed only.
        const int state = 4 | (m.hidden ? 1 : 0) | (m.locked ? 2 : 0);
        if (item->data(layerMarks::kEyeColumn, kStateRole).toInt() == state) continue;
        item->setData(layerMarks::kEyeColumn, kStateRole, state);
        item->setIcon(layerMarks::kEyeColumn, markIcons::eye(!m.hidden));
        item->setToolTip(layerMarks::kEyeColumn, m.hidden ? marksTexts::kShowLayer : marksTexts::kHideLayer);
        item->setIcon(layerMarks::kLockColumn, markIcons::lock(m.locked));
        item->setToolTip(layerMarks::kLockColumn, m.locked ? marksTexts::kUnlockLayer : marksTexts::kLockLayer);
    }
}
