#include "formats/pdf/reading/clipping.h"

#include "formats/pdf/reading/object.h"
#include "formats/render/coverage.h"
#include "formats/render/scene.h"

namespace workbench::pdf {

Clip::Ptr Clip::Within(Ptr outer, ShapePtr frame) {
    constexpr int kDeepest = 200;
    const int depth = outer ? outer->depth + 1 : 1;
    if (depth > kDeepest) Refuse("more than 200 clips inside each other");
    return std::make_shared<Clip>(Clip{std::move(outer), std::move(frame), depth});
}

Clip::Ptr Clip::Within(Ptr outer, Path path) { return Within(std::move(outer), FigureOf(std::move(path))); }

Clip::Ptr Clip::WithoutMasks(const Ptr& clip) {
    if (!clip) return nullptr;
    const Ptr outer = WithoutMasks(clip->outer);
    return clip->IsMask() ? outer : outer == clip->outer ? clip : Within(outer, clip->frame);
}

ShapePtr FigureOf(Path path, Style style) {
    constexpr double kFarthest = 1e8;
    for (const Subpath& subpath : path.subpaths)
        for (const Node& node : subpath.nodes)
            for (const Point point : {node.at, node.control1, node.control2})
                if (!(Distance(point, {}) < kFarthest)) TooLarge("a shape");
    const ShapeType type = IsUprightRectangle(path, {}) ? ShapeType::Rectangle : ShapeType::Curve;
    // The other rule is kept only where it can matter.
    if (type == ShapeType::Rectangle) path.nonZero = false;
    return Shape::Make(type, std::move(path), std::move(style));
}

void Collage::Add(const ShapePtr& shape, const Clip::Ptr& clip) {
    std::vector<Clip::Ptr> opening;
    Clip::Ptr shared = clip;
    for (; shared && (size_t(shared->depth) >= levels_.size() || levels_[shared->depth].clip != shared);
         shared = shared->outer)
        opening.push_back(shared);
    while (levels_.back().clip != shared) Close();
    for (; !opening.empty(); opening.pop_back()) levels_.push_back({opening.back()});
    levels_.back().shapes.push_back(shape);
    levels_.back().extent.Add(shape->Look().outline.Present() ? Scene::Of({shape}).Extent()
                                                              : shape->Bounds());
}

void Collage::Close() {
    // Numbers are rounded in a file.
    constexpr double kSlack = 0.005;
    const Level level = std::move(levels_.back());
    levels_.pop_back();
    Level& outer = levels_.back();
    const Shape& frame = *level.clip->frame;
    if (!level.clip->IsMask() && IsUprightRectangle(frame.State().body->path, frame.State().matrix) &&
        frame.Bounds().Grown(kSlack).Contains(level.extent)) {
        outer.shapes.insert(outer.shapes.end(), level.shapes.begin(), level.shapes.end());
        return outer.extent.Add(level.extent);
    }
    // An empty clip hides everything.
    if (frame.Bounds().Empty()) return;
    const ShapePtr container = outer.shapes.emplace_back(frame.Clone());
    for (const ShapePtr& shape : level.shapes) container->contents.Add(shape);
    outer.extent.Add(frame.Bounds());
}

Shapes Collage::Finish() {
    while (levels_.size() > 1) Close();
    return std::move(levels_[0].shapes);
}

}  // namespace workbench::pdf
