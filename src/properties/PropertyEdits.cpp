/*
 * Turns text typed into a property field into one call of a step callback for the live items.
 * applyTyped filters the items and picks a helper by field; each helper checks the text before it
 * calls anything, so a refused text returns its reason and starts no step. An empty string means
 * there is no complaint, also when there was nothing to do.
 */
#include "properties/PropertyEdits.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/ItemRules.h"
#include "core/Messages.h"
#include "properties/PropertyTexts.h"
#include "model/DesignModel.h"
#include "toolkit/StrictInt.h"

namespace {

using F = TPropertyField;

// A place or size typed for all: only the items it moves are in the step.
QString placeAll(TDesignModel& model, const TPropertySteps& steps, const std::vector<TItemRef>& items, F field,
                 const QString& text) {
    const std::optional<int32_t> v = tryStrToInt(text);
    if (!v) return Messages::kInputWrong;
    const bool size = field == F::Width || field == F::Height;
    if (size && !itemrules::acceptableBlockSide(*v)) return propertyTexts::sideWrong();
    std::vector<TItemPlace> places;
    places.reserve(items.size());
    for (const TItemRef& i : items) {
        // A tile's size is its picture's.
        if (size && !i.isBlock()) continue;
        // Each item keeps its own place but for the one value typed: X 40 for items at 10,5 and
        // 40,9 sends only the first, as 40,5.
        TItemPlace p = model.placeOf(i);
        const TItemPlace was = p;
        switch (field) {
        case F::X: p.x = *v; break;
        case F::Y: p.y = *v; break;
        case F::Width: p.width = *v; break;
        default: p.height = *v; break;
        }
        if (!(p == was)) places.push_back(p);
    }
    // Reached when no item would move, or when a size was typed for tiles only; no step is asked
    // for.
    if (places.empty()) return {};
    switch (field) {
    case F::X: steps.place(TStepKind::ItemsX, places); break;
    case F::Y: steps.place(TStepKind::ItemsY, places); break;
    case F::Width: steps.place(TStepKind::ItemsWidth, places); break;
    default: steps.place(TStepKind::ItemsHeight, places); break;
    }
    return {};
}

QString renameAll(const TPropertySteps& steps, const std::vector<TItemRef>& items, const QString& text) {
    // Only picks the message: a selection with at least one tile gets the tile wording, even if
    // blocks are in it.
    const bool tiles = std::any_of(items.begin(), items.end(), [](const TItemRef& i) { return !i.isBlock(); });
    if (!itemrules::acceptableName(text)) return tiles ? Messages::kTileNameWrong : Messages::kBlockNameWrong;
    steps.rename(items, itemrules::trimName(text));
    return {};
}

QString relevelAll(TDesignModel& model, const TPropertySteps& steps, const std::vector<TItemRef>& items,
                   const QString& text) {
    const std::optional<int32_t> v = tryStrToInt(text);
    if (!v) return Messages::kInputWrong;
    // The window takes any number; typed here, it names a layer of the list.
    if (*v < 0 || *v >= model.layerCount()) return propertyTexts::kNoSuchLayer;
    std::vector<int> tiles;
    // Blocks are passed over. Tags count from 0 but the step takes record numbers, so the tile
    // with tag 0 goes out as 1.
    for (const TItemRef& i : items)
        if (!i.isBlock()) tiles.push_back(i.tag + 1);
    steps.relevel(tiles, int16_t(*v));
    return {};
}

QString recaptionAll(const TPropertySteps& steps, const std::vector<TItemRef>& items, const QString& text) {
    // A caption is what a rename writes on the block: the same rule.
    if (!itemrules::acceptableName(text)) return propertyTexts::kCaptionWrong;
    std::vector<std::pair<int32_t, QString>> captions;
    // Blocks go out by their tag as it is, without the shift to record numbers that relevelAll
    // makes for tiles.
    for (const TItemRef& i : items)
        if (i.isBlock()) captions.emplace_back(i.tag, itemrules::trimName(text));
    steps.recaption(captions);
    return {};
}

}  // namespace

QString applyTyped(TDesignModel& model, const TPropertySteps& steps, const std::vector<TItemRef>& given,
                   TPropertyField field, const QString& text) {
    // Filtered before the helpers run, so that they ask the model only about live items and a dead
    // tile does not sway which message is chosen.
    std::vector<TItemRef> items;
    items.reserve(given.size());
    for (const TItemRef& i : given)
        if (model.isLive(i)) items.push_back(i);
    if (items.empty()) return {};
    switch (field) {
    case F::Name: return renameAll(steps, items, text);
    case F::Layer: return relevelAll(model, steps, items, text);
    case F::Caption: return recaptionAll(steps, items, text);
    case F::Picture: return {};  // shown, not typed
    default: return placeAll(model, steps, items, field, text);
    }
}
