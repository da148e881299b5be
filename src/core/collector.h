// Flattens groups and containers, so that a tool can walk one list.
#pragma once

#include <vector>

#include "core/shapes.h"

namespace brisel {

// The shapes of a collection, in order. Walking them costs the host nothing: they become a host range only
// when a tool hands them to the host as one.
class Collection {
public:
    auto begin() const { return shapes_.begin(); }
    auto end() const { return shapes_.end(); }
    // Made at the first call after each collection.
    const IVGShapeRange& Range() const;
    void Add(IVGShape shape);
    // Lets go of the host's objects too.
    void Clear();

private:
    std::vector<IVGShape> shapes_;
    mutable IVGShapeRange range_;
};

// Holds the last collection.
inline Collection WorkShapes;

// Page means the edited container's contents while there is one. Reach takes only what the operator could
// pick there: nothing on a hidden or locked layer, and neither a locked shape nor what it holds, which keeps
// hidden objects out.
enum class Collect { Page, Selection, Layer, PageWithGroups, Reach, ReachWithGroups };

// Fills WorkShapes. Members come before their group and contents before their container, to which they are
// locked on the way. A shape that the host fails on is passed over.
void CollectShapes(Collect source);
// The same, from these top-level shapes, with groups, locked shapes and what those hold left out; with
// `withParts`, also the parts of effects, symbols, tables, dimensions and embedded objects.
void CollectShapesOf(const IVGShapeRange& topLevel, bool withParts = false);
// The top-level shapes that the operator could pick on the active page and that print: the edited
// container's contents while there is one.
IVGShapeRange PrintedShapesInReach();

// Among the collected shapes, whatever their names.
inline IVGShapeRange FindWorkShapes(ShapeType type, std::wstring_view query = L"") {
    return WorkShapes.Range().get_Shapes().FindShapes(L"", type, true, query);
}

// How much of the document a tool works on.
enum class Reach { Document, Page, Selection };

// Runs `work` with WorkShapes collected: once for each page of the document, or once for the page or the
// selection. A page is collected from `page`.
template <class Work>
void ForEachCollection(Reach reach, Work work, Collect page = Collect::Page) {
    OnPages(reach == Reach::Document, [&] {
        CollectShapes(reach == Reach::Selection ? Collect::Selection : page);
        work();
    });
}

// Runs `work` on the collected shapes of every page.
template <class Work>
void ForEachShapeInDocument(Work work, Collect source = Collect::Page) {
    ForEachPage([&] {
        CollectShapes(source);
        for (const IVGShape& shape : WorkShapes) work(shape);
    });
}

// Runs `work` with a function that gives the printing top-level shapes in reach, on each page in turn, and
// then with one that gives the master page's own artwork, which prints on every page.
template <class Work>
void ForEachPrintedPart(Work work) {
    ForEachPage([&] { work(PrintedShapesInReach); });
    work(MasterPageArtwork);
}

// Runs `work` on the collected shapes of every page and of the master page, as far as the operator could
// pick them there, and on what effects and symbols among them show.
template <class Work>
void ForEachPrintedShape(Work work) {
    ForEachPrintedPart([&](const auto& topLevel) {
        CollectShapesOf(topLevel(), true);
        for (const IVGShape& shape : WorkShapes) work(shape);
    });
}

}  // namespace brisel
