/*
 * Works out the back-to-front order of the live tiles by sorting packed level-and-number entries.
 */
#include "model/StackOrder.h"

#include <algorithm>
#include <utility>

namespace stacking {

void sortBackToFront(std::vector<int64_t>& list) {
    const size_t n = list.size();
    // Equal levels can change order: a1, b1, c2 becomes c2, b1, a1, as c swaps with a.
    for (size_t j = 0; j + 1 < n; ++j)
        for (size_t k = j + 1; k < n; ++k)
            if (levelOf(list[j]) < levelOf(list[k])) std::swap(list[j], list[k]);
}

std::vector<int> tileStackingOrder(const TImgTileTable& tiles, int count) {
    // The clamp keeps k inside the table; a count of zero or less gives an empty order.
    const int n = std::clamp(count, 0, kTableEntries);
    std::vector<int64_t> shown;
    std::vector<int> order;
    for (int k = 1; k <= n; ++k)
        if (tiles[k].isExist && tiles[k].isVisible) shown.push_back(entry(tiles[k].level, uint32_t(k)));
    sortBackToFront(shown);
    order.reserve(shown.size());
    for (int64_t e : shown) order.push_back(int(numberOf(e)));
    for (int k = 1; k <= n; ++k)
        if (tiles[k].isExist && !tiles[k].isVisible) order.push_back(k);
    return order;
}

}  // namespace stacking
