#pragma once
// What a value typed into the inspector does: checked by the rules of the
// properties windows, then given to every selected item as one step.
#include <QString>
#include <functional>
#include <vector>

#include "inspector/InspectorFields.h"
#include "model/ItemPlace.h"
#include "model/StepKind.h"

class TDesignModel;

// What the inspector asks of the window it sits in.
struct TInspectorSteps {
    // The items go to these places (a block takes the size too) as one step.
    std::function<void(TStepKind kind, const std::vector<TItemPlace>& places)> place;
    // What `change` does to the model is one step; nothing changed, none.
    std::function<void(TStepKind kind, const std::function<void()>& change)> edit;
};

// Gives the typed text of the field to every item (live ones) as one step.
// A text the field refuses changes nothing: the reason is returned, and is
// empty when the text was taken.
QString applyTyped(TDesignModel& model, const TInspectorSteps& steps, const std::vector<TItemRef>& items,
                   TInspectorField field, const QString& text);
