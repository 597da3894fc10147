#pragma once
// Locks and hidden layers: a view aid kept beside the design. They decide
// what the canvas shows and lets the mouse take, never what a save writes
// into the five project files or what the export lists.
#include <vector>

struct TLayerMarks {
    bool locked = false;  // its tiles cannot be picked or moved on the canvas
    bool hidden = false;  // its tiles are not shown on the canvas
    bool any() const { return locked || hidden; }
    bool operator==(const TLayerMarks&) const = default;
};

class TViewMarks {
public:
    // Nothing is locked or hidden.
    bool empty() const { return layers_.empty() && tiles_.empty() && blocks_.empty(); }

    // Layers by position in the layer list, 0 at the top.
    TLayerMarks layer(int position) const;
    void setLayer(int position, TLayerMarks marks);
    // Marks of the positions 0..n-1 that have any; later ones are unmarked.
    const std::vector<TLayerMarks>& layers() const { return layers_; }
    // Every layer's marks at once, as layers() gave them.
    void setLayers(std::vector<TLayerMarks> layers);

    // Tiles and blocks by record number (the widget's tag + 1).
    bool tileLocked(int k) const;
    bool blockLocked(int k) const;
    void setTileLocked(int k, bool locked);
    void setBlockLocked(int k, bool locked);
    const std::vector<int>& lockedTiles() const { return tiles_; }
    const std::vector<int>& lockedBlocks() const { return blocks_; }

    // The layer list changed: the marks go with their layers.
    void insertLayer(int position);              // a new, unmarked layer
    void removeLayer(int position);              // the layers after it move up
    void moveLayer(int from, int to);            // the ones between shift by one
    void keepLayers(int count);                  // layers past count are gone

    bool operator==(const TViewMarks&) const = default;

private:
    void trim();
    std::vector<TLayerMarks> layers_;  // no unmarked layers at its end
    std::vector<int> tiles_, blocks_;  // ascending
};
