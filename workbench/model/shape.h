#pragma once

#include <optional>

#include "model/body.h"
#include "model/indexed_list.h"
#include "model/style.h"

namespace workbench {

class Document;
class Layer;
class Shape;
using ShapePtr = std::shared_ptr<Shape>;
using Shapes = std::vector<ShapePtr>;

// The shapes of a layer, the members of a group or the contents of a container, back to front.
// Shape::Place is what changes it.
class ShapeList {
public:
    explicit ShapeList(Layer* layer) : place_(reinterpret_cast<uintptr_t>(layer) | 1) {}
    explicit ShapeList(Shape* owner) : place_(reinterpret_cast<uintptr_t>(owner)) {}
    ~ShapeList();

    size_t size() const { return shapes_ ? shapes_->size() : 0; }
    bool empty() const { return size() == 0; }
    const ShapePtr& operator[](size_t index) const { return (*shapes_)[index]; }
    auto begin() const { return shapes_ ? shapes_->begin() : IndexedList<Shape>::Iterator{nullptr}; }
    auto end() const { return IndexedList<Shape>::Iterator{nullptr}; }
    Shapes Items() const { return shapes_ ? shapes_->Items() : Shapes(); }
    size_t IndexOf(const Shape& shape) const { return shapes_->IndexOf(shape); }

    // Puts the shape on top, from wherever it was.
    ShapePtr Add(ShapePtr shape);
    // None while the list is not in a layer.
    Layer* OnLayer() const;
    Document* InDocument() const;

    // One of these two is set.
    Layer* OwnLayer() const { return place_ & 1 ? reinterpret_cast<Layer*>(place_ - 1) : nullptr; }
    Shape* Owner() const { return place_ & 1 ? nullptr : reinterpret_cast<Shape*>(place_); }

private:
    friend class Shape;
    // The layer, with its lowest bit set, or the shape, which both leave that bit free: every shape has two
    // lists, so they are kept small.
    const uintptr_t place_;
    // Most shapes hold no others, so their two lists are made when something is put in them.
    std::unique_ptr<IndexedList<Shape>> shapes_;
};

// All that undo restores of one shape.
struct ShapeState {
    std::shared_ptr<const Body> body;
    std::shared_ptr<const Style> style;
    // From the body's coordinates to the page's, which are measured from its centre: so a shape keeps its
    // place when the page is resized or exchanged. Members and contents have their own, straight to the page.
    Matrix matrix;
    std::string name, data;
    // In the page's coordinates; none follows the centre of the bounds.
    std::optional<Point> rotationCentre;
    bool locked = false, overprintFill = false, overprintOutline = false, contentsLocked = true;
};

// A shape keeps its identity through deletion, undo and redo. Changes to one that is in a document are
// recorded.
class Shape : public std::enable_shared_from_this<Shape> {
public:
    explicit Shape(ShapeState state);
    ~Shape();
    static ShapePtr Make(std::shared_ptr<const Body> body, Style style = {});
    static ShapePtr Make(ShapeType type, Path path = {}, Style style = {});
    // With its members and contents; the copy is nowhere yet.
    ShapePtr Clone() const;

    int Id() const { return id_; }
    ShapeType Type() const { return state_.body->type; }
    const ShapeState& State() const { return state_; }
    const Style& Look() const { return *state_.style; }
    // None when the body is of another kind.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(state_.body.get());
    }
    // In the page's coordinates. The bounds leave out the outline's width and a container's contents.
    Path Contours() const { return state_.body->Contours().Transformed(state_.matrix); }
    const Box& Bounds() const;

    // Grows with every change to its state.
    uint64_t Revision() const { return revision_; }
    // Each gives what may be changed right now; ask again for a later change.
    ShapeState& Edit();
    Style& EditStyle();
    template <class Kind = Body>
    Kind& EditBody() {
        return dynamic_cast<Kind&>(OwnBody());
    }
    // Leaves no undo step when the value is the same.
    template <class Value>
    void Set(Value ShapeState::*field, std::type_identity_t<Value> value) {
        if (state_.*field != value) Edit().*field = std::move(value);
    }
    // With its members, and with its contents while they are locked to it.
    void Transform(const Matrix& matrix);

    // Moves it to a place in a list, counted without it; or with no list takes it out of the document.
    void Place(ShapeList* list, size_t index = 0);
    ShapeList* List() const { return list_; }
    // The group or container that holds it.
    Shape* Parent() const { return list_ ? list_->Owner() : nullptr; }
    bool IsMember() const { return Parent() && list_ == &Parent()->members; }
    // None for a deleted shape.
    Document* InDocument() const { return list_ ? list_->InDocument() : nullptr; }

    ShapeList members{this}, contents{this};

private:
    friend class ShapeList;
    Body& OwnBody();
    void ForgetBounds();
    void Relink(ShapeList*& list, size_t& index);

    ShapeState state_;
    ShapeList* list_ = nullptr;
    mutable std::optional<Box> bounds_;
    uint64_t recordedUnder_ = 0, revision_ = 0;
    int id_;
};

// Visits a shape, then its members and its contents, at every depth.
template <class Visit>
void ForEachWithin(Shape& shape, const Visit& visit) {
    visit(shape);
    for (const ShapePtr& member : shape.members) ForEachWithin(*member, visit);
    for (const ShapePtr& content : shape.contents) ForEachWithin(*content, visit);
}

}  // namespace workbench
