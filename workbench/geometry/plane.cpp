/*
 * Computes nearest points, directions and affine transforms. Transforms compose in reading order,
 * so a.Then(b) applies a first, and scaling or rotating about a point is built that way between
 * two translations.
 */
#include "geometry/plane.h"

#include "geometry/error.h"

namespace workbench {
namespace {

Matrix About(Point centre, const Matrix& linear) {
    return Matrix::Translation(-centre).Then(linear).Then(Matrix::Translation(centre));
}

}  // namespace

Point NearestOnLine(Point point, Point a, Point b) {
    const double squared = Dot(b - a, b - a);
    return a + (b - a) * (squared > 0 ? std::clamp(Dot(point - a, b - a) / squared, 0.0, 1.0) : 0);
}

Point Direction(double degrees) {
    degrees = std::fmod(degrees, 360);
    const Point direction{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    if (std::fmod(degrees, 90) != 0) return direction;
    // The cosine of 90 degrees comes out near 6e-17. Rounding makes it 0, and adding 0.0 turns a
    // negative zero into a plain one.
    return {std::round(direction.x) + 0.0, std::round(direction.y) + 0.0};
}

Matrix Matrix::Scaling(double x, double y, Point about) { return About(about, {x, 0, 0, y}); }

Matrix Matrix::Rotation(double degrees, Point about) {
    const Point axis = Direction(degrees);
    return About(about, {axis.x, axis.y, -axis.y, axis.x});
}

Matrix Matrix::Then(const Matrix& next) const {
    const Point offset = next({e, f});
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            offset.x,
            offset.y};
}

Matrix Matrix::Inverse() const {
    const double area = Determinant();
    // Besides zero, this refuses a determinant that is infinite, not a number or too small for
    // full precision.
    if (!std::isnormal(area)) throw Error("the shape has been squeezed to nothing");
    return {d / area, -b / area, -c / area, a / area, (c * f - d * e) / area, (b * e - a * f) / area};
}

double Matrix::Angle() const {
    // Rounding comes before the sign test, so an angle of -1e-12 gives 0 and not 360.
    const double degrees = std::round(Degrees(std::atan2(b, a)) * 1e9) / 1e9;
    return degrees < 0 ? degrees + 360 : degrees + 0.0;
}

}  // namespace workbench
