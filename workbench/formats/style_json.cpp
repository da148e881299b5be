/*
 * Reads and writes the fill, outline and transparency of a shape as JSON. ReadStyle and WriteStyle
 * work on the shape's own object and hand each part to its own pair of functions; fills and
 * transparencies share the ones for fountains and patterns. Parts equal to their defaults are not
 * written, and a missing key leaves the default in place when read.
 */
#include "formats/style_json.h"

namespace workbench {
namespace {

// Joins, caps and targets are cast straight between place and enumerator, so the words must keep
// the order of their enums. Merge modes go through kMergeModes instead: a new one needs an entry
// at the same place in both merge tables.
constexpr std::string_view kJoins[] = {"mitre", "round", "bevel"};
constexpr std::string_view kCaps[] = {"butt", "round", "square"};
constexpr std::string_view kTargets[] = {"fill", "outline", "both"};
constexpr std::string_view kMergeWords[] = {"normal", "multiply", "removeInks"};
constexpr MergeMode kMergeModes[] = {MergeMode::Normal, MergeMode::Multiply, MergeMode::RemoveInks};
constexpr std::string_view kFountainTypes[] = {"linear", "radial"};

// A stop is a colour, spaced evenly, or {"at": percent, "colour": ...}.
Fountain ReadFountain(const Field& type, Fields& fields) {
    // The words start at enumerator 1, so "linear", at place 0, becomes FountainType(1).
    // WriteFountain takes the 1 off again.
    Fountain fountain{FountainType(type.Word(kFountainTypes) + 1)};
    fields.Read("angle", fountain.angle);
    const Field list = fields["stops"];
    std::vector<FountainStop>& stops = fountain.stops;
    // This also keeps the spacing below from dividing by zero.
    if (list.Value().size() < 2) list.Refuse("a fountain has at least two stops");
    list.ForEach([&](const Field& item) {
        // The place comes from the number of stops already read: three bare colours land at 0, 50
        // and 100. Stops with their own "at" count too, so a bare colour in the middle of three is
        // at 50 whatever its neighbours say.
        if (item.Value().is_string())
            return stops.push_back(
                {100.0 * stops.size() / (list.Value().size() - 1), item.Parsed(Colour::Parse)});
        Fields stop(item);
        stops.push_back({stop["at"].Number(), stop["colour"].Parsed(Colour::Parse)});
        stop.Finish();
    });
    // Two stops may share a position, which makes a sharp change of colour; a step backwards is
    // refused.
    if (stops[0].position != 0 || stops.back().position != 100 ||
        !std::ranges::is_sorted(stops, {}, &FountainStop::position))
        list.Refuse("the stops must run from 0 to 100");
    return fountain;
}

// Positions are always written out, even for stops that were read as bare colours.
Json WriteFountain(const Fountain& fountain) {
    Json json{{"fountain", kFountainTypes[int(fountain.type) - 1]}, {"angle", fountain.angle}};
    for (const FountainStop& stop : fountain.stops)
        json["stops"].push_back({{"at", stop.position}, {"colour", stop.colour.Text()}});
    return json;
}

Pattern ReadPattern(Fields& fields) {
    Pattern pattern{fields["front"].Parsed(Colour::Parse), fields["back"].Parsed(Colour::Parse),
                    fields["pattern"].Number(0.1)};
    fields.Read("lockedToShape", pattern.lockedToShape);
    return pattern;
}

Json WritePattern(const Pattern& pattern) {
    return {{"pattern", pattern.tile},
            {"front", pattern.front.Text()},
            {"back", pattern.back.Text()},
            {"lockedToShape", pattern.lockedToShape}};
}

Transparency ReadTransparency(Fields fields) {
    Transparency transparency;
    // The first of the three keys found decides the type. With none of them the type keeps its
    // default, though the target and merge mode are still read.
    if (const auto percent = fields.Optional("uniform")) {
        transparency.type = TransparencyType::Uniform;
        transparency.percent = percent->Integer(0, 100);
    } else if (const auto type = fields.Optional("fountain")) {
        transparency.type = TransparencyType::Fountain;
        transparency.fountain = ReadFountain(*type, fields);
    } else if (fields.Optional("pattern")) {
        transparency.type = TransparencyType::Pattern;
        transparency.pattern = ReadPattern(fields);
    }
    if (const auto target = fields.Optional("appliedTo"))
        transparency.appliedTo = AppliedTo(target->Word(kTargets));
    if (const auto merge = fields.Optional("merge"))
        transparency.mergeMode = kMergeModes[merge->Word(kMergeWords)];
    fields.Finish();
    return transparency;
}

Json WriteTransparency(const Transparency& transparency) {
    Json json{{"appliedTo", kTargets[int(transparency.appliedTo)]},
              {"merge", kMergeWords[std::ranges::find(kMergeModes, transparency.mergeMode) - kMergeModes]}};
    if (transparency.type == TransparencyType::Uniform) json["uniform"] = transparency.percent;
    // The fountain's or pattern's keys go straight into this object, beside "appliedTo" and
    // "merge", which is where ReadTransparency looks for them.
    if (transparency.type == TransparencyType::Fountain) json.update(WriteFountain(*transparency.fountain));
    if (transparency.type == TransparencyType::Pattern) json.update(WritePattern(*transparency.pattern));
    return json;
}

}  // namespace

Fill ReadFill(const Field& field) {
    // A fill that is not an object is either the word "none" or a colour. An object without
    // "fountain" is taken as a pattern and must have the pattern's keys.
    if (!field.Value().is_object())
        return field.Text() == "none" ? Fill() : Fill::Uniform(field.Parsed(Colour::Parse));
    Fields fields(field);
    const auto type = fields.Optional("fountain");
    const Fill fill = type ? Fill{.type = FillType::Fountain, .fountain = ReadFountain(*type, fields)}
                           : Fill{.type = FillType::Pattern, .pattern = ReadPattern(fields)};
    fields.Finish();
    return fill;
}

Json WriteFill(const Fill& fill) {
    if (fill.type == FillType::Fountain) return WriteFountain(*fill.fountain);
    return fill.type == FillType::Pattern ? WritePattern(*fill.pattern) : Json(fill.colour.Text());
}

Outline ReadOutline(Fields fields) {
    // Keys left out come from a drawn outline, not from a default one, so {"width": 2} keeps the
    // drawn colour.
    Outline outline = Style::Drawn().outline;
    if (const auto colour = fields.Optional("colour")) outline.colour = colour->Parsed(Colour::Parse);
    if (const auto join = fields.Optional("join")) outline.join = LineJoin(join->Word(kJoins));
    if (const auto caps = fields.Optional("caps")) outline.caps = LineCaps(caps->Word(kCaps));
    fields.Read("width", outline.width, 0);
    fields.Read("mitreLimit", outline.mitreLimit, 0);
    fields.Read("behindFill", outline.behindFill);
    fields.Read("scalesWithShape", outline.scalesWithShape);
    fields.Finish();
    return outline;
}

Json WriteOutline(const Outline& outline) {
    // Values equal to Outline() are skipped, but ReadOutline fills gaps from Style::Drawn(). Join,
    // caps, mitre limit and the two flags come back unchanged only while those two agree on them;
    // colour and width are written regardless.
    const Outline plain;
    Json json{{"colour", outline.colour.Text()}, {"width", outline.width}};
    if (outline.join != plain.join) json["join"] = kJoins[int(outline.join)];
    if (outline.caps != plain.caps) json["caps"] = kCaps[int(outline.caps)];
    if (outline.mitreLimit != plain.mitreLimit) json["mitreLimit"] = outline.mitreLimit;
    if (outline.behindFill) json["behindFill"] = true;
    if (outline.scalesWithShape) json["scalesWithShape"] = true;
    return json;
}

// No "outline" key leaves the default Outline, while an empty object gives the drawn one. Finish
// is left to the caller, whose object has other keys still to be read.
Style ReadStyle(Fields& owner) {
    Style style;
    if (const auto fill = owner.Optional("fill")) style.fill = ReadFill(*fill);
    if (const auto outline = owner.Optional("outline")) style.outline = ReadOutline(Fields(*outline));
    if (const auto transparency = owner.Optional("transparency"))
        style.transparency = ReadTransparency(Fields(*transparency));
    return style;
}

void WriteStyle(Json& owner, const Style& style) {
    if (style.fill != Fill()) owner["fill"] = WriteFill(style.fill);
    if (style.outline != Outline()) owner["outline"] = WriteOutline(style.outline);
    if (style.transparency != Transparency()) owner["transparency"] = WriteTransparency(style.transparency);
}

}  // namespace workbench
