// Pages and their layers.
#pragma once

#include "model/shape.h"

namespace workbench {

class Page;
using LayerPtr = std::shared_ptr<Layer>;
using PagePtr = std::shared_ptr<Page>;

inline constexpr char kFirstLayerName[] = "图层 1";

// The master page has one each of the special kinds.
enum class LayerKind { Ordinary, Guides, Desktop, Grid };

struct LayerState {
    bool operator==(const LayerState&) const = default;

    std::string name;
    bool visible = true, editable = true, printable = true;
};

class Layer : public std::enable_shared_from_this<Layer> {
public:
    explicit Layer(LayerState state, LayerKind kind = LayerKind::Ordinary)
        : kind(kind), state_(std::move(state)) {}

    const LayerState& State() const { return state_; }
    template <class Value>
    void Set(Value LayerState::*field, std::type_identity_t<Value> value) {
        LayerState changed = state_;
        changed.*field = std::move(value);
        SetState(std::move(changed));
    }
    void SetState(LayerState state);

    // None for a deleted layer.
    Page* OnPage() const { return page_; }
    Document* InDocument() const;

    const LayerKind kind;
    ShapeList shapes{this};

private:
    friend class Page;
    LayerState state_;
    Page* page_ = nullptr;
};

class Page : public std::enable_shared_from_this<Page> {
public:
    // Without layers.
    Page(double width, double height);
    ~Page();

    double Width() const { return size_.x; }
    double Height() const { return size_.y; }
    Box Bounds() const { return Box::Between(size_ * -0.5, size_ * 0.5); }
    Point LowerLeft() const { return size_ * -0.5; }
    const std::string& Name() const { return name_; }
    void SetSize(double width, double height);
    void SetName(std::string name);
    // None for a deleted page.
    Document* InDocument() const { return document_; }

    // Back to front.
    const std::vector<LayerPtr>& Layers() const { return layers_; }
    // On top; it becomes the active one.
    LayerPtr AddLayer(LayerState state, LayerKind kind = LayerKind::Ordinary);
    void RemoveLayer(Layer& layer);
    void MoveLayerAbove(Layer& layer, const Layer& other);
    // It may be a layer of the master page.
    Layer& ActiveLayer() const;
    void ActivateLayer(Layer& layer) { activeLayer_ = layer.weak_from_this(); }

    // The top-level shapes of all its layers, back to front.
    Shapes AllShapes() const;

    // The innermost container whose contents are being edited, if any.
    ShapePtr EditedContainer() const;
    void BeginEditing(Shape& container);
    // Also ends the editing of containers inside it.
    void EndEditing(const Shape& container);

private:
    friend class Document;
    void SetLayers(std::vector<LayerPtr> layers);
    template <class Swap>
    void Change(Swap swap);

    Point size_;
    std::string name_;
    std::vector<LayerPtr> layers_;
    std::weak_ptr<Layer> activeLayer_;
    Shapes editing_;
    Document* document_ = nullptr;
};

}  // namespace workbench
