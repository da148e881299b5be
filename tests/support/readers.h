// Untrusted input put through a reader, and through what follows when it is accepted. A refusal is an Error;
// any other exception is a fault.
#pragma once

#include <string>
#include <string_view>

namespace workbench {

// A document or a PDF: measured, saved and read again, drawn small and published. The files that it names are
// in `folder`, and a PDF is written there.
void TryDocument(std::string_view bytes, const std::string& folder);
void TryPicture(std::string_view bytes);
void TryQuery(std::string_view text);
void TryJobLine(std::string_view line);

// A PDF with a true table and true stream lengths around these objects, which are separated by "endobj" and
// numbered from 1. The first is the catalogue.
std::string PdfOf(std::string_view objects);

}  // namespace workbench
