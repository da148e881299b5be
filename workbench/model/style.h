// How a shape is painted.
#pragma once

#include "model/colour.h"

namespace workbench {

enum class FillType { None = 0, Uniform = 1 };

struct Fill {
    // No colour gives no fill.
    static Fill Uniform(Colour colour) {
        return {colour.model == ColourModel::None ? FillType::None : FillType::Uniform, std::move(colour)};
    }
    bool operator==(const Fill&) const = default;

    FillType type = FillType::None;
    // None unless the fill is uniform.
    Colour colour;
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

enum class TransparencyType { None = 0, Uniform = 1 };
enum class AppliedTo { Fill, Outline, FillAndOutline };
enum class MergeMode { Normal = 0, Multiply = 9, RemoveInks = 10 };

struct Transparency {
    bool operator==(const Transparency&) const = default;

    TransparencyType type = TransparencyType::None;
    int percent = 0;
    AppliedTo appliedTo = AppliedTo::FillAndOutline;
    MergeMode mergeMode = MergeMode::Normal;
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
