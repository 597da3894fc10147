#pragma once
// The section "布局" of the property panel: how the selected items keep their
// place on other screens. A grid of presets (the nine points, the stretch
// rows and columns, and full stretch), a list per axis and the parent, each
// showing the value the items share or blank; and the project's fit rule.
// Every choice is one step of the window, for all the selected items at
// once; the section follows the selection, the rules and undo.
#include <QWidget>
#include <array>
#include <functional>

#include "properties/PropertyEdits.h"
#include "properties/LayoutShown.h"

class QComboBox;
class QToolButton;
class TDesignModel;

class TLayoutSection : public QWidget {
    Q_OBJECT
public:
    // The presets: across, the three points and 拉伸; down likewise.
    static constexpr int kPresetSide = 4;

    TLayoutSection(TDesignModel& model, TLayoutSteps steps, QWidget* parent);

    // The preset of column `across` (靠左 居中 靠右 拉伸) and row `down`
    // (靠上 居中 靠下 拉伸).
    QToolButton* preset(int across, int down) const { return presets_[size_t(down * kPresetSide + across)]; }
    QComboBox* horizontal() const { return horizontal_; }
    QComboBox* vertical() const { return vertical_; }
    QComboBox* parentList() const { return parent_; }
    QComboBox* fitList() const { return fit_; }
    void refresh();

private:
    void createPresets(class QGridLayout* grid);
    void change(const TLayoutRuleChange& c);

    TDesignModel& model_;
    TLayoutSteps steps_;
    std::array<QToolButton*, kPresetSide * kPresetSide> presets_{};
    QComboBox* horizontal_ = nullptr;
    QComboBox* vertical_ = nullptr;
    QComboBox* parent_ = nullptr;
    QComboBox* fit_ = nullptr;
};
