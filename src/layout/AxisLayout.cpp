/*
 * Turns an item's position and size on one axis into device pixels. fitScale picks one fraction
 * for the whole screen, and layOutAxis applies it by the item's rule, carrying both edges as
 * 128-bit numerators over one denominator. Division happens only in the final rounding.
 */
#include "layout/AxisLayout.h"

#include <algorithm>
#include <limits>

namespace {

using Wide = __int128;

// A/B rounded to the nearest whole number, halves upwards; B > 0.
qint64 rounded(Wide a, Wide b) {
    // Adding half before dividing sends halves upwards: -3/2 gives -4/4 = -1. C++ division
    // truncates toward zero, so a negative quotient with a remainder steps down: -7/4 gives -10/8,
    // first -1, then -2.
    Wide n = 2 * a + b, d = 2 * b;
    Wide q = n / d;
    if (n % d != 0 && n < 0) --q;  // toward minus infinity
    return qint64(std::clamp<Wide>(q, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
}

qint32 clamp32(qint64 v) {
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Whether a/b is less than c/d, both denominators positive.
bool less(qint64 a, qint64 b, qint64 c, qint64 d) { return Wide(a) * d < Wide(c) * b; }

}  // namespace

TLayoutScale fitScale(TFitRule fit, qint32 designW, qint32 designH, qint32 deviceW, qint32 deviceH) {
    const bool byWidth = designW > 0 && deviceW > 0, byHeight = designH > 0 && deviceH > 0;
    const TLayoutScale w{deviceW, designW}, h{deviceH, designH}, one{};
    switch (fit) {
    case TFitRule::None: return one;
    case TFitRule::FitWidth: return byWidth ? w : one;
    case TFitRule::FitHeight: return byHeight ? h : one;
    case TFitRule::ShowAll:
    case TFitRule::Fill:
        if (!byWidth || !byHeight) return byWidth ? w : byHeight ? h : one;
        // ShowAll takes the smaller scale, Fill the larger: 800x600 on 1600x900 gives 2 and 1.5,
        // so ShowAll uses 1.5.
        return less(w.num, w.den, h.num, h.den) == (fit == TFitRule::ShowAll) ? w : h;
    }
    return one;
}

TAxisPlace layOutAxis(TAxisRule rule, qint32 pos, qint32 size, TLayoutSpan design, TLayoutSpan device,
                      TLayoutScale scale) {
    // The design length becomes the denominator below, so it must be positive.
    if (rule == TAxisRule::Proportional && design.length() <= 0) rule = TAxisRule::Start;
    const Wide n = scale.num, d = scale.den;
    const Wide first = pos, last = Wide(pos) + size;  // the item's edges in the design
    // Both edges as fractions over one denominator.
    Wide left = 0, right = 0, den = d;
    switch (rule) {
    case TAxisRule::Start:
        left = device.from * d + n * (first - design.from);
        right = left + n * size;
        break;
    case TAxisRule::End:
        right = device.to * d - n * (design.to - last);
        left = right - n * size;
        break;
    // The doubled denominator keeps half pixels whole.
    case TAxisRule::Centre:
        // The item's centre keeps its scaled distance from the parent's.
        den = 2 * d;
        left = d * (device.from + device.to) + n * (2 * first - design.from - design.to);
        right = left + 2 * n * size;
        break;
    case TAxisRule::Stretch:
        left = device.from * d + n * (first - design.from);
        right = device.to * d - n * (design.to - last);
        break;
    case TAxisRule::Proportional:
        den = design.length();
        left = device.from * den + (first - design.from) * device.length();
        right = device.from * den + (last - design.from) * device.length();
        break;
    }
    const qint64 l = rounded(left, den), r = rounded(right, den);
    TAxisPlace place{clamp32(l), clamp32(r - l)};
    // Scaled margins can cross: with design 0 to 100, device 0 to 30 and scale 2, an item at 10,
    // 80 long, gets edges 20 and 10. It stays at 20 with size 0 and wanted -10.
    if (rule == TAxisRule::Stretch && r < l) {
        place.cut = true;
        place.wanted = r - l;
        place.size = 0;
    }
    return place;
}
