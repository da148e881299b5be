/*
 * Turns a text's JSON keys into runs of formatted characters and back. On reading, the format in
 * the text's own keys is the base that each run overrides; on writing, no shared format comes out
 * and each run carries its own. Whether a width is given decides between framed text and text that
 * starts at a baseline.
 */
#include "formats/text_json.h"

#include "formats/shape_json.h"
#include "formats/style_json.h"

namespace workbench {
namespace {

// Paired by position with kUnderlines: an index into one is used in the other, so "thick", at 2,
// stands for Underline::Thick. Entries must be added or moved in both together.
constexpr std::string_view kUnderlineWords[] = {"none", "thin", "thick", "double"};
constexpr Underline kUnderlines[] = {Underline::None, Underline::Thin, Underline::Thick, Underline::Double};

CharacterFormat ReadFormat(Fields& fields, CharacterFormat format) {
    fields.Read("font", format.font);
    fields.Read("size", format.points, 0.001);
    fields.Read("bold", format.bold);
    fields.Read("italic", format.italic);
    if (const auto underline = fields.Optional("underline"))
        format.underline = kUnderlines[underline->Word(kUnderlineWords)];
    if (const auto language = fields.Optional("language")) format.language = language->Integer(0, 0xFFFF);
    return format;
}

TextBody::Run ReadRun(Fields fields, const CharacterFormat& inherited) {
    TextBody::Run run{ToUnits(fields["text"].Text()), ReadFormat(fields, inherited)};
    if (const auto fill = fields.Optional("fill")) run.format.fill = ReadFill(*fill);
    if (const auto outline = fields.Optional("outline")) run.format.outline = ReadOutline(Fields(*outline));
    fields.Finish();
    return run;
}

// Values that are off or zero are left out. That relies on WriteText writing no format beside the
// runs, since a bold given there would be inherited.
Json WriteRun(const TextBody::Run& run) {
    const CharacterFormat& format = run.format;
    Json json{{"text", FromUnits(run.text)}, {"font", format.font}, {"size", format.points}};
    if (format.bold) json["bold"] = true;
    if (format.italic) json["italic"] = true;
    if (format.underline != Underline::None)
        json["underline"] = kUnderlineWords[std::ranges::find(kUnderlines, format.underline) - kUnderlines];
    if (format.language) json["language"] = format.language;
    if (format.fill) json["fill"] = WriteFill(*format.fill);
    if (format.outline) json["outline"] = WriteOutline(*format.outline);
    return json;
}

}  // namespace

std::shared_ptr<const Body> ReadText(Fields& fields, Point& baseline) {
    const CharacterFormat format = ReadFormat(fields, {});
    std::vector<TextBody::Run> runs;
    if (const auto list = fields.Optional("runs"))
        list->ForEach([&](const Field& run) { runs.push_back(ReadRun(Fields(run), format)); });
    else
        runs.push_back({ToUnits(fields["text"].Text()), format});

    // A frame leaves `baseline` as the caller set it, and so does a matrix; only without both does
    // ReadCorner supply it.
    if (fields.Optional("width")) return std::make_shared<TextBody>(std::move(runs), ReadBox(fields));
    if (!fields.Optional("matrix")) baseline = ReadCorner(fields);
    return std::make_shared<TextBody>(std::move(runs));
}

void WriteText(Json& json, const TextBody& text) {
    for (const TextBody::Run& run : text.Runs()) json["runs"].push_back(WriteRun(run));
    if (text.Frame()) WriteBox(json, *text.Frame());
}

}  // namespace workbench
