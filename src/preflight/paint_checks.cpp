// How a shape is painted: its transparency, colours, outline and fountain.
#include <algorithm>

#include "core/shapes.h"
#include "preflight/checks.h"

namespace brisel::preflight {
namespace {

struct Paints {
    IVGColor fill, outline;
};

Ground GroundOf(const Subject& subject) {
    if (subject.type == ShapeType::Bitmap) return Ground::Bitmap;
    if (subject.type == ShapeType::Mesh) return Ground::Mesh;
    return subject.shape.get_Fill().get_Type() == FillType::Fountain ? Ground::Fountain : Ground::Plain;
}

// A file from a later host may carry a merge mode that this one cannot print.
bool HasNewerBlendMode(const IVGTransparency& transparency) {
    constexpr int kAffectedVersion = 14, kItsLastMode = 26;
    return HostApp.get_MajorVersion() == kAffectedVersion && int(transparency.get_MergeMode()) > kItsLastMode;
}

void RecordSpot(Subject& subject, SpotFacts::Use use, const IVGColor& colour) {
    const SpotFacts spot{use, colour.get_Name()};
    subject.Fix(Option::SpotToCmyk, [&] { colour.ConvertToCMYK(); });
    subject.Record(Kind::SpotColour, spot);
}

void CheckSpotColours(Subject& subject, const Paints& paints) {
    if (paints.fill.get_IsSpot()) RecordSpot(subject, SpotFacts::Use::Fill, paints.fill);
    if (paints.outline.get_IsSpot() && !paints.outline.IsSame(FillColour(subject.shape)))
        RecordSpot(subject, SpotFacts::Use::Outline, paints.outline);
}

// White that overprints puts no ink down and takes none away: it vanishes on the press.
void CheckWhiteOverprint(Subject& subject, const Paints& paints) {
    const IVGShape& shape = subject.shape;
    const bool whiteFill = paints.fill.get_IsWhite(), whiteOutline = paints.outline.get_IsWhite();
    if (!(whiteFill && shape.get_OverprintFill()) && !(whiteOutline && shape.get_OverprintOutline())) return;
    subject.Fix(Option::RemoveWhiteOverprint, [&] {
        if (whiteFill) shape.put_OverprintFill(false);
        if (whiteOutline) shape.put_OverprintOutline(false);
    });
    subject.Record(Kind::WhiteOverprint);
}

bool IsRichBlack(const IVGColor& colour, const std::array<int, 4>& least) {
    return colour.get_IsCMYK() && colour.get_Cyan() >= least[0] && colour.get_Magenta() >= least[1] &&
           colour.get_Yellow() >= least[2] && colour.get_Black() >= least[3];
}

void CheckRichBlack(Subject& subject, const Paints& paints) {
    const bool richFill = IsRichBlack(paints.fill, subject.settings.richBlack);
    const bool richOutline = IsRichBlack(paints.outline, subject.settings.richBlack);
    if (!richFill && !richOutline) return;
    subject.Fix(Option::BlackToK, [&] {
        if (richFill && subject.shape.get_Fill().get_Type() != FillType::None)
            paints.fill.SetCMYK(0, 0, 0, 100);
        if (richOutline) paints.outline.SetCMYK(0, 0, 0, 100);
    });
    subject.Record(Kind::RichBlack);
}

void CheckRgbVector(Subject& subject, const Paints& paints) {
    if (paints.fill.get_Model() != ColourModel::Rgb && paints.outline.get_Model() != ColourModel::Rgb) return;
    // Only a black-and-white bitmap prints in its fill and outline colours.
    if (subject.type == ShapeType::Bitmap &&
        subject.shape.get_Bitmap().get_Mode() != ImageMode::BlackAndWhite)
        return;
    for (const IVGColor& colour : {paints.outline, paints.fill})
        if (subject.On(Option::BlackToK) && colour.IsSame(HostApp.CreateRGBColor(0, 0, 0)))
            subject.Fix(Option::BlackToK, [&] { colour.CopyFrom(SolidBlack()); });
    subject.Record(Kind::RgbVector);
}

void CheckHairline(Subject& subject, const IVGOutline& outline) {
    const double width = outline.get_Width(), widened = subject.settings.widenedHairline;
    if (width <= 0 || width > subject.settings.hairline) return;
    // A width of nothing would not mend the line but remove it.
    if (widened > 0) subject.Fix(Option::WidenHairlines, [&] { outline.put_Width(widened); });
    subject.Record(Kind::Hairline, HairlineFacts{width});
}

void FixCorners(const IVGOutline& outline, CornerFix fix) {
    if (fix == CornerFix::None || outline.get_Width() <= 0 || outline.get_Type() != OutlineType::Solid)
        return;
    const bool mitre = fix == CornerFix::Mitre;
    if (mitre) outline.put_MiterLimit(45);
    outline.put_LineJoin(mitre ? LineJoin::Mitre : LineJoin::Round);
    outline.put_LineCaps(mitre ? LineCaps::Butt : LineCaps::Round);
}

void CheckWhiteStops(Subject& subject, const IVGFountainFill& fountain) {
    if (!subject.shape.get_OverprintFill() ||
        std::ranges::none_of(FountainStops(fountain), &IVGColor::get_IsWhite))
        return;
    subject.Fix(Option::RemoveWhiteOverprint, [&] { subject.shape.put_OverprintFill(false); });
    subject.Record(Kind::WhiteOverprint);
}

}  // namespace

void CheckTransparency(Subject& subject) {
    if (!subject.On(Option::Transparencies)) return;
    const IVGTransparency transparency = subject.shape.get_Transparency();
    const TransparencyType type = transparency.get_Type();
    if (type == TransparencyType::None) return;

    if (transparency.get_AppliedTo() == AppliedTo::Fill &&
        subject.shape.get_Fill().get_Type() == FillType::None)
        subject.Record(Kind::UnfilledTransparency);
    if (type == TransparencyType::Pattern && !transparency.get_Pattern().get_LockedToShape())
        subject.Record(Kind::LoosePattern);
    if (HasNewerBlendMode(transparency)) subject.Record(Kind::NewerBlendMode);

    if (type != TransparencyType::Fountain) return subject.Record(Kind::PlainTransparency);
    if (transparency.get_Fountain().get_Type() != FountainType::Radial)
        return subject.Record(Kind::FountainTransparency);
    subject.radialTransparency = true;
    subject.Record(Kind::RadialTransparency, GroundOf(subject));
}

void CheckColours(Subject& subject) {
    const Paints paints{FillColour(subject.shape), OutlineColour(subject.shape)};
    if (subject.On(Option::SpotColours)) CheckSpotColours(subject, paints);
    if (subject.On(Option::WhiteOverprint)) CheckWhiteOverprint(subject, paints);
    if (subject.On(Option::RichBlack)) CheckRichBlack(subject, paints);
    if (subject.On(Option::RgbVectors)) CheckRgbVector(subject, paints);
}

void CheckOutline(Subject& subject) {
    const IVGOutline outline = subject.shape.get_Outline();
    if (subject.On(Option::Hairlines)) CheckHairline(subject, outline);
    Tolerate(subject.results, [&] { FixCorners(outline, subject.settings.corners); });
}

void CheckFountainFill(Subject& subject) {
    const IVGFill fill = subject.shape.get_Fill();
    if (fill.get_Type() != FillType::Fountain) return;
    const IVGFountainFill fountain = fill.get_Fountain();
    if (subject.On(Option::WhiteOverprint)) CheckWhiteStops(subject, fountain);
    if (subject.On(Option::FountainFills))
        subject.Record(Kind::FountainFill, FountainFacts{fountain.get_Type() == FountainType::Radial,
                                                         subject.radialTransparency});
}

}  // namespace brisel::preflight
