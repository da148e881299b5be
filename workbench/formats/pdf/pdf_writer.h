#pragma once

#include "model/document.h"

namespace workbench {

// Vector PDF for a plate setter. Artwork with transparency makes it version 1.4 at least, and it claims no
// PDF/X or PDF/A conformance, for there are no colour profiles to name.
void PublishPdf(const Document& document, const std::string& path, const PdfSettings& settings);

}  // namespace workbench
