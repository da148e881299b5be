/*
 * Writes a document as tab-separated lines: one for each page, followed by its shapes, with nested
 * shapes directly after their parent and one level deeper. PrintLine does the escaping, so a
 * reader can split on tabs.
 */
#include "app/results.h"

#include <charconv>

namespace workbench {
namespace {

std::string Decimal(double number) {
    // The largest double has 309 digits before the point; with sign, point and three decimals it
    // still fits.
    char digits[400];
    const std::string text(digits,
                           std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, 3).ptr);
    // A tiny negative such as -0.0004 rounds to "-0.000"; dropping the sign keeps equal positions
    // equal as text.
    return text == "-0.000" ? "0.000" : text;
}

std::string FillField(const Fill& fill) {
    return fill.type == FillType::Uniform ? fill.colour.Text() : std::string(FillWord(fill.type));
}

void PrintShapes(std::ostream& out, const Shapes& shapes, Point lowerLeft, int depth) {
    for (const ShapePtr& shape : shapes) {
        const Box& box = shape->Bounds();
        // Positions are relative to the paper's corner: a shape at (30, 50) on paper starting at
        // (10, 20) prints 20 and 30.
        const Point corner = box.At({0, 0}) - lowerLeft;
        PrintLine(out, {"shape", std::to_string(depth), std::string(TypeWord(shape->Type())),
                        Decimal(corner.x), Decimal(corner.y), Decimal(box.Width()), Decimal(box.Height()),
                        shape->State().name, FillField(shape->Look().fill), shape->State().body->Text()});
        PrintShapes(out, shape->members.Items(), lowerLeft, depth + 1);
        PrintShapes(out, shape->contents.Items(), lowerLeft, depth + 1);
    }
}

void PrintPage(std::ostream& out, int number, const Page& page, const Page& paper) {
    PrintLine(out,
              {"page", std::to_string(number), Decimal(paper.Width()), Decimal(paper.Height()), page.Name()});
    PrintShapes(out, page.AllShapes(), paper.LowerLeft(), 0);
}

}  // namespace

void PrintLine(std::ostream& out, const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
        // Compares addresses, not contents, so an empty first field still gets its tab.
        if (&field != &fields[0]) line += '\t';
        for (const char c : field) {
            switch (c) {
                case '\t': line += "\\t"; break;
                case '\n': line += "\\n"; break;
                case '\\': line += "\\\\"; break;
                case '\r': break;
                default: line += c;
            }
        }
    }
    out << line << '\n';
}

// Pages are numbered from 1, which leaves 0 for the master page.
void PrintDocument(std::ostream& out, const Document& document) {
    int number = 0;
    for (const PagePtr& page : document.Pages()) PrintPage(out, ++number, *page, *page);
    // Guides and the desktop are seen against the active page.
    if (!document.MasterPage().AllShapes().empty())
        PrintPage(out, 0, document.MasterPage(), document.ActivePage());
}

}  // namespace workbench
