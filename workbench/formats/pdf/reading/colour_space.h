#pragma once

#include "formats/pdf/reading/function.h"
#include "model/colour.h"

namespace workbench::pdf {

// Profiles are not applied: a calibrated space counts as the plain one with as many numbers.
struct ColourSpace {
    enum class Kind { Grey, Rgb, Cmyk, Lab, Inks, Indexed, Pattern };

    // A name may be that of one among the resources.
    static ColourSpace Read(const Object& object, const Object& resources, int depth = 0);

    // How many numbers a colour has.
    size_t Count() const;
    bool NamesInks() const { return base ? base->NamesInks() : kind == Kind::Inks; }
    Numbers InitialColour() const;
    // No colour for the ink "None". A spot ink that is mixed with another is refused.
    Colour ToColour(const Numbers& values) const;
    // An indexed colour's numbers in the base space.
    Numbers LookUp(double index) const;

    Kind kind = Kind::Grey;
    // At full strength; a process ink is a CMYK colour.
    std::vector<Colour> inks;
    // Of an indexed space, or of patterns that have no colour of their own.
    std::shared_ptr<const ColourSpace> base;
    std::string table;
};

// An ink at a tint from 0 to 1.
Colour Tinted(const Colour& ink, double tint);

}  // namespace workbench::pdf
