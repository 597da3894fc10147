#include "model/DesignChanges.h"

#include "document/HeapCost.h"

size_t TLayerChange::cost() const {
    using namespace heapcost;
    return texts(textsBefore) + texts(textsAfter) + buffer(marksBefore) + buffer(marksAfter) + buffer(levels);
}

size_t TItemsRemoval::cost() const { return heapcost::buffer(tiles) + heapcost::buffer(blocks); }

size_t TItemsAdded::cost() const {
    size_t n = heapcost::buffer(tiles) + heapcost::buffer(blocks);
    for (const Block& b : blocks) n += heapcost::text(b.caption);
    return n;
}
