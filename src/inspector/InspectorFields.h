#pragma once
// What the inspector shows of the selection: for each field the value all
// the selected items share (blank where they differ), whether the field is
// one of every selected item, and whether it may be typed.
#include <QString>
#include <array>
#include <vector>

#include "selection/SelectionSet.h"

class TDesignModel;

enum class TInspectorField { Name, Picture, Layer, X, Y, Width, Height, Caption };
constexpr int kInspectorFields = 8;

struct TFieldShown {
    QString text;          // the shared value; empty when the items differ
    bool applies = false;  // every selected item has the field
    bool typed = false;    // ... and the designer may type it
};

using TInspectorShown = std::array<TFieldShown, kInspectorFields>;

inline TFieldShown& at(TInspectorShown& shown, TInspectorField f) { return shown[size_t(f)]; }
inline const TFieldShown& at(const TInspectorShown& shown, TInspectorField f) { return shown[size_t(f)]; }

// The fields of these live items; for none every field is blank and none
// applies. A tile's size comes from its picture: it is shown, not typed.
TInspectorShown shownFields(const TDesignModel& model, const std::vector<TItemRef>& items);
