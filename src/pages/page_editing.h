// What the tools that add, fill and delete pages share.
#pragma once

#include <functional>

#include "core/shapes.h"

namespace brisel {

// Where the page has no layer of that name, its active layer.
IVGLayer LayerNamed(const IVGPage& page, std::wstring_view name);

// Of the same size as that page; returns the new one, which is active.
IVGPage AddPageAfter(int number);

// Those of the pages that have no shape on any layer.
void DeleteEmptyPages(int first, int last);
// The same, where `shapesOf` gives a page's shapes by its number, as the caller has kept them.
void DeleteEmptyPages(int first, int last, const std::function<IVGShapes(int)>& shapesOf);

}  // namespace brisel
