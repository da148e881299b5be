// What a run has found, as plain values: they outlive the shapes, and report.h gives them their words.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "host/codes.h"

namespace brisel::preflight {

enum class Kind {
    Locked,
    Extrude,
    DropShadow,
    Contour,
    Blend,
    Symbol,
    Table,
    Mesh,
    Ole,
    Container,
    LooseContents,

    UnfilledTransparency,
    LoosePattern,
    NewerBlendMode,
    PlainTransparency,
    FountainTransparency,
    RadialTransparency,

    SpotColour,
    WhiteOverprint,
    RichBlack,
    RgbVector,
    FountainFill,
    Hairline,
    Font,
    // Overflowing text, while fonts are not listed.
    Overflow,
    Curve,
    TooManyNodes,
    ClosedPath,

    UnpaintedBitmap,
    EditorLayer,
    Rotated,
    BadlyCropped,
    Cropped,
    LowResolution,
    HighResolution,
    NormalBitmap,
};

// What a radial transparency lies on.
enum class Ground { Bitmap, Mesh, Fountain, Plain };

struct SpotFacts {
    enum class Use { Fill, Outline, Duotone } use;
    std::wstring name;
};

struct FountainFacts {
    bool radial, underRadialTransparency;
};

struct HairlineFacts {
    double width;
};

struct FontFacts {
    bool overflows;
    int points;
    std::wstring name;
};

struct BitmapFacts {
    ImageMode mode;
    int resolutionX, resolutionY;
    double angle;
};

using Facts =
    std::variant<std::monostate, Ground, SpotFacts, FountainFacts, HairlineFacts, FontFacts, BitmapFacts>;

// A place in Results::shapes.
using KeyIndex = int;
inline constexpr KeyIndex kNoContainer = -1;

// How a shape is found again. Groups leave no trace in it.
struct ShapeKey {
    int id;
    // In whole square millimetres: a shape that has been resized is no longer the one that was checked.
    int area;
    KeyIndex container;
};

struct Finding {
    Kind kind;
    int page;
    KeyIndex shape;
    // Its own automatic fix has mended it. The fix of another finding on the same shape does not count.
    bool fixed;
    Facts facts;
};

struct Results {
    // All three in the order of the scan.
    std::vector<int> pages;
    std::vector<ShapeKey> shapes;
    std::vector<Finding> findings;
    // A bitmap counts once, however many findings it has.
    std::map<ImageMode, int> bitmaps;
    // The host refused a check or a fix, so there may be more than was found.
    bool incomplete = false;
};

}  // namespace brisel::preflight
