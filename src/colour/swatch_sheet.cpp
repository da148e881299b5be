// The row of labelled swatches that goes to the customer with a proof.
#include "colour/list_operations.h"
#include "core/shapes.h"
#include "core/strings.h"

namespace brisel {
namespace {

constexpr double kSide = 10, kPitch = 20, kLabelGap = 1, kWidestLabel = 7.3, kGapAboveArtwork = 3;

// A value or a word to a line, as far as they tell the colour.
std::wstring LabelText(const std::wstring& name) {
    // The first sign found decides, and its number caps the words kept: "C:0 M:100 Y:0 K:0 x"
    // matches "M:", so four words get a line each and "x" is dropped. A name with none of the
    // signs stays whole.
    constexpr std::pair<const wchar_t*, size_t> kLines[] = {{L"M:", 4}, {L"R:", 3}, {L"PANTONE", 2}};
    for (const auto& [sign, lines] : kLines) {
        if (!Contains(name, sign)) continue;
        const std::vector<std::wstring> words = SplitString(name, L" ");
        std::wstring text = words[0];
        for (size_t i = 1; i < std::min(lines, words.size()); ++i) text += L"\r\n" + words[i];
        return text;
    }
    return name;
}

void DrawSwatch(const ListedColour& colour, double left, const IVGShapeRange& sheet) {
    const IVGShape square = CreateRectangle({left, 0, kSide, kSide});
    square.get_Outline().put_Width(0.1);
    OutlineColour(square).SetCMYK(0, 0, 0, 100);
    FillColour(square).SetFromString(colour.text);

    const IVGShape label = ActiveLayer().CreateArtisticText(0, 0, LabelText(colour.name), L"arial", 7);
    // The pitch of 20 less the side of 10 and the gap of 1 leaves 9 before the next square, so a
    // label of 7.3 keeps clear of it. The height is kept, so a wide label is squeezed.
    if (label.get_Width() > kWidestLabel) label.SetSize(kWidestLabel, label.get_Height());
    label.AlignToShape(Align::Top | Align::Left, square);
    label.Move(kSide + kLabelGap, 0);
    sheet.Add(square);
    sheet.Add(label);
}

// With the larger margin at the top, for the swatches.
void FitPageAround(const IVGShapeRange& artwork) {
    // Centred, the artwork has 15 above and below; moving it down by 5 makes that 20 and 10.
    SizePage(ActivePage(), artwork.get_Width() + 25, artwork.get_Height() + 30);
    artwork.AlignToPageCenter(Align::Centre);
    artwork.Move(0, -5);
}

}  // namespace

void MakeColourSwatches(const ColourList& colours, bool fitPage) {
    if (colours.empty()) return;
    // Taken before a swatch is drawn, so it holds the artwork alone and can serve to place the
    // sheet.
    const IVGShapeRange artwork = ActivePage().get_Shapes().All();
    const bool blankPage = artwork.get_Count() == 0;
    if (fitPage && !blankPage) FitPageAround(artwork);

    const IVGShapeRange sheet = HostApp.CreateShapeRange();
    double left = 0;
    for (const ListedColour& colour : colours) DrawSwatch(colour, left += kPitch, sheet);
    if (blankPage) {
        sheet.AlignToPageCenter(Align::Centre);
    } else {
        sheet.AlignToRange(Align::HorizontalCentre | Align::Top, artwork);
        // The tops are level after the alignment, so rising by the sheet's own height and 3 more
        // leaves a gap of 3 above the artwork.
        sheet.Move(0, sheet.get_Height() + kGapAboveArtwork);
    }
    sheet.Group();
    ActivePage().get_Shapes().All().Select();
}

}  // namespace brisel
