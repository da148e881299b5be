// The model's one use of Windows: glyph outlines from GDI.
#include "model/fonts.h"

#include <windows.h>

#include <map>
#include <unordered_map>

namespace workbench {
namespace {

// Large enough that rounding to whole units cannot be seen.
constexpr int kUnitsPerEm = 2048;
// Tried in this order when the requested font lacks a character; the first also supplies the
// missing-glyph sign.
constexpr const wchar_t* kFallbackFonts[] = {L"Arial", L"SimSun"};

Point ToPoint(const POINTFX& point) {
    // FIXED holds whole units and 65536ths. A value of 1024 with fract 32768 is 1024.5 units, or
    // about 0.50024 of an em.
    const auto number = [](FIXED fixed) { return (fixed.value + fixed.fract / 65536.0) / kUnitsPerEm; };
    return {number(point.x), number(point.y)};
}

void AddRecord(Subpath& contour, const TTPOLYCURVE& record) {
    const POINTFX* points = record.apfx;
    for (int i = 0; i < record.cpfx; ++i) {
        const Point point = ToPoint(points[i]);
        if (record.wType == TT_PRIM_LINE) {
            contour.LineTo(point);
        } else if (record.wType == TT_PRIM_CSPLINE) {
            // Cubic points come in threes, two controls and an end, so a curve is added at each
            // third point.
            if (i % 3 == 2) contour.CurveTo(ToPoint(points[i - 2]), ToPoint(points[i - 1]), point);
        } else if (i + 1 < record.cpfx) {
            // Between two control points of a quadratic spline, the curve passes through their middle.
            const Point start = contour.nodes.back().at, next = ToPoint(points[i + 1]);
            // The record's last point is a real end, so controls c0 and c1 with end e make two
            // curves, meeting midway between c0 and c1.
            const Point end = i + 2 < record.cpfx ? (point + next) * 0.5 : next;
            // The same curve as a cubic: its controls lie two thirds of the way from each end to
            // the quadratic one. From 0 to 0.6 with control 0.3, they are 0.2 and 0.4.
            contour.CurveTo(start + (point - start) * (2.0 / 3), end + (point - end) * (2.0 / 3), end);
        }
    }
}

Path ParseOutline(const std::vector<BYTE>& data) {
    Path outline{.nonZero = true};
    for (const BYTE* at = data.data(); at < data.data() + data.size();) {
        const auto& header = *reinterpret_cast<const TTPOLYGONHEADER*>(at);
        Subpath& contour = outline.MoveTo(ToPoint(header.pfxStart));
        // The header's cb covers the header and all curve records of its contour, so this is also
        // where the next contour starts.
        const BYTE* end = at + header.cb;
        for (at += sizeof header; at < end;) {
            const auto& record = *reinterpret_cast<const TTPOLYCURVE*>(at);
            AddRecord(contour, record);
            // Records vary in length, and the struct declares just one point, so its sizeof would
            // not give the step.
            at += offsetof(TTPOLYCURVE, apfx) + record.cpfx * sizeof(POINTFX);
        }
        contour.Close();
    }
    return outline;
}

// Owns a device context with one font selected into it. It cannot be copied, as two owners would
// release the same handles.
class Face {
public:
    Face(const wchar_t* name, bool bold, bool italic) {
        // A negative height asks for the em size rather than the cell height, which makes one unit
        // 1/2048 of an em. Only TrueType fonts are accepted, because outlines are needed.
        LOGFONTW wanted{.lfHeight = -kUnitsPerEm,
                        .lfWeight = bold ? FW_BOLD : FW_NORMAL,
                        .lfItalic = italic,
                        .lfCharSet = DEFAULT_CHARSET,
                        .lfOutPrecision = OUT_TT_ONLY_PRECIS};
        lstrcpynW(wanted.lfFaceName, name, LF_FACESIZE);
        font_ = CreateFontIndirectW(&wanted);
        SelectObject(context_, font_);
    }
    Face(const Face&) = delete;
    ~Face() {
        // The context goes first, since a font should not be deleted while selected into one.
        DeleteDC(context_);
        DeleteObject(font_);
    }

    // 0, the font's sign for a missing glyph, when it lacks the character.
    WORD IndexOf(wchar_t character) const {
        // The starting value equals GDI's mark for a missing glyph, so a failed call also counts
        // as missing.
        WORD index = 0xFFFF;
        GetGlyphIndicesW(context_, &character, 1, &index, GGI_MARK_NONEXISTING_GLYPHS);
        return index == 0xFFFF ? 0 : index;
    }

    Glyph Read(WORD index) const {
        constexpr UINT kFormat = GGO_NATIVE | GGO_GLYPH_INDEX | GGO_UNHINTED;
        constexpr MAT2 kUpright{{0, 1}, {}, {}, {0, 1}};
        GLYPHMETRICS metrics{};
        // The first call only asks for the size. A glyph without an outline, such as a space,
        // reports 0 but still fills in its advance.
        const DWORD size = GetGlyphOutlineW(context_, index, kFormat, &metrics, 0, nullptr, &kUpright);
        std::vector<BYTE> data(size == GDI_ERROR ? 0 : size);
        if (!data.empty()) GetGlyphOutlineW(context_, index, kFormat, &metrics, size, data.data(), &kUpright);
        const Path outline = ParseOutline(data);
        return {outline, outline.Bounds(), double(metrics.gmCellIncX) / kUnitsPerEm};
    }

private:
    HDC context_ = CreateCompatibleDC(nullptr);
    HFONT font_;
};

Glyph ReadGlyph(wchar_t character, const std::string& font, bool bold, bool italic) {
    // A character beyond the basic plane shows as one missing glyph.
    if (IS_LOW_SURROGATE(character)) return {};
    wchar_t name[LF_FACESIZE] = {};
    MultiByteToWideChar(CP_UTF8, 0, font.c_str(), -1, name, LF_FACESIZE - 1);
    for (const wchar_t* candidate :
         {static_cast<const wchar_t*>(name), kFallbackFonts[0], kFallbackFonts[1]}) {
        const Face face(candidate, bold, italic);
        // GDI substitutes another font for an unknown name, so the test is whether the glyph
        // exists, not the font.
        if (const WORD index = face.IndexOf(character)) return face.Read(index);
    }
    return Face(kFallbackFonts[0], bold, italic).Read(0);
}

}  // namespace

const Glyph& GlyphOf(char16_t character, const std::string& font, bool bold, bool italic) {
    // Entries are never erased, and neither kind of map moves its elements as it grows, so
    // returned references stay valid. Nothing locks the cache, so calls must not overlap across
    // threads.
    static std::map<std::string, std::unordered_map<char16_t, Glyph>> fonts[2][2];
    auto& glyphs = fonts[bold][italic][font];
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second
                                 : glyphs[character] = ReadGlyph(character, font, bold, italic);
}

}  // namespace workbench
