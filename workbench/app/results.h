// A job's results: lines of tab-separated fields.
#pragma once

#include <ostream>

#include "model/document.h"

namespace workbench {

void PrintLine(std::ostream& out, const std::vector<std::string>& fields);
void PrintDocument(std::ostream& out, const Document& document);

}  // namespace workbench
