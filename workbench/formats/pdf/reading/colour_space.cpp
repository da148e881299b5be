#include "formats/pdf/reading/colour_space.h"

#include <boost/locale/encoding_utf.hpp>

#include "formats/pdf/pdf_output.h"
#include "formats/pdf/reading/file.h"
#include "formats/render/inks.h"

namespace workbench::pdf {
namespace {

using Kind = ColourSpace::Kind;

int Scaled(double fraction, int full) { return int(std::lround(std::clamp(fraction, 0.0, 1.0) * full)); }

Colour LabToRgb(const Numbers& lab) {
    const auto cubed = [](double v) { return v > 6.0 / 29 ? v * v * v : (v - 4.0 / 29) * 108 / 841; };
    const auto encoded = [](double v) {
        return Scaled(v > 0.0031308 ? 1.055 * std::pow(v, 1 / 2.4) - 0.055 : v * 12.92, 255);
    };
    // Under the graphic arts' light, D50.
    const double middle = (lab[0] + 16) / 116, x = 0.9642 * cubed(middle + lab[1] / 500), y = cubed(middle),
                 z = 0.8249 * cubed(middle - lab[2] / 200);
    return Colour::Rgb(encoded(3.1339 * x - 1.6169 * y - 0.4906 * z),
                       encoded(-0.9788 * x + 1.9161 * y + 0.0335 * z),
                       encoded(0.0719 * x - 0.2290 * y + 1.4052 * z));
}

// A name in another encoding than UTF-8 keeps its bytes, written out, so that two inks stay two.
std::string Readable(const std::string& name) {
    return boost::locale::conv::utf_to_utf<char>(name) == name && !name.empty() ? name : Name(name);
}

std::vector<Colour> ReadInks(const Object& object, const ColourSpace& alternate) {
    constexpr size_t kMostInks = 32;
    const InkSet process;
    const std::vector<Object> names = object.At(1).AsList();
    if (names.empty() || names.size() > kMostInks) Damaged();
    const Function look = Function::Read(object.At(3));
    std::vector<Colour> inks;
    for (const Object& name : names) {
        Numbers alone(names.size());
        alone[inks.size()] = 1;
        Colour& ink = inks.emplace_back(name.IsName("All") ? Colour::Registration() : Colour());
        for (size_t i = 0; i < process.size(); ++i)
            if (name.IsName(process[i].ink)) ink = process[i].ToCmyk();
        if (ink == Colour() && !name.IsName("None"))
            ink = Colour::Spot(Readable(name.Text()), alternate.ToColour(look.evaluate(alone)), 100);
    }
    return inks;
}

Colour MixOf(const std::vector<Colour>& inks, const Numbers& tints) {
    // What a table of samples may leave of an ink that is not meant.
    constexpr double kTrace = 0.015;
    const size_t strongest = std::ranges::max_element(tints) - tints.begin();
    if (inks.size() == 1) return Tinted(inks[0], tints[0]);
    const bool spot = !inks[strongest].ink.empty() && tints[strongest] > 0;
    Colour mix = Colour::Cmyk(0, 0, 0, 0);
    for (size_t i = 0; i < inks.size(); ++i) {
        if (i != strongest && inks[i] != Colour() && (spot || !inks[i].ink.empty()) && tints[i] > kTrace)
            Refuse("a colour that mixes a spot ink with another",
                   "give each ink a shape of its own, or convert it to CMYK");
        for (int plate = 0; plate < 4 && inks[i].model == ColourModel::Cmyk; ++plate)
            mix.channels[plate] = std::max(mix.channels[plate], Scaled(tints[i], inks[i].channels[plate]));
    }
    return spot ? Tinted(inks[strongest], tints[strongest]) : mix;
}

}  // namespace

Colour Tinted(const Colour& ink, double tint) {
    Colour colour = ink;
    if (ink.model == ColourModel::Registration && Scaled(tint, 100) == 0) return Colour::Cmyk(0, 0, 0, 0);
    if (ink.model == ColourModel::Registration && Scaled(tint, 100) < 100)
        Refuse("a tint of the registration colour", "make it 100%");
    if (ink.model == ColourModel::Spot) colour.tint = Scaled(tint, 100);
    if (ink.model == ColourModel::Cmyk)
        for (int& channel : colour.channels) channel = Scaled(tint, channel);
    return colour;
}

ColourSpace ColourSpace::Read(const Object& object, const Object& resources, int depth) {
    constexpr int kDeepest = 8;
    constexpr std::pair<std::string_view, Kind> kPlain[] = {
        {"DeviceGray", Kind::Grey}, {"G", Kind::Grey},          {"CalGray", Kind::Grey},
        {"DeviceRGB", Kind::Rgb},   {"RGB", Kind::Rgb},         {"CalRGB", Kind::Rgb},
        {"Lab", Kind::Lab},         {"DeviceCMYK", Kind::Cmyk}, {"CMYK", Kind::Cmyk}};
    if (depth > kDeepest) Damaged();
    const auto inner = [&](const Object& other) {
        return std::make_shared<ColourSpace>(Read(other, resources, depth + 1));
    };
    const std::string family = (object.size() > 0 ? object.At(0) : object).Text();
    for (const auto& [name, kind] : kPlain)
        if (name == family) return {kind};
    if (family == "Pattern")
        return {.kind = Kind::Pattern, .base = object.At(1) ? inner(object.At(1)) : nullptr};
    if (object.size() == 0) return *inner(resources["ColorSpace"][family]);
    if (family == "ICCBased") {
        const int count = object.At(1)["N"].Integer(1, 4);
        if (object.At(1)["Alternate"].At(0).IsName("Lab")) return {Kind::Lab};
        return {count == 1 ? Kind::Grey : count == 3 ? Kind::Rgb : Kind::Cmyk};
    }
    if (family == "Separation" || family == "DeviceN")
        return {Kind::Inks, ReadInks(object, *inner(object.At(2)))};
    if (family != "Indexed" && family != "I") Damaged();
    const ColourSpace indexed{Kind::Indexed,
                              {},
                              inner(object.At(1)),
                              object.At(3).IsStream() ? Decoded(object.At(3)) : object.At(3).Text()};
    if (indexed.base->kind > Kind::Inks || indexed.table.size() < indexed.base->Count()) Damaged();
    if (indexed.base->kind == Kind::Lab) Refuse("a picture in Lab colour", "convert it to RGB or CMYK");
    return indexed;
}

size_t ColourSpace::Count() const {
    constexpr size_t kCounts[] = {1, 3, 4, 3, 0, 1, 0};
    return kind == Kind::Inks ? inks.size() : kCounts[int(kind)];
}

Numbers ColourSpace::InitialColour() const {
    return kind == Kind::Cmyk ? Numbers{0, 0, 0, 1} : Numbers(Count(), kind == Kind::Inks);
}

Numbers ColourSpace::LookUp(double index) const {
    const size_t count = base->Count(),
                 entry = size_t(std::clamp(index, 0.0, double(table.size() / count - 1)));
    Numbers values;
    for (const char byte : table.substr(entry * count, count)) values.push_back(uint8_t(byte) / 255.0);
    return values;
}

Colour ColourSpace::ToColour(const Numbers& v) const {
    if (v.size() != Count()) Damaged();
    switch (kind) {
        case Kind::Grey: return Colour::Grey(Scaled(v[0], 255));
        case Kind::Rgb: return Colour::Rgb(Scaled(v[0], 255), Scaled(v[1], 255), Scaled(v[2], 255));
        case Kind::Cmyk:
            return Colour::Cmyk(Scaled(v[0], 100), Scaled(v[1], 100), Scaled(v[2], 100), Scaled(v[3], 100));
        case Kind::Lab:
            return LabToRgb({std::clamp(v[0], 0.0, 100.0), std::clamp(v[1], -200.0, 200.0),
                             std::clamp(v[2], -200.0, 200.0)});
        case Kind::Inks: return MixOf(inks, v);
        case Kind::Indexed: return base->ToColour(LookUp(v[0]));
        default: return {};
    }
}

}  // namespace workbench::pdf
