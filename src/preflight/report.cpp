/*
 * Puts the results of a run into words. BuildCategoryTree gives each category a text and a test on
 * findings; DetailRows later applies the test of the chosen category, and RowText words each row
 * it returns. The label table serves both the numbered categories and the rows, so the two stay in
 * step. Rows hold pointers into the findings, and findings hold indexes into the shapes, so the
 * results must stay alive and unchanged while rows are in use.
 */
#include "preflight/report.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/numbers.h"

namespace brisel::preflight {
namespace {

// Whether the kind has a numbered category. Those without are reached through the tree's upper half.
enum class Numbered { No, Yes };

// The fixed parts of a row. RowText joins label, BeforeId, the id, afterId, Detail and the mark,
// in that order.
struct Wording {
    Kind kind;
    const wchar_t* label;
    // Bitmap rows show no id and leave this out.
    const wchar_t* afterId;
    Numbered numbered = Numbered::Yes;
};

// A kind that can be recorded needs an entry here, because WordingOf dereferences the search
// result without testing for the end.
constexpr Wording kWordings[] = {
    {Kind::Locked, L"锁定对象", L":"},
    {Kind::Extrude, L"3D效果", L":"},
    {Kind::DropShadow, L"阴影效果", L":"},
    {Kind::Contour, L"轮廓图效果", L":"},
    {Kind::Blend, L"调和效果", L":"},
    {Kind::Symbol, L"符号物体", L":"},
    {Kind::Table, L"表格效果", L":"},
    {Kind::Mesh, L"网状效果", L":"},
    {Kind::Ole, L"OLE物体", L""},
    {Kind::Container, L"精确剪裁", L":"},
    {Kind::LooseContents, L"未锁剪裁", L":", Numbered::No},
    {Kind::UnfilledTransparency, L"问题透明", L":"},
    {Kind::LoosePattern, L"透明效果图样▲未锁定", L":", Numbered::No},
    {Kind::NewerBlendMode, L"近似高版本透明", L":", Numbered::No},
    {Kind::PlainTransparency, L"正常透明 ", L":"},
    {Kind::FountainTransparency, L"透明效果 ", L":"},
    {Kind::RadialTransparency, L"透明效果", L":", Numbered::No},
    {Kind::SpotColour, L"文档专色", L":"},
    {Kind::WhiteOverprint, L"白色叠印", L""},
    {Kind::RichBlack, L"4色黑", L""},
    {Kind::RgbVector, L"RGB矢量图", L""},
    {Kind::FountainFill, L"填充渐变", L""},
    {Kind::Hairline, L"细线边框", L" "},
    {Kind::Font, L"文档字体", L":"},
    {Kind::Overflow, L"文档字体", L":", Numbered::No},
    {Kind::Curve, L"曲线轮廓", L""},
    {Kind::TooManyNodes, L"超大节点", L""},
    {Kind::ClosedPath, L"闭合路径", L""},
    {Kind::UnpaintedBitmap, L"问题黑白图", L"", Numbered::No},
    {Kind::EditorLayer, L"◎近似PSD位图", L""},
    {Kind::Rotated, L"旋转位图", L""},
    {Kind::BadlyCropped, L"不正常裁剪位图", L""},
    {Kind::Cropped, L"裁剪位图", L""},
    {Kind::LowResolution, L"低精度位图", L""},
    {Kind::HighResolution, L"高精度位图", L""},
    {Kind::NormalBitmap, L"正常位图", L""},
};

const Wording& WordingOf(Kind kind) { return *std::ranges::find(kWordings, kind, &Wording::kind); }

// In the tree's order.
constexpr std::pair<ImageMode, const wchar_t*> kModeLabels[] = {{ImageMode::Cmyk, L"CMYK位图"},
                                                                {ImageMode::Rgb, L"RGB位图"},
                                                                {ImageMode::Grey, L"灰度位图"},
                                                                {ImageMode::Duotone, L"双色位图"},
                                                                {ImageMode::BlackAndWhite, L"黑白位图"}};

const wchar_t* MarkText(bool fixed) { return fixed ? L" √" : L""; }

// Null when the finding carries facts of another type. The functions below use this to choose
// their wording by what was stored, not by the kind.
template <class Wanted>
const Wanted* FactsOf(const Finding& finding) {
    return std::get_if<Wanted>(&finding.facts);
}

std::wstring BitmapText(Kind kind, const BitmapFacts& bitmap) {
    std::wstring text =
        L"#" + IntToString(bitmap.resolutionX) + L" x" + IntToString(bitmap.resolutionY) + L"dpi ";
    for (const auto& [mode, label] : kModeLabels)
        if (mode == bitmap.mode) text += label;
    return kind == Kind::Rotated ? text + IntToString(ToInt(std::round(bitmap.angle))) + L"度 " : text;
}

std::wstring BeforeId(const Finding& finding) {
    // Indexed by the value of Ground, so the order must follow that enum.
    constexpr const wchar_t* kGrounds[] = {L"位图", L"网状图形", L"渐变图形", L"图形"};
    if (const auto* ground = FactsOf<Ground>(finding)) return kGrounds[int(*ground)] + std::wstring(L"●射线");
    // A fill that is itself radial takes precedence over one that merely lies under a radial
    // transparency. The rest get a single blank.
    if (const auto* fountain = FactsOf<FountainFacts>(finding))
        return fountain->radial ? L"图形●射线" : fountain->underRadialTransparency ? L"●射线" : L" ";
    return {};
}

std::wstring Detail(const Finding& finding) {
    // Indexed by the value of SpotFacts::Use, so the order must follow that enum.
    constexpr const wchar_t* kUses[] = {L"填充 ", L"边框 ", L"双色位图 "};
    if (const auto* spot = FactsOf<SpotFacts>(finding)) return kUses[int(spot->use)] + spot->name;
    if (const auto* hairline = FactsOf<HairlineFacts>(finding))
        return DoubleToString(hairline->width) + L"mm";
    // An overflowing text of 12 points reads "文本溢出12pt " and then the font's name.
    if (const auto* font = FactsOf<FontFacts>(finding))
        return (font->overflows ? L"文本溢出" : L"") + IntToString(font->points) + L"pt " + font->name;
    return {};
}

// Each instance is an ordinary function, so its address fits the constexpr tables of headings.
template <Kind kind>
bool Is(const Finding& finding) {
    return finding.kind == kind;
}

// Goes by the stored facts and not by the kind.
bool Overflows(const Finding& finding) {
    const auto* font = FactsOf<FontFacts>(finding);
    return font && font->overflows;
}

// Two sources count: the transparency kind, and fountain facts marked radial. A fill that only
// lies under a radial transparency does not.
bool IsRadial(const Finding& finding) {
    const auto* fountain = FactsOf<FountainFacts>(finding);
    return finding.kind == Kind::RadialTransparency || (fountain && fountain->radial);
}

bool IsRadialOnBitmap(const Finding& finding) {
    const auto* ground = FactsOf<Ground>(finding);
    return ground && *ground == Ground::Bitmap;
}

// Takes in radial fountain fills as well: they carry FountainFacts and therefore no Ground.
bool IsRadialOnVector(const Finding& finding) { return IsRadial(finding) && !IsRadialOnBitmap(finding); }

struct Heading {
    const wchar_t* label;
    bool (*holds)(const Finding&);
};

// In the tree's order. The radial heading must stay last, because AddHeadings appends its two
// nested categories straight after this loop.
constexpr Heading kHeadings[] = {
    {L"未锁剪裁", Is<Kind::LooseContents>},
    {L"锁定对象", Is<Kind::Locked>},
    {L"问题透明", Is<Kind::UnfilledTransparency>},
    {L"文本溢出", Overflows},
    {L"问题黑白图", Is<Kind::UnpaintedBitmap>},
    {L"近似高版本透明", Is<Kind::NewerBlendMode>},
    {L"图样透明未锁定", Is<Kind::LoosePattern>},
    {L"不正常裁剪位图", Is<Kind::BadlyCropped>},
    {L"射线渐变及效果", IsRadial},
};
constexpr Heading kUnderRadial[] = {{L"位图", IsRadialOnBitmap}, {L"图形", IsRadialOnVector}};

// Ticked off when the run has mended every finding under it.
template <class Holds>
std::wstring Counted(const std::wstring& label, const std::vector<Finding>& findings, const Holds& holds) {
    int count = 0;
    // Starts true and drops at the first unfixed finding: three findings with two fixed give "(3)"
    // without a mark.
    bool fixed = true;
    for (const Finding& finding : findings)
        if (holds(finding)) {
            ++count;
            fixed = fixed && finding.fixed;
        }
    // With nothing counted, fixed is still true, so the count is tested too. This happens when one
    // of the two nested radial categories is empty.
    return label + L" (" + IntToString(count) + L")" + MarkText(fixed && count > 0);
}

// The number shown comes from results.bitmaps, not from counting the findings the test accepts, so
// it need not equal the number of rows listed.
void AddBitmapModes(const Results& results, std::vector<Category>& tree) {
    for (const auto& [mode, label] : kModeLabels) {
        // The call to at() below would throw for a mode that has no entry.
        if (!results.bitmaps.contains(mode)) continue;
        // The blank lines it up with CMYK.
        const std::wstring indent = mode == ImageMode::Rgb ? L" " : L"";
        // The inks of a duotone are its findings too.
        const auto holds = [mode = mode](const Finding& finding) {
            const auto* bitmap = FactsOf<BitmapFacts>(finding);
            const auto* spot = FactsOf<SpotFacts>(finding);
            // Bitmap facts decide by mode alone. Only a finding without them can still match, as a
            // spot colour used in a duotone.
            return bitmap ? bitmap->mode == mode
                          : mode == ImageMode::Duotone && spot && spot->use == SpotFacts::Use::Duotone;
        };
        tree.push_back({indent + label + L" (" + IntToString(results.bitmaps.at(mode)) + L")", holds});
    }
}

// A finding may satisfy several headings and also appear in a numbered category, so the counts of
// the tree do not add up to the total.
void AddHeadings(const Results& results, std::vector<Category>& tree) {
    for (const auto& [label, holds] : kHeadings)
        if (std::ranges::any_of(results.findings, holds))
            tree.push_back({Counted(label, results.findings, holds), holds});
    if (std::ranges::none_of(results.findings, IsRadial)) return;
    // Both are added even if one is empty, so the split can be read as, say, 0 and 4.
    for (const auto& [label, holds] : kUnderRadial)
        tree.push_back({Counted(label, results.findings, holds), holds, true});
}

// Each stands where its first finding does.
void AddNumbered(const Results& results, std::vector<Category>& tree) {
    // Serves both to skip kinds already listed and to number them.
    std::set<Kind> listed;
    for (const Finding& first : results.findings) {
        const Wording& wording = WordingOf(first.kind);
        // The numbered test must come before the insertion, or a kind without a category would use
        // up a number. Findings of Locked, Overflow, Font, Locked give 1 for Locked and 2 for
        // Font.
        if (wording.numbered == Numbered::No || !listed.insert(first.kind).second) continue;
        const auto holds = [kind = first.kind](const Finding& finding) { return finding.kind == kind; };
        const std::wstring label = L"  " + IntToString(int(listed.size())) + L". " + wording.label;
        tree.push_back({Counted(label, results.findings, holds), holds});
    }
}

}  // namespace

// Findings first, then shapes checked: 12 findings among 340 shapes read "(12/340)".
std::wstring SummaryText(const Results& results) {
    return L"结果分类 (" + IntToString(int(results.findings.size())) + L"/" +
           IntToString(int(results.shapes.size())) + L")";
}

std::vector<Category> BuildCategoryTree(const Results& results) {
    std::vector<Category> tree;
    AddBitmapModes(results, tree);
    AddHeadings(results, tree);
    // The separator: an empty text and no test, which DetailRows takes as accepting everything.
    tree.emplace_back();
    AddNumbered(results, tree);
    return tree;
}

std::vector<DetailRow> DetailRows(const Results& results, const Category& category) {
    std::vector<DetailRow> rows;
    // One iterator runs through all pages and is never reset. This relies on the findings lying in
    // the order of results.pages; one out of place would stop the pass, and those after it would
    // be left out.
    auto finding = results.findings.begin();
    for (const int page : results.pages) {
        // A category shows a heading for each page, even one without a match. The separator's list
        // has none.
        if (category.holds) rows.push_back({page, nullptr});
        for (; finding != results.findings.end() && finding->page == page; ++finding)
            if (!category.holds || category.holds(*finding)) rows.push_back({page, &*finding});
    }
    return rows;
}

std::wstring RowText(const Results& results, const DetailRow& row) {
    if (!row.finding) return L"=========第" + IntToString(row.page) + L" 页=========";
    const Finding& finding = *row.finding;
    const Wording& wording = WordingOf(finding.kind);
    const wchar_t* mark = MarkText(finding.fixed);
    if (const auto* bitmap = FactsOf<BitmapFacts>(finding))
        return wording.label + BitmapText(finding.kind, *bitmap) + mark;
    // The finding's shape is an index into results.shapes, not the id shown. A fixed table with id
    // 57 and no further facts reads "表格效果(id:57): √".
    return wording.label + BeforeId(finding) + L"(id:" + IntToString(results.shapes[finding.shape].id) +
           L")" + wording.afterId + Detail(finding) + mark;
}

}  // namespace brisel::preflight
