#pragma once

#include <vector>

namespace brisel {

// The numbers of the pages without shapes, ascending.
std::vector<int> BlankPageNumbers();
// A document of nothing but blank pages keeps its first.
void RemoveBlankPages();

}  // namespace brisel
