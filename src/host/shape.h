// Shapes, lists of shapes, and the layers that hold them.
#pragma once

#include "host/bitmap.h"
#include "host/curve.h"
#include "host/files.h"
#include "host/text.h"

namespace brisel {

class IVGLayer;
class IVGShape;
class IVGShapeRange;

class IVGRect : public HostObject {
public:
    double get_X() const { return Get<double>(L"X"); }
    double get_Y() const { return Get<double>(L"Y"); }
    double get_Width() const { return Get<double>(L"Width"); }
};

// The shapes of a page, a layer, a group or a container, front first; or those of a range, in its order.
class IVGShapes : public HostCollection<IVGShapes, IVGShape> {
public:
    IVGShapeRange All() const;
    // An empty name, ShapeType::Any and an empty query match everything. `recursive` looks into groups.
    IVGShapeRange FindShapes(std::wstring_view name, ShapeType type, bool recursive,
                             std::wstring_view query) const;
    IVGShape FindShape(std::wstring_view name, ShapeType type, bool recursive, std::wstring_view query) const;
};

class IVGPowerClip : public HostObject {
public:
    IVGShapes get_Shapes() const { return Get<IVGShapes>(L"Shapes"); }
    bool get_ContentsLocked() const { return Get<bool>(L"ContentsLocked"); }
    void put_ContentsLocked(bool value) const { Put(L"ContentsLocked", value); }
    IVGShapeRange ExtractShapes() const;
    void EnterEditMode() const { Call(L"EnterEditMode"); }
    void LeaveEditMode() const { Call(L"LeaveEditMode"); }
};

class IVGSymbol : public HostObject {
public:
    IVGShapeRange RevertToShapes() const;
};

class IVGContourEffect : public HostObject {
public:
    void put_Direction(int value) const { Put(L"Direction", value); }
    void put_CornerType(int value) const { Put(L"CornerType", value); }
    void put_EndCapType(int value) const { Put(L"EndCapType", value); }
    void put_Offset(double value) const { Put(L"Offset", value); }
};

class IVGDropShadowEffect : public HostObject {
public:
    IVGShape Separate() const;
};

class IVGEffect : public HostObject {
public:
    IVGContourEffect get_Contour() const { return Get<IVGContourEffect>(L"Contour"); }
    IVGDropShadowEffect get_DropShadow() const { return Get<IVGDropShadowEffect>(L"DropShadow"); }
    IVGShapeRange Separate() const;
};

class IVGShapeData : public HostObject {
public:
    std::wstring get_Value() const { return Get<std::wstring>(L"Value"); }
    void put_Value(std::wstring_view value) const { Put(L"Value", value); }
};

// What one shape and a range of shapes can both do. Positions are those of the document's reference point,
// which also anchors resizing. A range acts as one object.
template <class Self>
class HostArtwork : public HostObject {
public:
    double get_Width() const { return Get<double>(L"Width"); }
    double get_Height() const { return Get<double>(L"Height"); }
    double get_LeftX() const { return Get<double>(L"LeftX"); }
    double get_TopY() const { return Get<double>(L"TopY"); }
    IVGRect get_BoundingRect() const { return Get<IVGRect>(L"BoundingRect"); }
    // Without the outline's width.
    Bounds GetBoundingBox() const {
        Bounds box;
        Call(L"GetBoundingBox", &box.left, &box.bottom, &box.width, &box.height, false);
        return box;
    }
    IVGShapes get_Shapes() const { return Get<IVGShapes>(L"Shapes"); }
    Point GetPosition() const {
        Point point;
        Call(L"GetPosition", &point.x, &point.y);
        return point;
    }
    void SetPosition(double x, double y) const { Call(L"SetPosition", x, y); }
    void SetSize(double width, double height) const { Call(L"SetSize", width, height); }
    void Move(double dx, double dy) const { Call(L"Move", dx, dy); }
    // Counter-clockwise about the centre.
    void Rotate(double degrees) const { Call(L"Rotate", degrees); }
    void Flip(Mirror mirror) const { Call(L"Flip", mirror); }
    void AlignToShape(Align align, const IVGShape& reference) const {
        Call(L"AlignToShape", align, reference, kAlignTextByBounds);
    }
    void AlignToRange(Align align, const IVGShapeRange& reference) const {
        Call(L"AlignToRange", align, reference, kAlignTextByBounds);
    }
    void AlignToPageCenter(Align align) const { Call(L"AlignToPageCenter", align, kAlignTextByBounds); }

    Self Duplicate(double dx = 0, double dy = 0) const { return Call<Self>(L"Duplicate", dx, dy); }
    void Delete() const { Call(L"Delete"); }
    void MoveToLayer(const IVGLayer& layer) const { Call(L"MoveToLayer", layer); }
    void OrderFrontOf(const IVGShape& reference) const { Call(L"OrderFrontOf", reference); }
    void AddToPowerClip(const IVGShape& container) const { Call(L"AddToPowerClip", container, false); }
    void Ungroup() const { Call(L"Ungroup"); }
    void ConvertToCurves() const { Call(L"ConvertToCurves"); }
    void Select() const { Call(L"Select"); }
    void AddToSelection() const { Call(L"AddToSelection"); }

protected:
    static constexpr int kAlignTextByBounds = 2;

    template <class Shape>
    Shape Rasterise(ImageMode mode, int dpi) const {
        constexpr bool dithered = false, transparent = true, colourProfile = true, overprintBlack = false;
        constexpr int antiAliasing = 0, overprintBlackLimit = 95;
        return Call<Shape>(L"ConvertToBitmap", mode, dithered, transparent, dpi, antiAliasing, colourProfile,
                           overprintBlack, overprintBlackLimit);
    }
};

class IVGShape : public HostArtwork<IVGShape> {
public:
    ShapeType get_Type() const { return Get<ShapeType>(L"Type"); }
    int get_ID() const { return Get<int>(L"ID"); }
    std::wstring get_Name() const { return Get<std::wstring>(L"Name"); }
    void put_Name(std::wstring_view value) const { Put(L"Name", value); }
    IVGShapeData get_Data() const { return Get<IVGShapeData>(L"Data"); }
    bool get_Locked() const { return Get<bool>(L"Locked"); }
    void put_Locked(bool value) const { Put(L"Locked", value); }
    bool get_OverprintFill() const { return Get<bool>(L"OverprintFill"); }
    void put_OverprintFill(bool value) const { Put(L"OverprintFill", value); }
    bool get_OverprintOutline() const { return Get<bool>(L"OverprintOutline"); }
    void put_OverprintOutline(bool value) const { Put(L"OverprintOutline", value); }
    IVGFill get_Fill() const { return Get<IVGFill>(L"Fill"); }
    IVGOutline get_Outline() const { return Get<IVGOutline>(L"Outline"); }
    IVGTransparency get_Transparency() const { return Get<IVGTransparency>(L"Transparency"); }

    IVGCurve get_Curve() const { return Get<IVGCurve>(L"Curve"); }
    // A copy of the outline that the shape draws, of any kind of shape.
    IVGCurve get_DisplayCurve() const { return Get<IVGCurve>(L"DisplayCurve"); }
    IVGText get_Text() const { return Get<IVGText>(L"Text"); }
    IVGBitmap get_Bitmap() const { return Get<IVGBitmap>(L"Bitmap"); }
    IVGSymbol get_Symbol() const { return Get<IVGSymbol>(L"Symbol"); }
    IVGEffect get_Effect() const { return Get<IVGEffect>(L"Effect"); }
    // Empty unless the shape is a container.
    IVGPowerClip get_PowerClip() const { return Get<IVGPowerClip>(L"PowerClip"); }
    // Empty unless the shape lies directly in a group, or anywhere in a container.
    IVGShape get_ParentGroup() const { return Get<IVGShape>(L"ParentGroup"); }
    IVGShape get_PowerClipParent() const { return Get<IVGShape>(L"PowerClipParent"); }

    double get_RotationAngle() const { return Get<double>(L"RotationAngle"); }
    // As a click there would find it: an unfilled shape only on its outline, within `reach` of it.
    PointPlace IsOnShape(Point point, double reach) const {
        return Call<PointPlace>(L"IsOnShape", point.x, point.y, reach);
    }
    double get_RotationCenterX() const { return Get<double>(L"RotationCenterX"); }
    void put_RotationCenterX(double value) const { Put(L"RotationCenterX", value); }
    double get_RotationCenterY() const { return Get<double>(L"RotationCenterY"); }
    void put_RotationCenterY(double value) const { Put(L"RotationCenterY", value); }
    void put_Width(double value) const { Put(L"Width", value); }
    void put_Height(double value) const { Put(L"Height", value); }
    void Stretch(double factorX, double factorY) const { Call(L"Stretch", factorX, factorY, true); }
    void OrderBackOf(const IVGShape& reference) const { Call(L"OrderBackOf", reference); }
    void Copy() const { Call(L"Copy"); }

    IVGShapeRange UngroupAllToRange() const;
    void BreakApart() const { Call(L"BreakApart"); }
    void BreakApartTable() const { Call(L"BreakApartTable"); }
    IVGShape ConvertToBitmap(ImageMode mode, int dpi) const { return Rasterise<IVGShape>(mode, dpi); }
    // Shaping: this shape is the source, and the result looks like the target.
    IVGShape Trim(const IVGShape& target) const { return Call<IVGShape>(L"Trim", target); }
    IVGShape Weld(const IVGShape& target, bool keepSource, bool keepTarget) const {
        return Call<IVGShape>(L"Weld", target, keepSource, keepTarget);
    }
    IVGShape Intersect(const IVGShape& target, bool keepSource, bool keepTarget) const {
        return Call<IVGShape>(L"Intersect", target, keepSource, keepTarget);
    }
    // The offset, corners and caps are then set on the effect.
    IVGEffect CreateContour(int direction) const {
        return Call<IVGEffect>(L"CreateContour", direction, 0.11811, 12, 0, IVGColor(), IVGColor(),
                               IVGColor(), 0, 0, 2, 4, 15.0);
    }
};

// A list of shapes in the order of insertion, indexed from 1.
class IVGShapeRange : public HostArtwork<IVGShapeRange> {
public:
    int get_Count() const { return Get<int>(L"Count"); }
    IVGShape get_Item(int index) const { return Get<IVGShape>(L"Item", index); }
    HostIterator<IVGShapeRange> begin() const { return {this, 1}; }
    HostIterator<IVGShapeRange> end() const { return {this, get_Count() + 1}; }
    IVGShape get_LeadShape() const { return Get<IVGShape>(L"LeadShape"); }
    void Add(const IVGShape& shape) const { Call(L"Add", shape); }
    void AddRange(const IVGShapeRange& range) const { Call(L"AddRange", range); }
    void RemoveRange(const IVGShapeRange& range) const { Call(L"RemoveRange", range); }
    void RemoveAll() const { Call(L"RemoveAll"); }

    double get_RightX() const { return Get<double>(L"RightX"); }
    double get_BottomY() const { return Get<double>(L"BottomY"); }
    // These two align each shape by itself.
    void AlignToPoint(Align align, double x, double y) const {
        Call(L"AlignToPoint", align, x, y, kAlignTextByBounds);
    }
    void AlignToShapeEx(Align align, const IVGShape& reference) const {
        Call(L"AlignToShapeEx", align, reference, kAlignTextByBounds);
    }
    void OrderToFront() const { Call(L"OrderToFront"); }
    void OrderToBack() const { Call(L"OrderToBack"); }
    void Lock() const { Call(L"Lock"); }

    // Empty when the range is.
    IVGShape Group() const { return Call<IVGShape>(L"Group"); }
    IVGShape Combine() const { return Call<IVGShape>(L"Combine"); }
    IVGShape ConvertToBitmap(ImageMode mode, int dpi) const { return Rasterise<IVGShape>(mode, dpi); }
};

// Percentages of half the shorter side.
struct Corners {
    int upperLeft = 0, upperRight = 0, lowerRight = 0, lowerLeft = 0;
};

class IVGLayer : public HostObject {
public:
    std::wstring get_Name() const { return Get<std::wstring>(L"Name"); }
    void put_Name(std::wstring_view value) const { Put(L"Name", value); }
    IVGShapes get_Shapes() const { return Get<IVGShapes>(L"Shapes"); }
    bool get_Editable() const { return Get<bool>(L"Editable"); }
    void put_Editable(bool value) const { Put(L"Editable", value); }
    bool get_Printable() const { return Get<bool>(L"Printable"); }
    void put_Printable(bool value) const { Put(L"Printable", value); }
    bool get_Visible() const { return Get<bool>(L"Visible"); }
    void put_Visible(bool value) const { Put(L"Visible", value); }
    // The guides, desktop and grid layers.
    bool IsSpecial() const {
        return Get<bool>(L"IsSpecialA") || Get<bool>(L"IsSpecialB") || Get<bool>(L"IsSpecialC");
    }
    void Activate() const { Call(L"Activate"); }
    void Delete() const { Call(L"Delete"); }
    void MoveAbove(const IVGLayer& other) const { Call(L"MoveAbove", other); }

    IVGShape CreateRectangle(double x1, double y1, double x2, double y2, Corners corners = {}) const {
        return Call<IVGShape>(L"CreateRectangle", x1, y1, x2, y2, corners.upperLeft, corners.upperRight,
                              corners.lowerRight, corners.lowerLeft);
    }
    // Equal angles give the whole ellipse.
    IVGShape CreateEllipse(double centreX, double centreY, double radiusX, double radiusY,
                           double startAngle = 90, double endAngle = 90, bool pie = false) const {
        return Call<IVGShape>(L"CreateEllipse", centreX, centreY, radiusX, radiusY, startAngle, endAngle,
                              pie);
    }
    IVGShape CreateLineSegment(double x1, double y1, double x2, double y2) const {
        return Call<IVGShape>(L"CreateLineSegment", x1, y1, x2, y2);
    }
    // An empty font and the size 0 are the host's defaults.
    IVGShape CreateArtisticText(double x, double y, std::wstring_view text, std::wstring_view font = {},
                                double points = 0) const {
        return Call<IVGShape>(L"CreateArtisticText", x, y, text, font, points);
    }
    IVGShape CreateGuide(double x1, double y1, double x2, double y2) const {
        return Call<IVGShape>(L"CreateGuide", x1, y1, x2, y2);
    }
    IVGShape CreateGuideAngle(double x, double y, double degrees) const {
        return Call<IVGShape>(L"CreateGuideAngle", x, y, degrees);
    }

    // What arrives is selected.
    void Paste() const { Call(L"Paste"); }
    void PasteSpecial(std::wstring_view format) const { Call(L"PasteSpecial", format); }
    void Import(std::wstring_view path, Filter filter) const {
        Call(L"Import", path, filter, IVGImportOptions());
    }
    IImportFilter ImportEx(std::wstring_view path, Filter filter, const IVGImportOptions& options) const {
        return Call<IImportFilter>(L"ImportEx", path, filter, options);
    }
};

class IVGLayers : public HostCollection<IVGLayers, IVGLayer> {
public:
    // Empty when there is none of that name.
    IVGLayer Find(std::wstring_view name) const { return Call<IVGLayer>(L"Find", name); }
};

// These return types that were not complete where they are declared.
inline IVGShapeRange IVGShapes::All() const { return Call<IVGShapeRange>(L"All"); }
inline IVGShapeRange IVGShapes::FindShapes(std::wstring_view name, ShapeType type, bool recursive,
                                           std::wstring_view query) const {
    return Call<IVGShapeRange>(L"FindShapes", name, type, recursive, query);
}
inline IVGShape IVGShapes::FindShape(std::wstring_view name, ShapeType type, bool recursive,
                                     std::wstring_view query) const {
    return Call<IVGShape>(L"FindShape", name, type, recursive, query);
}
inline IVGShapeRange IVGPowerClip::ExtractShapes() const { return Call<IVGShapeRange>(L"ExtractShapes"); }
inline IVGShapeRange IVGSymbol::RevertToShapes() const { return Call<IVGShapeRange>(L"RevertToShapes"); }
inline IVGShape IVGDropShadowEffect::Separate() const { return Call<IVGShape>(L"Separate"); }
inline IVGShapeRange IVGEffect::Separate() const { return Call<IVGShapeRange>(L"Separate"); }
inline IVGShapeRange IVGShape::UngroupAllToRange() const { return Call<IVGShapeRange>(L"UngroupAllToRange"); }

}  // namespace brisel
