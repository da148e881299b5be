#include "dieline/generator.h"

#include <cmath>

#include "core/frame.h"
#include "core/limits.h"
#include "core/messages.h"
#include "dieline/lids.h"

namespace brisel {
namespace {

// Far more than a die holds. A mistyped count must not keep the host busy for hours.
constexpr int kMostCopies = 10'000;

// An ink of its own that overprints, so that the die line leaves no gap in the artwork under it.
void StyleAsDieLine(const IVGShape& group) {
    constexpr int kPalette = 36, kInk = 16, kTint = 100;
    const IVGOutline outline = group.get_Outline();
    outline.put_Width(0.35);
    outline.put_LineJoin(LineJoin::Round);
    outline.put_LineCaps(LineCaps::Round);
    outline.get_Color().AssignThreeValues(kPalette, kInk, kTint);
    group.put_OverprintOutline(true);
}

IVGShape DrawInBatch(const Carton& box, const std::optional<DieLineLayout>& layout) {
    const BatchMode batch(L"CD");
    const DieLineDrawing drawing(box);
    if (box.Slotted())
        DrawSlottedCarton(drawing);
    else
        DrawTuckEndCarton(drawing);
    const IVGShape dieLine = drawing.Group();
    StyleAsDieLine(dieLine);
    return layout ? ImposeDieLine(dieLine, box, *layout) : dieLine;
}

// At least as large as the flat carton, and as the sheet of its copies: each side is checked on its own, but
// together they can still make a die line larger than the largest page.
void CheckFlatCartonFits(const Carton& box, const std::optional<DieLineLayout>& layout) {
    const double ends = 2 * box.width + std::abs(box.tuckDepth) + std::abs(box.dustFlapDepth) +
                        std::abs(box.bottomTabDepth) + std::abs(box.lockDepth);
    const double width = 2 * (box.length + box.width) + std::abs(box.glueFlap.width);
    const double height = box.height + 2 * ends;
    CheckFitsLargestPage(width, height, L"长、宽、高");
    if (layout)
        CheckFitsLargestPage(layout->across * (width + std::abs(layout->gapAcross)),
                             layout->down * (height + std::abs(layout->gapDown)),
                             L"长、宽、高和拼版的个数、开位");
}

}  // namespace

void GenerateDieLine(const DieLineParameters& parameters, const std::optional<DieLineLayout>& layout) {
    if (layout && layout->Copies() > kMostCopies)
        return ShowMessage(L"拼版数量过多，请检查左右、上下的个数！");
    const Carton box(parameters);
    CheckFlatCartonFits(box, layout);
    if (const wchar_t* why = WhyLocksDoNotFit(box)) return ShowMessage(why);
    DrawInBatch(box, layout).Select();
}

}  // namespace brisel
