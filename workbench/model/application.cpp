/*
 * Copy fills the clipboard with clones and both pastes clone from it again, so later edits to the
 * originals or to pasted shapes leave it unchanged and it can be pasted repeatedly.
 */
#include "model/application.h"

#include <algorithm>

#include "geometry/error.h"
#include "model/conversion.h"
#include "model/editing.h"

namespace workbench {

Document& Application::ActiveDocument() const {
    if (documents.empty()) throw Error("no document is open");
    return *documents.back();
}

std::string Application::Frozen() const {
    std::string frozen;
    // The separator goes in only once something is there: batch mode with live updates off gives
    // "batch mode is on, live updates are off".
    const auto add = [&](const char* what) { frozen += (frozen.empty() ? "" : ", ") + std::string(what); };
    if (batchMode) add("batch mode is on");
    if (!liveUpdates) add("live updates are off");
    // Several such documents still add one entry.
    if (std::ranges::any_of(documents, [](const DocumentPtr& document) { return !document->liveUpdates; }))
        add("a document's live updates are off");
    return frozen;
}

void Application::Copy(const Shapes& shapes) {
    // Paste adds in clipboard order, so the order is settled here.
    Shapes copies = InStackingOrder(shapes);
    for (ShapePtr& shape : copies) shape = shape->Clone();
    clipboard_ = std::move(copies);
}

void Application::Paste(ShapeList& list) const {
    Shapes copies;
    for (const ShapePtr& shape : clipboard_) copies.push_back(shape->Clone());
    for (const ShapePtr& copy : copies) list.Add(copy);
    list.InDocument()->Select(copies);
}

void Application::PasteAsMetafile(ShapeList& list) const {
    const ShapePtr picture = Shape::Make(ShapeType::Group);
    for (const ShapePtr& leaf : Leaves(clipboard_)) picture->members.Add(leaf->Clone());
    ConvertToCurves(*picture);
    // With nothing to draw, no empty group enters the list, and the selection is set to nothing.
    list.InDocument()->Select(picture->members.empty() ? Shapes() : Shapes{list.Add(picture)});
}

}  // namespace workbench
