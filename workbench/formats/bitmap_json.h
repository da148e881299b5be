// A bitmap's own keys in a document.
#pragma once

#include "formats/shape_json.h"

namespace workbench {

std::shared_ptr<const Body> ReadBitmap(Fields& fields, const ShapeReading& reading);
void WriteBitmap(Json& json, const BitmapBody& bitmap, ShapeWriting& writing);

}  // namespace workbench
