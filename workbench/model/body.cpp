#include "model/body.h"

namespace workbench {
namespace {

constexpr std::pair<ShapeType, std::string_view> kTypeWords[] = {
    {ShapeType::Rectangle, "rectangle"}, {ShapeType::Ellipse, "ellipse"}, {ShapeType::Curve, "curve"},
    {ShapeType::Polygon, "polygon"},     {ShapeType::Bitmap, "bitmap"},   {ShapeType::Text, "text"},
    {ShapeType::Group, "group"},         {ShapeType::Guide, "guide"},
};

}  // namespace

std::string_view TypeWord(ShapeType type) {
    for (const auto& [known, word] : kTypeWords)
        if (known == type) return word;
    return {};
}

std::optional<ShapeType> TypeNamed(std::string_view word) {
    for (const auto& [type, known] : kTypeWords)
        if (known == word) return type;
    return {};
}

}  // namespace workbench
