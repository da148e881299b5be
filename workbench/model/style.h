// How a shape is painted.
#pragma once

#include <vector>

#include "geometry/plane.h"
#include "model/colour.h"
#include "model/shared.h"

namespace workbench {

enum class FountainType { Linear = 1, Radial = 2 };

struct FountainStop {
    bool operator==(const FountainStop&) const = default;

    // Percent of the way along.
    double position;
    Colour colour;
};

// It spans the bounds of the shape's body in the body's own coordinates, so it turns and mirrors with the
// shape.
struct Fountain {
    // From the first stop to the last: across the bounds at the angle, or from their centre out to a corner.
    std::pair<Point, Point> Axis(const Box& bounds) const;
    bool operator==(const Fountain&) const = default;

    FountainType type = FountainType::Linear;
    double angle = 0;
    // Two or more, in order, from 0 to 100.
    std::vector<FountainStop> stops;
};

// A chequer of two colours: each tile has two squares of each, with a front one at its lower left.
struct Pattern {
    bool operator==(const Pattern&) const = default;

    Colour front, back;
    double tile = 10;
    // The tiles are laid from the origin of the body's coordinates when it is locked, and else of the page's.
    bool lockedToShape = true;
};

enum class FillType { None = 0, Uniform = 1, Fountain = 2, Pattern = 9 };

std::string_view FillWord(FillType type);

struct Fill {
    // No colour gives no fill.
    static Fill Uniform(Colour colour) {
        return {colour.model == ColourModel::None ? FillType::None : FillType::Uniform, std::move(colour)};
    }
    // All that it paints with.
    std::vector<Colour> Colours() const;
    bool operator==(const Fill&) const = default;

    FillType type = FillType::None;
    // None unless the fill is uniform.
    Colour colour;
    Shared<Fountain> fountain;
    Shared<Pattern> pattern;
};

enum class LineJoin { Mitre, Round, Bevel };
enum class LineCaps { Butt, Round, Square };

struct Outline {
    bool Present() const { return width > 0; }
    bool operator==(const Outline&) const = default;

    double width = 0;
    // An absent outline keeps its colour for when it gets a width.
    Colour colour = Colour::Black();
    LineJoin join = LineJoin::Mitre;
    LineCaps caps = LineCaps::Butt;
    // Corners sharper than this angle are bevelled.
    double mitreLimit = 5;
    bool behindFill = false;
    bool scalesWithShape = false;
};

enum class TransparencyType { None = 0, Uniform = 1, Fountain = 2, Pattern = 3 };
enum class AppliedTo { Fill, Outline, FillAndOutline };
enum class MergeMode { Normal = 0, Multiply = 9, RemoveInks = 10 };

struct Transparency {
    bool operator==(const Transparency&) const = default;

    TransparencyType type = TransparencyType::None;
    int percent = 0;
    AppliedTo appliedTo = AppliedTo::FillAndOutline;
    MergeMode mergeMode = MergeMode::Normal;
    // As masks: the shape is opaque where they are white, and clear where they are black.
    Shared<Fountain> fountain;
    Shared<Pattern> pattern;
};

struct Style {
    // A new shape's: no fill and a thin black outline.
    static Style Drawn() { return {.outline = {.width = 0.2}}; }
    bool operator==(const Style&) const = default;

    Fill fill;
    Outline outline;
    Transparency transparency;
};

}  // namespace workbench
