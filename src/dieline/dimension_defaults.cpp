/*
 * Fills in dependent dimensions while the operator types. The window's fields are the only state:
 * each step reads numbers from them and writes suggestions back, and later steps read what earlier
 * ones wrote, so their order matters.
 */
#include "dieline/dimension_defaults.h"

#include <cmath>

#include "res/dieline.h"

namespace brisel {
namespace {

// Glue flap, tuck and tabs grow in steps with the carton's length.
void SuggestFlaps(const Dialog& window, double length) {
    struct Sizes {
        double flap, lockWidth;
    };
    // The limits belong to the lower step: a length of 120 gives 15 and 20, one of 150 gives 20
    // and 40.
    const Sizes sizes = length <= 120 ? Sizes{15, 20} : length <= 200 ? Sizes{20, 40} : Sizes{25, 50};
    for (const int id : {kDieGlueEdit, kDieTuckEdit, kDieLockDepthEdit}) window.SetNumber(id, sizes.flap);
    window.SetNumber(kDieLockWidthEdit, sizes.lockWidth);
    window.SetNumber(kDieBottomDepthEdit, window.Ticked(kDieThirdStructureRadio) ? 10 : sizes.flap);
}

void SuggestBottomTab(const Dialog& window, double length, double width, bool rounded) {
    const double margin = 0.22 * length;
    const bool narrow = width - 10 < margin;
    // For a length of 100 the margin is 22. A width of 60 leaves a tab of 56; a width of 30 is
    // narrow, as 20 is less than 22, and leaves 70.
    const double tab = length - (narrow ? width : 2 * margin);
    window.SetNumber(kDieBottomWidthEdit, rounded ? std::round(tab) : tab);
    // This replaces the depth that SuggestFlaps has just written, so it has to run after it.
    if (narrow) window.SetNumber(kDieBottomDepthEdit, 10);
}

void SuggestLockWidth(const Dialog& window) {
    const double depth = window.Number(kDieLockDepthEdit);
    // The steps agree with SuggestFlaps, where depths of 15, 20 and 25 go with widths of 20, 40
    // and 50.
    window.SetNumber(kDieLockWidthEdit, depth < 15 ? 15 : depth < 20 ? 20 : depth < 25 ? 40 : 50);
}

}  // namespace

bool IsDimensionEdit(int id) {
    // This relies on the resource numbers from the width to the lock width being dimension edits
    // only.
    return id == kDieLengthEdit || (id >= kDieWidthEdit && id <= kDieLockWidthEdit);
}

void FollowDimension(const Dialog& window, BoxType type, int edited) {
    if (type == BoxType::SlottedCarton) return SuggestDustFlap(window);

    const double length = window.Number(kDieLengthEdit), width = window.Number(kDieWidthEdit);
    if (edited == kDieLengthEdit || edited == kDieWidthEdit) {
        SuggestFlaps(window, length);
        SuggestBottomTab(window, length, width, edited == kDieWidthEdit);
    }
    if (edited == kDieWidthEdit) SuggestDustFlap(window);
    // The lock depth must be copied first, because SuggestLockWidth reads it from the window.
    if (edited == kDieTuckEdit) window.SetText(kDieLockDepthEdit, window.Text(kDieTuckEdit));
    if (edited == kDieTuckEdit || edited == kDieLockDepthEdit) SuggestLockWidth(window);
    // The side flaps of the bottom hook in no further than half the width from each end.
    if (length - window.Number(kDieBottomWidthEdit) > width)
        window.SetNumber(kDieBottomWidthEdit, std::round(length - width));
    SuggestLockPlaces(window);
}

void SuggestDustFlap(const Dialog& window) {
    window.SetNumber(kDieDustFlapEdit, std::round(window.Number(kDieWidthEdit) * 0.5));
}

void SuggestLockPlaces(const Dialog& window) {
    const double length = window.Number(kDieLengthEdit);
    // A length of 200 gives a margin of 26, and a tuck of 100 for one lock or 50 for two.
    window.SetNumber(kDieLockMarginEdit, std::round(length * 0.13));
    window.SetNumber(kDieNarrowTuckEdit,
                     std::round(length * (window.Ticked(kDieDoubleLockRadio) ? 0.25 : 0.5)));
}

}  // namespace brisel
