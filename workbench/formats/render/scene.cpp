/*
 * Flattens a tree of shapes into a list of marks in painting order. A clip or a mask becomes an
 * opening mark, followed by what it holds and an End mark. Builder goes down through groups and
 * containers, handing on opacity, merge mode and overprint, and sends paint through Through, which
 * applies a shape's transparency. Marks point at the colours, outlines and paths of the shapes, or
 * at paths kept in the scene, so the shapes must stay alive and unchanged while the scene is used.
 */
#include "formats/render/scene.h"

#include <utility>

#include "formats/render/stroke.h"
#include "geometry/error.h"
#include "model/document.h"
#include "model/text.h"

namespace workbench {
namespace {

using Kind = Mark::Kind;

// Where the stripes of one direction cross those of the other, the even-odd rule leaves a hole.
Path Chequer(const Box& box, double tile, bool front) {
    constexpr double kMostTiles = 10'000;
    // A tile that is tiny for its box is made larger, so that at most 10,000 fit along a side. The
    // lower limit of 0.01 also keeps a tile of zero from dividing below.
    tile = std::max({tile, box.Width() / kMostTiles, box.Height() / kMostTiles, 0.01});
    const Box around = box.Grown(2 * tile);
    // The rectangle around everything turns the even-odd result inside out, so front and back
    // squares fill exactly each other's gaps.
    Path stripes = front ? RectanglePath(around.At({0, 0}), around.At({1, 1})) : Path();
    const auto add = [&](Point a, Point b) { stripes.subpaths.push_back(RectanglePath(a, b).subpaths[0]); };
    // Stripes start at a multiple of the tile, not at the box, so the pattern keeps its place
    // whatever the box is. With a left edge of 7 and a tile of 5 the first stripe runs from 5 to
    // 7.5, the next from 10 to 12.5.
    const Point first = Point{std::floor(box.left / tile), std::floor(box.bottom / tile)} * tile;
    for (int i = 0; i < kMostTiles + 2; ++i) {
        const Point at = first + Point{tile, tile} * i;
        if (at.x < box.right) add({at.x, around.bottom}, {at.x + tile / 2, around.top});
        if (at.y < box.top) add({around.left, at.y}, {around.right, at.y + tile / 2});
        if (at.x >= box.right && at.y >= box.top) break;
    }
    return stripes;
}

// A path of a shape, with the paint that goes on it.
struct Figure {
    const Path* path;
    // True for a body's own contours, false for a path made for this scene.
    bool lasting;
    const Fill& fill;
    const Outline& outline;
};

// What a group or a container hands down.
struct Inherited {
    // Kept apart because a group can overprint its members' fills and not their outlines, or the
    // other way round.
    Mixing fill, outline;
};

// Turns shapes into marks, appended to scene in the order they are to be painted. Whoever uses it
// adds layers or shapes and then moves the scene out.
class Builder {
public:
    void Add(const Shape& shape, Inherited inherited = {}) {
        if (shape.Type() == ShapeType::Guide || shape.Bounds().Empty()) return;
        // A group's overprint can only be added to: a member cannot turn it off again.
        inherited.fill.overprint |= shape.State().overprintFill;
        inherited.outline.overprint |= shape.State().overprintOutline;
        if (AddPlainText(shape, inherited.fill)) return;
        const std::vector<Figure> figures = FiguresOf(shape);
        // Outlines behind the fill come first, then fill, members and contents, and last the
        // outlines in front. Later marks paint over earlier ones, so this order is what the eye
        // sees.
        AddOutlines(shape, figures, inherited.outline, true);
        Through(shape, AppliedTo::Fill, inherited.fill, [&](Mixing mixing) {
            for (const Figure& figure : figures) AddFill(shape, figure, mixing);
            // Members' outlines take the opacity and merge mode that the group's fill has here,
            // but the overprint handed down for outlines.
            const Mixing outline{mixing.opacity, mixing.merge, inherited.outline.overprint};
            for (const ShapePtr& member : shape.members) Add(*member, {mixing, outline});
            // Contents do not take over the container's overprint. This must stay after the
            // members, which do.
            mixing.overprint = false;
            if (!shape.contents.empty()) AddContents(shape, shape.contents, mixing);
        });
        AddOutlines(shape, figures, inherited.outline, false);
    }

    void Add(const Layer& layer) {
        for (const ShapePtr& shape : layer.shapes) Add(*shape);
    }

    Scene scene;

private:
    // Marks hold the address of the kept path, so it has to be in the scene before the mark is
    // made.
    const Path* Kept(Path path) { return &scene.paths.emplace_back(std::move(path)); }

    static Mark Over(Kind kind, const Path* path, const Matrix& matrix, bool lasting = true) {
        return {
            .kind = kind, .path = path, .matrix = matrix, .bounds = path->Bounds(matrix), .lasting = lasting};
    }

    // Drops what would paint nothing: empty bounds or a colour of model None. Pictures and
    // fountains have no colour set and pass.
    void Put(Mark mark, const Mixing& mixing) {
        mark.mixing = mixing;
        if (!mark.bounds.Empty() && (!mark.colour || mark.colour->model != ColourModel::None))
            scene.marks.push_back(mark);
    }

    template <class Paint>
    void Inside(const Mark& opening, const Paint& paint) {
        const size_t start = scene.marks.size();
        scene.marks.push_back(opening);
        paint();
        // If nothing was painted inside, the opening mark is taken back, so a clip or mask is
        // never left without content.
        if (scene.marks.size() == start + 1) return scene.marks.pop_back();
        // The index of the End mark: an opening at 5 with two marks inside gets 8. The renderer
        // uses it to jump over the whole group.
        scene.marks[start].end = scene.marks.size();
        scene.marks.push_back({Kind::End});
    }

    // For what paints the same shapes several times: one inside another, they multiply.
    template <class Paint>
    void Repeating(size_t times, const Paint& paint) {
        constexpr size_t kMostRepeats = 100'000;
        // The count multiplies with depth and returns to its old value afterwards. It is tested
        // only inside another repetition, so a single group may have any number of members, but
        // 400 within 400 makes 160,000 and throws.
        const size_t outer = std::exchange(repeats_, repeats_ * times);
        if (outer > 1 && repeats_ > kMostRepeats)
            throw Error("clipping groups or pattern transparencies are nested too deeply to be drawn");
        paint();
        repeats_ = outer;
    }

    // Letter by letter, so that a page description can hold each glyph once.
    bool AddPlainText(const Shape& shape, const Mixing& mixing) {
        const TextBody* text = shape.As<TextBody>();
        const Style& style = shape.Look();
        const auto fillOf = [&](const CharacterFormat& format) {
            return format.fill ? &*format.fill : &style.fill;
        };
        // Letters become separate marks here, and where they overlap a see-through colour would be
        // laid on twice. Text with transparency therefore goes the longer way through its
        // outlines.
        if (!text || style.transparency != Transparency() || mixing.opacity < 1 || !shape.contents.empty())
            return false;
        // All runs are checked before the first mark is put, so that a refusal leaves nothing half
        // painted for the caller to repeat.
        for (const auto& [characters, format] : text->Runs())
            if (fillOf(format)->type != FillType::Uniform || format.underline != Underline::None ||
                (format.outline ? *format.outline : style.outline).Present())
                return false;
        for (const auto& [glyph, toBody, format] : text->Letters()) {
            Mark mark{Kind::Area, &glyph.outline, toBody.Then(shape.State().matrix)};
            // All four corners are needed, because the matrix may turn or slant the glyph's box.
            for (const Point corner : {Point{0, 0}, {0, 1}, {1, 0}, {1, 1}})
                mark.bounds.Add(mark.matrix(glyph.bounds.At(corner)));
            mark.colour = &fillOf(format)->colour;
            Put(mark, mixing);
        }
        return true;
    }

    std::vector<Figure> FiguresOf(const Shape& shape) {
        const Style& style = shape.Look();
        const TextBody* text = shape.As<TextBody>();
        // A group has no figures of its own; its members are added one by one.
        if (!shape.members.empty()) return {};
        if (!text) return {{&shape.State().body->Contours(), true, style.fill, style.outline}};
        std::vector<Figure> figures;
        // A run's own fill or outline goes before the shape's.
        for (auto& [path, format] : text->Outlines())
            figures.push_back({Kept(std::move(path)), false, format.fill ? *format.fill : style.fill,
                               format.outline ? *format.outline : style.outline});
        return figures;
    }

    void AddOutlines(const Shape& shape, const std::vector<Figure>& figures, const Mixing& inherited,
                     bool behind) {
        for (const auto& [path, lasting, fill, outline] : figures) {
            // Called once for the outlines behind the fill and once for those in front; each call
            // passes over the other's.
            if (!outline.Present() || outline.behindFill != behind) continue;
            Mark mark = Over(Kind::Line, path, shape.State().matrix, lasting);
            // The path's bounds know nothing of the line's width, and the renderer skips marks by
            // their bounds.
            mark.bounds = mark.bounds.Grown(Reach(outline));
            mark.colour = &outline.colour, mark.outline = &outline;
            Through(shape, AppliedTo::Outline, inherited, [&](const Mixing& mixing) { Put(mark, mixing); });
        }
    }

    void AddFill(const Shape& shape, const Figure& figure, const Mixing& mixing) {
        const BitmapBody* bitmap = shape.As<BitmapBody>();
        // A bitmap is painted whatever its fill says.
        if (!bitmap && figure.fill.type == FillType::None) return;
        if (std::ranges::none_of(figure.path->subpaths, &Subpath::closed)) return;
        Mark mark = Over(Kind::Area, figure.path, shape.State().matrix, figure.lasting);
        if (bitmap) {
            mark.kind = Kind::Picture, mark.pixels = bitmap->pixels.get(), mark.frame = bitmap->frame;
        } else if (figure.fill.type == FillType::Fountain) {
            mark.kind = Kind::Shade, mark.fountain = &*figure.fill.fountain;
            // The frame is the whole body's, not the figure's, so the letters of a text share one
            // fountain. It is in the body's own coordinates; the mark's matrix takes it to the
            // page.
            mark.frame = shape.State().body->Bounds({});
        } else if (figure.fill.type == FillType::Pattern) {
            mark.kind = Kind::Clip;
            // A pattern has no mark of its own: the figure clips two sets of coloured squares.
            return Inside(mark, [&] { AddPattern(shape, *figure.fill.pattern, mixing); });
        } else {
            mark.colour = &figure.fill.colour;
        }
        Put(mark, mixing);
    }

    void AddPattern(const Shape& shape, const Pattern& pattern, const Mixing& mixing) {
        // The back squares come first, then the front ones, which fill the gaps between them.
        for (const bool front : {false, true}) {
            Mark squares = Squares(Kind::Area, shape, pattern, front);
            squares.colour = front ? &pattern.front : &pattern.back;
            Put(squares, mixing);
        }
    }

    Mark Squares(Kind kind, const Shape& shape, const Pattern& pattern, bool front) {
        // A locked pattern is laid out in the shape's own coordinates and so turns and scales with
        // it. Otherwise the squares stay level on the page. The inverse matrix brings the area to
        // be covered into the chosen coordinates.
        const Matrix matrix = pattern.lockedToShape ? shape.State().matrix : Matrix();
        return Over(kind, Kept(Chequer(Covering(shape).Bounds(matrix.Inverse()), pattern.tile, front)),
                    matrix, false);
    }

    // A group clips to each of its members.
    void AddContents(const Shape& frame, const ShapeList& contents, const Mixing& mixing) {
        // Without members this paints nothing, and the code below clips to the frame itself. With
        // members the contents are painted once for each closed shape further down, which is why
        // the repetitions are counted.
        Repeating(frame.members.size(), [&] {
            for (const ShapePtr& member : frame.members) AddContents(*member, contents, mixing);
        });
        const Path& path = frame.State().body->Contours();
        if (!frame.members.empty() || std::ranges::none_of(path.subpaths, &Subpath::closed)) return;
        Inside(Over(Kind::Clip, &path, frame.State().matrix), [&] {
            for (const ShapePtr& shape : contents) Add(*shape, {mixing, mixing});
        });
    }

    // Paints a part of a shape as its transparency lets it show.
    template <class Paint>
    void Through(const Shape& shape, AppliedTo part, Mixing mixing, const Paint& paint) {
        const Transparency& transparency = shape.Look().transparency;
        // A transparency meant for the other part leaves the mixing as it was handed down.
        if (transparency.appliedTo != part && transparency.appliedTo != AppliedTo::FillAndOutline)
            return paint(mixing);
        // Normal does not reset a merge mode from further out.
        if (transparency.mergeMode != MergeMode::Normal) mixing.merge = transparency.mergeMode;
        const auto paintAt = [&](double opacity) {
            // Opacities multiply on the way down: 0.5 within 0.5 gives 0.25. At zero, paint is not
            // called at all, and an empty clip around it disappears in Inside.
            if (opacity > 0) paint(Mixing{mixing.opacity * opacity, mixing.merge, mixing.overprint});
        };
        // The opacity differs from pixel to pixel, so it is left to a mask around the marks.
        if (transparency.type == TransparencyType::Fountain)
            return Inside(MaskOf(shape), [&] { paintAt(1); });
        if (transparency.type == TransparencyType::Uniform) return paintAt(1 - transparency.percent / 100.0);
        // Without a transparency to work out, the merge mode set above still applies.
        if (transparency.type != TransparencyType::Pattern) return paintAt(1);
        const Pattern& pattern = *transparency.pattern;
        // The part is painted twice, clipped to the back squares and then to the front ones, each
        // with its colour's grey as opacity. Nesting doubles the marks every time: 16 levels make
        // 65,536 repetitions, and the 17th passes the limit.
        Repeating(2, [&] {
            for (const bool front : {false, true})
                Inside(Squares(Kind::Clip, shape, pattern, front),
                       [&] { paintAt((front ? pattern.front : pattern.back).ToGrey().channels[0] / 255.0); });
        });
    }

    // It has no path, only bounds wide enough for outlines and members. A group's frame is
    // measured on the page, hence the plain matrix; a single shape's is in its body's coordinates
    // and goes with its matrix.
    Mark MaskOf(const Shape& shape) {
        const bool group = !shape.members.empty();
        Mark mask{.kind = Kind::Mask,
                  .matrix = group ? Matrix() : shape.State().matrix,
                  .bounds = Covering(shape).Bounds()};
        mask.fountain = &*shape.Look().transparency.fountain;
        mask.frame = group ? shape.Bounds() : shape.State().body->Bounds({});
        return mask;
    }

    // Half the width, times how far a corner can stick out: the square root of 2 for a square end,
    // or the mitre's ratio if that is larger. A width of 2 with a ratio of 5 reaches 5.
    static double Reach(const Outline& outline) {
        return outline.width / 2 *
               std::max(std::numbers::sqrt2, outline.join == LineJoin::Mitre ? MitreRatio(outline) : 0);
    }

    // A rectangle on the page around all that a shape can paint.
    static Path Covering(const Shape& shape) {
        Box box = shape.Bounds().Grown(Reach(shape.Look().outline));
        // Members are asked in turn, since their outlines can reach beyond the group's bounds.
        for (const ShapePtr& member : shape.members) box.Add(Covering(*member).Bounds());
        return RectanglePath(box.At({0, 0}), box.At({1, 1}));
    }

    // How many times the shape now being added is painted because of the repetitions around it.
    size_t repeats_ = 1;
};

Scene OfPage(const Page& page, bool printed) {
    Builder builder;
    const Document& document = *page.InDocument();
    if (const Layer& desktop = document.SpecialLayer(LayerKind::Desktop); !printed && desktop.State().visible)
        builder.Add(desktop);
    // The master page's layers come after the page's own and so lie on top of them; the desktop,
    // added first, is at the bottom.
    for (const Page* sheet : {&page, static_cast<const Page*>(&document.MasterPage())})
        for (const LayerPtr& layer : sheet->Layers())
            if (layer->kind == LayerKind::Ordinary && layer->State().visible &&
                (layer->State().printable || !printed))
                builder.Add(*layer);
    return std::move(builder.scene);
}

}  // namespace

Box Common(const Box& a, const Box& b) {
    const Box common{std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
                     std::min(a.top, b.top)};
    // Boxes that only touch keep a common box without width or height; those that lie apart give
    // an empty one.
    return common.left > common.right || common.bottom > common.top ? Box() : common;
}

// The inks the mark needs plates for. A mask's stops are left out, as they are opacities and never
// reach a plate.
std::vector<Colour> Mark::Colours() const {
    if (colour) return {*colour};
    if (pixels) return pixels->mode == ImageMode::Duotone ? pixels->inks : std::vector<Colour>();
    std::vector<Colour> colours;
    if (kind == Kind::Shade)
        for (const FountainStop& stop : fountain->stops) colours.push_back(stop.colour);
    return colours;
}

Scene Scene::Printed(const Page& page) { return OfPage(page, true); }

Scene Scene::Shown(const Page& page) { return OfPage(page, false); }

Scene Scene::Of(const Shapes& shapes) {
    Builder builder;
    for (const ShapePtr& shape : shapes) builder.Add(*shape);
    return std::move(builder.scene);
}

Box Scene::Extent() const {
    constexpr double kTolerance = 0.001;
    Box extent;
    // The innermost clip is at the back, already cut to those around it. The first one is
    // practically endless, so marks outside any clip need no special case.
    std::vector<Box> clips = {{-Box::kFar, -Box::kFar, Box::kFar, Box::kFar}};
    for (const Mark& mark : marks) {
        if (mark.kind == Kind::End)
            clips.pop_back();
        else if (mark.Opens())
            clips.push_back(Common(clips.back(), mark.bounds));
        else if (mark.kind == Kind::Line && !extent.Contains(mark.bounds))
            extent.Add(
                Common(clips.back(),
                       StrokedArea(mark.path->Transformed(mark.matrix), *mark.outline, kTolerance).Bounds()));
        else
            extent.Add(Common(clips.back(), mark.bounds));
    }
    return extent;
}

void Scene::OverprintBlack(int least) {
    // Only pure black counts. With least at 95, a black of 100 overprints, while a black of 90 or
    // one with 10 of cyan added does not.
    for (Mark& mark : marks)
        if (mark.colour && mark.colour->channels[3] >= least &&
            *mark.colour == Colour::Cmyk(0, 0, 0, mark.colour->channels[3]))
            mark.mixing.overprint = true;
}

}  // namespace workbench
