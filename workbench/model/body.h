#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/path.h"

namespace workbench {

// The host's type codes.
enum class ShapeType {
    Rectangle = 1,
    Ellipse = 2,
    Curve = 3,
    Polygon = 4,
    Bitmap = 5,
    Text = 6,
    Group = 7,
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

// Groups, and the effects and objects that are drawn by their members: the workbench has no live effects.
constexpr bool HasMembers(ShapeType type) {
    return type == ShapeType::Group || (type >= ShapeType::Blend && type != ShapeType::PerfectShape);
}

// The type's word in documents and in a job's results.
std::string_view TypeWord(ShapeType type);
std::optional<ShapeType> TypeNamed(std::string_view word);

// What a shape is, in its own coordinates. Duplicates share a body until one of them changes. A plain figure
// is its path; a kind that is more than a path derives from this.
class Body {
public:
    explicit Body(ShapeType type, Path path = {}) : type(type), path(std::move(path)) {}
    virtual ~Body() = default;
    virtual std::shared_ptr<Body> Clone() const { return std::make_shared<Body>(*this); }

    // What is filled and stroked, and what clips a container's contents.
    virtual const Path& Contours() const { return path; }
    virtual Box Bounds(const Matrix& matrix) const { return Contours().Bounds(matrix); }
    // Whether a click anywhere within its bounds hits it.
    virtual bool Solid() const { return false; }
    // The characters that it shows.
    virtual std::string Text() const { return {}; }

    ShapeType type;
    Path path;
};

}  // namespace workbench
