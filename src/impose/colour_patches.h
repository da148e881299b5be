// The labelled ink patches by which the press operator judges the inking.
#pragma once

#include "host/application.h"

namespace brisel {

enum class PatchInk { Cyan, Magenta, Yellow, Black };
inline constexpr PatchInk kPatchInks[] = {PatchInk::Cyan, PatchInk::Magenta, PatchInk::Yellow,
                                          PatchInk::Black};

inline constexpr double kPatchWidth = 5, kPatchHeight = 3;
inline constexpr int kWedgeSteps = 10;
inline constexpr double kWedgeWidth = kWedgeSteps * kPatchWidth;

// Each is one group on the active layer, with its lower-left corner at the origin.
IVGShape ColourPatch(PatchInk ink);
// From the solid down to 10 percent.
IVGShape StepWedge(PatchInk ink);

}  // namespace brisel
