// Overprint that can be taken back. A tag at the end of a shape's name says which tool switched it on, so
// the overprint that the customer set is never touched.
#pragma once

#include "host/shape.h"

namespace brisel {

// The separation preview's black overprint, or the document colour list's.
enum class TaggedBy { Preview, List };
enum class Paint { Fill, Outline };

void OverprintAndTag(const IVGShape& shape, Paint paint, TaggedBy tool);
void TakeOverprintBack(const IVGShape& shape, TaggedBy tool);

// Overprints the shape's fill and its outline where they are `black`.
void TagBlackOverprint(const IVGShape& shape, ShapeType type, const IVGColor& black);
// For the whole document.
void BlackOverprintPreview(bool on);

}  // namespace brisel
