#pragma once

#include <span>
#include <vector>

#include "host/document.h"

namespace brisel {

// A page's shapes, as the host lists them, and how many it held when they were read.
struct PageShapes {
    IVGShapes shapes;
    int count = 0;
};

// Of each page from the one of that number on, in order.
std::vector<PageShapes> ShapesOfPages(const IVGPages& pages, int first = 1);
// The numbers of the pages without shapes, ascending, where the first of them is page 1.
std::vector<int> BlankPageNumbers(std::span<const PageShapes> pages);
// Deletes the pages of those numbers, ascending, from a document of `pageCount` pages. A document of nothing
// but blank pages keeps its first.
void DeleteBlankPages(std::vector<int> numbers, int pageCount);
void RemoveBlankPages();

}  // namespace brisel
