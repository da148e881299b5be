#include "impose/blank_pages.h"

#include <ranges>

#include "core/shapes.h"

namespace brisel {

std::vector<int> BlankPageNumbers() {
    std::vector<int> numbers;
    for (const IVGPage& page : ActiveDocument().get_Pages())
        if (page.get_Shapes().get_Count() == 0) numbers.push_back(page.get_Index());
    return numbers;
}

void RemoveBlankPages() {
    const std::vector<int> numbers = BlankPageNumbers();
    for (const int number : numbers | std::views::reverse)
        if (PageCount() > 1) PageAt(number).Delete();
}

}  // namespace brisel
