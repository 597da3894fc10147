// The eye and the lock of each layer in the layer list. A press on either
// switches it as one step and leaves the selected layer as it is.
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

#include "core/MainFrm.h"
#include "marks/LayerMarkColumns.h"
#include "marks/MarkIcons.h"
#include "marks/MarksTexts.h"

namespace {

// Holds the state that showLayerMarks last drew for a row, kept on the item in the eye column.
constexpr int kStateRole = Qt::UserRole + 7;

// Watches the mouse events of the tree's viewport. The tree is its parent and deletes it; the form
// is held by reference and must outlive it.
class MarkClicks : public QObject {
public:
    MarkClicks(TForm1& form, QTreeWidget* tree) : QObject(tree), form_(form), tree_(tree) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        // A quick second press arrives as a double click, so it has to count as a press, or fast
        // clicking would lose every other switch.
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease)
            return QObject::eventFilter(o, e);
        auto* m = static_cast<QMouseEvent*>(e);
        // indexAt expects viewport coordinates, which the event has because the filter sits on the
        // viewport.
        const QModelIndex at = tree_->indexAt(m->position().toPoint());
        const int column = at.column();
        if (!at.isValid() || at.parent().isValid() || (column != layerMarks::kEyeColumn && column != layerMarks::kLockColumn))
            return QObject::eventFilter(o, e);
        // The whole click belongs to the mark: no selection, no editing.
        if (t != QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) {
            // The row among the top-level items is the layer's number, just as showLayerMarks
            // counts them.
            const int position = at.row();
            const TLayerMarks now = form_.document.marks.layer(position);
            if (column == layerMarks::kEyeColumn) form_.setLayerHidden(position, !now.hidden);
            else form_.setLayerLocked(position, !now.locked);
        }
        // Also swallows releases and other buttons on a mark, so the tree sees no part of the
        // click.
        return true;
    }

private:
    TForm1& form_;
    QTreeWidget* tree_;
};

}  // namespace

void TForm1::createLayerMarkColumns() {
    QTreeWidget* tree = tv_level->treeWidget();
    tree->setColumnCount(3);
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    // The name column takes the spare width; stretching the last section would widen the lock
    // column instead.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {layerMarks::kEyeColumn, layerMarks::kLockColumn}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, layerMarks::kColumnWidth);
    }
    tree->setIconSize(QSize(markIcons::kSize, markIcons::kSize));
    tree->viewport()->installEventFilter(new MarkClicks(*this, tree));
    showLayerMarks();
}

void TForm1::showLayerMarks() {
    const TTreeNodes& items = tv_level->Items();
    for (int i = 0; i < items.TopCount(); ++i) {
        QTreeWidgetItem* item = items.Top(i)->item();
        if (!item) continue;
        const TLayerMarks m = document.marks.layer(i);
        // Nodes are made anew by the layer commands; set what changed only.
        const int state = 4 | (m.hidden ? 1 : 0) | (m.locked ? 2 : 0);
        // A new node has no stored state and reads as 0. The 4 keeps a layer with neither mark
        // from being 0 too, so its icons are still set; hidden and locked together give 7.
        if (item->data(layerMarks::kEyeColumn, kStateRole).toInt() == state) continue;
        item->setData(layerMarks::kEyeColumn, kStateRole, state);
        item->setIcon(layerMarks::kEyeColumn, markIcons::eye(!m.hidden));
        item->setToolTip(layerMarks::kEyeColumn, m.hidden ? marksTexts::kShowLayer : marksTexts::kHideLayer);
        item->setIcon(layerMarks::kLockColumn, markIcons::lock(m.locked));
        item->setToolTip(layerMarks::kLockColumn, m.locked ? marksTexts::kUnlockLayer : marksTexts::kLockLayer);
    }
}
