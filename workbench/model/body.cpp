/*
 * Translates between type codes and their words by searching one table in both directions, so a
 * word that is written for a type also reads back as that type.
 */
#include "model/body.h"

namespace workbench {
namespace {

// Each type and each word must stand here once: both searches stop at the first match.
constexpr std::pair<ShapeType, std::string_view> kTypeWords[] = {
    {ShapeType::Rectangle, "rectangle"},
    {ShapeType::Ellipse, "ellipse"},
    {ShapeType::Curve, "curve"},
    {ShapeType::Polygon, "polygon"},
    {ShapeType::Bitmap, "bitmap"},
    {ShapeType::Text, "text"},
    {ShapeType::Group, "group"},
    {ShapeType::Guide, "guide"},
    {ShapeType::Blend, "blend"},
    {ShapeType::Extrude, "extrude"},
    {ShapeType::Ole, "ole"},
    {ShapeType::Contour, "contour"},
    {ShapeType::Dimension, "dimension"},
    {ShapeType::Bevel, "bevel"},
    {ShapeType::DropShadow, "dropShadow"},
    {ShapeType::Object3D, "object3D"},
    {ShapeType::ArtisticMedia, "artisticMedia"},
    {ShapeType::Connector, "connector"},
    {ShapeType::Mesh, "mesh"},
    {ShapeType::Table, "table"},
    {ShapeType::CustomEffect, "customEffect"},
    {ShapeType::Symbol, "symbol"},
    {ShapeType::PerfectShape, "perfectShape"},
    {ShapeType::Eps, "eps"},
};

}  // namespace

// A type without a row gives an empty view. The views point at literals, so they never dangle.
std::string_view TypeWord(ShapeType type) {
    for (const auto& [known, word] : kTypeWords)
        if (known == type) return word;
    return {};
}

// The match is exact, capitals included; an unknown or empty word gives no type.
std::optional<ShapeType> TypeNamed(std::string_view word) {
    for (const auto& [type, known] : kTypeWords)
        if (known == word) return type;
    return {};
}

}  // namespace workbench
