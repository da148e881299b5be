#include "colour/overprint_tags.h"

#include <algorithm>

#include "colour/colour.h"
#include "colour/shape_colours.h"
#include "core/frame.h"
#include "core/strings.h"

namespace brisel {
namespace {

// By tool and by paint, in the order in which they stand.
constexpr std::wstring_view kTags[2][2] = {{L"*f", L"@o"}, {L"#f", L"$o"}};
constexpr Paint kPaints[] = {Paint::Fill, Paint::Outline};

// A shape's own name, and the tags of both tools that follow it in one bracketed block: "logo⟦*f#f⟧". A name
// counts as tagged only when its last bracket holds our tags and nothing else, so that a customer's
// "vdp*f" stays the customer's.
class TaggedName {
public:
    explicit TaggedName(std::wstring name) : own_(std::move(name)) {
        if (!own_.ends_with(kTagsClose)) return;
        const size_t open = own_.rfind(kTagsOpen);
        if (open == own_.npos) return;
        std::wstring_view block = std::wstring_view(own_).substr(open + 1, own_.size() - open - 2);
        bool tagged[2][2] = {};
        for (const int tool : {0, 1}) {
            for (const int paint : {0, 1}) {
                tagged[tool][paint] = block.starts_with(kTags[tool][paint]);
                if (tagged[tool][paint]) block.remove_prefix(kTags[tool][paint].size());
            }
        }
        if (!block.empty() || open + 2 == own_.size()) return;
        std::ranges::copy(&tagged[0][0], &tagged[0][0] + 4, &tagged_[0][0]);
        own_.resize(open);
    }

    std::wstring& Own() { return own_; }
    bool& Tag(TaggedBy tool, Paint paint) { return tagged_[int(tool)][int(paint)]; }

    std::wstring Text() const {
        std::wstring tags;
        for (const int tool : {0, 1})
            for (const int paint : {0, 1})
                if (tagged_[tool][paint]) tags += kTags[tool][paint];
        return tags.empty() ? own_ : own_ + kTagsOpen + tags + kTagsClose;
    }

private:
    std::wstring own_;
    bool tagged_[2][2] = {};
};

bool Overprints(const IVGShape& shape, Paint paint) {
    return paint == Paint::Fill ? shape.get_OverprintFill() : shape.get_OverprintOutline();
}

void SetOverprint(const IVGShape& shape, Paint paint, bool on) {
    paint == Paint::Fill ? shape.put_OverprintFill(on) : shape.put_OverprintOutline(on);
}

// A text overprints as a whole, so only where each of its words is black.
bool PaintsBlack(const IVGShape& shape, bool text, Paint paint, const IVGColor& black) {
    if (text) return PaintsOnly(shape, paint, [&](const IVGColor& colour) { return colour.IsSame(black); });
    if (paint == Paint::Fill) return FillColour(shape).IsSame(black);
    return HasOutline(shape) && OutlineColour(shape).IsSame(black);
}

}  // namespace

std::wstring UntaggedName(std::wstring name) { return std::move(TaggedName(std::move(name)).Own()); }

std::wstring OwnName(const IVGShape& shape) { return UntaggedName(shape.get_Name()); }

IVGShape FindByOwnName(const IVGShapes& shapes, std::wstring_view name, bool inGroups) {
    for (const IVGShape& shape : shapes) {
        if (OwnName(shape) == name) return shape;
        if (!inGroups || shape.get_Type() != ShapeType::Group) continue;
        if (const IVGShape member = FindByOwnName(shape.get_Shapes(), name, true)) return member;
    }
    return {};
}

void SetOwnName(const IVGShape& shape, const std::wstring& name) {
    shape.put_Name(WithOwnName(shape.get_Name(), name));
}

std::wstring WithOwnName(std::wstring tagged, const std::wstring& name) {
    TaggedName renamed(std::move(tagged));
    renamed.Own() = name;
    return renamed.Text();
}

std::wstring OwnNameQuery(const std::wstring& name) {
    std::wstring query;
    // The name bare, and with each of the blocks that the tags can make: every set of them, in their order.
    for (unsigned set = 0; set < 16; ++set) {
        std::wstring tags;
        for (unsigned tag = 0; tag < 4; ++tag)
            if (set & (1u << tag)) tags += kTags[tag / 2][tag % 2];
        const std::wstring candidate = tags.empty() ? name : name + kTagsOpen + tags + kTagsClose;
        // An own name that itself ends like a block of tags only ever stands before another block.
        if (UntaggedName(candidate) != name) continue;
        query += (query.empty() ? L"@name = " : L" or @name = ") + Quoted(candidate);
    }
    return query;
}

void OverprintAndTag(const IVGShape& shape, Paint paint, TaggedBy tool) {
    TaggedName name(shape.get_Name());
    // The preview's overprint goes when the preview closes, so the list takes it over.
    const bool takenOver = tool == TaggedBy::List && std::exchange(name.Tag(TaggedBy::Preview, paint), false);
    if (Overprints(shape, paint) && !takenOver) return;
    name.Tag(tool, paint) = true;
    // The tag comes first and goes last: no failure leaves an overprint that cannot be taken back.
    shape.put_Name(name.Text());
    SetOverprint(shape, paint, true);
}

void TakeOverprintBack(const IVGShape& shape, TaggedBy tool) {
    TaggedName name(shape.get_Name());
    for (const Paint paint : kPaints) {
        if (!std::exchange(name.Tag(tool, paint), false)) continue;
        SetOverprint(shape, paint, false);
        shape.put_Name(name.Text());
    }
}

void TagBlackOverprint(const IVGShape& shape, ShapeType type, const IVGColor& black) {
    const bool text = type == ShapeType::Text;
    for (const Paint paint : kPaints)
        if (PaintsBlack(shape, text, paint, black)) OverprintAndTag(shape, paint, TaggedBy::Preview);
}

void BlackOverprintPreview(bool on) {
    const IVGColor black = SolidBlack();
    const BatchMode batch;
    // Tags go from wherever they are, also from a layer that has been hidden since.
    ForEachColouredShape(
        true,
        [&](const IVGShape& shape) {
            on ? TagBlackOverprint(shape, shape.get_Type(), black)
               : TakeOverprintBack(shape, TaggedBy::Preview);
        },
        !on);
}

}  // namespace brisel
