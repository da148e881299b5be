#pragma once

#include "model/document.h"

namespace workbench {

// The inks that printing the document takes: "Cyan", "Magenta", "Yellow" and "Black", each empty when it is
// not used, and then its spot colours as they are first met. Hidden and non-printing layers make none.
// Registration colour asks for no plate of its own.
std::vector<std::string> PlatesOf(const Document& document);

}  // namespace workbench
