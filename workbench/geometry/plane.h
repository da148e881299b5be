// Points, boxes and transforms. Lengths are millimetres, y points up, and angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace workbench {

// Lengths closer than this are the same length, computed in two ways.
inline constexpr double kEpsilon = 1e-6;

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

struct Point {
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
    double x = 0, y = 0;
};

inline double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline double Distance(Point a, Point b) { return std::sqrt(Dot(a - b, a - b)); }
// Between the ends a and b.
Point NearestOnLine(Point point, Point a, Point b);
// The unit vector at an angle; exact at multiples of 90.
Point Direction(double degrees);

// Empty until it has taken a point in.
struct Box {
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    static Box Between(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    bool Empty() const { return left > right; }
    double Width() const { return Empty() ? 0 : right - left; }
    double Height() const { return Empty() ? 0 : top - bottom; }
    Point Centre() const { return Empty() ? Point{} : Point{(left + right) / 2, (bottom + top) / 2}; }
    // The point at fractions of the width and the height, from the lower-left corner.
    Point At(Point fraction) const {
        return Empty() ? Point{} : Point{left + Width() * fraction.x, bottom + Height() * fraction.y};
    }
    Box Grown(double margin) const { return {left - margin, bottom - margin, right + margin, top + margin}; }

    void Add(Point point) { Add(Box{point.x, point.y, point.x, point.y}); }
    void Add(const Box& other) {
        *this = {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                 std::max(top, other.top)};
    }
    bool Contains(Point point) const { return Contains(Between(point, point)); }
    bool Contains(const Box& other) const {
        return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
    }
    // Abutting is not overlapping.
    bool Overlaps(const Box& other) const {
        return other.left < right - kEpsilon && other.right > left + kEpsilon &&
               other.bottom < top - kEpsilon && other.top > bottom + kEpsilon;
    }

    double left = kFar, bottom = kFar, right = -kFar, top = -kFar;
};

// Takes (x, y) to (a x + c y + e, b x + d y + f).
struct Matrix {
    static Matrix Translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix Scaling(double x, double y, Point about = {});
    // Counter-clockwise.
    static Matrix Rotation(double degrees, Point about = {});

    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Matrix Then(const Matrix& next) const;
    Matrix Inverse() const;
    double Determinant() const { return a * d - b * c; }
    // Of the x axis, in [0, 360).
    double Angle() const;
    bool operator==(const Matrix&) const = default;

    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

}  // namespace workbench
