#pragma once
// What the layout section of the property panel shows of the selection: each part
// of the rule that all the selected items share, none where they differ.
#include <optional>
#include <vector>

#include "layout/LayoutRules.h"
#include "selection/SelectionSet.h"

class TDesignModel;

struct TLayoutShown {
    bool any = false;  // an item is selected
    std::optional<TAxisRule> horizontal, vertical;
    std::optional<TLayoutParent> parent;
};

TLayoutShown shownLayout(const TDesignModel& model, const std::vector<TItemRef>& items);
