// The automation objects that are not simply a model object, and what their tables share.
#pragma once

#include <unordered_set>

#include "automation/binding.h"

namespace workbench {

inline Application& App() { return Server::Current().application; }
inline Document& ActiveDocument() { return App().ActiveDocument(); }

// Callers measure from the origin, the model from the page's centre.
inline Point FromCaller(double x, double y) { return Point{x, y} + ActiveDocument().Origin(); }
inline Point ToCaller(Point point) { return point - ActiveDocument().Origin(); }
inline void ToCaller(Point point, double& x, double& y) { x = ToCaller(point).x, y = ToCaller(point).y; }
inline void ToCaller(const Box& box, double& x, double& y, double& width, double& height) {
    ToCaller(box.At({0, 0}), x, y);
    width = box.Width(), height = box.Height();
}

// A box as the caller saw it when it asked.
struct Rect {
    explicit Rect(const Box& box) : box(box), corner(ToCaller(box.At({0, 0}))) {}
    Box box;
    Point corner;
};

// The caller's list of distinct shapes, in the order of insertion. A deleted shape keeps its slot.
class Range {
public:
    explicit Range(Shapes distinct = {}) : shapes_(std::move(distinct)) {}
    const Shapes& Items() const { return shapes_; }
    void Add(const ShapePtr& shape);
    void Remove(const Shapes& shapes);

private:
    Shapes shapes_;
    // Filled when first needed: most ranges are only read.
    std::unordered_set<const Shape*> members_;
};

// A live collection of shapes.
struct ShapeCollection {
    // Front first; `owner` keeps the list alive.
    static ShapeCollection Of(const ShapeList& list, std::shared_ptr<void> owner);
    static ShapeCollection Of(std::shared_ptr<Page> page);
    static ShapeCollection Of(std::shared_ptr<Range> range);
    static ShapeCollection SelectionOf(DocumentPtr document);
    Shapes Items() const;

    std::function<size_t()> count;
    std::function<ShapePtr(size_t)> at;
};

// Several shapes that the caller holds as one shape: the selection, or the hits at a point.
struct ShapeSet {
    ShapeCollection shapes;
};

// As a parameter, takes a shape, a range or a shape set.
struct Artwork : Shapes {};

template <>
struct Parameter<Artwork> {
    static Artwork From(Value value);
};

// The align operations' last argument: texts align by their bounds (2), as other shapes do.
inline void RequireTextByBounds(int how) {
    if (how != 2) throw Error("texts align only by their bounds (2), not by " + std::to_string(how));
}

// A layer; or the contents of a container that is being edited, which the caller sees as a layer.
struct LayerObject {
    static LayerObject Of(Layer& layer) { return {layer.shared_from_this()}; }
    static LayerObject ActiveOn(const Page& page) {
        return {page.ActiveLayer().shared_from_this(), page.EditedContainer()};
    }
    ShapeList& List() const { return container ? container->contents : layer->shapes; }
    Document* InDocument() const { return List().InDocument(); }

    LayerPtr layer;
    ShapePtr container;
};

struct PowerClip {
    static std::shared_ptr<PowerClip> Of(ShapePtr container) {
        return container ? std::make_shared<PowerClip>(container) : nullptr;
    }
    Document* InDocument() const { return container->InDocument(); }

    ShapePtr container;
};

// One face of a document; the tag tells the interfaces apart.
template <class Tag>
struct DocumentPart {
    explicit DocumentPart(Document& document) : document(document.shared_from_this()) {}
    Document* operator->() const { return document.get(); }
    DocumentPtr document;
};

using DocumentWindow = DocumentPart<struct WindowTag>;

}  // namespace workbench
