/*
 * Puts each radio's picture on its button and, the other way, turns the ticked radio back into its
 * alignment, both from the same small table of radios.
 */
#include "arrange/alignment_radios.h"

#include "res/arrange.h"

namespace brisel {
namespace {

int PictureOf(Align align) {
    switch (align) {
        case Align::Top: return kAlignTopPicture;
        case Align::VerticalCentre: return kAlignMiddlePicture;
        case Align::Bottom: return kAlignBottomPicture;
        case Align::Left: return kAlignLeftPicture;
        case Align::Right: return kAlignRightPicture;
        // HorizontalCentre lands here, as does a value not listed above.
        default: return kAlignCentrePicture;
    }
}

}  // namespace

void AlignmentRadios::ShowPictures(const Dialog& window) const {
    for (const Radio& radio : radios) window.SetPicture(radio.id, PictureOf(radio.align));
}

Align AlignmentRadios::Chosen(const Dialog& window) const {
    for (const Radio& radio : radios)
        if (window.Ticked(radio.id)) return radio.align;
    return Align::None;
}

}  // namespace brisel
