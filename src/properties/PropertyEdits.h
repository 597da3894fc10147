#pragma once
// What a value typed into the property panel does: checked by the rules of the
// properties windows, then given to every selected item as one step.
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "properties/PropertyFields.h"
#include "layout/LayoutRules.h"
#include "model/ItemPlace.h"
#include "model/StepKind.h"

class TDesignModel;

// What the layout section asks of the window.
struct TLayoutSteps {
    // The rules of these items take what the change gives, as one step.
    std::function<void(const std::vector<TItemRef>& items, const TLayoutRuleChange& change)> rules;
    // The project's fit rule, as one step.
    std::function<void(TFitRule fit)> fit;
};

// What the property panel asks of the window it sits in.
struct TPropertySteps {
    // Each is one step; one that changes nothing is none.
    // The items go to these places (a block takes the size too).
    std::function<void(TStepKind kind, const std::vector<TItemPlace>& places)> place;
    // The items' name fields take this name.
    std::function<void(const std::vector<TItemRef>& items, const QString& name)> rename;
    // The tiles (by record number) go to this level, and the tiles are
    // stacked by layer again.
    std::function<void(const std::vector<int>& tiles, int16_t level)> relevel;
    // The blocks (by tag) show these captions.
    std::function<void(const std::vector<std::pair<int32_t, QString>>& captions)> recaption;
    TLayoutSteps layout;
};

// Gives the typed text of the field to every item (live ones) as one step.
// A text the field refuses changes nothing: the reason is returned, and is
// empty when the text was taken.
QString applyTyped(TDesignModel& model, const TPropertySteps& steps, const std::vector<TItemRef>& items,
                   TPropertyField field, const QString& text);
