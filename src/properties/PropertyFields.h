#pragma once
// What the property panel shows of the selection: for each field the value all
// the selected items share (blank where they differ), whether the field is
// one of every selected item, and whether it may be typed.
#include <QString>
#include <array>
#include <vector>

#include "selection/SelectionSet.h"

class TDesignModel;

enum class TPropertyField { Name, Picture, Layer, X, Y, Width, Height, Caption };
constexpr int kPropertyFields = 8;

struct TFieldShown {
    QString text;          // the shared value; empty when the items differ
    bool applies = false;  // every selected item has the field
    bool typed = false;    // ... and the designer may type it
};

using TPropertyShown = std::array<TFieldShown, kPropertyFields>;

inline TFieldShown& at(TPropertyShown& shown, TPropertyField f) { return shown[size_t(f)]; }
inline const TFieldShown& at(const TPropertyShown& shown, TPropertyField f) { return shown[size_t(f)]; }

// The fields of these live items; for none every field is blank and none
// applies. A tile's size comes from its picture: it is shown, not typed.
TPropertyShown shownFields(const TDesignModel& model, const std::vector<TItemRef>& items);
