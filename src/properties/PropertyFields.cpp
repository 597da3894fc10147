/*
 * Boils the selected items down to one set of shown fields. A single pass feeds the values of each
 * item to TShared holders, which remember the first value and whether a later one differed. After
 * the pass the values still shared become text, and the kinds of item met, tiles or blocks, decide
 * which fields apply and which may be typed.
 */
#include "properties/PropertyFields.h"

#include <cstring>
#include <optional>

#include "model/DesignModel.h"

namespace {

// One field's value over the items: the first item's, while the others
// agree. Values are compared as stored and turned into text once, so that
// following a drag of thousands costs little.
template <class Value>
class TShared {
public:
    template <class Same>
    void take(const Value& v, Same same) {
        // Once two values differ the result stays unshared: 5, 7, 5 ends as differing, although
        // the last equals the first.
        if (!first_) first_ = v;
        else if (shared_ && !same(*first_, v)) shared_ = false;
    }
    void take(const Value& v) {
        take(v, [](const Value& a, const Value& b) { return a == b; });
    }
    // Null both before the first take and after a disagreement, so callers need one test for
    // either.
    const Value* value() const { return first_ && shared_ ? &*first_ : nullptr; }

private:
    std::optional<Value> first_;
    bool shared_ = true;
};

// Names as stored: the length byte and the bytes it counts.
bool sameName(const TNameField* a, const TNameField* b) {
    // The lengths are compared first, so memcmp covers just the counted bytes and leftovers behind
    // them don't matter.
    return (*a)[0] == (*b)[0] && std::memcmp(*a + 1, *b + 1, (*a)[0]) == 0;
}

template <class Value>
QString number(const Value* v) {
    return v ? QString::number(*v) : QString();
}

}  // namespace

TPropertyShown shownFields(const TDesignModel& model, const std::vector<TItemRef>& items) {
    TPropertyShown shown;
    if (items.empty()) return shown;
    const TDesignDocument& doc = model.document();
    TShared<const TNameField*> name;
    TShared<int16_t> picture, level;
    TShared<int32_t> x, y, width, height;
    TShared<QString> caption;
    // A tile and a block together leave one picture index in `picture`, which looks shared; these
    // flags are what blanks it.
    bool tiles = false, blocks = false;
    for (const TItemRef& i : items) {
        const TItemPlace p = model.placeOf(i);
        x.take(p.x);
        y.take(p.y);
        width.take(p.width);
        height.take(p.height);
        if (i.isBlock()) {
            blocks = true;
            // Tags count from 0 and records from 1: tag 0 reads record 1. Only the address of the
            // name is kept.
            name.take(&doc.LogicTileData[i.tag + 1].tileName, sameName);
            caption.take(model.blockCaption(i.tag));
        } else {
            tiles = true;
            const TImgTileData& r = doc.imgTileData[i.tag + 1];
            name.take(&r.tileName, sameName);
            picture.take(r.imgIndex);
            level.take(r.level);
        }
    }
    using F = TPropertyField;
    auto set = [&](F f, QString text, bool applies, bool typed) { at(shown, f) = {applies ? text : QString(), applies, applies && typed}; };
    set(F::Name, name.value() ? readNameField(**name.value()) : QString(), true, true);
    QString pictureName;
    if (const int16_t* n = picture.value(); n && *n >= 0 && *n < doc.imgLoadCount)
        pictureName = readNameField(doc.loadImages[*n].imgName);
    set(F::Picture, pictureName, !blocks, false);
    set(F::Layer, number(level.value()), !blocks, true);
    set(F::X, number(x.value()), true, true);
    set(F::Y, number(y.value()), true, true);
    set(F::Width, number(width.value()), true, !tiles);
    set(F::Height, number(height.value()), true, !tiles);
    set(F::Caption, caption.value() ? *caption.value() : QString(), !tiles, true);
    return shown;
}
