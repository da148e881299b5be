/*
 * Reads shapes from JSON and writes them back, going down through members and contents. For one
 * shape the body comes first, then the style, the placing and the plain properties, then the
 * nested shapes, and last a rotation about the finished shape's centre. Bodies and styles pass
 * through KnownParts, when the caller gives one, so that equal ones share an object.
 * RequireInRange holds a shape in memory to the limits that its saved form has to meet.
 */
#include "formats/shape_json.h"

#include "formats/bitmap_json.h"
#include "formats/path_text.h"
#include "formats/style_json.h"
#include "formats/text_json.h"

namespace workbench {
namespace {

// ReadShape and ReadShapes call each other, so the nesting of the document is also the depth of
// the call stack.
constexpr int kDeepestNesting = 2000;

// Reader and writer both go through these two tables, so a property added here is read and saved
// alike.
constexpr std::pair<const char*, std::string ShapeState::*> kTexts[] = {{"name", &ShapeState::name},
                                                                        {"data", &ShapeState::data}};
constexpr std::pair<const char*, bool ShapeState::*> kFlags[] = {
    {"locked", &ShapeState::locked},
    {"overprintFill", &ShapeState::overprintFill},
    {"overprintOutline", &ShapeState::overprintOutline},
    {"contentsLocked", &ShapeState::contentsLocked},
};

// The nodes of all subpaths, counted from 0.
template <class Visit>
void ForEachNode(auto& path, Visit visit) {
    // The count runs on from one subpath to the next: after a subpath of 3 nodes, the next one
    // starts at 3. "smoothNodes" is written and read by these numbers, so the order must stay the
    // same for both.
    size_t number = 0;
    for (auto& subpath : path.subpaths)
        for (auto& node : subpath.nodes) visit(number++, node);
}

Path ReadPath(Fields& fields) {
    Path path = fields["path"].Parsed(ParsePath);
    if (const auto smooth = fields.Optional("smoothNodes")) {
        // The pointers hold because the path gains and loses no nodes after they are taken.
        std::vector<Node*> nodes;
        ForEachNode(path, [&](size_t, Node& node) { nodes.push_back(&node); });
        smooth->ForEach(
            [&](const Field& number) { nodes[number.Integer(0, int(nodes.size()) - 1)]->smooth = true; });
    }
    return path;
}

// A path, where there is one, wins over the box, so a saved ellipse or rectangle comes back from
// its nodes. Curves, polygons and perfect shapes have no other form and must give a path; a guide
// needs only a point.
Path ReadFigure(ShapeType type, Fields& fields) {
    if (HasMembers(type)) return {};
    if (fields.Optional("path") || type == ShapeType::Curve || type == ShapeType::Polygon ||
        type == ShapeType::PerfectShape)
        return ReadPath(fields);
    if (type == ShapeType::Guide) return {{{{{ReadCorner(fields)}}}}};
    const Box box = ReadBox(fields);
    if (type == ShapeType::Ellipse) return EllipsePath(box.Centre(), box.Width() / 2, box.Height() / 2);
    return RectanglePath(box.At({0, 1}), box.At({1, 0}));
}

// `offset` is set when the body does not hold its own place.
std::shared_ptr<const Body> ReadBody(Fields& fields, const ShapeReading& reading, Point& offset) {
    const Field word = fields["type"];
    const std::optional<ShapeType> type = TypeNamed(word.Text());
    if (!type) word.Refuse("unknown type \"" + word.Text() + "\"");
    // ReadText may set the offset, which ReadShape then adds to the place of the shape.
    if (type == ShapeType::Text)
        return reading.parts ? reading.parts->SharedText(ReadText(fields, offset)) : ReadText(fields, offset);
    if (type == ShapeType::Bitmap) return ReadBitmap(fields, reading);
    auto figure = std::make_shared<const Body>(*type, ReadFigure(*type, fields));
    return reading.parts ? reading.parts->SharedFigure(std::move(figure)) : figure;
}

void WriteBody(Json& json, const Body& body, ShapeWriting& writing) {
    json["type"] = TypeWord(body.type);
    if (const auto* text = dynamic_cast<const TextBody*>(&body)) return WriteText(json, *text);
    if (const auto* bitmap = dynamic_cast<const BitmapBody*>(&body))
        return WriteBitmap(json, *bitmap, writing);
    if (HasMembers(body.type)) return;
    json["path"] = PathText(body.path);
    // The key is left out when no node is smooth, and ReadPath then leaves the nodes as they were
    // parsed.
    std::vector<size_t> smooth;
    ForEachNode(body.path, [&](size_t number, const Node& node) {
        if (node.smooth) smooth.push_back(number);
    });
    if (!smooth.empty()) json["smoothNodes"] = smooth;
}

Matrix ReadMatrix(const Field& field) {
    const std::vector<double> m = field.Numbers(6);
    const Matrix matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
    // The inverse itself is thrown away; it is worked out here so that a matrix without one fails
    // while the field is at hand to be named.
    field.Checked([&] { matrix.Inverse(); });
    return matrix;
}

// Without a "matrix", the shape is moved by the lower-left corner plus the body's offset: with a
// corner at (-100, -150) and no offset, a point given as (10, 20) lands at (-90, -130). A "matrix"
// replaces that move altogether, since it already leads to the page's centre.
ShapePtr ReadShape(Fields fields, const ShapeReading& reading) {
    Point offset;
    std::shared_ptr<const Body> body = ReadBody(fields, reading, offset);
    Style style = ReadStyle(fields);
    ShapeState state{
        std::move(body),
        reading.parts ? reading.parts->Shared(std::move(style)) : std::make_shared<Style>(std::move(style)),
        Matrix::Translation(reading.lowerLeft + offset)};
    if (const auto matrix = fields.Optional("matrix")) state.matrix = ReadMatrix(*matrix);
    if (const auto centre = fields.Optional("rotationCentre")) {
        const std::vector<double> xy = centre->Numbers(2);
        state.rotationCentre = {xy[0], xy[1]};
    }
    for (const auto& [key, text] : kTexts) fields.Read(key, state.*text);
    for (const auto& [key, flag] : kFlags) fields.Read(key, state.*flag);

    const auto shape = std::make_shared<Shape>(std::move(state));
    if (HasMembers(shape->Type())) ReadShapes(fields["shapes"], shape->members, reading);
    if (const auto contents = fields.Optional("contents")) ReadShapes(*contents, shape->contents, reading);
    // The members and contents must be in place before this, because the turn is about the centre
    // of the whole shape's bounds.
    if (const auto angle = fields.Optional("rotation"))
        shape->Transform(Matrix::Rotation(angle->Number(), shape->Bounds().Centre()));
    fields.Finish();
    return shape;
}

Json WriteShape(const Shape& shape, ShapeWriting& writing) {
    // The & belongs to `state` alone: `plain` is a fresh ShapeState, whose defaults decide which
    // texts and flags need writing.
    const ShapeState &state = shape.State(), plain;
    const Matrix& m = state.matrix;
    Json json{{"matrix", {m.a, m.b, m.c, m.d, m.e, m.f}}};
    WriteBody(json, *state.body, writing);
    WriteStyle(json, *state.style);
    if (state.rotationCentre) json["rotationCentre"] = {state.rotationCentre->x, state.rotationCentre->y};
    for (const auto& [key, text] : kTexts)
        if (state.*text != plain.*text) json[key] = state.*text;
    for (const auto& [key, flag] : kFlags)
        if (state.*flag != plain.*flag) json[key] = state.*flag;
    if (HasMembers(shape.Type())) json["shapes"] = WriteShapes(shape.members, writing);
    if (!shape.contents.empty()) json["contents"] = WriteShapes(shape.contents, writing);
    return json;
}

bool InRange(std::initializer_list<double> numbers) {
    // A NaN fails too, since it compares false with the limit.
    return std::ranges::all_of(numbers, [](double number) { return std::abs(number) <= kLargestNumber; });
}

bool InRange(Point point) { return InRange({point.x, point.y}); }

// Corner and size are tested because those are the four numbers that WriteBox puts in the file.
bool InRange(const Box& box) { return InRange({box.left, box.bottom, box.Width(), box.Height()}); }

bool InRange(const Body& body) {
    if (const auto* text = dynamic_cast<const TextBody*>(&body))
        return !text->Frame() || InRange(*text->Frame());
    if (const auto* bitmap = dynamic_cast<const BitmapBody*>(&body); bitmap && !InRange(bitmap->frame))
        return false;
    // The control points of a straight node are passed over; those of a curved one must both be in
    // range.
    for (const Subpath& subpath : body.path.subpaths)
        for (const Node& node : subpath.nodes)
            if (!InRange(node.at) || (node.curved && !(InRange(node.control1) && InRange(node.control2))))
                return false;
    return true;
}

}  // namespace

namespace {

// A document's shapes mostly repeat the few styles and texts just before them.
template <class Value, class Same, class Make>
std::shared_ptr<const Value> Remembered(std::vector<std::shared_ptr<const Value>>& recent, Same same,
                                        Make make) {
    // The list is a queue: a hit does not move its entry, and a ninth different value pushes out
    // the oldest. `make` may move the value away, so it runs only after every comparison has
    // failed.
    constexpr size_t kRemembered = 8;
    const auto known = std::ranges::find_if(recent, [&](const auto& other) { return same(*other); });
    if (known != recent.end()) return *known;
    if (recent.size() == kRemembered) recent.erase(recent.begin());
    return recent.emplace_back(make());
}

}  // namespace

std::shared_ptr<const Style> KnownParts::Shared(Style style) {
    return Remembered(
        styles, [&](const Style& other) { return other == style; },
        [&] { return std::make_shared<Style>(std::move(style)); });
}

std::shared_ptr<const Body> KnownParts::SharedText(std::shared_ptr<const Body> text) {
    // A frame holds its place, so paragraph texts are never the same.
    const auto& body = static_cast<const TextBody&>(*text);
    // The casts to TextBody rest on the caller passing only texts, and on nothing else being put
    // in `texts`.
    if (body.Frame()) return text;
    const auto same = [&](const Body& known) {
        return std::ranges::equal(
            static_cast<const TextBody&>(known).Runs(), body.Runs(),
            [](const auto& a, const auto& b) { return a.text == b.text && a.format == b.format; });
    };
    return Remembered(texts, same, [&] { return std::move(text); });
}

std::shared_ptr<const Body> KnownParts::SharedFigure(std::shared_ptr<const Body> figure) {
    // A figure that shapes share is exported once, as a form, when it has many nodes: those are left apart,
    // so that what is exported stays as it was.
    constexpr size_t kMostNodes = 7;
    size_t nodes = 0;
    for (const Subpath& subpath : figure->path.subpaths) nodes += subpath.nodes.size();
    if (nodes > kMostNodes) return figure;
    // The hash only narrows the search. Type and path are compared in full below, so two figures
    // with the same hash are not mixed up.
    size_t hash = size_t(figure->type) * 31 + figure->path.nonZero;
    const auto mix = [&](double value) { hash = hash * 1'000'003 ^ std::hash<double>()(value); };
    for (const Subpath& subpath : figure->path.subpaths) {
        mix(subpath.closed);
        for (const Node& node : subpath.nodes)
            for (const double value :
                 {node.at.x, node.at.y, node.control1.x, node.control1.y, node.control2.x, node.control2.y,
                  double(node.curved * 2 + node.smooth)})
                mix(value);
    }
    // Only the page before is searched, so two equal figures that first appear on one page stay
    // separate bodies.
    const auto [first, end] = lastPage.equal_range(hash);
    const auto same = std::find_if(first, end, [&](const auto& known) {
        return known.second->type == figure->type && known.second->path == figure->path;
    });
    // The older body is taken and then entered for this page as well, so a figure on pages 1, 2
    // and 3 stays one body throughout.
    if (same != end) figure = same->second;
    // A layout that repeats has a few figures a page; a page of very many would only fill the table.
    constexpr size_t kMostRemembered = 4096;
    // Past the limit a figure is still returned, but the next page cannot find it.
    if (thisPage.size() < kMostRemembered) thisPage.emplace(hash, figure);
    return figure;
}

// To be called between pages: until then `lastPage` is not filled and no figure is shared. Figures
// that the finished page did not use are forgotten.
void KnownParts::NextPage() { lastPage = std::exchange(thisPage, {}); }

// Looks at this shape alone, not at its members or contents. A missing rotation centre counts as
// the origin, which passes.
void RequireInRange(const Shape& shape) {
    const ShapeState& state = shape.State();
    const Matrix& m = state.matrix;
    if (!InRange({m.a, m.b, m.c, m.d, m.e, m.f, state.style->outline.width}) || !InRange(*state.body) ||
        !InRange(state.rotationCentre.value_or(Point())))
        throw Error("a shape is too large, or too far from its page");
    // The same test as in ReadMatrix, so that a matrix without an inverse is stopped before it is
    // saved.
    m.Inverse();
}

Point ReadCorner(Fields& fields) { return {fields["x"].Number(), fields["y"].Number()}; }

Box ReadBox(Fields& fields) {
    const Point corner = ReadCorner(fields);
    return Box::Between(corner, corner + Point{fields["width"].Number(0), fields["height"].Number(0)});
}

void WriteBox(Json& json, const Box& box) {
    json.update({{"x", box.left}, {"y", box.bottom}, {"width", box.Width()}, {"height", box.Height()}});
}

void ReadShapes(const Field& field, ShapeList& list, ShapeReading reading) {
    // `reading` is a copy, so the depth grows down a branch and not from one sibling to the next:
    // two groups side by side both read their members at the same depth. The pictures and parts
    // are pointers and stay common to all.
    if (++reading.depth > kDeepestNesting) throw Error("shapes are nested too deeply");
    field.ForEach([&](const Field& item) { list.Add(ReadShape(Fields(item), reading)); });
}

Json WriteShapes(const ShapeList& list, ShapeWriting& writing) {
    // Begun as an array so that an empty list is written as [] and not as null.
    Json json = Json::array();
    for (const ShapePtr& shape : list) json.push_back(WriteShape(*shape, writing));
    return json;
}

}  // namespace workbench
