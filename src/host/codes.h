// Names for the host's numbers.
#pragma once

namespace brisel {

enum class ShapeType {
    Any = 0,  // in searches
    Rectangle = 1,
    Ellipse = 2,
    Curve = 3,
    Polygon = 4,
    Bitmap = 5,
    Text = 6,
    Group = 7,
    Selection = 8,
    Guide = 9,
    Blend = 10,
    Extrude = 11,
    Ole = 12,
    Contour = 13,
    Dimension = 14,
    Bevel = 15,
    DropShadow = 16,
    Object3D = 17,
    ArtisticMedia = 18,
    Connector = 19,
    Mesh = 20,
    Table = 21,
    CustomEffect = 22,
    Symbol = 23,
    PerfectShape = 26,
    Eps = 27,
};

// A horizontal and a vertical code combine with |.
enum class Align {
    None = 0,
    Left = 1,
    Right = 2,
    HorizontalCentre = 3,
    Top = 4,
    Bottom = 8,
    VerticalCentre = 12,
    Centre = 15
};
constexpr Align operator|(Align a, Align b) { return Align(int(a) | int(b)); }

enum class ReferencePoint {
    TopRight = 1,
    Top,
    TopLeft,
    Left,
    BottomLeft,
    Bottom,
    BottomRight,
    Right,
    Centre
};
enum class Mirror { LeftRight = 1, TopBottom = 2 };
enum class Unit { Millimetre = 3 };

enum class ColourModel { None = 0, Cmyk = 2, Rgb = 5, Grey = 9, Registration = 20, Spot = 25 };
enum class FillType { None = 0, Uniform = 1, Fountain = 2, Pattern = 9 };
enum class FountainType { Linear = 1, Radial = 2 };
enum class OutlineType { None = 0, Solid = 1 };
enum class LineJoin { Mitre = 0, Round = 1, Bevel = 2 };
enum class LineCaps { Butt = 0, Round = 1, Square = 2 };
enum class TransparencyType { None = 0, Uniform = 1, Fountain = 2, Pattern = 3 };
enum class AppliedTo { Fill = 0, Outline = 1, FillAndOutline = 2 };
enum class MergeMode { Normal = 0, Multiply = 9, RemoveInks = 10 };

enum class SegmentType { Line = 0, Curve = 1 };
enum class NodeType { Cusp = 0, Smooth = 1 };
enum class Offset { Distance = 0, Fraction = 1 };  // how a place along a path is given
enum class PointPlace { Outside = 0, OnOutline = 1, Inside = 2 };

enum class ImageMode { BlackAndWhite = 0, Grey = 2, Paletted = 3, Rgb = 4, Cmyk = 5, Duotone = 6 };
enum class Filter {
    Automatic = 0,
    Bmp = 769,
    Tiff = 772,
    Jpeg = 774,
    Psd = 788,
    Png = 802,
    Pdf = 1333,
    Native = 1795
};
enum class ExportRange { Document = 0, Page = 1, Selection = 2 };

// The pointer shown while the host waits for a click.
enum class Cursor { Eyedropper = 326, Pick = 432 };

// Plain values of host geometry, in the document's unit; y points up.
struct Point {
    double x = 0, y = 0;
};

struct Bounds {
    double Right() const { return left + width; }
    double Top() const { return bottom + height; }
    Bounds Grown(double margin) const {
        return {left - margin, bottom - margin, width + 2 * margin, height + 2 * margin};
    }
    double left = 0, bottom = 0, width = 0, height = 0;
};

}  // namespace brisel
