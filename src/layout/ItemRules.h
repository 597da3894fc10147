#pragma once
// The layout rule of every tile and block, by record number (1 the first
// record of its file); a record without one has the default. Kept beside
// the records, like the locks: the five project files do not hold them.
#include <vector>

#include "layout/LayoutRules.h"

class TItemRules {
public:
    // Every item has the default rule.
    bool empty() const { return tiles_.empty() && blocks_.empty(); }

    TLayoutRule tile(int k) const { return at(tiles_, k); }
    TLayoutRule block(int k) const { return at(blocks_, k); }
    TLayoutRule rule(bool block, int k) const { return block ? this->block(k) : tile(k); }
    // Records outside 1..kTableEntries have no rule to set.
    void setTile(int k, TLayoutRule rule) { put(tiles_, k, rule); }
    void setBlock(int k, TLayoutRule rule) { put(blocks_, k, rule); }
    void set(bool block, int k, TLayoutRule rule) { block ? setBlock(k, rule) : setTile(k, rule); }

    // How many records the rules reach, one past the last that has a rule
    // other than the default: record k is at k - 1.
    int tileReach() const { return int(tiles_.size()); }
    int blockReach() const { return int(blocks_.size()); }

    bool operator==(const TItemRules&) const = default;

private:
    static TLayoutRule at(const std::vector<TLayoutRule>& rules, int k) {
        return k >= 1 && k <= int(rules.size()) ? rules[size_t(k - 1)] : TLayoutRule{};
    }
    static void put(std::vector<TLayoutRule>& rules, int k, TLayoutRule rule);

    std::vector<TLayoutRule> tiles_, blocks_;  // no default rule at their ends
};
