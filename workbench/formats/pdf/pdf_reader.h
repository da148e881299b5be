#pragma once

#include "model/document.h"

namespace workbench {

bool IsPdf(std::string_view bytes);
// Live text, and whatever else the workbench's shapes cannot show as it is, is refused with advice.
DocumentPtr ParsePdf(std::string_view bytes);

}  // namespace workbench
