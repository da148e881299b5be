#include "dieline/flaps.h"

#include <algorithm>

namespace brisel {
namespace {

// The lock bottom's corners are eased by this much, so that they slide past each other.
constexpr double kEase = 2;

// The curve that takes off a corner, from the node before it to `to`.
FlapNode Eased(Point from, Point corner, Point to) {
    constexpr double kFullness = 0.08;
    const Point beyond{corner.x + kFullness * (corner.x - to.x), corner.y + kFullness * (corner.y - to.y)};
    return {to, {{from, beyond}}};
}

// From the end of a long panel to the tab of the lock bottom.
double TabMargin(const Carton& box) { return (box.length - box.bottomTabWidth) / 2; }

FlapOutline TaperedFlap(double foldWidth, double depth, double inset) {
    constexpr double kTaper = 3;
    return {{{0, 0}},
            {{inset, kTaper}},
            {{inset, depth}},
            {{foldWidth - inset, depth}},
            {{foldWidth - inset, kTaper}},
            {{foldWidth, 0}}};
}

}  // namespace

FlapOutline DustFlap(const Carton& box, double panelWidth, double inset) {
    const double depth = box.dustFlapDepth, shoulder = panelWidth - box.caliper;
    const double step = box.width < 50 ? 3 - box.width / 50 * 3 / 7 : 3;
    // The deeper the flap, the further its rounded tip leans back.
    const double tip = panelWidth + box.caliper - (depth - 30) * 0.27;
    return {{{shoulder, 0}},
            {{shoulder, box.slitLockLength}},
            {{shoulder - step, box.slitLockLength + step}},
            {{tip - 10.1185, depth - 1.8974}},
            {{tip - 12.5452, depth}, {{{tip - 10.3882, depth - 0.808}, {tip - 11.3725, depth}}}},
            {{inset, depth}},
            {{inset, step}},
            {{0, 0}}};
}

FlapOutline BottomSideFlap(const Carton& box, double panelWidth) {
    const double margin = TabMargin(box);
    const double depth = box.bottomTabDepth + std::min(margin, box.width / 2);
    // On a slim carton the eased end of the hook would run past the panel's side.
    const double hook =
        std::max(kEase, box.width / 2 - (box.structure == Structure::FlatBottom ? box.bottomTabDepth : 0));
    const Point tip{hook, depth - kEase};
    return {{{0, depth}},     {{0, 0}}, {{panelWidth, 0}},
            {{hook, margin}}, {tip},    Eased(tip, {hook, depth}, {hook - kEase, depth})};
}

FlapOutline BottomTabFlap(const Carton& box) {
    const double margin = TabMargin(box), depth = box.width / 2;
    return {{{margin, depth}}, {{box.length - margin, depth}}, {{box.length, 0}}, {{0, 0}}};
}

FlapOutline BottomLockTab(const Carton& box, double tabWidth) {
    // An eased corner swells a little past the free edge; this keeps it within the tab's depth.
    const double depth = box.bottomTabDepth - 0.0027;
    const Point right{tabWidth, depth - kEase}, left{kEase, depth};
    return {{{0, 0}}, {{tabWidth, 0}},
            {right},  Eased(right, {tabWidth, depth}, {tabWidth - kEase, depth}),
            {left},   Eased(left, {0, depth}, {0, depth - kEase})};
}

FlapOutline BottomSlotFlap(const Carton& box) {
    const double middle = box.width / 2, depth = middle + box.bottomTabDepth;
    const double slotLeft = TabMargin(box), slotRight = box.length - slotLeft;
    const Point right{slotRight + kEase, depth}, left{slotLeft, depth - kEase};
    return {{{0, depth}},
            {{0, 0}},
            {{box.length, 0}},
            {{box.length, depth}},
            {right},
            Eased(right, {slotRight, depth}, {slotRight, depth - kEase}),
            {{slotRight, middle}},
            {{slotLeft, middle}},
            {left},
            Eased(left, {slotLeft, depth}, {slotLeft - kEase, depth})};
}

FlapOutline FullFlap(const Carton& box, double foldWidth) {
    return TaperedFlap(foldWidth, box.width, box.flapInset);
}

FlapOutline HalfFlap(const Carton& box, double foldWidth) {
    return TaperedFlap(foldWidth, box.width / 2, box.flapInset);
}

FlapOutline OnFold(FlapOutline outline, const Fold& fold, From end) {
    const auto place = [&](Point point) {
        return Point{end == From::Left ? fold.left + point.x : fold.right - point.x, fold.Beyond(point.y).y};
    };
    for (FlapNode& node : outline) {
        node.at = place(node.at);
        if (node.controls) node.controls = {place(node.controls->first), place(node.controls->second)};
    }
    return outline;
}

}  // namespace brisel
