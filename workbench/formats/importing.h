#pragma once

#include "model/document.h"

namespace workbench {

// Puts a picture, a document or a PDF on top of a list as one selected shape. A picture is centred on the
// page; other artwork keeps its place from the page's centre, and its further pages become new ones after the
// active page. A file that cannot be read, or that holds another format than the one asked for, changes
// nothing. The formats are those of PictureFormat, "PDF" and "document"; the empty one takes any.
void ImportFile(const std::string& path, ShapeList& list, std::string_view format = {});

}  // namespace workbench
