// The workbench's own documents: JSON, under the host's extension.
#pragma once

#include "model/document.h"

namespace workbench {

// By its first bytes: whether ParseDocument has something to say about it.
bool IsDocument(std::string_view bytes);
// Also takes a PDF. `folder` is where the files that it names are looked for.
DocumentPtr ParseDocument(std::string_view text, const std::string& folder = ".");
// Equal documents give equal texts.
std::string DocumentText(const Document& document);

DocumentPtr OpenDocument(const std::string& path);
void SaveDocument(Document& document, const std::string& path);

// The names of the command bars that a workspace file defines.
std::vector<std::string> ReadWorkspace(const std::string& path);

}  // namespace workbench
