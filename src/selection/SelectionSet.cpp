/*
 * Holds the selection twice: a vector keeps the order of selecting and a hash set of keys answers
 * membership, and both change together so that an item appears once.
 */
#include "selection/SelectionSet.h"

#include <algorithm>

bool TSelectionSet::add(const TItemRef& item) {
    if (!keys_.insert(item.key()).second) return false;
    items_.push_back(item);
    return true;
}

bool TSelectionSet::remove(const TItemRef& item) {
    if (keys_.erase(item.key()) == 0) return false;
    items_.erase(std::find(items_.begin(), items_.end(), item));
    return true;
}

bool TSelectionSet::toggle(const TItemRef& item) {
    if (remove(item)) return false;
    add(item);
    return true;
}

void TSelectionSet::clear() {
    items_.clear();
    keys_.clear();
}

void TSelectionSet::assign(const std::vector<TItemRef>& items) {
    // The argument must not be this set's own items(), which this clear would empty before the
    // loop reads it.
    clear();
    items_.reserve(items.size());
    keys_.reserve(items.size());
    for (const TItemRef& i : items) add(i);
}
