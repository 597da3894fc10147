/*
 * Builds a grid of preset buttons and four lists, and ties them to the layout rules of the
 * selected items and the project's fit rule. A choice goes out through the callbacks in steps_,
 * after which refresh reads the model again, so the widgets are a view of the model and not a
 * second copy of the rules. Signals of the model lead to the same refresh. A preset sets both axes
 * at once, a list one part.
 */
#include "properties/LayoutSection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "properties/PropertyTexts.h"
#include "model/DesignModel.h"

namespace {

// Serves columns and rows alike: index 2 is the right as a column and the bottom as a row.
// createPresets and refresh both index it, so a button's place and its checked state agree.
constexpr TAxisRule kPresetRules[TLayoutSection::kPresetSide] = {TAxisRule::Start, TAxisRule::Centre, TAxisRule::End,
                                                                  TAxisRule::Stretch};
// Has one rule more than the presets; an axis that is Proportional therefore leaves every preset
// unchecked.
constexpr TAxisRule kAxisRules[] = {TAxisRule::Start, TAxisRule::Centre, TAxisRule::End, TAxisRule::Stretch,
                                    TAxisRule::Proportional};
constexpr TFitRule kFits[] = {TFitRule::None, TFitRule::FitWidth, TFitRule::FitHeight, TFitRule::ShowAll, TFitRule::Fill};

// A parent's frame with the item where the preset keeps it: a dot at a
// point, a bar along a stretched axis.
QIcon presetIcon(TAxisRule across, TAxisRule down) {
    constexpr int kSide = 20, kInset = 3, kDot = 4;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(120, 120, 120));
    // The outline covers pixels 1 to 18 of the 20, which leaves a clear margin of one pixel on
    // each side.
    p.drawRect(1, 1, kSide - 3, kSide - 3);
    // Gives start and length along one axis: Start is 3 and 4, Centre 8 and 4, End 13 and 4, a
    // stretch 3 and 14. Two points thus make a 4 by 4 dot, and a stretch on both axes fills 14 by
    // 14.
    auto span = [&](TAxisRule r) -> std::pair<int, int> {
        const int inner = kSide - 2 * kInset;
        switch (r) {
        case TAxisRule::Start: return {kInset, kDot};
        case TAxisRule::Centre: return {(kSide - kDot) / 2, kDot};
        case TAxisRule::End: return {kSide - kInset - kDot, kDot};
        default: return {kInset, inner};
        }
    };
    const auto [x, w] = span(across);
    const auto [y, h] = span(down);
    p.fillRect(x, y, w, h, QColor(0, 120, 215));
    return QIcon(pixmap);
}

// Finds the entry by the int stored as its data. No value, or one the list does not have, gives
// index -1, which shows the list blank.
template <class Value>
void showIn(QComboBox* list, const std::optional<Value>& v) {
    const int i = v ? list->findData(int(*v)) : -1;
    if (list->currentIndex() != i) list->setCurrentIndex(i);
}

}  // namespace

TLayoutSection::TLayoutSection(TDesignModel& model, TLayoutSteps steps, QWidget* parent)
    : QWidget(parent), model_(model), steps_(std::move(steps)) {
    setObjectName(QStringLiteral("box_propLayout"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    auto* title = new QLabel(propertyTexts::kLayout, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);
    createPresets(grid);
    auto list = [&](int row, const QString& caption, const char* name) {
        auto* label = new QLabel(caption, this);
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        return box;
    };
    horizontal_ = list(2, propertyTexts::kHorizontal, "cmb_layoutHorizontal");
    vertical_ = list(3, propertyTexts::kVertical, "cmb_layoutVertical");
    parent_ = list(4, propertyTexts::kParent, "cmb_layoutParent");
    fit_ = list(5, propertyTexts::kFit, "cmb_layoutFit");
    // The rule itself goes in as item data, so the handlers and showIn do not depend on the order
    // of the entries or on their captions.
    for (const TAxisRule r : kAxisRules) {
        horizontal_->addItem(axisRuleCaption(r, false), int(r));
        vertical_->addItem(axisRuleCaption(r, true), int(r));
    }
    parent_->addItem(propertyTexts::kScreenParent, int(TLayoutParent::Screen));
    parent_->addItem(parentCaption(TLayoutParent::SafeArea), int(TLayoutParent::SafeArea));
    for (const TFitRule f : kFits) fit_->addItem(fitCaption(f), int(f));
    fit_->setToolTip(propertyTexts::kFitTip);

    // Only what the designer chooses is a step: the lists showing the
    // model's values say nothing.
    connect(horizontal_, &QComboBox::activated, this,
            [this](int i) { change({TAxisRule(horizontal_->itemData(i).toInt()), {}, {}}); });
    connect(vertical_, &QComboBox::activated, this,
            [this](int i) { change({{}, TAxisRule(vertical_->itemData(i).toInt()), {}}); });
    connect(parent_, &QComboBox::activated, this,
            [this](int i) { change({{}, {}, TLayoutParent(parent_->itemData(i).toInt())}); });
    // The fit rule belongs to the project, so no items are passed. The refresh puts the list back
    // to the model's value if the step changed nothing.
    connect(fit_, &QComboBox::activated, this, [this](int i) {
        steps_.fit(TFitRule(fit_->itemData(i).toInt()));
        refresh();
    });

    // Each connection has the section as its context object, so it ends when the section is
    // destroyed and the captured this is not used afterwards.
    auto follow = [this] { refresh(); };
    connect(&model_, &TDesignModel::selectionChanged, this, follow);
    connect(&model_, &TDesignModel::layoutRulesChanged, this, follow);
    connect(&model_, &TDesignModel::layoutSettingsChanged, this, follow);
    connect(&model_, &TDesignModel::itemsRemoved, this, follow);
    connect(&model_, &TDesignModel::stepApplied, this, follow);
    // Adding its first entry made each list current at index 0; this puts the model's values
    // there, or a blank, before any signal arrives.
    refresh();
}

void TLayoutSection::createPresets(QGridLayout* grid) {
    auto* box = new QWidget(this);
    auto* presets = new QGridLayout(box);
    presets->setContentsMargins(0, 2, 0, 2);
    presets->setSpacing(1);
    for (int down = 0; down < kPresetSide; ++down)
        for (int across = 0; across < kPresetSide; ++across) {
            const TAxisRule h = kPresetRules[across], v = kPresetRules[down];
            auto* b = new QToolButton(box);
            b->setObjectName(QStringLiteral("btn_layoutPreset%1%2").arg(across).arg(down));
            b->setIcon(presetIcon(h, v));
            b->setCheckable(true);
            b->setAutoRaise(true);
            b->setToolTip(axisRuleCaption(h, false) + QStringLiteral(" + ") + axisRuleCaption(v, true));
            // The two rules are captured by value, as they are gone once the loop moves on.
            connect(b, &QToolButton::clicked, this, [this, h, v] { change({h, v, {}}); });
            presets->addWidget(b, down, across);
            // Row by row, as preset() reads it: across 2 and down 1 is index 6, the button named
            // btn_layoutPreset21, right and centred.
            presets_[size_t(down * kPresetSide + across)] = b;
        }
    // The empty column after the last button takes the spare width, which keeps the buttons
    // together at the left.
    presets->setColumnStretch(kPresetSide, 1);
    grid->addWidget(box, 1, 0, 1, 2);
}

// The selection is read from the model at the moment of the choice, so the handlers hold no list
// of items that could go stale.
void TLayoutSection::change(const TLayoutRuleChange& c) {
    steps_.rules(model_.selectedItems(), c);
    // No step (nothing changed) leaves a preset pressed by the click: the
    // section shows the model again either way.
    refresh();
}

// May be called at any time: setChecked and setCurrentIndex emit neither clicked nor activated, so
// showing the values does not start a step.
void TLayoutSection::refresh() {
    const TLayoutShown shown = shownLayout(model_, model_.selectedItems());
    for (int down = 0; down < kPresetSide; ++down)
        for (int across = 0; across < kPresetSide; ++across) {
            QToolButton* b = preset(across, down);
            b->setEnabled(shown.any);
            // An empty optional equals no rule, so with nothing selected, or items that differ on
            // an axis, no preset is checked; otherwise at most one is.
            b->setChecked(shown.horizontal == kPresetRules[across] && shown.vertical == kPresetRules[down]);
        }
    showIn(horizontal_, shown.horizontal);
    showIn(vertical_, shown.vertical);
    showIn(parent_, shown.parent);
    for (QComboBox* list : {horizontal_, vertical_, parent_}) list->setEnabled(shown.any);
    // Wrapped by hand, since the template cannot deduce Value from a plain fit rule. This list is
    // left enabled without a selection.
    showIn(fit_, std::optional<TFitRule>(model_.layoutSettings().fit));
}
