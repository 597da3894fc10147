/*
 * Writes one rule, growing the list only for a non-default rule and trimming trailing defaults,
 * which keeps equality exact.
 */
#include "layout/ItemRules.h"

#include "core/Records.h"

void TItemRules::put(std::vector<TLayoutRule>& rules, int k, TLayoutRule rule) {
    if (k < 1 || k > kTableEntries) return;
    if (k > int(rules.size())) {
        if (rule.isDefault()) return;
        rules.resize(size_t(k));
    }
    rules[size_t(k - 1)] = rule;
    while (!rules.empty() && rules.back().isDefault()) rules.pop_back();
}
