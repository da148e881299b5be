/*
 * Builds the colour spaces, graphics states, shadings, pictures and forms that page contents call
 * by name. Most are looked up by their whole PDF text, pictures by their pixels and forms by the
 * address of their path, so that a repeat finds the object already there. Use notes an object for
 * the current page, and EndPage turns the notes into the page's dictionary and clears them. A
 * page's contents must therefore be finished before EndPage is called for it.
 */
#include "formats/pdf/pdf_resources.h"

#include <tuple>
#include <utility>

#include "formats/bytes.h"
#include "formats/images/raster.h"
#include "formats/render/inks.h"
#include "geometry/error.h"

namespace workbench::pdf {
namespace {

constexpr char kGrey[] = "/DeviceGray", kRgb[] = "/DeviceRGB", kCmyk[] = "/DeviceCMYK";

std::string Repeated(const std::string& text, size_t count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

std::string Blend(const std::vector<double>& from, const std::vector<double>& to) {
    return "<</FunctionType 2/Domain[0 1]/N 1/C0" + Array(from) + "/C1" + Array(to) + ">>";
}

// A stretch between two stops gets a linear function, and the bounds are where the stretches after
// the first begin. Stops at 0, 50 and 100 give two functions and the bound 0.5. Stretches under
// 0.01 percent are dropped, which keeps the bounds rising and turns two stops at one place into a
// sharp edge. The colours must run parallel to the stops, and neither list may be empty.
std::string Blends(const std::vector<FountainStop>& stops, const std::vector<std::vector<double>>& colours) {
    std::string functions;
    std::vector<double> bounds;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (stops[i].position - stops[i - 1].position < 0.01) continue;
        if (!functions.empty()) bounds.push_back(stops[i - 1].position / 100);
        functions += Blend(colours[i - 1], colours[i]);
    }
    if (bounds.empty()) return functions.empty() ? Blend(colours.front(), colours.back()) : functions;
    return "<</FunctionType 3/Domain[0 1]/Functions[" + functions + "]/Bounds" + Array(bounds) + "/Encode[" +
           Repeated("0 1 ", bounds.size() + 1) + "]>>";
}

bool AllAre(const std::vector<Colour>& colours, ColourModel model) {
    return std::ranges::count(colours, model, &Colour::model) == std::ssize(colours);
}

std::vector<double> Fractions(const Colour& colour, size_t count) {
    std::vector<double> fractions;
    for (size_t i = 0; i < count; ++i) fractions.push_back(colour.channels[i] / 255.0);
    return fractions;
}

std::string ImageKeys(const Pixels& pixels, const std::string& space, int depth) {
    return "/Subtype/Image/Width " + std::to_string(pixels.width) + "/Height " +
           std::to_string(pixels.height) + "/BitsPerComponent " + std::to_string(depth) + "/ColorSpace " +
           space;
}

}  // namespace

int Resources::Once(const std::string& body) {
    // A body not met before gets 0 from the map, which stands for not yet written, as no usable
    // PDF object has that number.
    int& object = objects_[body];
    return object ? object : object = output_.Add(body);
}

int Resources::OnceAsStream(const std::string& keys, const std::string& data) {
    int& object = objects_[keys + data];
    return object ? object : object = output_.AddStream(keys, data);
}

std::string Resources::Use(Category category, int object) {
    used_[category].insert(object);
    return "/R" + std::to_string(object);
}

// Only inks can overprint.
Colour Resources::Converted(const Colour& colour, bool overprint) const {
    // Output without inks takes everything to RGB or grey. With inks, a colour that names one is
    // kept, and the rest become CMYK when they overprint or when CMYK is asked for; otherwise they
    // stay as they are.
    if (!HasInks()) return colours_ == PdfColours::Rgb ? colour.ToRgb() : colour.ToGrey();
    return colour.ink.empty() && (overprint || colours_ == PdfColours::Cmyk) ? colour.ToCmyk() : colour;
}

std::string Resources::InkSpace(const std::vector<Colour>& inks) {
    constexpr size_t kMostInks = 16;
    // The table below doubles with each ink: 16 inks already take 65,536 rows of 8 bytes, 524,288
    // in all.
    if (inks.size() > kMostInks) throw Error("a fill or a picture has more than 16 inks");
    if (inks.size() == 1) {
        const std::array look = InkSet::Look(inks, {1});
        return Reference(Once("[/Separation" + Name(inks[0].ink) + kCmyk +
                              Blend({0, 0, 0, 0}, {look.begin(), look.end()}) + "]"));
    }
    // How each choice of them looks at full strength; the tints lie between.
    std::string names, looks;
    for (const Colour& ink : inks) names += Name(ink.ink);
    // Bit i of the choice switches ink i on, so two inks give the rows none, first, second, both.
    // A sampled function wants its first input to vary fastest, and this order does that.
    for (size_t choice = 0; choice < size_t(1) << inks.size(); ++choice) {
        std::vector<double> amounts;
        for (size_t i = 0; i < inks.size(); ++i) amounts.push_back(double(choice >> i & 1));
        for (const double amount : InkSet::Look(inks, amounts))
            looks += BigEndian(std::lround(amount * 0xFFFF), 2);
    }
    const int function =
        OnceAsStream("/FunctionType 0/BitsPerSample 16/Range[" + Repeated("0 1 ", 4) + "]/Domain[" +
                         Repeated("0 1 ", inks.size()) + "]/Size[" + Repeated("2 ", inks.size()) + "]",
                     looks);
    return Reference(Once("[/DeviceN[" + names + "]" + kCmyk + " " + Reference(function) + "]"));
}

// With `ownInksOnly` the space names no plate that the colours do not use.
Resources::Separated Resources::Separate(const std::vector<Colour>& colours, bool ownInksOnly) {
    Separated separated;
    const auto inSpace = [&](std::string space, auto numbersOf) {
        separated.space = std::move(space);
        for (const Colour& colour : colours) separated.colours.push_back(numbersOf(colour));
        return separated;
    };
    if (AllAre(colours, ColourModel::Grey))
        return inSpace(kGrey, [](const Colour& c) { return Fractions(c, 1); });
    if (AllAre(colours, ColourModel::Rgb))
        return inSpace(kRgb, [](const Colour& c) { return Fractions(c, 3); });
    if (AllAre(colours, ColourModel::Registration))
        return inSpace(InkSpace({colours[0]}), [](const Colour& c) { return std::vector{c.tint / 100.0}; });

    InkSet all;
    for (const Colour& colour : colours) all.Add(colour);
    const std::vector<bool> claimed = all.Claimed(colours);
    std::vector<Colour> inks;
    for (size_t i = 0; i < all.size(); ++i)
        if (claimed[i]) inks.push_back(all[i]);
    if (inks.empty() || (!ownInksOnly && !std::ranges::count(colours, ColourModel::Spot, &Colour::model)))
        return inSpace(kCmyk, [&](const Colour& colour) { return all.Amounts(colour); });
    return inSpace(InkSpace(inks), [&](const Colour& colour) {
        std::vector<double> amounts = all.Amounts(colour);
        // Going from the back keeps the lower positions in step with `claimed`: with the first and
        // third claimed out of four, position 3 goes, then 1. The numbers left must match the
        // names in the space in count and order.
        for (size_t i = amounts.size(); i-- > 0;)
            if (!claimed[i]) amounts.erase(amounts.begin() + i);
        return amounts;
    });
}

const std::string& Resources::ColourOf(const Mark& mark) {
    const bool removes = mark.mixing.merge == MergeMode::RemoveInks && HasInks(),
               stroke = mark.kind == Mark::Kind::Line;
    // The three flags belong to the key because they change the operators for one and the same
    // colour. References into an unordered_map survive later insertions, so the returned string
    // stays where it is.
    KnownColour& known =
        knownColours_[mark.colour->Text() + char(removes) + char(stroke) + char(mark.mixing.overprint)];
    if (known.operators.empty()) {
        // Removal writes zeros, and under the overprint mode that StateOf sets, a zero in plain
        // CMYK leaves its plate untouched. A space of the colour's own inks makes the zeros count
        // and spares the other plates.
        const auto [space, numbers] =
            Separate({Converted(*mark.colour, removes || mark.mixing.overprint)}, removes);
        std::string values, words = space == kGrey   ? "g"
                                    : space == kRgb  ? "rg"
                                    : space == kCmyk ? "k"
                                                     : "scn";
        for (const double number : numbers[0]) Append(values, removes ? 0 : number);
        if (stroke)
            std::ranges::transform(words, words.begin(), [](char c) { return char(std::toupper(c)); });
        // Device spaces are names with a slash; the others are references such as 12 0 R, from
        // which stoi takes the 12.
        if (space[0] != '/')
            known.space = std::stoi(space),
            known.operators = Use(kColourSpace, known.space) + (stroke ? " CS " : " cs ");
        known.operators += values + words + "\n";
    }
    // On a later page the operators come from the cache, and without this line the page's
    // dictionary would lack the space that they name.
    if (known.space) used_[kColourSpace].insert(known.space);
    return known.operators;
}

std::string Resources::StateOf(const Mixing& mixing) {
    const std::string overprint =
        HasInks() && (mixing.overprint || mixing.merge == MergeMode::RemoveInks) ? " true" : " false";
    std::string body = "<</OP" + overprint + "/op" + overprint + "/OPM 1";
    if (mixing.opacity < 1) {
        Append(body += "/CA ", mixing.opacity);
        Append(body += "/ca ", mixing.opacity);
    }
    if (mixing.merge == MergeMode::Multiply) body += "/BM/Multiply";
    // The flag holds until EndPage, which reads it to give the page a transparency group.
    transparent_ |= mixing.opacity < 1 || mixing.merge == MergeMode::Multiply;
    return Use(kState, Once(body + ">>"));
}

std::string Resources::Shading(const Mark& mark, const std::vector<FountainStop>& stops,
                               const Separated& separated) {
    const auto [from, to] = mark.fountain->Axis(mark.frame);
    // A radial fountain is a pair of circles about one centre, the inner of radius 0: an axis from
    // (10, 10) to (13, 14) gives an outer radius of 5.
    const std::string geometry =
        mark.fountain->type == FountainType::Radial
            ? "3/Coords" + Array({from.x, from.y, 0, from.x, from.y, Distance(from, to)})
            : "2/Coords" + Array(std::vector{from.x, from.y, to.x, to.y});
    return "<</ShadingType " + geometry + "/Extend[true true]/ColorSpace " + separated.space + "/Function" +
           Blends(stops, separated.colours) + ">>";
}

std::string Resources::ShadingOf(const Mark& mark) {
    const bool overprint = mark.mixing.overprint && HasInks();
    // Black serves as a probe: if it comes out as RGB, so do the RGB stops, and they can be used
    // as they stand. In other cases InkStops supplies the stops before conversion.
    const bool staysRgb = AllAre(mark.Colours(), ColourModel::Rgb) &&
                          Converted(Colour::Rgb(0, 0, 0), overprint).model == ColourModel::Rgb;
    const std::vector<FountainStop> stops = staysRgb ? mark.fountain->stops : InkStops(*mark.fountain);
    std::vector<Colour> colours;
    for (const FountainStop& stop : stops) colours.push_back(Converted(stop.colour, overprint));
    // A shading in CMYK would knock out the plates that it leaves blank.
    return Use(kShading, Once(Shading(mark, stops, Separate(colours, overprint))));
}

// The greys act through luminosity: white lets the artwork show and black hides it. The form
// carries its own resources, so its shading is not noted for the page.
std::string Resources::MaskOf(const Mark& mark) {
    Separated greys{kGrey};
    for (const FountainStop& stop : mark.fountain->stops)
        greys.colours.push_back(Fractions(stop.colour.ToGrey(), 1));
    std::string contents;
    Append(contents, mark.matrix);
    const int form =
        OnceAsStream("/Subtype/Form/BBox" + Array(mark.bounds) + "/Group<</S/Transparency/CS/DeviceGray>>" +
                         "/Resources<</Shading<</S " +
                         Reference(Once(Shading(mark, mark.fountain->stops, greys))) + ">>>>",
                     contents + "cm /S sh");
    transparent_ = true;
    return Use(kState, Once("<</SMask<</S/Luminosity/G " + Reference(form) + ">>>>"));
}

// A space in which the greys of a picture are tints of the inks.
std::string Resources::InkRamp(const std::vector<Colour>& inks) {
    // The table runs from full ink at grey 0 to none at 255, with one byte for a plate. There must
    // be at least one ink, because the first one's numbers give the count of plates.
    std::vector<Colour> converted;
    for (const Colour& ink : inks) converted.push_back(Converted(ink, true));
    const auto [space, amounts] = Separate(converted, true);
    std::string table;
    for (int grey = 0; grey < 256; ++grey) {
        for (size_t plate = 0; plate < amounts[0].size(); ++plate) {
            double cover = 0;
            // Inks that share a plate fill what is still bare: two of 0.5 at grey 0 give 0.75,
            // stored as 191, and the cover cannot pass 1.
            for (const std::vector<double>& ink : amounts)
                cover += (1 - cover) * ink[plate] * (255 - grey) / 255;
            table += char(std::lround(cover * 255));
        }
    }
    return Reference(Once("[/Indexed " + space + " 255" + Hex(table) + "]"));
}

int Resources::WriteImage(const Pixels& original, bool overprint) {
    const bool duotone = original.mode == ImageMode::Duotone,
               inked =
                   HasInks() && (duotone ? !original.inks.empty() : overprint && original.Channels() == 1);
    ImageMode mode = original.mode;
    // Three kinds keep their mode: inked pictures, one-channel pictures that are no duotones, and,
    // under AsTheyAre, other pictures of several channels. A duotone without inks is converted
    // even then, to CMYK.
    if (!inked && (duotone || original.Channels() > 1) && (duotone || colours_ != PdfColours::AsTheyAre))
        mode = colours_ == PdfColours::Rgb    ? ImageMode::Rgb
               : colours_ == PdfColours::Grey ? ImageMode::Grey
                                              : ImageMode::Cmyk;
    const std::optional<Pixels> converted =
        mode == original.mode ? std::nullopt : std::optional(original.Converted(mode));
    const Pixels& pixels = converted ? *converted : original;

    // An inked black-and-white picture stays at 8 bits, for its samples are positions among the
    // 256 entries of the ramp.
    const bool bits = mode == ImageMode::BlackAndWhite && !inked;
    const std::string space = inked ? InkRamp(duotone ? pixels.inks : std::vector{Colour::Black()})
                              : mode == ImageMode::Cmyk ? kCmyk
                              : mode == ImageMode::Rgb  ? kRgb
                                                        : kGrey;
    std::string keys = ImageKeys(pixels, space, bits ? 1 : 8), packed;
    if (!pixels.alpha.empty())
        keys += "/SMask " + Reference(output_.AddStream(ImageKeys(pixels, kGrey, 8), AsBytes(pixels.alpha)));
    const std::string_view samples = AsBytes(pixels.samples);
    // Rows are packed one at a time because a PDF row starts on a new byte: 10 pixels of 1 bit
    // take 2 bytes.
    for (size_t at = 0; bits && at < samples.size(); at += pixels.width)
        packed += PackedBits(samples.substr(at, pixels.width));
    return output_.AddStream(keys, bits ? packed : samples);
}

// A file that has been imported twice is two pictures with the same pixels.
const Pixels* Resources::FirstLike(const Pixels* pixels) {
    const Pixels*& first = firstLike_[pixels];
    if (first) return first;
    const auto parts = [](const Pixels* p) {
        return std::tie(p->mode, p->width, p->inks, p->samples, p->alpha);
    };
    // The hash covers the samples alone, so pictures that agree in it are still compared in full;
    // equal samples with another width are another picture.
    const size_t hash = std::hash<std::string_view>()(AsBytes(pixels->samples));
    for (auto [other, end] = byHash_.equal_range(hash); other != end; ++other)
        if (parts(other->second) == parts(pixels)) return first = other->second;
    byHash_.emplace(hash, pixels);
    return first = pixels;
}

std::string Resources::ImageOf(const Mark& mark) {
    const bool overprint = mark.mixing.overprint && mark.pixels->Channels() == 1;
    int& object = images_[{FirstLike(mark.pixels), overprint}];
    if (!object) object = WriteImage(*mark.pixels, overprint);
    // This is set on each use and not in WriteImage, since a later page may take a picture that is
    // already written.
    transparent_ |= !mark.pixels->alpha.empty();
    return Use(kObject, object);
}

std::string Resources::FormOf(const Mark& mark) {
    constexpr size_t kFewestNodes = 8;
    constexpr int kDecimals = 6;
    size_t nodes = 0;
    for (const Subpath& subpath : mark.path->subpaths) nodes += subpath.nodes.size();
    if (!mark.lasting || nodes < kFewestNodes) return {};
    // The first call just leaves a 0, and the caller writes the path out; the second writes the
    // form, and later ones reuse it. The address is the key, so paths not marked lasting were
    // turned away above.
    const auto [form, first] = forms_.try_emplace(mark.path);
    if (first) return {};
    if (!form->second) {
        std::string contents;
        // The form is in the path's own coordinates and sets no colour, so the caller supplies
        // both.
        Append(contents, *mark.path, {}, true, kDecimals);
        const Box bounds = mark.path->Bounds();
        form->second = output_.AddStream(
            "/Subtype/Form/Resources<<>>/BBox" + Array(bounds.Grown(bounds.Width() + bounds.Height())),
            contents + (mark.path->nonZero ? "f" : "f*"));
    }
    return Use(kObject, form->second);
}

std::string Resources::EndPage() {
    // The names must stand in the order of Category.
    constexpr const char* kNames[] = {"/ColorSpace", "/ExtGState", "/Shading", "/XObject"};
    std::string body = "<<";
    for (int category = 0; category < kCategories; ++category) {
        if (used_[category].empty()) continue;
        body.append(kNames[category]).append("<<");
        // The exchange empties the set for the next page. The set is sorted, so pages that use the
        // same objects give the same text, and Once lets them share one dictionary.
        for (const int object : std::exchange(used_[category], {}))
            body += "/R" + std::to_string(object) + " " + Reference(object);
        body += ">>";
    }
    const std::string keys = "/Resources " + Reference(Once(body + ">>"));
    if (!std::exchange(transparent_, false)) return keys;
    output_.Require(4);
    return keys + "/Group<</S/Transparency/CS" +
           (HasInks()                     ? kCmyk
            : colours_ == PdfColours::Rgb ? kRgb
                                          : kGrey) +
           ">>";
}

}  // namespace workbench::pdf
