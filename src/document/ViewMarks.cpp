/*
 * Keeps the lock and hide marks in canonical form, so that the defaulted comparison and empty()
 * can work on the raw vectors. Locked record numbers stay ascending without duplicates, because
 * every change goes through put() and every lookup is a binary search. The layer list never ends
 * in an unmarked entry: whatever could leave one there calls trim() afterwards, and positions past
 * the end read as unmarked.
 */
#include "document/ViewMarks.h"

#include <algorithm>

namespace {

bool contains(const std::vector<int>& sorted, int k) { return std::binary_search(sorted.begin(), sorted.end(), k); }

void put(std::vector<int>& sorted, int k, bool in) {
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), k);
    const bool there = it != sorted.end() && *it == k;
    if (in && !there) sorted.insert(it, k);
    if (!in && there) sorted.erase(it);
}

}  // namespace

TLayerMarks TViewMarks::layer(int position) const {
    return position >= 0 && position < int(layers_.size()) ? layers_[size_t(position)] : TLayerMarks{};
}

void TViewMarks::setLayer(int position, TLayerMarks marks) {
    if (position < 0) return;
    if (position >= int(layers_.size())) {
        // Clearing a mark past the end changes nothing, so the list is not grown for it.
        if (!marks.any()) return;
        layers_.resize(size_t(position) + 1);
    }
    layers_[size_t(position)] = marks;
    trim();
}

void TViewMarks::setLayers(std::vector<TLayerMarks> layers) {
    layers_ = std::move(layers);
    trim();
}

bool TViewMarks::tileLocked(int k) const { return contains(tiles_, k); }
bool TViewMarks::blockLocked(int k) const { return contains(blocks_, k); }
void TViewMarks::setTileLocked(int k, bool locked) { put(tiles_, k, locked); }
void TViewMarks::setBlockLocked(int k, bool locked) { put(blocks_, k, locked); }

void TViewMarks::insertLayer(int position) {
    if (position < 0 || position >= int(layers_.size())) return;  // nothing marked moves
    layers_.insert(layers_.begin() + position, TLayerMarks{});
}

void TViewMarks::removeLayer(int position) {
    if (position < 0 || position >= int(layers_.size())) return;
    layers_.erase(layers_.begin() + position);
    trim();
}

void TViewMarks::moveLayer(int from, int to) {
    if (from < 0 || to < 0 || from == to) return;
    const size_t need = size_t(std::max(from, to)) + 1;
    // Grow before taking iterators, since a resize may invalidate them. Moving 0 to 2 in {A, B, C}
    // rotates to {B, C, A}; moving 2 to 0 gives {C, A, B}.
    if (layers_.size() < need) layers_.resize(need);
    const auto f = layers_.begin() + from, t = layers_.begin() + to;
    if (from < to) std::rotate(f, f + 1, t + 1);
    else std::rotate(t, f, f + 1);
    trim();
}

void TViewMarks::keepLayers(int count) {
    if (int(layers_.size()) > count) layers_.resize(size_t(std::max(count, 0)));
    trim();
}

void TViewMarks::trim() {
    while (!layers_.empty() && !layers_.back().any()) layers_.pop_back();
}
