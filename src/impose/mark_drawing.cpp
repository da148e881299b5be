#include "impose/mark_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/shapes.h"
#include "impose/colour_patches.h"

namespace brisel {
namespace {

// Between a corner's trim line and the colour bar.
constexpr double kClearance = 3;
// What a step wedge takes of an edge, with the space after it.
constexpr double kWedgeRoom = 55;

class MarkDrawing {
public:
    MarkDrawing(const Bounds& layout, const MarkStyle& style) : layout_(layout), style_(style) {}

    IVGShapeRange Draw(std::span<const MarkPosition> positions) const {
        if (style_.wedges) DrawWedges();
        DrawBar();
        if (style_.gripperEdge) DrawGripperLabel(*style_.gripperEdge);
        if (style_.crosses) DrawCrosses();
        // The lines come last, so that no patch hides one.
        DrawCornerMarks();
        for (const MarkPosition& position : positions) DrawCropMark(position);
        return marks_;
    }

private:
    bool Upright() const { return layout_.height > layout_.width; }
    int InkCount() const { return int(std::ranges::count(style_.inks, true)); }

    // Registration colour prints on every plate.
    void AddStroked(const IVGShape& shape) const {
        const IVGOutline outline = shape.get_Outline();
        outline.put_Width(style_.lineWidth);
        outline.get_Color().SetRegistration();
        marks_.Add(shape);
    }

    IVGShape CreateLabel(Point start, std::wstring_view words) const {
        const IVGShape text = layer_.CreateArtisticText(start.x, start.y, words, L"黑体", 8);
        text.get_Text().get_Range().put_Bold(true);
        FillColour(text).SetRegistration();
        return text;
    }

    void DrawCropMark(MarkPosition position) const {
        const Point from = position.Outside(layout_, style_.offset);
        const Point to = position.Outside(layout_, style_.offset + style_.length);
        AddStroked(layer_.CreateLineSegment(from.x, from.y, to.x, to.y));
    }

    void DrawCornerMarks() const {
        for (const LayoutEdge edge : kLayoutEdges) {
            const double end = EdgeLength(layout_, edge);
            for (const double along : {0.0, end}) DrawCropMark({edge, along});
            if (style_.cornerCopies == CornerCopies::Doubled)
                for (const double along : {-style_.offset, end + style_.offset}) DrawCropMark({edge, along});
        }
        if (style_.cornerCopies == CornerCopies::FirstTrim)
            for (const LayoutEdge edge : {LayoutEdge::Top, LayoutEdge::Left})
                DrawCropMark({edge, style_.bleed});
    }

    // Its long arm runs along the edge.
    void DrawCross(MarkPosition position) const {
        const double length = style_.length;
        const auto [x, y] = position.Outside(layout_, style_.offset + length / 2);
        const IVGShapeRange parts = HostApp.CreateShapeRange();
        parts.Add(layer_.CreateLineSegment(x - 2 * length, y, x + 2 * length, y));
        parts.Add(layer_.CreateLineSegment(x, y - length / 2, x, y + length / 2));
        parts.Add(layer_.CreateEllipse(x, y, length / 3, length / 3));
        const IVGShape cross = parts.Group();
        if (!RunsAcross(position.edge)) cross.Rotate(90);
        AddStroked(cross);
    }

    void DrawCrosses() const {
        const double inset = style_.offset + 2 * style_.bleed + 2 * style_.length;
        for (const LayoutEdge edge : kLayoutEdges) {
            if (style_.onePair && RunsAcross(edge) != Upright()) continue;
            const double end = EdgeLength(layout_, edge);
            if (style_.centred)
                DrawCross({edge, end / 2});
            else
                for (const double along : {inset, end - inset}) DrawCross({edge, along});
        }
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
            PutTopLeftAt(wedge, corners[drawn++]);
            marks_.Add(wedge);
        }
    }

    // The patches and the annotation in a row, at the origin.
    IVGShapeRange CreateBar() const {
        const IVGShapeRange patches = HostApp.CreateShapeRange();
        double end = style_.wedges && InkCount() > 0 ? kWedgeRoom : 0;
        for (const PatchInk ink : kPatchInks) {
            if (style_.wedges || !style_.inks[int(ink)]) continue;
            const IVGShape patch = ColourPatch(ink);
            patch.SetSize(ScaledWidth(kPatchWidth), style_.length);
            PutTopLeftAt(patch, {end, kPatchHeight});
            patches.Add(patch);
            end += ScaledWidth(kPatchWidth);
        }
        const double space = style_.offset == 0 ? 2 : std::trunc(style_.offset);
        const IVGShape text = CreateLabel({end + space + style_.bleed, 0.5}, style_.annotation);
        if (patches.get_Count() == 0) return RangeOf({text});
        if (!style_.annotationInBar) return RangeOf({patches.Group(), text});
        patches.Add(text);
        return RangeOf({patches.Group()});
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
        const IVGShapeRange bar = CreateBar();
        marks_.AddRange(bar);
        if (!style_.barEdge) return;
        const LayoutEdge edge = *style_.barEdge;
        MarkPosition start{edge, BarInset(edge)};
        if (edge == LayoutEdge::Left) bar.Rotate(-90);
        if (edge == LayoutEdge::Right) {
            // There it reads upwards, from the lower corner.
            bar.Rotate(90);
            start.along = layout_.height - start.along - bar.get_Height();
        }
        const bool outerSideFirst = edge == LayoutEdge::Top || edge == LayoutEdge::Left;
        PutTopLeftAt(bar, start.Outside(layout_, style_.offset + (outerSideFirst ? style_.length : 0)));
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
    }

    const Bounds layout_;
    const MarkStyle& style_;
    const IVGLayer layer_ = ActiveLayer();
    const IVGShapeRange marks_ = HostApp.CreateShapeRange();
};

}  // namespace

IVGShapeRange DrawMarks(const Bounds& layout, std::span<const MarkPosition> positions,
                        const MarkStyle& style) {
    return MarkDrawing(layout, style).Draw(positions);
}

}  // namespace brisel
