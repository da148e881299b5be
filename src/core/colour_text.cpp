/*
 * Parses the text form of a colour into its model and numbers: the first field picks a row of
 * kForms, and the row says how many values to read.
 */
#include "core/colour_text.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/strings.h"
#include "host/style.h"

namespace brisel {
namespace {

struct Form {
    std::wstring_view name;
    ColourModel model;
    // Those that follow the model's name and its palette.
    size_t values;
};

constexpr Form kForms[] = {{L"CMYK", ColourModel::Cmyk, 4},
                           {L"RGB", ColourModel::Rgb, 3},
                           {L"GRAY", ColourModel::Grey, 1},
                           {L"SPOT", ColourModel::Spot, 0},
                           {L"REGISTRATION", ColourModel::Registration, 0}};

}  // namespace

bool ColourFacts::IsWhite() const {
    using V = std::array<int, 4>;
    switch (model) {
        case ColourModel::Cmyk: return values == V{0, 0, 0, 0};
        // An RGB text fills three values, so the fourth is still the 0 it began with.
        case ColourModel::Rgb: return values == V{255, 255, 255, 0};
        case ColourModel::Grey: return values[0] == 255;
        default: return false;
    }
}

ColourFacts ParseColourText(std::wstring_view text) {
    const std::vector<std::wstring> fields = SplitString(text, L",");
    const auto form =
        std::ranges::find(kForms, fields.empty() ? L"" : std::wstring_view(fields[0]), &Form::name);
    // The model and the palette take two fields, so RGB needs five: "RGB,USER,255,0" has four and
    // gives no model. Fields beyond those needed are ignored. The test against the end comes
    // first, as `form` may not be read there.
    if (form == std::end(kForms) || fields.size() < 2 + form->values) return {};
    ColourFacts facts{form->model};
    for (size_t i = 0; i < form->values; ++i) facts.values[i] = ParseInteger(fields[2 + i]);
    return facts;
}

ColourFacts FactsOf(const IVGColor& colour) {
    return colour ? ParseColourText(colour.ToString()) : ColourFacts{};
}

}  // namespace brisel
