// A style's keys in a document: "fill", "outline" and "transparency".
#pragma once

#include "formats/json_fields.h"
#include "model/style.h"

namespace workbench {

Fill ReadFill(const Field& field);
Json WriteFill(const Fill& fill);
Outline ReadOutline(Fields fields);
Json WriteOutline(const Outline& outline);

Style ReadStyle(Fields& owner);
void WriteStyle(Json& owner, const Style& style);

}  // namespace workbench
