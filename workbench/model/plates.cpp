/*
 * Walks the shapes on the document's visible, printable layers and collects the inks that their
 * colours need. PlatesOf feeds one PlateCount the pages first and the master page last, so spot
 * colours found only there come at the end. The Add overloads lead from shapes through styles and
 * pixels to single colours.
 */
#include "model/plates.h"

#include <unordered_set>

#include "model/bitmap.h"
#include "model/text.h"

namespace workbench {
namespace {

class PlateCount {
public:
    void Add(const Page& page) {
        for (const LayerPtr& layer : page.Layers()) {
            if (!layer->State().printable || !layer->State().visible) continue;
            for (const ShapePtr& shape : layer->shapes)
                ForEachWithin(*shape, [this](const Shape& part) { Add(part); });
        }
    }

    std::vector<std::string> plates = std::vector<std::string>(4);

private:
    void Add(const Shape& shape) {
        if (const TextBody* text = shape.As<TextBody>()) {
            // Each run's format is laid over the shape's look, so the look is not counted by
            // itself.
            for (const TextBody::Run& run : text->Runs()) Add(run.format.Over(shape.Look()));
            return;
        }
        Add(shape.Look());
        if (const BitmapBody* bitmap = shape.As<BitmapBody>()) Add(*bitmap->pixels);
    }

    void Add(const Style& style) {
        if (style.outline.Present()) Add(style.outline.colour);
        for (const Colour& colour : style.fill.Colours()) Add(colour);
    }

    void Add(const Pixels& pixels) {
        // Bitmaps may share pixels, and scanning them is slow, so each picture is read once.
        if (!pictures_.insert(&pixels).second) return;
        for (const Colour& ink : pixels.inks) Add(ink);
        // A duotone is counted by its inks alone. For other modes the scan stops as soon as all
        // four process plates are found.
        for (size_t i = 0; pixels.mode != ImageMode::Duotone && i < pixels.Count() && missing_ > 0; ++i)
            AddProcess(pixels.CmykAt(i));
    }

    void Add(const Colour& colour) {
        if (colour.model == ColourModel::Spot && spots_.insert(colour.ink).second)
            plates.push_back(colour.ink);
        if (colour.ink.empty()) AddProcess(colour.ToCmyk().channels);
    }

    void AddProcess(const auto& cover) {
        constexpr const char* kNames[] = {"Cyan", "Magenta", "Yellow", "Black"};
        // A slot is filled once, so missing_ falls from 4 to 0 and no further.
        for (int i = 0; i < 4; ++i)
            if (cover[i] > 0 && plates[i].empty()) plates[i] = kNames[i], --missing_;
    }

    int missing_ = 4;
    std::unordered_set<std::string> spots_;
    std::unordered_set<const Pixels*> pictures_;
};

}  // namespace

std::vector<std::string> PlatesOf(const Document& document) {
    PlateCount count;
    for (const PagePtr& page : document.Pages()) count.Add(*page);
    count.Add(document.MasterPage());
    return count.plates;
}

}  // namespace workbench
