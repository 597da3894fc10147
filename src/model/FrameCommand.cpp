#include "model/FrameCommand.h"

#include "document/HeapCost.h"

size_t TFrameCommand::frameCost(size_t size) const {
    using namespace heapcost;
    // The private part: its child list, its two texts, its id.
    constexpr size_t kCommandPrivate = sizeof(QList<void*>) + 2 * sizeof(QString) + 2 * sizeof(int);
    return block(size) + block(kCommandPrivate) + heapcost::text(text()) + heapcost::text(actionText()) +
           buffer(before_.selection.items) + buffer(after_.selection.items);
}
