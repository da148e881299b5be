// Trimming, welding, intersecting and contours.
#include "automation/objects.h"
#include "model/shaping.h"

namespace workbench {
namespace {

// Effects are not live: a contour is only its settings until it is separated, and then it has one step.
struct Contour {
    Document* InDocument() const { return shape->InDocument(); }

    // The order of these three matters: CreateContour fills them by position, and Separate takes
    // them apart by position.
    ShapePtr shape;
    bool outwards;
    // Kept as the caller gave it. The sign for the direction is only applied in Separate, so
    // Direction and Offset can be set in either order.
    double offset;
};

struct ContourEffect {
    Document* InDocument() const { return contour->InDocument(); }
    // Shared with the object that "Contour" hands out, so settings changed there are the ones a
    // later Separate draws with.
    std::shared_ptr<Contour> contour;
};

constexpr int kRoundCorners = 2, kRoundCaps = 4;

void RequireRound(bool round) {
    if (!round) throw Error("the workbench's contours have only round corners and ends");
}

// clang-format off
const Table<Shape> shapeTable({
    Method("Trim", [](Shape& source, Shape& target) { return Trim(source, target, {.source = true}); }),
    Method("Weld", [](Shape& source, Shape& target, bool keepSource, bool keepTarget) {
        return Weld(source, target, {keepSource, keepTarget});
    }),
    Method("Intersect", [](Shape& source, Shape& target, bool keepSource, bool keepTarget) {
        return Intersect(source, target, {keepSource, keepTarget});
    }),
    Method("CreateContour", [](ShapePtr shape, int direction, double offset, int, int, Value, Value, Value, int, int, int corners, int caps, double) {
        // The unnamed arguments are accepted and ignored. Corners and caps are checked, since
        // another choice would be drawn differently from what was asked.
        RequireRound(corners == kRoundCorners && caps == kRoundCaps);
        return ContourEffect{std::make_shared<Contour>(shape, Within(direction, 0, 1) == 1, offset)};
    }),
});

const Table<ContourEffect> effectTable("Effect", {
    Get("Contour", [](ContourEffect& effect) { return effect.contour; }),
    Method("Separate", [](ContourEffect& effect) {
        const auto& [shape, outwards, offset] = *effect.contour;
        // An inward contour is a negative offset: direction 0 with offset 2 draws at -2, direction
        // 1 at 2. The new contour comes first in the range, then the shape it was made from.
        return Range({DrawContour(*shape, outwards ? offset : -offset), shape});
    }),
});

const Table<Contour> contourTable("ContourEffect", {
    Put("Direction", [](Contour& contour, int direction) { contour.outwards = Within(direction, 0, 1) == 1; }),
    Put("Offset", [](Contour& contour, double offset) { contour.offset = offset; }),
    Put("CornerType", [](Contour&, int type) { RequireRound(type == kRoundCorners); }),
    Put("EndCapType", [](Contour&, int type) { RequireRound(type == kRoundCaps); }),
});
// clang-format on

}  // namespace
}  // namespace workbench
