// Draws printer's marks on the active layer.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/attempt.h"
#include "host/application.h"
#include "impose/mark_positions.h"

namespace brisel {

// A second pair of lines at a corner: on the trim lines of the top-left one, or an offset outside all four.
enum class CornerCopies { None, FirstTrim, Doubled };

struct MarkStyle {
    double length = 3, offset = 3, bleed = 0, lineWidth = 0.1;
    CornerCopies cornerCopies = CornerCopies::None;
    bool crosses = true;
    // One cross in the middle of an edge; else one near each of its ends.
    bool centred = true;
    // Crosses on the two shorter edges only.
    bool onePair = false;
    // Cyan, magenta, yellow, black.
    std::array<bool, 4> inks = {true, true, true, true};
    // Step wedges instead of solid patches.
    bool wedges = false;
    // Of the colour bar with the annotation; none leaves it at the page's origin.
    std::optional<LayoutEdge> barEdge = LayoutEdge::Top;
    std::wstring annotation;
    // In the patches' group; else beside it.
    bool annotationInBar = true;
    // None draws no gripper label.
    std::optional<LayoutEdge> gripperEdge;
    // The sheet that everything printed must stay on; none lets it reach as far as it needs.
    std::optional<Bounds> paper;
    // Where the sheet has no room for something beside the marks, even beyond them, it grows evenly about
    // its middle as far as that needs, so that a sheet turned over still registers.
    bool paperGrows = false;
};

// The colour patches of a bar, kept at the origin to be copied for the next one of the same style, which
// costs the host far fewer calls than making them anew. They are deleted with it.
class PatchStock : Scope {
public:
    PatchStock() = default;
    ~PatchStock() {
        Insist([this] {
            if (patches_) patches_->Delete();
        });
    }

private:
    friend class MarkDrawing;
    std::optional<IVGShapeRange> patches_;
};

struct DrawnMarks {
    IVGShapeRange shapes;
    // The style's, as far as it grew; none when the style has none.
    std::optional<Bounds> paper;
};

// A crop mark at each position and at the corners, and whatever else the style asks for. Returns it all.
// With a stock, the patches come from it where it has them, and are left in it where it has none.
DrawnMarks DrawMarks(const Bounds& layout, std::span<const MarkPosition> positions, const MarkStyle& style,
                     PatchStock* stock = nullptr);

}  // namespace brisel
