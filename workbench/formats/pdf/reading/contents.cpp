// The operators of a page's contents.
#include <span>
#include <unordered_map>
#include <utility>

#include "formats/pdf/reading/painter.h"

namespace workbench::pdf {
namespace {

using Kind = Object::Kind;
using SpaceKind = ColourSpace::Kind;

enum class Rule { None, NonZero, EvenOdd };

struct Interpreter {
    const Object& Operand(size_t index) const {
        if (index >= operands.size()) Damaged();
        return operands[index];
    }
    double Number(size_t index) const { return Operand(index).Number(); }
    Point PointAt(size_t index) const { return state.toPage({Number(index), Number(index + 1)}); }
    Numbers AllNumbers(size_t count) const {
        Numbers numbers;
        while (numbers.size() < count) numbers.push_back(Number(numbers.size()));
        return numbers;
    }
    Object Resource(std::string_view category, size_t index = 0) const {
        const Object resource = resources[category][Operand(index).Text()];
        if (!resource) Damaged();
        return resource;
    }

    void Save() {
        constexpr size_t kDeepest = 1000;
        saved.push_back(state);
        if (saved.size() > kDeepest) Damaged();
    }
    void Restore() {
        if (saved.empty()) return;
        state = std::move(saved.back());
        saved.pop_back();
    }
    void Transform() {
        constexpr double kLargest = 1e15;
        const Numbers n = AllNumbers(6);
        const Matrix& m = state.toPage = Matrix{n[0], n[1], n[2], n[3], n[4], n[5]}.Then(state.toPage);
        const double reach = std::hypot(m.a, m.b, m.e) + std::hypot(m.c, m.d, m.f);
        if (std::isnan(reach)) Damaged();
        if (!(reach < kLargest)) TooLarge("a scale or a shift");
    }

    // After a subpath has been closed, the next starts where that did.
    Subpath& Current() {
        if (path.subpaths.empty()) Damaged();
        return path.subpaths.back().closed ? path.MoveTo(path.subpaths.back().nodes[0].at)
                                           : path.subpaths.back();
    }
    void Close() {
        if (!path.subpaths.empty()) path.subpaths.back().Close();
    }
    void Rectangle() {
        const Point corner{Number(0), Number(1)};
        path.subpaths.push_back(RectanglePath(corner, corner + Point{Number(2), Number(3)})
                                    .Transformed(state.toPage)
                                    .subpaths[0]);
    }

    void Draw(Rule fill, bool stroke) {
        Path drawn = std::exchange(path, {});
        std::erase_if(drawn.subpaths, [](const Subpath& subpath) { return subpath.SegmentCount() == 0; });
        if (fill != Rule::None) painter.Fill({drawn.subpaths, fill == Rule::NonZero}, state);
        if (stroke) painter.Stroke(drawn, state);
        if (clipping == Rule::None) return;
        for (Subpath& subpath : drawn.subpaths) subpath.Close();
        drawn.nonZero = std::exchange(clipping, Rule::None) == Rule::NonZero;
        state.clip = Clip::Within(state.clip, std::move(drawn));
    }

    void SetSpace(Paint& paint, std::shared_ptr<const ColourSpace> space) {
        if (state.colourFixed) return;
        paint.space = std::move(space), paint.pattern = {};
        // With several inks, the colour that a space starts with is hardly ever painted.
        paint.colour = paint.space->inks.size() > 1 ? Colour::Black()
                                                    : paint.space->ToColour(paint.space->InitialColour());
    }
    void SetNamedSpace(Paint& paint) {
        const void* identity = resources["ColorSpace"][Operand(0).Text()].Identity();
        auto& space = painter.known.spaces[identity];
        if (!space || !identity)
            space = std::make_shared<ColourSpace>(ColourSpace::Read(Operand(0), resources));
        SetSpace(paint, space);
    }
    void SetColour(Paint& paint) {
        if (state.colourFixed) return;
        const ColourSpace* space = paint.space.get();
        if (space->kind == SpaceKind::Pattern) {
            paint.pattern = Resource("Pattern", operands.size() - 1);
            paint.patternToPage = paint.pattern["Matrix"].ToMatrix().Then(start);
            space = space->base.get();
        }
        if (space) paint.colour = space->ToColour(AllNumbers(space->Count()));
    }
    void SetPlainColour(Paint& paint, SpaceKind kind) {
        SetSpace(paint, std::make_shared<ColourSpace>(ColourSpace{kind}));
        SetColour(paint);
    }

    void SetWidth(const Object& width) { state.pen.width = std::abs(width.Number()); }
    void SetCaps(const Object& caps) { state.pen.caps = LineCaps(caps.Integer(0, 2)); }
    void SetJoin(const Object& join) { state.pen.join = LineJoin(join.Integer(0, 2)); }
    void SetMitreLimit(const Object& ratio) {
        state.pen.mitreLimit = Degrees(2 * std::asin(1 / std::max(1.0, ratio.Number())));
    }
    void SetDashes(const Object& dashes, const Object& phase) {
        state.dashes = dashes.Numbers(), state.dashPhase = phase.Number();
        if (!state.dashes.empty() && std::ranges::min(state.dashes) < 0) Damaged();
    }

    void SetParameters(const Object& keys) {
        if (keys["LW"]) SetWidth(keys["LW"]);
        if (keys["LC"]) SetCaps(keys["LC"]);
        if (keys["LJ"]) SetJoin(keys["LJ"]);
        if (keys["ML"]) SetMitreLimit(keys["ML"]);
        if (keys["D"]) SetDashes(keys["D"].At(0), keys["D"].At(1));
        if (keys["OP"]) state.fill.overprint = state.stroke.overprint = keys["OP"].IsTrue();
        if (keys["op"]) state.fill.overprint = keys["op"].IsTrue();
        if (keys["OPM"]) state.overprintSkipsZeros = keys["OPM"].Number() == 1;
        if (keys["CA"]) state.stroke.opacity = std::clamp(keys["CA"].Number(), 0.0, 1.0);
        if (keys["ca"]) state.fill.opacity = std::clamp(keys["ca"].Number(), 0.0, 1.0);
        if (const Object mask = keys["SMask"])
            state.clip =
                mask.IsName("None") ? Clip::WithoutMasks(state.clip) : painter.Masked(mask, resources, state);
        if (const std::vector<Object> modes = keys["BM"].AsList(); !modes.empty()) {
            state.multiply = modes[0].IsName("Multiply");
            if (!state.multiply && !modes[0].IsName("Normal") && !modes[0].IsName("Compatible"))
                Refuse("the blend mode " + modes[0].Text());
        }
        for (const Object& curve : (keys["TR2"] ? keys["TR2"] : keys["TR"]).AsList())
            if (!curve.Is(Kind::Name)) Refuse("transfer curves", "save it with them applied");
    }

    void Place(const Object& object) {
        if (object["Subtype"].IsName("Image")) return painter.Image(object, true, resources, state);
        if (!object["Subtype"].IsName("Form")) Refuse("embedded PostScript");
        painter.Form(object, resources, state);
    }

    Parser parser;
    const Object& resources;
    GraphicsState state;
    Painter& painter;
    // Patterns are laid out in the coordinates that the contents start with.
    const Matrix start = state.toPage;
    std::vector<GraphicsState> saved;
    std::span<const Object> operands;
    Path path;
    Rule clipping = Rule::None;
};

using Operator = void (*)(Interpreter& it);

struct Step {
    Operator run;
    std::vector<Object> operands;
};

void Ignore(Interpreter&) {}

void RefuseText(Interpreter&) {
    Refuse("live text",
           "convert it to outlines with: gs -o out.pdf -dNoOutputFonts -sDEVICE=pdfwrite in.pdf");
}

// clang-format off
const std::unordered_map<std::string, Operator> kOperators = {
    {"q", [](Interpreter& it) { it.Save(); }},
    {"Q", [](Interpreter& it) { it.Restore(); }},
    {"cm", [](Interpreter& it) { it.Transform(); }},
    {"w", [](Interpreter& it) { it.SetWidth(it.Operand(0)); }},
    {"J", [](Interpreter& it) { it.SetCaps(it.Operand(0)); }},
    {"j", [](Interpreter& it) { it.SetJoin(it.Operand(0)); }},
    {"M", [](Interpreter& it) { it.SetMitreLimit(it.Operand(0)); }},
    {"d", [](Interpreter& it) { it.SetDashes(it.Operand(0), it.Operand(1)); }},
    {"gs", [](Interpreter& it) { it.SetParameters(it.Resource("ExtGState")); }},

    {"m", [](Interpreter& it) { it.path.MoveTo(it.PointAt(0)); }},
    {"l", [](Interpreter& it) { it.Current().LineTo(it.PointAt(0)); }},
    {"c", [](Interpreter& it) { it.Current().CurveTo(it.PointAt(0), it.PointAt(2), it.PointAt(4)); }},
    {"v", [](Interpreter& it) { Subpath& part = it.Current(); part.CurveTo(part.nodes.back().at, it.PointAt(0), it.PointAt(2)); }},
    {"y", [](Interpreter& it) { it.Current().CurveTo(it.PointAt(0), it.PointAt(2), it.PointAt(2)); }},
    {"h", [](Interpreter& it) { it.Close(); }},
    {"re", [](Interpreter& it) { it.Rectangle(); }},
    {"W", [](Interpreter& it) { it.clipping = Rule::NonZero; }},
    {"W*", [](Interpreter& it) { it.clipping = Rule::EvenOdd; }},

    {"n", [](Interpreter& it) { it.Draw(Rule::None, false); }},
    {"S", [](Interpreter& it) { it.Draw(Rule::None, true); }},
    {"s", [](Interpreter& it) { it.Close(), it.Draw(Rule::None, true); }},
    {"f", [](Interpreter& it) { it.Draw(Rule::NonZero, false); }},
    {"F", [](Interpreter& it) { it.Draw(Rule::NonZero, false); }},
    {"f*", [](Interpreter& it) { it.Draw(Rule::EvenOdd, false); }},
    {"B", [](Interpreter& it) { it.Draw(Rule::NonZero, true); }},
    {"B*", [](Interpreter& it) { it.Draw(Rule::EvenOdd, true); }},
    {"b", [](Interpreter& it) { it.Close(), it.Draw(Rule::NonZero, true); }},
    {"b*", [](Interpreter& it) { it.Close(), it.Draw(Rule::EvenOdd, true); }},
    {"sh", [](Interpreter& it) { it.painter.Shade(it.Resource("Shading"), it.resources, it.state); }},
    {"Do", [](Interpreter& it) { it.Place(it.Resource("XObject")); }},
    {"BI", [](Interpreter& it) { it.painter.Image(ReadInlineImage(it.parser, it.resources), false, it.resources, it.state); }},

    {"g", [](Interpreter& it) { it.SetPlainColour(it.state.fill, SpaceKind::Grey); }},
    {"G", [](Interpreter& it) { it.SetPlainColour(it.state.stroke, SpaceKind::Grey); }},
    {"rg", [](Interpreter& it) { it.SetPlainColour(it.state.fill, SpaceKind::Rgb); }},
    {"RG", [](Interpreter& it) { it.SetPlainColour(it.state.stroke, SpaceKind::Rgb); }},
    {"k", [](Interpreter& it) { it.SetPlainColour(it.state.fill, SpaceKind::Cmyk); }},
    {"K", [](Interpreter& it) { it.SetPlainColour(it.state.stroke, SpaceKind::Cmyk); }},
    {"cs", [](Interpreter& it) { it.SetNamedSpace(it.state.fill); }},
    {"CS", [](Interpreter& it) { it.SetNamedSpace(it.state.stroke); }},
    {"sc", [](Interpreter& it) { it.SetColour(it.state.fill); }},
    {"SC", [](Interpreter& it) { it.SetColour(it.state.stroke); }},
    {"scn", [](Interpreter& it) { it.SetColour(it.state.fill); }},
    {"SCN", [](Interpreter& it) { it.SetColour(it.state.stroke); }},

    {"Tj", RefuseText}, {"TJ", RefuseText}, {"'", RefuseText}, {"\"", RefuseText},
    // These paint nothing: they prepare for text, mark content, or advise the device.
    {"BT", Ignore}, {"ET", Ignore}, {"Tc", Ignore}, {"Tw", Ignore}, {"Tz", Ignore}, {"TL", Ignore}, {"Tf", Ignore},
    {"Tr", Ignore}, {"Ts", Ignore}, {"Td", Ignore}, {"TD", Ignore}, {"Tm", Ignore}, {"T*", Ignore},
    {"BMC", Ignore}, {"BDC", Ignore}, {"EMC", Ignore}, {"MP", Ignore}, {"DP", Ignore}, {"BX", Ignore}, {"EX", Ignore},
    {"ri", Ignore}, {"i", Ignore},
};
// clang-format on

}  // namespace

// The operators of a stream, parsed once for all the places that paint it.
struct Program : std::vector<Step> {};

void RunContents(std::string_view contents, const Object& resources, GraphicsState state, Painter& painter,
                 const void* identity) {
    constexpr size_t kMostOperands = 100, kWorkOfAStart = 100;
    painter.known.Spend(contents.size() + kWorkOfAStart);
    Interpreter it{Parser(contents), resources, std::move(state), painter};
    if (identity)
        if (const auto known = painter.known.programs.find(identity); known != painter.known.programs.end()) {
            for (const Step& step : *known->second) {
                it.operands = step.operands;
                step.run(it);
            }
            return;
        }
    // An inline image is read with the resources of the place, so a stream that holds one is parsed each
    // time.
    auto program = identity ? std::make_shared<Program>() : nullptr;
    std::vector<Object> operands;
    for (Object item; !(item = it.parser.Next()).Is(Kind::End);) {
        if (!item.Is(Kind::Word)) {
            operands.push_back(std::move(item));
            if (operands.size() > kMostOperands) Damaged();
            continue;
        }
        const auto known = kOperators.find(item.Text());
        if (known == kOperators.end()) Damaged();
        if (item.Text() == "BI") program = nullptr;
        it.operands = operands;
        known->second(it);
        if (program) program->push_back({known->second, std::move(operands)});
        operands.clear();
    }
    if (program) painter.known.programs.emplace(identity, std::move(program));
}

}  // namespace workbench::pdf
