/*
 * Describes how one back-to-front order of tags became another and replays it either way.
 * between() stores just the removed and inserted tags with their places if the shared tags kept
 * their order, and both full orders otherwise. fold() rebuilds the earliest order and compares
 * afresh. A tag is expected once per stack, since removal goes by tag.
 */
#include "document/StackDelta.h"

#include <algorithm>

#include "document/HeapCost.h"

namespace {

// The tags of a stacking as a set: one flag per tag, tags being record
// numbers less one.
class TTagSet {
public:
    explicit TTagSet(const std::vector<int32_t>& tags) {
        int32_t top = -1;
        for (int32_t t : tags) top = std::max(top, t);
        // An empty list leaves top at -1 and so makes no flags; negative tags are ignored.
        flags_.assign(size_t(top + 1), 0);
        for (int32_t t : tags)
            if (t >= 0) flags_[size_t(t)] = 1;
    }
    bool contains(int32_t t) const { return t >= 0 && size_t(t) < flags_.size() && flags_[size_t(t)]; }
    bool operator==(const TTagSet& o) const {
        const size_t n = std::max(flags_.size(), o.flags_.size());
        for (size_t i = 0; i < n; ++i)
            if (contains(int32_t(i)) != o.contains(int32_t(i))) return false;
        return true;
    }

private:
    std::vector<uint8_t> flags_;
};

std::vector<int32_t> keeping(const std::vector<int32_t>& v, const TTagSet& in) {
    std::vector<int32_t> out;
    out.reserve(v.size());
    for (int32_t t : v)
        if (in.contains(t)) out.push_back(t);
    return out;
}

}  // namespace

TStackDelta TStackDelta::between(const std::vector<int32_t>& before, const std::vector<int32_t>& after) {
    TStackDelta d;
    if (before == after) return d;
    const TTagSet was(before), now(after);
    // From {1, 2, 3} to {1, 3, 4} the shared tags read 1, 3 on both sides, so tag 2 is removed
    // from place 1 and tag 4 inserted at place 2.
    if (keeping(before, now) != keeping(after, was)) {
        d.whole_ = Whole{before, after};
        d.sameItems_ = was == now;
        return d;
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!now.contains(before[i])) d.removed_.push_back({before[i], int32_t(i)});
    for (size_t i = 0; i < after.size(); ++i)
        if (!was.contains(after[i])) d.inserted_.push_back({after[i], int32_t(i)});
    return d;
}

void TStackDelta::apply(std::vector<int32_t>& stack, bool undo) const {
    if (whole_) {
        stack = undo ? whole_->before : whole_->after;
        return;
    }
    const auto& out = undo ? inserted_ : removed_;
    const auto& in = undo ? removed_ : inserted_;
    if (!out.empty()) {
        std::vector<int32_t> tags;
        for (const Placed& p : out) tags.push_back(p.tag);
        const TTagSet gone(tags);
        // Places refer to the finished stack, so the leaving tags must be gone before any
        // insertion.
        std::erase_if(stack, [&](int32_t t) { return gone.contains(t); });
    }
    // The lowest place first, so that the later places stay right.
    for (const Placed& p : in)
        stack.insert(stack.begin() + std::clamp<ptrdiff_t>(p.position, 0, ptrdiff_t(stack.size())), p.tag);
}

void TStackDelta::fold(const TStackDelta& later, const std::vector<int32_t>& now) {
    std::vector<int32_t> before = now;
    // The later step is undone first, because its places hold only for the stack as it stands now.
    later.apply(before, true);
    apply(before, true);
    *this = between(before, now);
}

std::vector<int32_t> TStackDelta::tags() const {
    std::vector<int32_t> out;
    // A pure reorder yields no tags here, only those that entered or left.
    if (whole_) {
        const TTagSet was(whole_->before), now(whole_->after);
        for (int32_t t : whole_->before)
            if (!now.contains(t)) out.push_back(t);
        for (int32_t t : whole_->after)
            if (!was.contains(t)) out.push_back(t);
        return out;
    }
    for (const auto* list : {&removed_, &inserted_})
        for (const Placed& p : *list) out.push_back(p.tag);
    return out;
}

size_t TStackDelta::cost() const {
    using namespace heapcost;
    size_t n = buffer(removed_) + buffer(inserted_);
    if (whole_) n += buffer(whole_->before) + buffer(whole_->after);
    return n;
}
