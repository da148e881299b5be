/*
 * Keeps a tree of shapes, its cached bounds and its undo records in step. Changes of state go
 * through Edit, which drops the bounds and records the old state the first time under a history
 * stamp. Changes of place go through Place, whose one relinking step undoes itself when it is run
 * again. Shapes outside a document are changed in the same ways, without records.
 */
#include "model/shape.h"

#include <utility>

#include "geometry/error.h"
#include "model/document.h"

namespace workbench {
namespace {

// A count typed wrongly must end in an error, long before memory does.
constexpr int kMostShapes = 1'000'000;
int shapesAlive = 0;
int lastId = 0;

}  // namespace

ShapeList::~ShapeList() {
    // Other owners, such as undo records, may keep a shape alive longer than its list, so it must
    // not go on pointing here.
    for (const ShapePtr& shape : *this) shape->list_ = nullptr;
}

ShapePtr ShapeList::Add(ShapePtr shape) {
    // A shape already in this list is counted out: with three shapes, one of them goes to index 2
    // and a newcomer to index 3.
    shape->Place(this, size() - (shape->List() == this));
    return shape;
}

Layer* ShapeList::OnLayer() const {
    const ShapeList* list = this;
    while (list && list->Owner()) list = list->Owner()->List();
    return list ? list->OwnLayer() : nullptr;
}

Document* ShapeList::InDocument() const {
    const Layer* onLayer = OnLayer();
    return onLayer ? onLayer->InDocument() : nullptr;
}

Shape::Shape(ShapeState state) : state_(std::move(state)), id_(++lastId) {
    // This throws before the count goes up, because the destructor that lowers it does not run for
    // a shape whose constructor failed.
    if (shapesAlive == kMostShapes) throw Error("there is no room for more than a million shapes");
    ++shapesAlive;
}

Shape::~Shape() { --shapesAlive; }

ShapePtr Shape::Make(std::shared_ptr<const Body> body, Style style) {
    return std::make_shared<Shape>(ShapeState{std::move(body), std::make_shared<Style>(std::move(style))});
}

ShapePtr Shape::Make(ShapeType type, Path path, Style style) {
    return Make(std::make_shared<Body>(type, std::move(path)), std::move(style));
}

ShapePtr Shape::Clone() const {
    const auto copy = std::make_shared<Shape>(state_);
    for (const ShapePtr& member : members) copy->members.Add(member->Clone());
    for (const ShapePtr& content : contents) copy->contents.Add(content->Clone());
    // Copies of groups start without bounds, so a group around them must too, or ForgetBounds
    // would stop at the inner one and leave the outer one stale.
    copy->bounds_ = members.empty() ? bounds_ : std::nullopt;
    return copy;
}

const Box& Shape::Bounds() const {
    if (!bounds_) {
        Box box = state_.body->Bounds(state_.matrix);
        for (const ShapePtr& member : members) box.Add(member->Bounds());
        bounds_ = box;
    }
    return *bounds_;
}

void Shape::ForgetBounds() {
    // A group whose member has no bounds has none itself, so the walk can stop there.
    for (Shape* shape = this; shape && shape->bounds_; shape = shape->Parent()) {
        shape->bounds_.reset();
        if (!shape->IsMember()) break;
    }
}

ShapeState& Shape::Edit() {
    ++revision_;
    ForgetBounds();
    Document* document = InDocument();
    if (!document) return state_;
    document->Touch();
    // Later edits under the same stamp are covered by the first one's copy. Swapping instead of
    // assigning leaves the undone state in the record, ready for redo.
    if (std::exchange(recordedUnder_, document->history.Stamp()) != document->history.Stamp()) {
        document->history.Record([self = shared_from_this(), other = state_]() mutable {
            std::swap(self->state_, other);
            ++self->revision_;
            self->ForgetBounds();
        });
    }
    return state_;
}

Style& Shape::EditStyle() {
    std::shared_ptr<const Style>& style = Edit().style;
    // Edit has to come first: its record shares the style, the count shows that, and so the style
    // is copied before it is changed.
    if (style.use_count() > 1) style = std::make_shared<Style>(*style);
    return const_cast<Style&>(*style);
}

Body& Shape::OwnBody() {
    std::shared_ptr<const Body>& body = Edit().body;
    if (body.use_count() > 1) body = body->Clone();
    return const_cast<Body&>(*body);
}

void Shape::Transform(const Matrix& matrix) {
    ShapeState& state = Edit();
    state.matrix = state.matrix.Then(matrix);
    // A mirroring matrix has a negative determinant and turns the direction of closed paths round;
    // reversing them turns it back.
    if (Type() == ShapeType::Curve && matrix.Determinant() < 0) EditBody().path.ReverseClosed();
    if (state.rotationCentre) state.rotationCentre = matrix(*state.rotationCentre);
    // Scaling by 2 one way and 8 the other has the determinant 16, so the width grows by 4.
    if (const double scale = std::sqrt(std::abs(matrix.Determinant()));
        Look().outline.scalesWithShape && scale != 1)
        EditStyle().outline.width *= scale;
    for (const ShapePtr& member : members) member->Transform(matrix);
    if (state.contentsLocked)
        for (const ShapePtr& content : contents) content->Transform(matrix);
}

void Shape::Place(ShapeList* list, size_t index) {
    for (const ShapeList* above = list; above && above->Owner(); above = above->Owner()->list_)
        if (above->Owner() == this) throw Error("a shape cannot be put inside itself");
    Document* from = InDocument();
    Document* to = list ? list->InDocument() : nullptr;
    if (from && list && from != to) throw Error("a shape cannot be moved out of its document");

    // A shape moved from index 2 of one list to index 0 of another leaves the first list and 2 in
    // these captures, so the next run takes it back there.
    auto swap = [self = shared_from_this(), list, index]() mutable { self->Relink(list, index); };
    if (!from && !to) return swap();
    Document& document = *(from ? from : to);
    // Undo takes a new shape away whole, so its changes in the same step need no record.
    if (!from) recordedUnder_ = document.history.Stamp();
    document.history.Apply(std::move(swap));
    document.Touch();
}

// Goes to the given place, and leaves the old one in the arguments.
void Shape::Relink(ShapeList*& list, size_t& index) {
    // This must come while list_ still leads to the document.
    if (Document* document = list ? nullptr : InDocument()) document->Forget(*this);
    size_t oldIndex = 0;
    if (list_) {
        if (IsMember()) Parent()->ForgetBounds();
        oldIndex = list_->IndexOf(*this);
        list_->shapes_->Erase(*this);
    }
    std::swap(list_, list);
    if (list_) {
        if (!list_->shapes_) list_->shapes_ = std::make_unique<IndexedList<Shape>>();
        list_->shapes_->Insert(index, shared_from_this());
    }
    if (IsMember()) Parent()->ForgetBounds();
    index = oldIndex;
}

}  // namespace workbench
