// The layout rules of the items and the project's fit rule: set whole, each
// change saying which items it touched.
#include "model/DesignModel.h"

namespace {

// The record number of an item of a table with this many records, or 0.
int recordOf(const TItemRef& item, int count) {
    const int k = item.tag + 1;
    return k >= 1 && k <= std::min(count, kTableEntries) ? k : 0;
}

}  // namespace

TLayoutRule TDesignModel::layoutRule(const TItemRef& item) const {
    return doc_.layoutRules.rule(item.isBlock(), item.tag + 1);
}

std::vector<TRuleChange> TDesignModel::setLayoutRules(const std::vector<TItemRef>& items,
                                                      const TLayoutRuleChange& change) {
    std::vector<TRuleChange> changes;
    std::vector<TItemRef> touched;
    for (const TItemRef& i : items) {
        const int k = recordOf(i, i.isBlock() ? doc_.logicTileCount : doc_.imgTileCount);
        if (k == 0) continue;
        const TLayoutRule before = doc_.layoutRules.rule(i.isBlock(), k), after = change.appliedTo(before);
        if (before == after) continue;
        doc_.layoutRules.set(i.isBlock(), k, after);
        changes.push_back({i, before, after});
        touched.push_back(i);
    }
    if (!touched.empty()) emit layoutRulesChanged(touched);
    return changes;
}

void TDesignModel::applyRuleChanges(const std::vector<TRuleChange>& changes, bool undo) {
    std::vector<TItemRef> touched;
    touched.reserve(changes.size());
    for (const TRuleChange& c : changes) {
        doc_.layoutRules.set(c.item.isBlock(), c.item.tag + 1, undo ? c.before : c.after);
        touched.push_back(c.item);
    }
    if (!touched.empty()) emit layoutRulesChanged(touched);
}

bool TDesignModel::setLayoutSettings(const TLayoutSettings& settings) {
    if (doc_.layoutSettings == settings) return false;
    doc_.layoutSettings = settings;
    emit layoutSettingsChanged();
    return true;
}
