#pragma once
// How one step changed a stacking of the canvas (tags, back to front): the
// items it took out and put in, each at its place, while the others kept
// their order; or the whole order before and after when the others moved
// among themselves (a layer command re-stacks). A place costs what it adds.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class TStackDelta {
public:
    static TStackDelta between(const std::vector<int32_t>& before, const std::vector<int32_t>& after);

    bool isEmpty() const { return removed_.empty() && inserted_.empty() && !whole_; }
    // Whether only the order changed, no item came or went.
    bool onlyReorders() const { return removed_.empty() && inserted_.empty() && sameItems_; }
    // Puts the stacking back as it was before (undo) or after the step.
    void apply(std::vector<int32_t>& stack, bool undo) const;
    // Folds a later change in; `now` is the stacking after it.
    void fold(const TStackDelta& later, const std::vector<int32_t>& now);
    // The tags of the items that came or went.
    std::vector<int32_t> tags() const;
    // What the delta holds on the heap beyond itself, in bytes.
    size_t cost() const;

private:
    struct Placed {
        int32_t tag;
        int32_t position;
    };
    std::vector<Placed> removed_;   // places in the order before, ascending
    std::vector<Placed> inserted_;  // places in the order after, ascending
    struct Whole {
        std::vector<int32_t> before, after;
    };
    std::optional<Whole> whole_;
    bool sameItems_ = true;  // of a whole order: no item came or went
};
