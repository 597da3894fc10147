#pragma once
// The arithmetic of the layout rules on one axis. A place is worked out
// exactly, as fractions, and only its two edges are rounded to whole device
// pixels (halves upwards), so that items side by side in the design stay
// side by side, and an item that only moves keeps its size.
#include <QtGlobal>
#include <cstdint>

#include "layout/LayoutRules.h"

// Device pixels per design pixel, as a fraction with a positive denominator.
struct TLayoutScale {
    qint64 num = 1, den = 1;
    bool operator==(const TLayoutScale&) const = default;
};

// The scale of a fit rule for a design screen and a device screen. A rule
// that needs a side of the design that has no length scales by 1 instead.
TLayoutScale fitScale(TFitRule fit, qint32 designW, qint32 designH, qint32 deviceW, qint32 deviceH);

// A parent on one axis: its first edge and the one past its last pixel.
struct TLayoutSpan {
    qint64 from = 0, to = 0;
    qint64 length() const { return to - from; }
};

struct TAxisPlace {
    qint32 pos = 0, size = 0;
    // A stretch whose size would be below zero: it is laid out 0 long, and
    // `wanted` is the size it would have had, rounded.
    bool cut = false;
    qint64 wanted = 0;
    bool operator==(const TAxisPlace&) const = default;
};

// Where an item of the design at pos, size long, lies under its parent:
// `design` is the parent in design pixels, `device` the same parent on the
// device, in device pixels. Proportional with a parent of no length in the
// design keeps to the start. Results are kept within 32 bits.
TAxisPlace layOutAxis(TAxisRule rule, qint32 pos, qint32 size, TLayoutSpan design, TLayoutSpan device,
                      TLayoutScale scale);
