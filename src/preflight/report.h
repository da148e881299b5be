// The words of a run's results: the summary, the category tree and the detail list.
#pragma once

#include <functional>

#include "preflight/findings.h"

namespace brisel::preflight {

struct Category {
    std::wstring text;
    // None for the separator, which lists every finding.
    std::function<bool(const Finding&)> holds;
    // It stands under the last category that is not.
    bool nested = false;
};

struct DetailRow {
    int page;
    // None for the page's heading.
    const Finding* finding;
};

std::wstring SummaryText(const Results& results);
std::vector<Category> BuildCategoryTree(const Results& results);
std::vector<DetailRow> DetailRows(const Results& results, const Category& category);
std::wstring RowText(const Results& results, const DetailRow& row);

}  // namespace brisel::preflight
