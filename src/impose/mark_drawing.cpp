#include "impose/mark_drawing.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/shapes.h"
#include "impose/colour_patches.h"

namespace brisel {
namespace {

// Between a corner's trim line and the colour bar.
constexpr double kClearance = 3;
// Nothing printed beside the marks comes nearer than this to a line or a cross, so that a cut through
// the sheet never runs through a word or a patch.
constexpr double kMarkClearance = 0.5;
// What a step wedge takes of an edge, with the space after it.
constexpr double kWedgeRoom = 55;

}  // namespace

class MarkDrawing {
public:
    MarkDrawing(const Bounds& layout, const MarkStyle& style, PatchStock* stock)
        : layout_(layout), style_(style), stock_(stock) {}

    // The lines and crosses are planned first, so that nothing printed beside them lands on one.
    DrawnMarks Draw(std::span<const MarkPosition> positions) {
        PlanLines(positions);
        if (style_.crosses) PlanCrosses();
        if (style_.wedges) DrawWedges();
        DrawBar();
        if (style_.gripperEdge) DrawGripperLabel(*style_.gripperEdge);
        const IVGShapeRange stroked = HostApp.CreateShapeRange();
        for (const Cross& cross : crosses_) stroked.Add(CreateCross(cross));
        // The lines come last, so that no patch hides one.
        for (const MarkPosition& line : lines_) stroked.Add(CreateCropMark(line));
        StrokeAll(stroked);
        marks_.AddRange(stroked);
        return {marks_, paper_};
    }

private:
    bool Upright() const { return layout_.height > layout_.width; }
    int InkCount() const { return int(std::ranges::count(style_.inks, true)); }

    // In registration colour, which prints on every plate. The outline of a group is that of every shape in
    // it, so that a group of them all, opened again at once, styles them alike at the cost of a single line.
    void StrokeAll(const IVGShapeRange& shapes) const {
        const IVGShape all = shapes.Group();
        const IVGOutline outline = all.get_Outline();
        outline.put_Width(style_.lineWidth);
        outline.get_Color().SetRegistration();
        all.BreakApart();
    }

    IVGShape CreateLabel(Point start, std::wstring_view words) const {
        const IVGShape text = layer_.CreateArtisticText(start.x, start.y, words, L"黑体", 8);
        text.get_Text().get_Range().put_Bold(true);
        FillColour(text).SetRegistration();
        return text;
    }

    IVGShape CreateCropMark(MarkPosition position) const {
        const Point from = position.Outside(layout_, style_.offset);
        const Point to = position.Outside(layout_, style_.offset + style_.length);
        return layer_.CreateLineSegment(from.x, from.y, to.x, to.y);
    }

    Bounds LineBox(MarkPosition position) const {
        const Point from = position.Outside(layout_, style_.offset);
        const Point to = position.Outside(layout_, style_.offset + style_.length);
        const Bounds box{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                         std::abs(to.y - from.y)};
        return box.Grown(style_.lineWidth / 2);
    }

    // The corner marks first, then a mark at every cut.
    void PlanLines(std::span<const MarkPosition> positions) {
        for (const LayoutEdge edge : kLayoutEdges) {
            const double end = EdgeLength(layout_, edge);
            for (const double along : {0.0, end}) lines_.push_back({edge, along});
            if (style_.cornerCopies == CornerCopies::Doubled)
                for (const double along : {-style_.offset, end + style_.offset})
                    lines_.push_back({edge, along});
        }
        if (style_.cornerCopies == CornerCopies::FirstTrim)
            for (const LayoutEdge edge : {LayoutEdge::Top, LayoutEdge::Left})
                lines_.push_back({edge, style_.bleed});
        lines_.insert(lines_.end(), positions.begin(), positions.end());
        for (const MarkPosition& line : lines_) taken_.push_back(LineBox(line));
    }

    struct Cross {
        MarkPosition at;
        // Of its middle from the edge.
        double out;
    };
    // Between the ends of the lines.
    Cross InBand(MarkPosition position) const { return {position, style_.offset + style_.length / 2}; }

    // Its long arm runs along the edge.
    Bounds CrossBox(const Cross& cross) const {
        const double length = style_.length;
        const Point centre = cross.at.Outside(layout_, cross.out);
        const Point reach =
            RunsAcross(cross.at.edge) ? Point{2 * length, length / 2} : Point{length / 2, 2 * length};
        return Bounds{centre.x - reach.x, centre.y - reach.y, 2 * reach.x, 2 * reach.y}.Grown(
            style_.lineWidth / 2);
    }

    // Neither comes nearer to any of the others than the clearance.
    static bool ClearOf(const Bounds& box, std::span<const Bounds> others) {
        const Bounds kept = box.Grown(kMarkClearance);
        return std::ranges::none_of(others, [&](const Bounds& other) {
            return kept.left < other.Right() && other.left < kept.Right() && kept.bottom < other.Top() &&
                   other.bottom < kept.Top();
        });
    }
    bool Clear(const Bounds& box) const { return ClearOf(box, taken_); }

    // A cross that would lie on a cut, as the centred one does between two columns, steps along its edge
    // to the nearest place clear of every line, and no further than the edge reaches. On an edge too short
    // for that it stays in the middle of its place, beyond the ends of the lines.
    Cross StepAside(MarkPosition cross) const {
        constexpr double kStep = 0.25;
        const double end = EdgeLength(layout_, cross.edge), reach = 2 * style_.length;
        for (int step = 0; step * kStep <= end; ++step)
            for (const double way : {-1.0, 1.0}) {
                const MarkPosition moved{cross.edge, cross.along + way * step * kStep};
                if (step > 0 && (moved.along < reach || moved.along > end - reach)) continue;
                if (Clear(CrossBox(InBand(moved)))) return InBand(moved);
            }
        const Cross beyond{cross, Beyond(cross.edge) + kMarkClearance + style_.length / 2 + style_.lineWidth};
        if (!OnPaper(CrossBox(beyond))) Grow(CrossBox(beyond));
        return beyond;
    }

    void PlanCrosses() {
        const double inset = style_.offset + 2 * style_.bleed + 2 * style_.length;
        for (const LayoutEdge edge : kLayoutEdges) {
            if (style_.onePair && RunsAcross(edge) != Upright()) continue;
            const double end = EdgeLength(layout_, edge);
            const std::vector<double> places =
                style_.centred ? std::vector{end / 2} : std::vector{inset, end - inset};
            for (const double along : places) crosses_.push_back(StepAside({edge, along}));
        }
        for (const Cross& cross : crosses_) taken_.push_back(CrossBox(cross));
    }

    // How far outside its edge a box reaches, and where its inner side lies; negative inside the layout.
    double Outward(const Bounds& box, LayoutEdge edge) const {
        const double reaches[] = {box.Top() - layout_.Top(), box.Right() - layout_.Right(),
                                  layout_.bottom - box.bottom, layout_.left - box.left};
        return reaches[int(edge)];
    }
    double Inward(const Bounds& box, LayoutEdge edge) const {
        const double starts[] = {box.bottom - layout_.Top(), box.left - layout_.Right(),
                                 layout_.bottom - box.Top(), layout_.left - box.Right()};
        return starts[int(edge)];
    }

    // How far the lines, or the lines and crosses, planned so far reach outside the edge.
    double Beyond(LayoutEdge edge, bool crosses = true) const {
        double beyond = 0;
        for (size_t i = 0; i < (crosses ? taken_.size() : lines_.size()); ++i)
            beyond = std::max(beyond, Outward(taken_[i], edge));
        return beyond;
    }

    // The move that takes the box out beyond them.
    Point OutBeyond(const Bounds& box, LayoutEdge edge, bool crosses) const {
        const double by = Beyond(edge, crosses) + kMarkClearance - Inward(box, edge);
        const Point moves[] = {{0, by}, {by, 0}, {0, -by}, {-by, 0}};
        return moves[int(edge)];
    }

    bool OnPaper(const Bounds& box) const {
        if (!paper_) return true;
        const Bounds& paper = *paper_;
        constexpr double kHair = 1e-6;
        return box.left >= paper.left - kHair && box.Right() <= paper.Right() + kHair &&
               box.bottom >= paper.bottom - kHair && box.Top() <= paper.Top() + kHair;
    }

    // Evenly about its middle, so that it takes the box; across the edge only, or along it too.
    void Grow(const Bounds& box, std::optional<LayoutEdge> acrossOnly = {}) const {
        if (!paper_ || !style_.paperGrows) return;
        const Bounds& paper = *paper_;
        const Point middle{paper.left + paper.width / 2, paper.bottom + paper.height / 2};
        const bool sideways = !acrossOnly || !RunsAcross(*acrossOnly),
                   upwards = !acrossOnly || RunsAcross(*acrossOnly);
        const double across = std::max({paper.width / 2, sideways ? middle.x - box.left : 0,
                                        sideways ? box.Right() - middle.x : 0}),
                     up = std::max({paper.height / 2, upwards ? middle.y - box.bottom : 0,
                                    upwards ? box.Top() - middle.y : 0});
        if (across == paper.width / 2 && up == paper.height / 2) return;
        paper_ = Bounds{middle.x - across, middle.y - up, 2 * across, 2 * up};
        grown_ = true;
    }

    // Clear of the marks and of what is printed beside them already.
    bool FreeFor(const Bounds& box) const { return Clear(box) && OnPaper(box) && ClearOf(box, printed_); }

    // The nearest place along the edge, in the same band, where the box is free; none when there is none.
    // On a sheet grown for the marks, the band reaches as far as the sheet.
    std::optional<Point> StepAlong(const Bounds& box, LayoutEdge edge) const {
        constexpr double kStep = 0.25;
        const Point way = RunsAcross(edge) ? Point{1, 0} : Point{0, 1};
        double reach = EdgeLength(layout_, edge) + 2 * (style_.offset + style_.length);
        if (grown_) reach = std::max(reach, RunsAcross(edge) ? paper_->width : paper_->height);
        for (int step = 1; step * kStep <= reach; ++step)
            for (const double sign : {-1.0, 1.0}) {
                const Point move{sign * step * kStep * way.x, sign * step * kStep * way.y};
                if (FreeFor(Moved(box, move))) return move;
            }
        return {};
    }

    static Bounds Moved(const Bounds& box, Point move) {
        return {box.left + move.x, box.bottom + move.y, box.width, box.height};
    }

    // A text, patch or wedge that would touch a line or a cross keeps its side and its place along the
    // edge, and moves outwards beyond the ends of the lines. Where that, or its own place, is off the sheet
    // or on a cross, it steps along its edge instead, to the nearest place clear of the marks and of what is
    // printed there; a text is set smaller as well. Where the sheet may grow, it grows across the edge to
    // take the band beyond the lines, and the item steps along that band; failing that, it goes beyond the
    // crosses as well, on a sheet grown as far as that takes. Returns the move, none when it was clear.
    template <class Artwork>
    Point MoveClear(const Artwork& item, LayoutEdge edge) const {
        const Bounds box = BoundsOf(item);
        Point move;
        const bool onMark = !Clear(box);
        if (onMark || !OnPaper(box)) {
            if (onMark) move = OutBeyond(box, edge, false);
            // Beyond the lines it touches only a cross that stands out beyond them too.
            const bool onCross = onMark && Beyond(edge) > Beyond(edge, false) && !Clear(Moved(box, move));
            if (const Bounds moved = Moved(box, move); !OnPaper(moved) || onCross) {
                if (const std::optional<Point> along = StepAlong(box, edge)) {
                    move = *along;
                } else if (Shrunk(item, edge)) {
                    return {};
                } else {
                    Grow(moved, edge);
                    if (FreeFor(moved)) {
                        // The band beyond the lines has room for it where it stands.
                    } else if (const std::optional<Point> further = StepAlong(moved, edge)) {
                        move = {move.x + further->x, move.y + further->y};
                    } else {
                        if (onMark) move = OutBeyond(box, edge, true);
                        Grow(Moved(box, move));
                    }
                }
            }
            item.Move(move.x, move.y);
        }
        printed_.push_back(Moved(box, move));
        return move;
    }

    template <class Artwork>
    bool Shrunk(const Artwork& item, LayoutEdge edge) const {
        if constexpr (std::is_same_v<Artwork, IVGShape>)
            return Shrink(item, edge);
        else
            return false;
    }

    // A text longer than every clear stretch of its edge, on a sheet without room beyond the marks, is
    // set smaller, down to half its size, in the nearest clear place. False, and at its size still, when
    // even that finds none.
    bool Shrink(const IVGShape& item, LayoutEdge edge) const {
        const Bounds whole = BoundsOf(item);
        for (int percent = 95; percent >= 50; percent -= 5) {
            item.SetSize(whole.width * percent / 100, whole.height * percent / 100);
            const Bounds box = BoundsOf(item);
            const std::optional<Point> move = FreeFor(box) ? Point{} : StepAlong(box, edge);
            if (!move) continue;
            item.Move(move->x, move->y);
            printed_.push_back({box.left + move->x, box.bottom + move->y, box.width, box.height});
            return true;
        }
        item.SetSize(whole.width, whole.height);
        PutTopLeftAt(item, {whole.left, whole.Top()});
        return false;
    }

    IVGShape CreateCross(const Cross& cross) const {
        const double length = style_.length;
        const auto [x, y] = cross.at.Outside(layout_, cross.out);
        const IVGShapeRange parts = HostApp.CreateShapeRange();
        parts.Add(layer_.CreateLineSegment(x - 2 * length, y, x + 2 * length, y));
        parts.Add(layer_.CreateLineSegment(x, y - length / 2, x, y + length / 2));
        parts.Add(layer_.CreateEllipse(x, y, length / 3, length / 3));
        const IVGShape shape = parts.Group();
        if (!RunsAcross(cross.at.edge)) shape.Rotate(90);
        return shape;
    }

    // Patches and wedges are as high as the marks are long, and whole millimetres wide.
    double ScaledWidth(double drawnWidth) const {
        return std::max(1.0, std::round(drawnWidth * style_.length / kPatchHeight));
    }

    void DrawWedges() const {
        // The wedges keep clear of the crosses near the corners of the shorter edges.
        constexpr double kCrossRoom = 15;
        const double inset = (Upright() ? kCrossRoom : 0) + kClearance + style_.bleed;
        const double above = layout_.Top() + style_.offset + style_.length;
        const double beside = layout_.Top() - (Upright() ? 0 : kCrossRoom) - style_.offset;
        constexpr LayoutEdge kWedgeEdges[] = {LayoutEdge::Top, LayoutEdge::Top, LayoutEdge::Right,
                                              LayoutEdge::Left};
        const Point corners[] = {{layout_.left + inset, above},
                                 {layout_.Right() - kWedgeWidth - inset, above},
                                 {layout_.Right() + style_.offset, beside},
                                 {layout_.left - style_.offset - style_.length, beside}};
        int drawn = 0;
        for (const PatchInk ink : kPatchInks) {
            if (!style_.inks[int(ink)]) continue;
            const IVGShape wedge = StepWedge(ink);
            wedge.SetSize(ScaledWidth(kWedgeWidth), style_.length);
            if (drawn >= 2) wedge.Rotate(-90);
            PutTopLeftAt(wedge, corners[drawn]);
            MoveClear(wedge, kWedgeEdges[drawn++]);
            marks_.Add(wedge);
        }
    }

    struct Bar {
        IVGShapeRange patches;
        IVGShape text;
    };

    // The patches and the annotation in a row, at the origin.
    Bar CreateBar() const {
        double end = style_.wedges && InkCount() > 0 ? kWedgeRoom : 0;
        const bool stocked = stock_ && stock_->patches_;
        const IVGShapeRange patches = stocked ? stock_->patches_->Duplicate() : HostApp.CreateShapeRange();
        if (stocked) patches.MoveToLayer(layer_);
        bool made = false;
        for (const PatchInk ink : kPatchInks) {
            if (style_.wedges || !style_.inks[int(ink)]) continue;
            if (!stocked) {
                const IVGShape patch = ColourPatch(ink);
                patch.SetSize(ScaledWidth(kPatchWidth), style_.length);
                PutTopLeftAt(patch, {end, kPatchHeight});
                patches.Add(patch);
                made = true;
            }
            end += ScaledWidth(kPatchWidth);
        }
        if (stock_ && made) stock_->patches_ = patches.Duplicate();
        const double space = style_.offset == 0 ? 2 : std::trunc(style_.offset);
        return {patches, CreateLabel({end + space + style_.bleed, 0.5}, style_.annotation)};
    }

    // How far from its corner the bar starts: after the wedge and the cross that are there already.
    double BarInset(LayoutEdge edge) const {
        const double inset = kClearance + style_.bleed;
        if (style_.centred) return inset;
        const double wedge = style_.wedges && InkCount() >= 3 && edge != LayoutEdge::Right ? kWedgeRoom : 0;
        const double cross = 5 * style_.length;
        if (!RunsAcross(edge)) return wedge + inset + (layout_.width > layout_.height ? cross : 0);
        return wedge + (Upright() ? cross + inset : style_.offset + style_.bleed);
    }

    void DrawBar() const {
        const Bar bar = CreateBar();
        if (style_.barEdge) PlaceBar(bar, *style_.barEdge);
        if (bar.patches.get_Count() == 0) return marks_.Add(bar.text);
        if (!style_.annotationInBar) {
            marks_.Add(bar.patches.Group());
            return marks_.Add(bar.text);
        }
        bar.patches.Add(bar.text);
        marks_.Add(bar.patches.Group());
    }

    // The patches move clear with the annotation beside them; an annotation that then still touches a
    // mark, as a long one on a short edge does, moves clear on its own.
    void PlaceBar(const Bar& bar, LayoutEdge edge) const {
        const IVGShapeRange whole = HostApp.CreateShapeRange();
        whole.AddRange(bar.patches);
        whole.Add(bar.text);
        MarkPosition start{edge, BarInset(edge)};
        if (edge == LayoutEdge::Left) whole.Rotate(-90);
        if (edge == LayoutEdge::Right) {
            // There it reads upwards, from the lower corner.
            whole.Rotate(90);
            start.along = layout_.height - start.along - whole.get_Height();
        }
        const bool outerSideFirst = edge == LayoutEdge::Top || edge == LayoutEdge::Left;
        PutTopLeftAt(whole, start.Outside(layout_, style_.offset + (outerSideFirst ? style_.length : 0)));
        if (bar.patches.get_Count() > 0)
            if (const Point move = MoveClear(bar.patches, edge); move.x != 0 || move.y != 0)
                bar.text.Move(move.x, move.y);
        // Spaces alone print nothing, and touch nothing.
        if (style_.annotation.find_first_not_of(L' ') != std::wstring::npos) MoveClear(bar.text, edge);
    }

    // Its head points to the layout.
    void DrawGripperLabel(LayoutEdge edge) const {
        constexpr double kLabelWidth = 11, kLabelHeight = 2.63;
        const MarkPosition start{LayoutEdge::Bottom, (layout_.width - kLabelWidth) / 2};
        const IVGShape label = CreateLabel(start.Outside(layout_, style_.offset + kLabelHeight), L"咬    口");
        marks_.Add(label);
        if (edge == LayoutEdge::Top) {
            label.Rotate(180);
            label.Move(0, 2 * style_.offset + layout_.height + label.get_Height());
        } else if (edge != LayoutEdge::Bottom) {
            const bool left = edge == LayoutEdge::Left;
            label.Rotate(left ? -90 : 90);
            const MarkPosition top{edge, (layout_.height - label.get_Height()) / 2};
            PutTopLeftAt(label, top.Outside(layout_, style_.offset + (left ? label.get_Width() : 0)));
        }
        MoveClear(label, edge);
    }

    const Bounds layout_;
    const MarkStyle& style_;
    const IVGLayer layer_ = ActiveLayer();
    const IVGShapeRange marks_ = HostApp.CreateShapeRange();
    std::vector<MarkPosition> lines_;
    std::vector<Cross> crosses_;
    // The boxes of the lines and crosses.
    std::vector<Bounds> taken_;
    // The boxes of the texts, patches and wedges placed so far.
    mutable std::vector<Bounds> printed_;
    mutable std::optional<Bounds> paper_ = style_.paper;
    mutable bool grown_ = false;
    PatchStock* const stock_;
};

DrawnMarks DrawMarks(const Bounds& layout, std::span<const MarkPosition> positions, const MarkStyle& style,
                     PatchStock* stock) {
    return MarkDrawing(layout, style, stock).Draw(positions);
}

}  // namespace brisel
