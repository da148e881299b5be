/*
 * Draws a single patch or a whole wedge by the same steps, which differ only in the number of
 * tints. The tints run rightwards from the origin, the first one gets the ink's letter, and all
 * become one group. Everything lands on the active layer, so that must be chosen beforehand.
 */
#include "impose/colour_patches.h"

#include "core/shapes.h"

namespace brisel {
namespace {

IVGShape CreateTint(PatchInk ink, int step) {
    const IVGShape patch = CreateRectangle({step * kPatchWidth, 0, kPatchWidth, kPatchHeight});
    int percent[4] = {};
    // Step 0 gives 100 and step 9 gives 10; the other three inks stay at 0.
    percent[int(ink)] = 100 - step * 100 / kWedgeSteps;
    FillColour(patch).SetCMYK(percent[0], percent[1], percent[2], percent[3]);
    patch.get_Outline().SetNoOutline();
    return patch;
}

// In curves, so that the sheet needs no font for it.
IVGShape CreateInkLetter(PatchInk ink, const IVGShape& patch) {
    constexpr const wchar_t* kLetters[] = {L"C", L"M", L"Y", L"K"};
    const IVGShape letter = ActiveLayer().CreateArtisticText(0, 0, kLetters[int(ink)], L"Arial", 10);
    // No ink at all, so the letter stands out light against the solid patch.
    FillColour(letter).SetCMYK(0, 0, 0, 0);
    letter.get_Text().get_Range().put_Bold(true);
    letter.Stretch(1.4, 1);
    // Only after bold is set, which needs the text's range.
    letter.ConvertToCurves();
    letter.AlignToShape(Align::Centre, patch);
    return letter;
}

IVGShape CreateLabelledTints(PatchInk ink, int steps) {
    const IVGShapeRange parts = HostApp.CreateShapeRange();
    for (int step = 0; step < steps; ++step) parts.Add(CreateTint(ink, step));
    // Item 1 is the tint of step 0, the solid one.
    parts.Add(CreateInkLetter(ink, parts.get_Item(1)));
    return parts.Group();
}

}  // namespace

IVGShape ColourPatch(PatchInk ink) { return CreateLabelledTints(ink, 1); }

IVGShape StepWedge(PatchInk ink) { return CreateLabelledTints(ink, kWedgeSteps); }

}  // namespace brisel
