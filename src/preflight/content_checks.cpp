// What a shape is made of: its pixels, its characters or its nodes.
#include <algorithm>
#include <cmath>

#include "core/shapes.h"
#include "core/strings.h"
#include "preflight/checks.h"

namespace brisel::preflight {
namespace {

// Modes outside the five named ones have no option of their own, so such bitmaps are checked in
// every run.
bool IsWanted(const Subject& subject, ImageMode mode) {
    switch (mode) {
        case ImageMode::Cmyk: return subject.On(Option::CmykBitmaps);
        case ImageMode::Rgb: return subject.On(Option::RgbBitmaps);
        case ImageMode::Grey: return subject.On(Option::GreyBitmaps);
        case ImageMode::Duotone: return subject.On(Option::DuotoneBitmaps);
        case ImageMode::BlackAndWhite: return subject.On(Option::BlackAndWhiteBitmaps);
        default: return true;
    }
}

bool IsUnpainted(const IVGShape& shape) {
    return !HasOutline(shape) && shape.get_Fill().get_Type() == FillType::None;
}

// Layers that come from an image editor keep the names that it gave them.
bool IsNamedLikeALayer(const std::wstring& name) {
    constexpr const wchar_t* kWords[] = {L"图层", L"layer", L"副本", L"Copy"};
    return std::ranges::any_of(kWords, [&](const wchar_t* word) { return Contains(name, word); });
}

// Compares a side in the artwork with the length that its pixels have at the given resolution. 300
// pixels at 300 to the inch come to about 25.4 mm, rounded to 25, so a side of 27 mm still matches
// and one of 28 mm does not. A resolution of 0 matches nothing, which also keeps it out of the
// division.
bool SideMatches(double millimetres, int pixels, int resolution) {
    constexpr double kInchesPerMillimetre = 3.93535 / 100, kTolerance = 2;
    return resolution != 0 &&
           std::abs(std::round(millimetres) - std::round(pixels / (resolution * kInchesPerMillimetre))) <=
               kTolerance;
}

// Only the bounds of a bitmap that stands square to the page are its own sides.
bool SizeDiffersFromPixels(const IVGShape& shape, const IVGBitmap& bitmap, const BitmapFacts& facts) {
    const int degrees = ToInt(facts.angle);
    const bool onItsSide = degrees == 90 || degrees == 270;
    if (!onItsSide && degrees != 0 && degrees != 180 && facts.angle != 360) return false;
    double alongRows = shape.get_Width(), alongColumns = shape.get_Height();
    // A bitmap with rows of 100 mm and columns of 50 mm has bounds 50 wide and 100 high once it
    // lies on its side, so the two are exchanged before they meet the pixel counts.
    if (onItsSide) std::swap(alongRows, alongColumns);
    return !SideMatches(alongRows, bitmap.get_PixelWidth(), facts.resolutionX) ||
           !SideMatches(alongColumns, bitmap.get_PixelHeight(), facts.resolutionY);
}

// Judged by the first closed subpath alone.
bool HasClosedSubpathMismatch(const IVGCurve& curve) {
    // Round a closed path there are as many segments as nodes: a square has four of each. A curve
    // without a closed subpath has no mismatch.
    for (const IVGSubPath& subpath : curve.get_SubPaths())
        if (subpath.get_Closed())
            return subpath.get_Nodes().get_Count() != subpath.get_Segments().get_Count();
    return false;
}

}  // namespace

void CheckBitmap(Subject& subject) {
    const IVGShape& shape = subject.shape;
    const IVGBitmap bitmap = shape.get_Bitmap();
    const BitmapFacts facts{bitmap.get_Mode(), bitmap.get_ResolutionX(), bitmap.get_ResolutionY(),
                            shape.get_RotationAngle()};
    // An unwanted mode leaves before the tally, so it neither counts in Results::bitmaps nor gets
    // a finding.
    if (!IsWanted(subject, facts.mode)) return;
    ++subject.results.bitmaps[facts.mode];
    // These findings do not go through the check lambda below, so a bitmap with a spot ink can
    // still be recorded as normal.
    for (const IVGColor& ink : DuotoneInks(bitmap))
        subject.Record(Kind::SpotColour, SpotFacts{SpotFacts::Use::Duotone, ink.get_Name()});

    bool normal = true;
    const auto check = [&](Kind kind, bool found) {
        if (found) subject.Record(kind, facts);
        normal = normal && !found;
    };
    const bool cropped = bitmap.get_Cropped();
    // A bitmap of 300 by 72 is tested for low resolution by its 72 and for high by its 300.
    // std::minmax returns references here, which stay valid because both values live in facts.
    const auto [lowest, highest] = std::minmax(facts.resolutionX, facts.resolutionY);
    check(Kind::UnpaintedBitmap, facts.mode == ImageMode::BlackAndWhite && IsUnpainted(shape));
    check(Kind::EditorLayer, IsNamedLikeALayer(shape.get_Name()));
    check(Kind::Rotated, subject.On(Option::RotatedBitmaps) && facts.angle != 0);
    check(Kind::BadlyCropped, !cropped && SizeDiffersFromPixels(shape, bitmap, facts));
    check(Kind::Cropped, subject.On(Option::CroppedBitmaps) && cropped);
    // A bitmap exactly at a limit passes: with the default of 72, a resolution of 72 is not low
    // but 71 is.
    check(Kind::LowResolution, subject.On(Option::LowResolution) && lowest < subject.settings.lowResolution);
    check(Kind::HighResolution,
          subject.On(Option::HighResolution) && highest > subject.settings.highResolution);
    if (normal) subject.Record(Kind::NormalBitmap, facts);
}

void CheckText(Subject& subject) {
    const IVGText text = subject.shape.get_Text();
    // When fonts are not listed, overflow alone is enough for a finding. When they are, it travels
    // as a flag in the Font finding, so a text gets one finding at most.
    const bool overflows = !text.get_IsArtistic() && text.get_Overflow();
    const bool listed = subject.On(Option::Fonts);
    if (!listed && !overflows) return;
    const IVGTextRange all = text.get_Range();
    if (!all.get_Text().empty())
        subject.Record(listed ? Kind::Font : Kind::Overflow,
                       FontFacts{overflows, ToInt(all.get_Size()), all.get_Font()});
}

void CheckCurve(Subject& subject) {
    if (subject.On(Option::Curves)) subject.Record(Kind::Curve);
    const IVGCurve curve = subject.shape.get_Curve();
    // The limit itself is already too many: with 10000 set, 10000 nodes are reported and 9999 are
    // not.
    if (subject.On(Option::TooManyNodes) && curve.get_Nodes().get_Count() >= subject.settings.nodeLimit)
        subject.Record(Kind::TooManyNodes);
    if (HasClosedSubpathMismatch(curve)) subject.Record(Kind::ClosedPath);
}

}  // namespace brisel::preflight
