// A text's own keys in a document.
#pragma once

#include "formats/json_fields.h"
#include "model/text.h"

namespace workbench {

// An artistic text's body starts at the origin; `baseline` is then set to where the document puts it.
std::shared_ptr<const Body> ReadText(Fields& fields, Point& baseline);
void WriteText(Json& json, const TextBody& text);

}  // namespace workbench
