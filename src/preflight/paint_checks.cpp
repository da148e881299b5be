// How a shape is painted: its transparency, colours, outline and fountain.
#include <algorithm>

#include "core/colour_text.h"
#include "core/shapes.h"
#include "preflight/checks.h"

namespace brisel::preflight {
namespace {

// The facts are a reading of the two colours, taken when a Paints is made. They do not follow a
// later change of a colour; assigning a new Paints takes them afresh. The colours must stay
// declared before the facts, which are initialised from them.
struct Paints {
    IVGColor fill;
    // None where the shape has no outline: the colour that the host keeps for it prints nowhere.
    IVGColor outline;
    ColourFacts fillFacts = FactsOf(fill), outlineFacts = FactsOf(outline);
};

Ground GroundOf(const Subject& subject) {
    if (subject.type == ShapeType::Bitmap) return Ground::Bitmap;
    if (subject.type == ShapeType::Mesh) return Ground::Mesh;
    return subject.Fill().get_Type() == FillType::Fountain ? Ground::Fountain : Ground::Plain;
}

// A file from a later host may carry a merge mode that this one cannot print.
bool HasNewerBlendMode(const IVGTransparency& transparency) {
    constexpr int kAffectedVersion = 14, kItsLastMode = 26;
    return HostApp.get_MajorVersion() == kAffectedVersion && int(transparency.get_MergeMode()) > kItsLastMode;
}

// True when the colour was converted.
bool RecordSpot(Subject& subject, SpotFacts::Use use, const IVGColor& colour) {
    // The name is taken before the fix, as a converted colour is no longer the spot colour that
    // the finding has to name.
    const SpotFacts spot{use, colour.get_Name()};
    const bool converted = subject.Fix(Option::SpotToCmyk, [&] { colour.ConvertToCMYK(); });
    subject.Record(Kind::SpotColour, spot, converted);
    return converted;
}

// The checks after this one judge the colours as the conversion left them.
void CheckSpotColours(Subject& subject, Paints& paints) {
    bool converted = paints.fillFacts.IsSpot() && RecordSpot(subject, SpotFacts::Use::Fill, paints.fill);
    // An outline in the fill's own spot colour is not reported a second time. If the fill has just
    // been converted the two differ, so the outline gets its own conversion and its own finding.
    if (paints.outlineFacts.IsSpot() && !paints.outline.IsSame(subject.Fill().get_UniformColor()))
        converted |= RecordSpot(subject, SpotFacts::Use::Outline, paints.outline);
    if (converted) paints = {paints.fill, paints.outline};
}

// White that overprints puts no ink down and takes none away: it vanishes on the press.
void CheckWhiteOverprint(Subject& subject, const Paints& paints) {
    const IVGShape& shape = subject.shape;
    const bool whiteFill = paints.fillFacts.IsWhite() && shape.get_OverprintFill();
    const bool whiteOutline = paints.outlineFacts.IsWhite() && shape.get_OverprintOutline();
    if (!whiteFill && !whiteOutline) return;
    // Fill and outline share one finding. If the host refuses the second step, the first stays
    // done and the finding still stands.
    const bool fixed = subject.Fix(Option::RemoveWhiteOverprint, [&] {
        if (whiteFill) shape.put_OverprintFill(false);
        if (whiteOutline) shape.put_OverprintOutline(false);
    });
    subject.Record(Kind::WhiteOverprint, {}, fixed);
}

bool IsRichBlack(const ColourFacts& colour, const std::array<int, 4>& least) {
    // Every ink has to reach its least value. Against 75, 67, 68 and 90, a colour of 80, 70, 70
    // and 95 is rich, while plain black, 0, 0, 0 and 100, already fails on cyan.
    return colour.IsCmyk() && std::ranges::equal(colour.values, least, std::ranges::greater_equal());
}

void CheckRichBlack(Subject& subject, const Paints& paints) {
    const bool richFill = IsRichBlack(paints.fillFacts, subject.settings.richBlack);
    const bool richOutline = IsRichBlack(paints.outlineFacts, subject.settings.richBlack);
    if (!richFill && !richOutline) return;
    const bool fixed = subject.Fix(Option::BlackToK, [&] {
        if (richFill && subject.Fill().get_Type() != FillType::None) paints.fill.SetCMYK(0, 0, 0, 100);
        if (richOutline) paints.outline.SetCMYK(0, 0, 0, 100);
    });
    subject.Record(Kind::RichBlack, {}, fixed);
}

// Only RGB black has a plain equivalent; the finding is mended once no RGB colour is left.
void CheckRgbVector(Subject& subject, const Paints& paints) {
    const auto isRgb = [](const ColourFacts& colour) { return colour.model == ColourModel::Rgb; };
    if (!isRgb(paints.fillFacts) && !isRgb(paints.outlineFacts)) return;
    // Only a black-and-white bitmap prints in its fill and outline colours.
    if (subject.type == ShapeType::Bitmap &&
        subject.shape.get_Bitmap().get_Mode() != ImageMode::BlackAndWhite)
        return;
    bool fixed = true;
    for (const auto& [colour, facts] :
         {std::pair(paints.outline, paints.outlineFacts), std::pair(paints.fill, paints.fillFacts)}) {
        if (!isRgb(facts)) continue;
        const bool black = subject.On(Option::BlackToK) && colour.IsSame(HostApp.CreateRGBColor(0, 0, 0));
        // The old value of fixed comes last so that this step is tried even when the other colour
        // could not be mended. With an outline in RGB red and a fill in RGB black, the fill still
        // turns to solid black, but the finding stands.
        fixed = black && subject.Fix(Option::BlackToK, [&] { colour.CopyFrom(SolidBlack()); }) && fixed;
    }
    subject.Record(Kind::RgbVector, {}, fixed);
}

void CheckHairline(Subject& subject, const IVGOutline& outline) {
    const double width = outline.get_Width(), widened = subject.settings.widenedHairline;
    // A width equal to the limit still counts as a hairline; a width of 0 does not.
    if (width <= 0 || width > subject.settings.hairline) return;
    // A width of nothing would not mend the line but remove it.
    const bool fixed =
        widened > 0 && subject.Fix(Option::WidenHairlines, [&] { outline.put_Width(widened); });
    subject.Record(Kind::Hairline, HairlineFacts{width}, fixed);
}

// Works without a finding, and only on solid outlines that have a width; others keep their corners
// and caps.
void FixCorners(const IVGOutline& outline, CornerFix fix) {
    if (fix == CornerFix::None || outline.get_Width() <= 0 || outline.get_Type() != OutlineType::Solid)
        return;
    const bool mitre = fix == CornerFix::Mitre;
    if (mitre) outline.put_MiterLimit(45);
    outline.put_LineJoin(mitre ? LineJoin::Mitre : LineJoin::Round);
    outline.put_LineCaps(mitre ? LineCaps::Butt : LineCaps::Round);
}

void CheckWhiteStops(Subject& subject, const IVGFountainFill& fountain) {
    // The overprint flag belongs to the whole fill, so there is one finding however many stops are
    // white, and clearing the flag once mends it.
    if (!subject.shape.get_OverprintFill() ||
        std::ranges::none_of(FountainStops(fountain), &IVGColor::get_IsWhite))
        return;
    subject.Record(Kind::WhiteOverprint, {}, subject.Fix(Option::RemoveWhiteOverprint, [&] {
        subject.shape.put_OverprintFill(false);
    }));
}

}  // namespace

void CheckTransparency(Subject& subject) {
    if (!subject.On(Option::Transparencies)) return;
    const IVGTransparency transparency = subject.shape.get_Transparency();
    const TransparencyType type = transparency.get_Type();
    if (type == TransparencyType::None) return;

    // This finding and the next two may occur together, and they come on top of the single one
    // that is recorded below for the type of transparency.
    if (transparency.get_AppliedTo() == AppliedTo::Fill && subject.Fill().get_Type() == FillType::None)
        subject.Record(Kind::UnfilledTransparency);
    if (type == TransparencyType::Pattern && !transparency.get_Pattern().get_LockedToShape())
        subject.Record(Kind::LoosePattern);
    if (HasNewerBlendMode(transparency)) subject.Record(Kind::NewerBlendMode);

    if (type != TransparencyType::Fountain) return subject.Record(Kind::PlainTransparency);
    if (transparency.get_Fountain().get_Type() != FountainType::Radial)
        return subject.Record(Kind::FountainTransparency);
    // CheckFountainFill reads this flag, so the present check has to run before it on the same
    // Subject. The flag stays false when Option::Transparencies is off.
    subject.radialTransparency = true;
    subject.Record(Kind::RadialTransparency, GroundOf(subject));
}

// The order of the checks matters: a spot colour converted to CMYK is read again before the later
// checks, so it can still be found to be a rich black. The outline's colour is taken only where
// the type has an outline of its own and one is set; otherwise an empty colour takes its place.
void CheckColours(Subject& subject) {
    const bool outlined = HasOwnOutline(subject.type) && subject.HasOutline();
    Paints paints{subject.Fill().get_UniformColor(), outlined ? subject.Outline().get_Color() : IVGColor()};
    if (subject.On(Option::SpotColours)) CheckSpotColours(subject, paints);
    if (subject.On(Option::WhiteOverprint)) CheckWhiteOverprint(subject, paints);
    if (subject.On(Option::RichBlack)) CheckRichBlack(subject, paints);
    if (subject.On(Option::RgbVectors)) CheckRgbVector(subject, paints);
}

void CheckOutline(Subject& subject) {
    const IVGOutline& outline = subject.Outline();
    if (subject.On(Option::Hairlines)) CheckHairline(subject, outline);
    // Runs after the hairline check, and whether or not that one is switched on, so a line that
    // has just been widened gets its corners set too. A refusal here marks the run as incomplete.
    Tolerate(subject.results, [&] { FixCorners(outline, subject.settings.corners); });
}

void CheckFountainFill(Subject& subject) {
    const IVGFill& fill = subject.Fill();
    if (fill.get_Type() != FillType::Fountain) return;
    const IVGFountainFill fountain = fill.get_Fountain();
    if (subject.On(Option::WhiteOverprint)) CheckWhiteStops(subject, fountain);
    if (subject.On(Option::FountainFills))
        subject.Record(Kind::FountainFill, FountainFacts{fountain.get_Type() == FountainType::Radial,
                                                         subject.radialTransparency});
}

}  // namespace brisel::preflight
