#pragma once
// What a tile's or block's fields accept when the designer types them: the
// rules the properties windows and the property panel share.
#include <QString>
#include <cstdint>

namespace itemrules {

// The typed name without leading and trailing blanks and control characters.
QString trimName(const QString& typed);
// A typed name of this many characters or more is refused.
constexpr int kNameLimit = 255;
inline bool acceptableName(const QString& typed) { return typed.size() < kNameLimit && !trimName(typed).isEmpty(); }

// A block's width and height, as far as its sliders go.
constexpr int32_t kMinBlockSide = 1;
constexpr int32_t kMaxBlockSide = 2000;
constexpr bool acceptableBlockSide(int32_t side) { return side >= kMinBlockSide && side <= kMaxBlockSide; }

}  // namespace itemrules
