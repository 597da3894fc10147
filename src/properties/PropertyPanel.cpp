/*
 * Keeps a column of edit boxes in step with the model's selection. Signals of the model lead to
 * refresh(), which fetches the shared values into shown_ and copies them to the widgets; while the
 * panel is hidden it only sets stale_, and the next show event catches up. Typed text goes the
 * other way: Enter or loss of focus calls commit(), which compares it with shown_, hands it to
 * applyTyped() and shows the refusal or refreshes. The widgets must exist before the first
 * refresh.
 */
#include "properties/PropertyPanel.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "properties/PropertyTexts.h"
#include "properties/LayoutSection.h"
#include "model/DesignModel.h"

namespace {

using F = TPropertyField;

struct TFieldCaption {
    F field;
    const QString& caption;
    const char* name;
};

// The order here is the order on the panel. Widgets are stored by `field`, not by row, so rows may
// be rearranged without touching the rest.
const TFieldCaption kCaptions[kPropertyFields] = {
    {F::Name, propertyTexts::kName, "txt_propName"},       {F::Picture, propertyTexts::kPicture, "txt_propPicture"},
    {F::Layer, propertyTexts::kLayer, "txt_propLayer"},    {F::X, propertyTexts::kX, "txt_propX"},
    {F::Y, propertyTexts::kY, "txt_propY"},                {F::Width, propertyTexts::kWidth, "txt_propWidth"},
    {F::Height, propertyTexts::kHeight, "txt_propHeight"}, {F::Caption, propertyTexts::kCaption, "txt_propCaption"},
};

}  // namespace

TPropertyPanel::TPropertyPanel(TDesignModel& model, TPropertySteps steps, QWidget* parent)
    : QDockWidget(propertyTexts::kTitle, parent), model_(model), steps_(std::move(steps)) {
    setObjectName(QStringLiteral("dock_properties"));
    // Floating, it would be a window of its own, out of the reach of the
    // main window's short-cuts (undo among them).
    setFeatures(DockWidgetClosable | DockWidgetMovable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // Comes before the connections, since refresh() uses the edit boxes without testing for null.
    createFields();
    toggleViewAction()->setObjectName(QStringLiteral("M_Properties"));
    auto follow = [this] { refresh(); };
    // The selection has its own handler because it must also clear old refusals; the other signals
    // only refresh, so a refusal stays beside its field.
    connect(&model_, &TDesignModel::selectionChanged, this, &TPropertyPanel::selectionChanged);
    connect(&model_, &TDesignModel::itemsPlaced, this, follow);
    connect(&model_, &TDesignModel::itemsChanged, this, follow);
    connect(&model_, &TDesignModel::itemsRemoved, this, follow);
    connect(&model_, &TDesignModel::stepApplied, this, follow);
    connect(&model_, &TDesignModel::layersChanged, this, follow);
    connect(&model_, &TDesignModel::pictureAdded, this, follow);
    connect(&model_, &TDesignModel::libraryChanged, this, follow);
}

void TPropertyPanel::createFields() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(2);
    heading_ = new QLabel(box);
    heading_->setObjectName(QStringLiteral("lab_propSelection"));
    grid->addWidget(heading_, 0, 0, 1, 2);
    int row = 1;
    // Each field takes two grid rows, the box and the hidden reason below it. Starting at row 1
    // under the heading, eight fields fill rows 1 to 16, the layout section gets 17, and the empty
    // row 18 takes up the spare height.
    for (const TFieldCaption& c : kCaptions) {
        TFieldWidgets& w = fields_[size_t(c.field)];
        w.label = new QLabel(c.caption, box);
        w.edit = new QLineEdit(box);
        w.edit->setObjectName(QString::fromLatin1(c.name));
        w.label->setBuddy(w.edit);
        w.reason = new QLabel(box);
        w.reason->setWordWrap(true);
        w.reason->setStyleSheet(QStringLiteral("color: #c00000;"));
        w.reason->hide();
        grid->addWidget(w.label, row, 0);
        grid->addWidget(w.edit, row++, 1);
        grid->addWidget(w.reason, row++, 1);
        w.edit->installEventFilter(this);
        const F f = c.field;
        connect(w.edit, &QLineEdit::returnPressed, this, [this, f] { commit(f, false); });
        // textEdited comes from the user's typing and not from setText(), so a refresh doesn't
        // wipe a reason.
        connect(w.edit, &QLineEdit::textEdited, this, [this, f] { showReason(f, {}); });
    }
    layout_ = new TLayoutSection(model_, steps_.layout, box);
    grid->addWidget(layout_, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    // Ownership passes along: the scroll area takes `box`, and the dock takes the scroll area.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(box);
    setWidget(scroll);
    setMinimumWidth(180);
}

void TPropertyPanel::refresh() {
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    const std::vector<TItemRef> items = model_.selectedItems();
    shown_ = shownFields(model_, items);
    for (size_t i = 0; i < fields_.size(); ++i) {
        QLineEdit* e = fields_[i].edit;
        const TFieldShown& s = shown_[i];
        // setText() moves the cursor and drops the box's undo history even for equal text, so it
        // is called only on a change.
        if (e->text() != s.text) e->setText(s.text);
        e->setEnabled(s.applies);
        // Read-only and typed are opposites, so equal values mean the box is out of date. A new
        // box is not read-only; with typed false both are false, and it is switched.
        if (e->isReadOnly() == s.typed) {
            e->setReadOnly(!s.typed);
            // A field that only shows a value looks like the panel, not
            // like a box to type in.
            QPalette look = e->palette();
            look.setColor(QPalette::Base, palette().color(s.typed ? QPalette::Base : QPalette::Window));
            e->setPalette(look);
        }
    }
    QString heading = propertyTexts::kNothingSelected;
    if (items.size() > 1) heading = propertyTexts::severalSelected(qsizetype(items.size()));
    else if (items.size() == 1) heading = items.front().isBlock() ? propertyTexts::kOneBlock : propertyTexts::kOneTile;
    heading_->setText(heading);
}

void TPropertyPanel::selectionChanged() {
    // A refusal is about what was selected then.
    for (size_t i = 0; i < fields_.size(); ++i) showReason(F(i), {});
    refresh();
}

// Unchanged text is not applied, so leaving a field after a successful Enter makes no second step.
// After a refused Enter the text still differs from shown_, so leaving tries it once more and then
// puts the old value back.
void TPropertyPanel::commit(F f, bool left) {
    QLineEdit* e = field(f);
    const TFieldShown& s = shown_[size_t(f)];
    if (!s.typed || e->text() == s.text) return;
    const QString refused = applyTyped(model_, steps_, model_.selectedItems(), f, e->text());
    showReason(f, refused);
    if (refused.isEmpty() || left) {
        // Taken: the field shows what the model made of it (a name without
        // its blanks). Refused and left: the model's value again.
        refresh();
        // A hidden panel makes refresh() return early; the box then still goes back to the last
        // value fetched.
        e->setText(shown_[size_t(f)].text);
    } else {
        // Refused on Enter, the text is selected so that the next typing replaces it.
        e->selectAll();
    }
}

void TPropertyPanel::showReason(F f, const QString& text) {
    QLabel* r = reason(f);
    r->setText(text);
    r->setVisible(!text.isEmpty());
}

bool TPropertyPanel::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        // Another window or a pop-up menu taking the keyboard for a while
        // is no leaving of the field.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // The filter only observes: the event goes on to the base class, and the box handles its
        // own loss of focus.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            for (size_t i = 0; i < fields_.size(); ++i)
                if (fields_[i].edit == watched) commit(F(i), true);
    }
    return QDockWidget::eventFilter(watched, e);
}

void TPropertyPanel::showEvent(QShowEvent* e) {
    QDockWidget::showEvent(e);
    // The widget already counts as visible during its show event, so refresh() does the work here
    // and doesn't just mark the panel stale again.
    if (stale_) refresh();
}
