#include "formats/style_json.h"

namespace workbench {
namespace {

constexpr std::string_view kJoins[] = {"mitre", "round", "bevel"};
constexpr std::string_view kCaps[] = {"butt", "round", "square"};
constexpr std::string_view kTargets[] = {"fill", "outline", "both"};
constexpr std::string_view kMergeWords[] = {"normal", "multiply", "removeInks"};
constexpr MergeMode kMergeModes[] = {MergeMode::Normal, MergeMode::Multiply, MergeMode::RemoveInks};

Fill ReadFill(const Field& field) {
    return field.Text() == "none" ? Fill() : Fill::Uniform(field.Parsed(Colour::Parse));
}

Json WriteFill(const Fill& fill) { return fill.colour.Text(); }

Outline ReadOutline(Fields fields) {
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
    const Outline plain;
    Json json{{"colour", outline.colour.Text()}, {"width", outline.width}};
    if (outline.join != plain.join) json["join"] = kJoins[int(outline.join)];
    if (outline.caps != plain.caps) json["caps"] = kCaps[int(outline.caps)];
    if (outline.mitreLimit != plain.mitreLimit) json["mitreLimit"] = outline.mitreLimit;
    if (outline.behindFill) json["behindFill"] = true;
    if (outline.scalesWithShape) json["scalesWithShape"] = true;
    return json;
}

Transparency ReadTransparency(Fields fields) {
    Transparency transparency;
    if (const auto percent = fields.Optional("uniform")) {
        transparency.type = TransparencyType::Uniform;
        transparency.percent = percent->Integer(0, 100);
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
    return json;
}

}  // namespace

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
