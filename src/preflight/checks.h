// The checks of one shape. Each applies its own fix, when that is switched on.
#pragma once

#include "core/numbers.h"
#include "host/application.h"
#include "preflight/check_settings.h"
#include "preflight/findings.h"

namespace brisel::preflight {

inline int KeyArea(const IVGShape& shape) { return ToInt(shape.get_Width() * shape.get_Height()); }

// Where the host refuses a step the run goes on, but it is no longer a clean one.
template <class Step>
bool Tolerate(Results& results, const Step& step) {
    try {
        step();
        return true;
    } catch (const HostError&) {
        results.incomplete = true;
        return false;
    }
}

// A shape while it is being checked.
struct Subject {
    bool On(Option option) const { return settings.On(option); }
    // `fixed` when the finding's own fix has mended it.
    Finding Found(Kind kind, Facts facts = {}, bool fixed = false) const {
        return {kind, results.pages.back(), key, fixed, std::move(facts)};
    }
    void Record(Kind kind, Facts facts = {}, bool fixed = false) const {
        results.findings.push_back(Found(kind, std::move(facts), fixed));
    }
    // False when the fix is off or the host refuses it; the finding then stands.
    template <class Step>
    bool Fix(Option option, const Step& step) const {
        return On(option) && Tolerate(results, step);
    }

    // Each is read once: both stay views of the shape's own paint, so fixes show in them.
    const IVGFill& Fill() const {
        if (!fill) fill = shape.get_Fill();
        return fill;
    }
    const IVGOutline& Outline() const {
        if (!outline) outline = shape.get_Outline();
        return outline;
    }
    bool HasOutline() const { return Outline().get_Type() != OutlineType::None; }

    const CheckSettings& settings;
    Results& results;
    const IVGShape& shape;
    ShapeType type;
    KeyIndex key;
    bool radialTransparency = false;
    mutable IVGFill fill = {};
    mutable IVGOutline outline = {};
};

// paint_checks.cpp
void CheckTransparency(Subject& subject);
void CheckColours(Subject& subject);
void CheckOutline(Subject& subject);
void CheckFountainFill(Subject& subject);

// content_checks.cpp
void CheckBitmap(Subject& subject);
void CheckText(Subject& subject);
void CheckCurve(Subject& subject);

}  // namespace brisel::preflight
