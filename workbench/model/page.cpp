/*
 * Edits pages and layers, through the document's history when they are in a document and directly
 * when not. Page's setters hand Change a function that swaps the new value with the old. Adding,
 * deleting and moving layers build a new list for SetLayers, which also keeps page_ right in the
 * layers. The active layer and the containers being edited are not recorded.
 */
#include "model/page.h"

#include <ranges>

#include "geometry/error.h"
#include "model/document.h"

namespace workbench {
namespace {

Point CheckedSize(double width, double height) {
    constexpr double kSmallest = 0.001, kLargest = 1e6;
    // The test is negated so that NaN, which fails every comparison, is refused too.
    if (!(width >= kSmallest && height >= kSmallest && width <= kLargest && height <= kLargest))
        throw Error("a page's sides must be from 0.001 to 1000000 mm");
    return {width, height};
}

}  // namespace

void Layer::SetState(LayerState state) {
    if (Document* document = InDocument()) {
        document->history.Set(shared_from_this(), state_, std::move(state));
        document->Touch();
    } else {
        state_ = std::move(state);
    }
}

Document* Layer::InDocument() const { return page_ ? page_->InDocument() : nullptr; }

Page::Page(double width, double height) : size_(CheckedSize(width, height)) {}

Page::~Page() {
    for (const LayerPtr& layer : layers_) layer->page_ = nullptr;
}

template <class Swap>
void Page::Change(Swap swap) {
    if (!document_) return swap(*this);
    // The captured self keeps the page alive while the history holds the change. After each call
    // the captured value is the one just replaced, ready for the next undo or redo.
    document_->history.Apply([self = shared_from_this(), swap]() mutable { swap(*self); });
    document_->Touch();
}

void Page::SetSize(double width, double height) {
    if (Point size = CheckedSize(width, height); size != size_)
        Change([size](Page& page) mutable { std::swap(page.size_, size); });
}

void Page::SetName(std::string name) {
    if (name != name_) Change([name](Page& page) mutable { std::swap(page.name_, name); });
}

void Page::SetLayers(std::vector<LayerPtr> layers) {
    Change([layers](Page& page) mutable {
        std::swap(page.layers_, layers);
        // The order matters: a layer in both lists is cleared here and set again by the next loop,
        // so only those that left the page are forgotten. Undo runs the same code with the lists
        // exchanged.
        for (const LayerPtr& layer : layers) layer->page_ = nullptr;
        for (const LayerPtr& layer : page.layers_) layer->page_ = &page;
        for (const LayerPtr& layer : layers)
            if (!layer->page_ && page.document_) page.document_->Forget(*layer);
    });
}

LayerPtr Page::AddLayer(LayerState state, LayerKind kind) {
    const auto layer = std::make_shared<Layer>(std::move(state), kind);
    std::vector<LayerPtr> layers = layers_;
    layers.push_back(layer);
    SetLayers(std::move(layers));
    ActivateLayer(*layer);
    return layer;
}

void Page::RemoveLayer(Layer& layer) {
    if (layer.kind != LayerKind::Ordinary) throw Error("a special layer cannot be deleted");
    if (layers_.size() == 1) throw Error("a page's last layer cannot be deleted");
    std::vector<LayerPtr> layers = layers_;
    std::erase(layers, layer.shared_from_this());
    SetLayers(std::move(layers));
}

void Page::MoveLayerAbove(Layer& layer, const Layer& other) {
    if (other.page_ != this) throw Error("the layers are on different pages");
    if (&layer == &other) return;
    std::vector<LayerPtr> layers = layers_;
    std::erase(layers, layer.shared_from_this());
    // The place is sought after the erasure, which may shift it. Moving A above B in A, B, C
    // leaves B, C and then gives B, A, C.
    layers.insert(std::ranges::find(layers, &other, &LayerPtr::get) + 1, layer.shared_from_this());
    SetLayers(std::move(layers));
}

Layer& Page::ActiveLayer() const {
    const LayerPtr active = activeLayer_.lock();
    // A deleted layer can still be alive in the history, so its page_ is checked too. The fallback
    // needs a page with at least one layer.
    return active && active->page_ ? *active : *layers_.back();
}

Shapes Page::AllShapes() const {
    Shapes shapes;
    for (const LayerPtr& layer : layers_)
        for (const ShapePtr& shape : layer->shapes) shapes.push_back(shape);
    return shapes;
}

ShapePtr Page::EditedContainer() const {
    for (const ShapePtr& container : std::views::reverse(editing_))
        if (container->InDocument()) return container;
    return nullptr;
}

void Page::BeginEditing(Shape& container) {
    // This keeps a container from being listed twice: with A, B, C being edited, beginning B again
    // leaves A, B.
    EndEditing(container);
    editing_.push_back(container.shared_from_this());
}

void Page::EndEditing(const Shape& container) {
    editing_.erase(std::ranges::find(editing_, &container, &ShapePtr::get), editing_.end());
}

}  // namespace workbench
