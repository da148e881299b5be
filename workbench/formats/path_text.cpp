/*
 * Converts between paths and their text form. Parsing consumes a view from the front: the helpers
 * each take a number or a point off it, and ParsePath dispatches on the command letter between
 * them. Writing goes through Append, which puts out one command with its points.
 */
#include "formats/path_text.h"

#include <charconv>

#include "geometry/error.h"

namespace workbench {
namespace {

void SkipBlanks(std::string_view& text) {
    // With nothing but blanks left the search gives npos, and the minimum then removes the whole
    // rest. Commas count as blanks, so "10,10" reads like "10 10".
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,\t\r\n")));
}

double TakeNumber(std::string_view& text) {
    constexpr double kFarthest = 1e9;
    SkipBlanks(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars accepts "nan", for which each comparison is false; the negated test refuses it
    // along with numbers that are too large.
    if (error != std::errc() || !(std::abs(number) <= kFarthest))
        throw Error("a number is missing or out of range in the path");
    text.remove_prefix(end - text.data());
    return number;
}

// Braces fix the order of evaluation from left to right, so x is taken before y. The array of
// points for C relies on the same rule.
Point TakePoint(std::string_view& text) { return {TakeNumber(text), TakeNumber(text)}; }

void Append(std::string& text, char command, std::initializer_list<Point> points) {
    text.append(!text.empty(), ' ').push_back(command);
    for (const Point point : points) {
        for (const double number : {point.x, point.y}) {
            char digits[32];
            // Without a precision to_chars gives the shortest digits that read back as the same
            // double, and 32 characters are enough for them.
            text.append(" ").append(digits, std::to_chars(digits, std::end(digits), number).ptr);
        }
    }
}

}  // namespace

Path ParsePath(std::string_view text) {
    Path path{.nonZero = text.starts_with('N')};
    // Removes one character if the N was there, otherwise none. The N has to be the very first
    // character, before any blank.
    text.remove_prefix(path.nonZero);
    for (SkipBlanks(text); !text.empty(); SkipBlanks(text)) {
        const char command = text[0];
        text.remove_prefix(1);
        if (command == 'M') {
            path.MoveTo(TakePoint(text));
            continue;
        }
        // After Z a new M is needed, so no segment is added to a closed subpath.
        if (path.subpaths.empty() || path.subpaths.back().closed)
            throw Error("each part of a path starts with M");
        Subpath& subpath = path.subpaths.back();
        if (command == 'L') {
            subpath.LineTo(TakePoint(text));
        } else if (command == 'C') {
            const Point points[] = {TakePoint(text), TakePoint(text), TakePoint(text)};
            subpath.CurveTo(points[0], points[1], points[2]);
        } else if (command == 'Z') {
            subpath.Close();
        } else {
            // Each command takes exactly one set of points. In "L 1 1 2 2" the second pair needs
            // its own L, and its first 2 ends up here as an unknown command.
            throw Error("a path has only the commands M, L, C and Z");
        }
    }
    return path;
}

std::string PathText(const Path& path) {
    std::string text = path.nonZero ? "N" : "";
    for (const Subpath& subpath : path.subpaths) {
        // Without a node there is no point for the M.
        if (subpath.nodes.empty()) continue;
        Append(text, 'M', {subpath.nodes[0].at});
        for (size_t i = 0; i < subpath.SegmentCount(); ++i) {
            const Segment segment = subpath.SegmentAt(i);
            if (segment.curved)
                Append(text, 'C', {segment.control1, segment.control2, segment.end});
            else
                Append(text, 'L', {segment.end});
        }
        if (subpath.closed) Append(text, 'Z', {});
    }
    return text;
}

}  // namespace workbench
