/*
 * Turns the layout enums into stored names and into captions for the editor, and reads the stored
 * names back. Each switch or test that writes a name is also what reading uses: fromName tries the
 * listed values until one gives the same name, so the two directions cannot drift apart. Captions
 * go one way only.
 */
#include "layout/LayoutRules.h"

#include <array>

namespace {

// These lists are what reading a name searches: a value missing here could still be written but
// never read back.
constexpr std::array kAxisRules{TAxisRule::Start, TAxisRule::Centre, TAxisRule::End, TAxisRule::Stretch,
                                TAxisRule::Proportional};
constexpr std::array kParents{TLayoutParent::Screen, TLayoutParent::SafeArea};
constexpr std::array kFits{TFitRule::None, TFitRule::FitWidth, TFitRule::FitHeight, TFitRule::ShowAll, TFitRule::Fill};

// The match is exact, letter case included; a name that no listed value gives, the empty one too,
// returns nullopt.
template <class Values, class Name>
auto fromName(const Values& values, const QString& name, Name nameOf) -> std::optional<typename Values::value_type> {
    for (const auto v : values)
        if (nameOf(v) == name) return v;
    return std::nullopt;
}

}  // namespace

QString axisRuleName(TAxisRule rule, bool vertical) {
    switch (rule) {
    case TAxisRule::Start: return vertical ? QStringLiteral("top") : QStringLiteral("left");
    case TAxisRule::Centre: return QStringLiteral("centre");
    case TAxisRule::End: return vertical ? QStringLiteral("bottom") : QStringLiteral("right");
    case TAxisRule::Stretch: return QStringLiteral("stretch");
    case TAxisRule::Proportional: return QStringLiteral("proportional");
    }
    // Reached only by a value outside the enum, such as one cast from a bad number; the result is
    // a null string.
    return {};
}

// The axis matters: "bottom" with vertical true gives End, but with vertical false it gives
// nullopt, because End is then "right".
std::optional<TAxisRule> axisRuleFromName(const QString& name, bool vertical) {
    return fromName(kAxisRules, name, [&](TAxisRule r) { return axisRuleName(r, vertical); });
}

QString parentName(TLayoutParent parent) {
    return parent == TLayoutParent::SafeArea ? QStringLiteral("safe-area") : QStringLiteral("screen");
}

std::optional<TLayoutParent> parentFromName(const QString& name) { return fromName(kParents, name, parentName); }

QString fitName(TFitRule fit) {
    switch (fit) {
    case TFitRule::None: return QStringLiteral("none");
    case TFitRule::FitWidth: return QStringLiteral("fit-width");
    case TFitRule::FitHeight: return QStringLiteral("fit-height");
    case TFitRule::ShowAll: return QStringLiteral("show-all");
    case TFitRule::Fill: return QStringLiteral("fill");
    }
    return {};
}

std::optional<TFitRule> fitFromName(const QString& name) { return fromName(kFits, name, fitName); }

// Start and End are worded by axis here too, so callers must pass the axis the caption is shown
// for.
QString axisRuleCaption(TAxisRule rule, bool vertical) {
    switch (rule) {
    case TAxisRule::Start: return vertical ? QStringLiteral("靠上") : QStringLiteral("靠左");
    case TAxisRule::Centre: return QStringLiteral("居中");
    case TAxisRule::End: return vertical ? QStringLiteral("靠下") : QStringLiteral("靠右");
    case TAxisRule::Stretch: return QStringLiteral("拉伸");
    case TAxisRule::Proportional: return QStringLiteral("按比例");
    }
    return {};
}

QString parentCaption(TLayoutParent parent) {
    return parent == TLayoutParent::SafeArea ? QStringLiteral("安全区") : QStringLiteral("屏幕");
}

QString fitCaption(TFitRule fit) {
    switch (fit) {
    case TFitRule::None: return QStringLiteral("不缩放");
    case TFitRule::FitWidth: return QStringLiteral("按宽适配");
    case TFitRule::FitHeight: return QStringLiteral("按高适配");
    case TFitRule::ShowAll: return QStringLiteral("完整显示");
    case TFitRule::Fill: return QStringLiteral("铺满");
    }
    return {};
}
