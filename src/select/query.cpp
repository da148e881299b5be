/*
 * Writes the query strings with which FindShapes picks out shapes. One function describes a
 * reference shape by the traits that are to match, the other turns one or two typed limits into a
 * range of outline widths. Both join small clauses with "and" and write each length through the
 * same helper, so that values are rounded alike and always carry their unit.
 */
#include "select/query.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/numbers.h"
#include "core/shapes.h"
#include "core/strings.h"
#include "select/common.h"

namespace brisel {
namespace {

// Rounding noise must not tip the sixth digit, or a shape would differ from itself.
std::wstring Length(double millimetres) {
    // Up to six digits before the point and nine after it make fifteen, about as many as a double
    // holds. Values from a million up are left unrounded.
    return L"{" + DoubleToString(std::abs(millimetres) < 1e6 ? RoundTo(millimetres, 9) : millimetres) +
           L" mm}";
}

std::wstring FontClause(const IVGShape& shape) {
    // The text of a shape is read only if it is a text shape.
    const bool text = shape.get_Type() == ShapeType::Text;
    return L" @type = 'text:artistic' or @type = 'text:paragraph' and @com.text.story.font = " +
           Quoted(text ? shape.get_Text().get_Range().get_Font() : L"");
}

std::wstring FillClause(const IVGShape& shape) {
    const FillType type = shape.get_Fill().get_Type();
    // These have no one colour, and yet are nothing like an unfilled shape.
    if (type == FillType::Fountain) return L" @fill.type='fountain'";
    if (type == FillType::Pattern) return L" @fill.type='pattern'";
    // An unfilled shape is not asked for a colour. Any fill that yields an empty colour string is
    // likewise searched for as unfilled.
    const std::wstring colour = type == FillType::None ? L"" : FillColour(shape).ToString();
    return colour.empty() ? L" @fill.type='none'" : L" @fill.color=" + Quoted(colour);
}

std::wstring OutlineColourClause(const IVGShape& shape) {
    const std::wstring colour = HasOutline(shape) ? OutlineColour(shape).ToString() : L"";
    return colour.empty() ? L" @outline.type='none'" : L" @outline.color=" + Quoted(colour);
}

// A shape without an outline counts as width 0, so the clause can be written for every reference.
std::wstring OutlineWidthClause(const IVGShape& shape) {
    return L"  @outline.width=" + Length(HasOutline(shape) ? shape.get_Outline().get_Width() : 0);
}

std::wstring SizeClause(const IVGShape& shape) {
    return L" @width=" + Length(shape.get_Width()) + L" and @height=" + Length(shape.get_Height());
}

std::wstring PositionClause(const IVGShape& shape) {
    return L"@left = " + Length(shape.get_LeftX()) + L" and @top = " + Length(shape.get_TopY());
}

// The sign goes into the query as typed, so it must be one of the listed ones. An unknown sign or
// a width that is not wholly a number gives nothing instead of a broken query.
std::optional<std::wstring> LimitClause(const WidthLimit& limit, std::span<const wchar_t* const> signs) {
    const std::optional<double> width = ParseWholeText(limit.millimetres);
    if (!width || std::find(signs.begin(), signs.end(), limit.sign) == signs.end()) return {};
    return L"@outline.width" + limit.sign + Length(*width);
}

}  // namespace

// When the type is to match, the font and position clauses are left out, and no clause for the
// type itself is added. With no trait wanted the result is an empty string, which the caller has
// to expect.
std::wstring ShapeQueryBuilder(const IVGShape& reference, const Likeness& likeness) {
    // The font's clause holds an "or", so it has to come first.
    const std::pair<bool, std::wstring (*)(const IVGShape&)> clauses[] = {
        {likeness.font && !likeness.type, FontClause},
        {likeness.fill, FillClause},
        {likeness.outlineColour, OutlineColourClause},
        {likeness.outlineWidth, OutlineWidthClause},
        {likeness.size, SizeClause},
        {likeness.position && !likeness.type, PositionClause},
    };
    std::wstring query;
    // Clauses appear in the order of the table, and a function runs only if its trait is wanted.
    for (const auto& [wanted, clause] : clauses)
        if (wanted) query += (query.empty() ? L"" : L" and ") + clause(reference);
    return query;
}

// A lower limit of 0.001 with an upper one of 0.2 gives two clauses joined by "and". If the first
// sign is not a lower limit, its clause stands alone and the second limit is not even parsed.
// Nothing is returned when a limit that is needed cannot be read.
std::optional<std::wstring> WidthQuery(const WidthLimit& first, const WidthLimit& second) {
    const std::optional<std::wstring> lead = LimitClause(first, kFirstSigns);
    if (!lead || !first.IsLower()) return lead;
    const std::optional<std::wstring> upper = LimitClause(second, kSecondSigns);
    return upper ? std::optional(*lead + L" and " + *upper) : std::nullopt;
}

}  // namespace brisel
