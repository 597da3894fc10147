#pragma once
// The items selected on the canvas: picture tiles and blocks named by kind
// and tag, in the order they were selected. Window-free, so that the undo
// record, the commands and the views that follow the selection share it.
#include <cstdint>
#include <unordered_set>
#include <vector>

enum class TItemKind : uint8_t { Tile, Block };

struct TItemRef {
    TItemKind kind = TItemKind::Tile;
    int32_t tag = 0;

    bool isBlock() const { return kind == TItemKind::Block; }
    // One number for both kinds: the blocks above the tiles, as the canvas
    // view's records key them.
    int64_t key() const { return (int64_t(isBlock()) << 32) | uint32_t(tag); }
    static TItemRef fromKey(int64_t key) {
        return {(key >> 32) ? TItemKind::Block : TItemKind::Tile, int32_t(uint32_t(key & 0xffffffffu))};
    }
    static TItemRef tile(int32_t tag) { return {TItemKind::Tile, tag}; }
    static TItemRef block(int32_t tag) { return {TItemKind::Block, tag}; }
    bool operator==(const TItemRef&) const = default;
};

class TSelectionSet {
public:
    const std::vector<TItemRef>& items() const { return items_; }
    int size() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool contains(const TItemRef& item) const { return keys_.count(item.key()) > 0; }

    // Adds at the end; false when the item was already selected.
    bool add(const TItemRef& item);
    // False when the item was not selected.
    bool remove(const TItemRef& item);
    // Adds the item, or removes it when it is selected; true when added.
    bool toggle(const TItemRef& item);
    void clear();
    // These items, in this order, each once.
    void assign(const std::vector<TItemRef>& items);
    // Keeps the items that `keep` accepts, in their order.
    template <class Pred>
    void keepIf(Pred keep) {
        std::vector<TItemRef> kept;
        kept.reserve(items_.size());
        for (const TItemRef& i : items_)
            if (keep(i)) kept.push_back(i);
        if (kept.size() != items_.size()) assign(kept);
    }

    bool operator==(const TSelectionSet& o) const { return items_ == o.items_; }

private:
    std::vector<TItemRef> items_;
    std::unordered_set<int64_t> keys_;
};
