/*
 * Splits a job line into words at blanks, keeping quoted text together and stopping at a comment.
 */
#include "app/job_text.h"

#include "geometry/error.h"

namespace workbench {

std::vector<std::string> SplitWords(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    std::vector<std::string> words;
    // A '#' opens a comment only where a word would start: "a#b" stays whole, while "a #b" yields
    // just "a".
    for (size_t at = line.find_first_not_of(kBlanks); at != line.npos && line[at] != '#';
         at = line.find_first_not_of(kBlanks, at)) {
        const bool quoted = line[at] == '"';
        const size_t start = at + quoted,
                     end = quoted ? line.find('"', start) : line.find_first_of(kBlanks, start);
        if (quoted && end == line.npos) throw Error("a quote is not closed");
        words.emplace_back(line.substr(start, end - start));
        at = end + quoted;
    }
    return words;
}

}  // namespace workbench
