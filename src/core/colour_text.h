// A colour as its text form gives it: one call to the host answers what its properties would in many.
#pragma once

#include <array>
#include <string_view>

#include "host/codes.h"

namespace brisel {

class IVGColor;

struct ColourFacts {
    ColourModel model = ColourModel::None;
    // The model's own values: C, M, Y, K; R, G, B; or the grey level first.
    std::array<int, 4> values = {};

    bool IsCmyk() const { return model == ColourModel::Cmyk; }
    bool IsSpot() const { return model == ColourModel::Spot; }
    // Paper white, in whichever model.
    bool IsWhite() const;
};

// "CMYK,USER,0,100,0,0,0", "RGB,USER,255,0,0", "GRAY,USER,128", "SPOT,…", "REGISTRATION,…". A form that is
// not known has no model.
ColourFacts ParseColourText(std::wstring_view text);
// Nothing where there is no colour.
ColourFacts FactsOf(const IVGColor& colour);

}  // namespace brisel
