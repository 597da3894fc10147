/*
 * Folds the rules of the given items into one, keeping a part only while the items agree.
 */
#include "properties/LayoutShown.h"

#include "model/DesignModel.h"

namespace {

template <class Value>
void share(std::optional<Value>& shown, bool first, Value v) {
    // A part once reset stays empty: Start, End, Start shows none, though the last equals the
    // first.
    if (first) shown = v;
    else if (shown && *shown != v) shown.reset();
}

}  // namespace

TLayoutShown shownLayout(const TDesignModel& model, const std::vector<TItemRef>& items) {
    TLayoutShown shown;
    for (const TItemRef& i : items) {
        const TLayoutRule r = model.layoutRule(i);
        const bool first = !shown.any;
        share(shown.horizontal, first, r.horizontal);
        share(shown.vertical, first, r.vertical);
        share(shown.parent, first, r.parent);
        shown.any = true;
    }
    return shown;
}
