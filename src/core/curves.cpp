/*
 * Sorts shapes by type and converts them to curves, ellipses one by one and the other kinds a
 * range at a time.
 */
#include "core/curves.h"

#include "core/shapes.h"

namespace brisel {
namespace {

// An ellipse takes the path of a converted duplicate.
void ConvertEllipse(const IVGShape& ellipse) {
    const TemporaryShape duplicate(ellipse.Duplicate());
    duplicate.ConvertToCurves();
    ellipse.ConvertToCurves();
    ellipse.get_Curve().CopyFrom(duplicate.get_Curve());
}

}  // namespace

void ConvertAllToCurves(const IVGShapeRange& shapes) {
    // Filled during the walk and converted after it, so that ellipses alone change while `shapes`
    // is being walked.
    const IVGShapeRange texts = HostApp.CreateShapeRange(), polygons = HostApp.CreateShapeRange(),
                        dimensions = HostApp.CreateShapeRange();
    for (const IVGShape& shape : shapes) {
        switch (shape.get_Type()) {
            case ShapeType::Ellipse: ConvertEllipse(shape); break;
            case ShapeType::Text: texts.Add(shape); break;
            case ShapeType::Rectangle:
            case ShapeType::Polygon: polygons.Add(shape); break;
            case ShapeType::Dimension: dimensions.Add(shape); break;
            default: break;
        }
    }
    for (const IVGShape& dimension : dimensions) dimension.BreakApart();
    // Runs after the dimensions have been broken apart. An empty list is skipped, so the host is
    // not asked to convert nothing.
    for (const IVGShapeRange& list : {texts, polygons, dimensions})
        if (list.get_Count() > 0) list.ConvertToCurves();
}

}  // namespace brisel
