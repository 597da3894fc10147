#pragma once
// How an item keeps its place when the design is laid out on another screen:
// per axis, which edge (or the centre) of its parent it keeps its distance
// to, or whether it stretches with the parent or keeps its share of it; the
// parent is the screen or the screen's safe area. A fit rule says how a
// device's screen maps onto the design's (the design resolution), and so how
// the distances, in design pixels, scale. The defaults lay out every design
// as it is drawn: from the top-left corner of the screen, pixel for pixel.
#include <QString>
#include <cstdint>
#include <optional>

#include "devices/DeviceProfiles.h"

enum class TAxisRule : uint8_t {
    Start,         // 靠左 / 靠上: keeps its distance to the left or top edge
    Centre,        // 居中: keeps its distance from the centre
    End,           // 靠右 / 靠下
    Stretch,       // 拉伸: keeps both distances; its size follows the parent
    Proportional,  // 按比例: keeps its place and size as shares of the parent
};

enum class TLayoutParent : uint8_t { Screen, SafeArea };

struct TLayoutRule {
    TAxisRule horizontal = TAxisRule::Start;
    TAxisRule vertical = TAxisRule::Start;
    TLayoutParent parent = TLayoutParent::Screen;
    bool isDefault() const { return *this == TLayoutRule{}; }
    bool operator==(const TLayoutRule&) const = default;
};

// What one change of the rules of several items sets: the parts given, each
// item keeping the others (an axis list sets one axis, a preset both).
struct TLayoutRuleChange {
    std::optional<TAxisRule> horizontal, vertical;
    std::optional<TLayoutParent> parent;
    TLayoutRule appliedTo(TLayoutRule rule) const {
        if (horizontal) rule.horizontal = *horizontal;
        if (vertical) rule.vertical = *vertical;
        if (parent) rule.parent = *parent;
        return rule;
    }
};

enum class TFitRule : uint8_t {
    None,       // 不缩放: pixel for pixel
    FitWidth,   // 按宽适配: the widths match
    FitHeight,  // 按高适配: the heights match
    ShowAll,    // 完整显示: the smaller of the two scales, the whole design shows
    Fill,       // 铺满: the larger, the screen is filled
};

// The project's side of the layout: the fit rule, and the margins of the
// design screen's own safe area (none unless set: the design screen is then
// all safe), which a safe-area parent is measured from in design pixels.
struct TLayoutSettings {
    TFitRule fit = TFitRule::None;
    TSafeInsets designSafe;
    bool isDefault() const { return *this == TLayoutSettings{}; }
    bool operator==(const TLayoutSettings&) const = default;
};

// The names in the view file, the JSON and on the command line:
// "left" "centre" "right" (or "top" "centre" "bottom") "stretch"
// "proportional"; "screen" "safe-area"; "none" "fit-width" "fit-height"
// "show-all" "fill".
QString axisRuleName(TAxisRule rule, bool vertical);
std::optional<TAxisRule> axisRuleFromName(const QString& name, bool vertical);
QString parentName(TLayoutParent parent);
std::optional<TLayoutParent> parentFromName(const QString& name);
QString fitName(TFitRule fit);
std::optional<TFitRule> fitFromName(const QString& name);

// What the editor calls them: "靠左" "居中" "靠右" "拉伸" "按比例" (vertical:
// "靠上" "居中" "靠下" ...), "屏幕" "安全区", "不缩放" "按宽适配" "按高适配"
// "完整显示" "铺满".
QString axisRuleCaption(TAxisRule rule, bool vertical);
QString parentCaption(TLayoutParent parent);
QString fitCaption(TFitRule fit);
