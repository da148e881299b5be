/*
 * Paths, shadings and pictures become shapes that go through Add, which settles their opacity,
 * merging and overprint and puts them into the collage under a clip. Forms and tiles go through
 * Run, which hands this same painter to RunContents, so control comes back here one level deeper
 * with a copy of the state. Known is handed in from outside: it keeps decoded contents and
 * pictures by identity, and its budget of work ends a file that would go on too long. The order of
 * painting matters, for Add remembers what came before.
 */
#include "formats/pdf/reading/painter.h"

#include <utility>

#include "formats/pdf/reading/file.h"
#include "formats/render/stroke.h"
#include "geometry/error.h"

namespace workbench::pdf {
namespace {

constexpr double kTolerance = 0.002;

Path PathOf(const Box& box, const Matrix& matrix) {
    return RectanglePath(box.At({0, 1}), box.At({1, 0})).Transformed(matrix);
}

// Whether anything drawn through it keeps an area.
bool Shows(const Matrix& matrix) { return std::abs(matrix.Determinant()) > 1e-18; }

// The workbench's overprint leaves alone each plate on which a colour has nothing, whereas PDF's may blank
// it.
Blanked BlankedBy(const Paint& paint, const GraphicsState& state) {
    const ColourSpace& space = paint.space->base ? *paint.space->base : *paint.space;
    // CMYK that skips zeros, and spaces that name their inks, leave the other plates as they are;
    // for the rest, a zero is a colour to be painted.
    Blanked blanked{.allProcess = !space.NamesInks() &&
                                  !(space.kind == ColourSpace::Kind::Cmyk && state.overprintSkipsZeros)};
    const Colour process = paint.colour.ink.empty() ? paint.colour.ToCmyk() : Colour();
    for (int plate = 0; plate < 4; ++plate) {
        const bool named = std::ranges::any_of(
            space.inks, [&](const Colour& ink) { return ink.ink.empty() && ink.channels[plate] > 0; });
        // CMYK 0, 50, 0, 0 that replaces all the process inks gives 100, 0, 100, 100: magenta
        // needs no blanking, as the shape brings its own ink there.
        blanked.plates[plate] = (named || blanked.allProcess) && process.channels[plate] == 0 ? 100 : 0;
    }
    return blanked;
}

constexpr Blanked kAllProcess{{100, 100, 100, 100}, true};

bool HasSpots(const Shape& shape) {
    std::vector<Colour> colours =
        shape.As<BitmapBody>() ? shape.As<BitmapBody>()->pixels->inks : shape.Look().fill.Colours();
    colours.push_back(shape.Look().outline.colour);
    return !std::ranges::all_of(colours, &std::string::empty, &Colour::ink);
}

// A shape that takes those inks out from beneath another.
ShapePtr EraserFor(const Shape& shape, const Blanked& blanked) {
    const Colour inks{ColourModel::Cmyk, blanked.plates};
    Style style = shape.Look();
    style.outline.colour = inks;
    if (!style.outline.Present()) style.fill = Fill::Uniform(inks);
    // The percentage stays that of the shape, so a shape that is 40 per cent transparent has an
    // eraser that is too. Add must have set it before.
    style.transparency.type = TransparencyType::Uniform, style.transparency.mergeMode = MergeMode::RemoveInks;
    return FigureOf(shape.Contours(), std::move(style));
}

size_t WorkOf(const Path& path) {
    constexpr size_t kWorkOfANode = 8;
    size_t nodes = 0;
    for (const Subpath& subpath : path.subpaths) nodes += subpath.nodes.size();
    return nodes * kWorkOfANode;
}

// Part by part, for a short line can be a great many dashes with round ends.
Path CoveredBy(const Path& line, const Outline& pen, double tolerance, Known& known) {
    // Non-zero winding, so that parts which overlap join instead of cutting holes in each other.
    Path area{.nonZero = true};
    for (const Subpath& subpath : line.subpaths) {
        Path part = StrokedArea({{subpath}}, pen, tolerance);
        known.Spend(WorkOf(part));
        std::ranges::move(part.subpaths, std::back_inserter(area.subpaths));
    }
    return area;
}

Path Dashed(const Path& path, const Numbers& dashes, double phase, double tolerance, Known& known) {
    double period = 0;
    // Twice the list, because an odd number of entries swaps lines and gaps on its second round: a
    // lone 3 is 3 drawn and 3 left out, a period of 6.
    for (const double dash : dashes) period += 2 * dash;
    if (period <= 0) return path;
    Path pieces;
    for (const Subpath& subpath : path.subpaths) {
        const std::vector<Point> points = subpath.Flattened(tolerance);
        size_t dash = 0;
        // What is left of the first dash, below zero once the phase has passed it. With 3, 1 and a
        // phase of 5 the period is 8 and this is -2; adding 1 and then 3 gives 2 left of dash 2,
        // which is drawn, as even ones are.
        double left = dashes[0] - std::fmod(std::abs(phase), period);
        while (left < 0) left += dashes[++dash % dashes.size()];
        if (dash % 2 == 0) pieces.MoveTo(points[0]);
        for (size_t i = 1; i < points.size(); ++i) {
            const double length = Distance(points[i - 1], points[i]);
            for (; left < length; left += dashes[++dash % dashes.size()]) {
                known.Spend(sizeof(Subpath) + sizeof(Node));
                const Point at = points[i - 1] + (points[i] - points[i - 1]) * (left / length);
                dash % 2 == 0 ? pieces.subpaths.back().LineTo(at) : void(pieces.MoveTo(at));
            }
            left -= length;
            if (dash % 2 == 0) pieces.subpaths.back().LineTo(points[i]);
        }
    }
    return pieces;
}

}  // namespace

void Known::Spend(size_t work) {
    if ((workLeft -= int64_t(work)) < 0) throw Error("the PDF is too complex");
}

void Painter::Add(const ShapePtr& shape, const Paint& paint, const Blanked& blanked,
                  const GraphicsState& state, const Clip::Ptr& clip) {
    constexpr size_t kWorkOfAShape = 200;
    known.Spend(kWorkOfAShape + WorkOf(shape->State().body->path) + (blended_ ? blended_->size() : 0));
    if (blended_) {
        // An opacity or a multiply that belongs to a whole group is given to its shapes one by
        // one, which looks the same only while they do not overlap. Half of the outline lies
        // outside the path, hence the wider box.
        const Box box = shape->Bounds().Grown(shape->Look().outline.width / 2);
        if (std::ranges::any_of(*blended_, [&](const Box& other) { return other.Overlaps(box); }))
            Refuse("a transparent group of overlapping objects");
        blended_->push_back(box);
    }
    const int percent = int(std::lround((1 - paint.opacity * state.groupOpacity) * 100));
    const MergeMode merge = state.multiply || state.groupMultiply ? MergeMode::Multiply : MergeMode::Normal;
    if (percent > 0 || merge != MergeMode::Normal)
        shape->EditStyle().transparency = {
            .type = TransparencyType::Uniform, .percent = percent, .mergeMode = merge};
    // Replacing all the process inks differs from knocking out only where there are others.
    if (paint.overprint && (!blanked.allProcess || spotsPainted_)) {
        // The eraser lies beneath the shape, so it is added first and under the same clip.
        if (std::ranges::max(blanked.plates) > 0) collage.Add(EraserFor(*shape, blanked), clip);
        shape->Set(
            shape->Look().outline.Present() ? &ShapeState::overprintOutline : &ShapeState::overprintFill,
            true);
    }
    // Only now, for the test above is about inks that lie beneath this shape, not its own.
    spotsPainted_ = spotsPainted_ || HasSpots(*shape);
    collage.Add(shape, clip);
}

void Painter::Fill(Path path, const Paint& paint, const GraphicsState& state) {
    constexpr int kTiling = 1;
    for (Subpath& subpath : path.subpaths) subpath.Close();
    // A lone straight node covers nothing, while a lone curved one can loop back to itself.
    std::erase_if(path.subpaths, [](const Subpath& subpath) {
        return subpath.nodes.size() < 2 && !subpath.nodes[0].curved;
    });
    if (path.subpaths.empty()) return;
    if (!paint.pattern) {
        if (paint.colour != Colour())
            Add(FigureOf(std::move(path), {workbench::Fill::Uniform(paint.colour)}), paint,
                BlankedBy(paint, state), state, state.clip);
    } else if (paint.pattern["PatternType"].Number() == kTiling) {
        Tile(path, paint, state);
    } else {
        const Shading shading(paint.pattern["Shading"], {});
        Clip::Ptr clip = state.clip;
        const ShapePtr shape = shading.Fill(path, paint.patternToPage, clip);
        Add(shape, paint, shading.NamesInks() ? Blanked() : kAllProcess, state, clip);
    }
}

void Painter::Stroke(const Path& path, const GraphicsState& state) {
    constexpr double kHairline = 0.076;
    const Matrix& m = state.toPage;
    if (path.subpaths.empty() || !Shows(m)) return;
    const double scale = std::sqrt(std::abs(m.Determinant()));
    const Path own = state.dashes.empty() ? Path()
                                          : Dashed(path.Transformed(m.Inverse()), state.dashes,
                                                   state.dashPhase, kTolerance / scale, known);
    Outline pen = state.pen;
    // The scale is divided out here and multiplied in again below, which leaves 0.076 on the page.
    if (pen.width == 0) pen.width = kHairline / scale;

    // An outline has one width and one colour; what does not becomes the area that it covers.
    const bool even =
        std::abs(std::hypot(m.a, m.b) - scale) + std::abs(std::hypot(m.c, m.d) - scale) < scale * 0.001;
    // A matrix that stretches by 4 and 1 has a scale of 2 and is off by 2 and 1, so its line has
    // no single width; one of 2 and 2 is off by nothing.
    if (!even || state.stroke.pattern) {
        const Path area = CoveredBy(state.dashes.empty() ? path.Transformed(m.Inverse()) : own, pen,
                                    kTolerance / scale, known);
        return Fill(area.Transformed(m), state.stroke, state);
    }
    // Dashes are paid for by their area, which is what measuring and drawing them will take.
    if (!state.dashes.empty()) CoveredBy(own, pen, kTolerance / scale, known);
    // Only now does the width move to the page's units: measuring the dashes above needs it in the
    // coordinates before the matrix.
    if ((pen.width *= scale) > 1e6) TooLarge("an outline");
    pen.colour = state.stroke.colour;
    const ShapePtr shape = FigureOf(state.dashes.empty() ? path : own.Transformed(m), {.outline = pen});
    if (pen.colour != Colour() && !shape->Bounds().Empty())
        Add(shape, state.stroke, BlankedBy(state.stroke, state), state, state.clip);
}

void Painter::Shade(const Object& object, const Object& resources, const GraphicsState& state) {
    const Shading shading(object, resources);
    const Shape& frame = *state.clip->frame;
    if (!Shows(state.toPage) || frame.Bounds().Empty()) return;
    // The innermost clip becomes the shape itself, so only what is outside it still has to clip; a
    // mask has to stay, since it also fades.
    Clip::Ptr clip = state.clip->IsMask() ? state.clip : state.clip->outer;
    const ShapePtr shape = shading.Fill(frame.Contours(), state.toPage, clip);
    Add(shape, state.fill, shading.NamesInks() ? Blanked() : kAllProcess, state, clip);
}

void Painter::Image(const Object& image, bool shared, const Object& resources, const GraphicsState& state) {
    constexpr double kSlack = 0.005;
    const Matrix& m = state.toPage;
    const bool stencil = image["ImageMask"].IsTrue();
    if (stencil && state.fill.pattern) Refuse("a stencil that is painted with a pattern");
    // The frame already has the picture's size on the page, so toPage below only turns, mirrors,
    // slants or moves it.
    const Box frame{0, 0, std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
    if (!Shows(m) || frame.right < kEpsilon || frame.top < kEpsilon ||
        (stencil && state.fill.colour == Colour()))
        return;
    std::shared_ptr<const Pixels> once;
    // A stencil's pixels are read with the fill's colour, so that colour is part of the key.
    auto& pixels = shared ? known.images[{image.Identity(), stencil ? state.fill.colour.Text() : ""}] : once;
    if (!pixels) {
        pixels = std::make_shared<Pixels>(ReadImage(image, resources, state.fill.colour));
        // An inline image is meant to be small, and is unpacked anew each time that its form or tile is
        // placed.
        const size_t bytesForAUnitOfWork = shared ? 16 : 2;
        known.Spend((pixels->samples.size() + pixels->alpha.size()) / bytesForAUnitOfWork);
    }

    const auto body = std::make_shared<BitmapBody>(pixels, frame);
    const Matrix toPage = Matrix::Scaling(1 / frame.right, 1 / frame.top).Then(m);
    // A clip that lies on the picture is its crop.
    const Path crop = state.clip->frame->Contours().Transformed(toPage.Inverse());
    const bool cropped =
        !state.clip->IsMask() && !crop.subpaths.empty() && frame.Grown(kSlack).Contains(crop.Bounds());
    // The crop takes the place of the innermost clip, so the shape goes under the next one out.
    // The path is in the frame's coordinates and must be set before the shape is transformed.
    if (cropped) body->path = crop;
    const ShapePtr shape = Shape::Make(body);
    shape->Transform(toPage);
    // An eraser would not follow a picture's own opacity.
    const int cmy = pixels->alpha.empty() ? 100 : 0;
    // A picture in colour replaces all the process inks here too.
    const bool plainGrey = state.fill.overprint && pixels->Channels() == 1 &&
                           !(stencil ? !BlankedBy(state.fill, state).allProcess
                                     : ColourSpace::Read(image["ColorSpace"], resources).NamesInks());
    Add(shape, state.fill, plainGrey ? Blanked{{cmy, cmy, cmy, 0}, true} : Blanked(), state,
        cropped ? state.clip->outer : state.clip);
}

void Painter::Run(const Object& stream, const Object& resources, GraphicsState state) {
    constexpr int kDeepest = 32;
    if (++depth_ > kDeepest) Damaged();
    // Nested forms add entries while these contents are being read; a std::map leaves the others
    // where they are, so the view of them holds.
    const auto [contents, first] = known.contents.try_emplace(stream.Identity());
    if (first) contents->second = Decoded(stream);
    // Some writers make a form's box as large as numbers go.
    constexpr double kFar = 1e6;
    const Path box = PathOf(stream["BBox"].ToBox(), state.toPage);
    if (!box.Bounds().Contains(Box{-kFar, -kFar, kFar, kFar})) state.clip = Clip::Within(state.clip, box);
    RunContents(contents->second, stream["Resources"] ? stream["Resources"] : resources, std::move(state),
                *this, stream.Identity());
    --depth_;
}

void Painter::Form(const Object& form, const Object& resources, GraphicsState state) {
    state.toPage = form["Matrix"].ToMatrix().Then(state.toPage);
    std::vector<Box> painted, *const outer = blended_;
    if (const Object group = form["Group"]) {
        // Inside an outer blended group the list stays that one's, so that overlaps are found
        // across nested groups.
        if (!blended_ && (state.fill.opacity < 1 || state.multiply || group["K"].IsTrue()))
            blended_ = &painted;
        // The opacity moves from the paint to the group: 0.5 around 0.5 makes 0.25 for Add, and
        // the contents start again at 1 and unmultiplied.
        state.groupOpacity *= state.fill.opacity, state.groupMultiply |= std::exchange(state.multiply, false);
        state.fill.opacity = state.stroke.opacity = 1;
    }
    Run(form, resources, std::move(state));
    // The list is a local one, so the pointer must go back before it ends.
    blended_ = outer;
}

void Painter::Tile(const Path& area, const Paint& paint, GraphicsState state) {
    constexpr double kMostTiles = 50'000;
    const Box cell = paint.pattern["BBox"].ToBox(), bounds = area.Bounds(paint.patternToPage.Inverse());
    const Point step{std::abs(paint.pattern["XStep"].Number()), std::abs(paint.pattern["YStep"].Number())};
    // The first tile whose far edge passes the area's near edge. A cell from 0 to 10 with steps of
    // 10 over an area from 25 to 52 gives floor(1.5) + 1 = 2 and, below, 6 - 2 = 4 tiles: 2 to 5.
    const Point first{std::floor((bounds.left - cell.right) / step.x) + 1,
                      std::floor((bounds.bottom - cell.top) / step.y) + 1};
    const double across = std::ceil((bounds.right - cell.left) / step.x) - first.x,
                 down = std::ceil((bounds.top - cell.bottom) / step.y) - first.y;
    if (across < 1 || down < 1) return;
    // Written so that NaN, which a step of 0 can make, is refused too and does not reach the
    // conversion to int.
    if (!(across * down <= kMostTiles)) Refuse("a pattern of more than 50000 tiles");

    GraphicsState inside{.clip = Clip::Within(state.clip, area),
                         .groupOpacity = state.groupOpacity * paint.opacity,
                         .groupMultiply = state.groupMultiply || state.multiply};
    if (paint.space->base) {
        inside.fill = inside.stroke = {paint.space->base, paint.colour, {}, {}, 1, paint.overprint};
        inside.overprintSkipsZeros = state.overprintSkipsZeros, inside.colourFixed = true;
    }
    for (int i = 0; i < int(across * down); ++i) {
        const Point offset{(first.x + i % int(across)) * step.x, (first.y + i / int(across)) * step.y};
        inside.toPage = Matrix::Translation(offset).Then(paint.patternToPage);
        Run(paint.pattern, {}, inside);
    }
}

Clip::Ptr Painter::Masked(const Object& mask, const Object& resources, const GraphicsState& state) {
    const auto refuse = [] { Refuse("a soft mask that is more than one gradient"); };
    if (!mask["S"].IsName("Luminosity") || (mask["TR"] && !mask["TR"].IsName("Identity"))) refuse();
    // It goes on from the same depth and budget, so a mask cannot nest further than a form could.
    Painter scratch(known, depth_);
    scratch.Form(mask["G"], resources,
                 {.toPage = state.toPage, .clip = Clip::Within(nullptr, state.clip->frame->Contours())});
    // A new soft mask takes the place of an old one, so earlier masks go before this one is added.
    Clip::Ptr clip = Clip::WithoutMasks(state.clip);
    for (Shapes shapes = scratch.collage.Finish();; shapes = shapes[0]->contents.Items()) {
        // Goes down one container at a time: each level must hold a single plain shape, and the
        // innermost must have the gradient. Each frame is laid inside the one before, and the last
        // carries the gradient as its transparency.
        if (shapes.size() != 1 || shapes[0]->Look().transparency != Transparency()) refuse();
        ShapeState frame = shapes[0]->State();
        const workbench::Fill fill = frame.style->fill;
        const bool last = shapes[0]->contents.empty();
        if (last && fill.type != FillType::Fountain) refuse();
        const Transparency fade{.type = TransparencyType::Fountain, .fountain = fill.fountain};
        frame.style = std::make_shared<Style>(
            Style{.transparency = last ? fade : Transparency{.type = TransparencyType::Uniform}});
        clip = Clip::Within(clip, std::make_shared<Shape>(frame));
        if (last) return clip;
    }
}

}  // namespace workbench::pdf
