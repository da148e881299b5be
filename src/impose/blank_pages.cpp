/*
 * Finds the pages that hold no shapes and deletes them. The shape counts are read in one pass and
 * turned into ascending page numbers before anything is deleted, since a deletion renumbers the
 * pages after it. The counts are a snapshot and go stale once shapes move.
 */
#include "impose/blank_pages.h"

#include "core/shapes.h"

namespace brisel {

std::vector<PageShapes> ShapesOfPages(const IVGPages& pages, int first) {
    std::vector<PageShapes> found;
    for (int number = first, count = pages.get_Count(); number <= count; ++number) {
        const IVGShapes shapes = pages.get_Item(number).get_Shapes();
        found.push_back({shapes, shapes.get_Count()});
    }
    return found;
}

std::vector<int> BlankPageNumbers(std::span<const PageShapes> pages) {
    std::vector<int> numbers;
    for (int number = 1; number <= std::ssize(pages); ++number)
        if (pages[number - 1].count == 0) numbers.push_back(number);
    return numbers;
}

void DeleteBlankPages(std::vector<int> numbers, int pageCount) {
    // With pages 1, 2 and 3 of 3 blank, 1 leaves the list, and 2 and 3 go.
    if (!numbers.empty() && int(numbers.size()) == pageCount) numbers.erase(numbers.begin());
    // From the back, a run of neighbouring pages at a time, so that the numbers before it stay right.
    const IVGDocument document = ActiveDocument();
    for (size_t end = numbers.size(); end > 0;) {
        size_t start = end - 1;
        while (start > 0 && numbers[start - 1] == numbers[start] - 1) --start;
        // For 2, 3 and 5 this deletes one page at 5, then two at 2.
        document.DeletePages(numbers[start], int(end - start));
        end = start;
    }
}

void RemoveBlankPages() {
    const std::vector<PageShapes> pages = ShapesOfPages(ActiveDocument().get_Pages());
    DeleteBlankPages(BlankPageNumbers(pages), int(pages.size()));
}

}  // namespace brisel
