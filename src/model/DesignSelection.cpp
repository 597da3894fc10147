// The selection as the model keeps it.
#include "model/DesignModel.h"

TDesignSelection TDesignSelection::of(const std::vector<TItemRef>& items, TDesignSelection from) {
    from.set.assign(items);
    if (from.set.empty()) return {};  // no command and no window acts on an item
    return from.pressed(from.set.items().back());
}

TDesignSelection TDesignSelection::pressed(const TItemRef& item) const {
    TDesignSelection s = *this;
    if (item.isBlock()) s.btnTag = item.tag;
    else s.imgTag = item.tag;
    s.isSelectBtn = item.isBlock();
    s.isSelectImg = !item.isBlock();
    return s;
}

bool TDesignModel::setSelection(const TDesignSelection& selection) {
    if (selection == selection_) return false;
    selection_ = selection;
    emit selectionChanged();
    return true;
}

void TDesignModel::forgetGoneFromSelection() {
    // The tile and block pressed last name only items that are still there,
    // and the set keeps the live ones in their order: the outlines and the
    // status line follow it.
    TDesignSelection s = selection_;
    if (s.imgTag >= 0 && !isLive(TItemRef::tile(s.imgTag))) s.imgTag = -1;
    if (s.btnTag >= 0 && !isLive(TItemRef::block(s.btnTag))) s.btnTag = -1;
    s.set.keepIf([this](const TItemRef& i) { return isLive(i); });
    setSelection(s);
}

std::vector<TItemRef> TDesignModel::selectedItems() const {
    std::vector<TItemRef> out;
    out.reserve(selection_.set.items().size());
    for (const TItemRef& i : selection_.set.items())
        if (isLive(i)) out.push_back(i);
    return out;
}
