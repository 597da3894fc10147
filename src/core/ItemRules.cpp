#include "core/ItemRules.h"

namespace itemrules {

QString trimName(const QString& typed) {
    // Blanks and control characters are the code points up to the space.
    qsizetype first = 0, last = typed.size();
    while (first < last && typed[first].unicode() <= 0x20) ++first;
    while (last > first && typed[last - 1].unicode() <= 0x20) --last;
    return typed.mid(first, last - first);
}

}  // namespace itemrules
