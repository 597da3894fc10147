#pragma once
// The docked panel "属性" beside the canvas: the name, picture, layer,
// place, size and caption of the selected items, the values they share and
// blanks for the others. A value typed and taken with Enter, or by leaving
// the field, goes to every selected item as one step of the window that
// hosts the panel; a value the field refuses is shown refused beside it and
// changes nothing. The panel follows the model: the selection, moves,
// edits, undo and redo.
#include <QDockWidget>
#include <array>

#include "properties/PropertyEdits.h"
#include "properties/PropertyFields.h"

class QLabel;
class QLineEdit;
class TDesignModel;
class TLayoutSection;

class TPropertyPanel : public QDockWidget {
    Q_OBJECT
public:
    TPropertyPanel(TDesignModel& model, TPropertySteps steps, QWidget* parent);

    QLineEdit* field(TPropertyField f) const { return fields_[size_t(f)].edit; }
    // Why the last text typed into the field was refused; empty when it was not.
    QLabel* reason(TPropertyField f) const { return fields_[size_t(f)].reason; }
    // What is selected: nothing, one tile, one block, or how many.
    QLabel* heading() const { return heading_; }
    // "布局": the rules of the selected items and the project's fit rule.
    TLayoutSection* layout() const { return layout_; }
    // Shows the model's selection now (hidden, the panel catches up when shown).
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct TFieldWidgets {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* reason = nullptr;
    };
    void createFields();
    // The text of the field is taken; refused, it stays to be mended after
    // Enter and goes back to the model's value when the field is left.
    void commit(TPropertyField f, bool left);
    void showReason(TPropertyField f, const QString& text);
    void selectionChanged();

    TDesignModel& model_;
    TPropertySteps steps_;
    std::array<TFieldWidgets, kPropertyFields> fields_{};
    TPropertyShown shown_{};
    QLabel* heading_ = nullptr;
    TLayoutSection* layout_ = nullptr;
    bool stale_ = true;
};
