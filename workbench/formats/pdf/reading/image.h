#pragma once

#include "formats/pdf/reading/colour_space.h"
#include "model/bitmap.h"

namespace workbench::pdf {

// With its mask as opacity. A stencil paints in the colour.
Pixels ReadImage(const Object& image, const Object& resources, const Colour& colour);
// From after the word that starts it to after the one that ends it, as an image object.
Object ReadInlineImage(Parser& parser, const Object& resources);

}  // namespace workbench::pdf
