#include "impose/blank_pages.h"

#include "core/shapes.h"

namespace brisel {

std::vector<int> BlankPageNumbers() {
    std::vector<int> numbers;
    const IVGPages pages = ActiveDocument().get_Pages();
    for (int number = 1, count = pages.get_Count(); number <= count; ++number)
        if (pages.get_Item(number).get_Shapes().get_Count() == 0) numbers.push_back(number);
    return numbers;
}

void RemoveBlankPages() {
    std::vector<int> numbers = BlankPageNumbers();
    // A document keeps a page: the first, when every page is blank.
    if (!numbers.empty() && int(numbers.size()) == PageCount()) numbers.erase(numbers.begin());
    // From the back, a run of neighbouring pages at a time, so that the numbers before it stay right.
    const IVGDocument document = ActiveDocument();
    for (size_t end = numbers.size(); end > 0;) {
        size_t start = end - 1;
        while (start > 0 && numbers[start - 1] == numbers[start] - 1) --start;
        document.DeletePages(numbers[start], int(end - start));
        end = start;
    }
}

}  // namespace brisel
