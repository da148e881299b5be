// Guide presets: guides around the active shape's bounds, or through the nodes of a curve.
#include "arrange/arrange.h"
#include "arrange/curve_check.h"
#include "arrange/directions.h"
#include "core/frame.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/arrange.h"

namespace brisel {
namespace {

// What a preset works from.
struct Subject {
    // For the four side presets. The centre cross, the diagonals and the node presets work without
    // the grown box.
    Bounds Outer() const { return box.Grown(offset); }
    IVGShape shape;
    Bounds box;
    double offset, angle;
    // The selected ones, for a preset that asks for some.
    std::vector<IVGNode> nodes;
};

IVGShape Through(Point a, Point b) { return ActiveLayer().CreateGuide(a.x, a.y, b.x, b.y); }

IVGShape CentredOn(Point point, double degrees) {
    // Two points 50 either side give the guide its direction and keep the given point midway
    // between them: at 90 degrees they lie 50 below and 50 above it.
    const Point reach = Towards(degrees, 50);
    return Through({point.x - reach.x, point.y - reach.y}, {point.x + reach.x, point.y + reach.y});
}

void LeftSide(const Subject& s) { CreateVerticalGuide(s.Outer().left); }
void TopSide(const Subject& s) { CreateHorizontalGuide(s.Outer().Top()); }
void RightSide(const Subject& s) { CreateVerticalGuide(s.Outer().Right()); }
void BottomSide(const Subject& s) { CreateHorizontalGuide(s.Outer().bottom); }

void AllSides(const Subject& s) {
    for (const auto side : {LeftSide, TopSide, RightSide, BottomSide}) side(s);
}

void CentreCross(const Subject& s) {
    // The offset shifts the cross right and up together, rather than widening anything: a box from
    // 10, 40 wide, with an offset of 5 puts the upright guide at 35.
    CreateVerticalGuide(s.box.left + s.box.width / 2 + s.offset);
    CreateHorizontalGuide(s.box.bottom + s.box.height / 2 + s.offset);
}

void Diagonals(const Subject& s) {
    // Corner to corner of the bare box; neither the offset nor the angle has a say.
    Through({s.box.left, s.box.bottom}, {s.box.Right(), s.box.Top()});
    Through({s.box.left, s.box.Top()}, {s.box.Right(), s.box.bottom});
}

struct NodesWanted {
    // Both limits are included. The lower one must be at least 1, because an empty list stands for
    // a refusal and the presets take the first node without looking.
    int fewest, most;
    const wchar_t* refusal;
    // With no node selected, all of them are taken.
    bool allByDefault = false;
};

constexpr wchar_t kCornerRefusal[] = L"请选择3个折角节点！";
constexpr NodesWanted kOneNode{1, 1, L"请选择1个节点！"}, kTwoNodes{2, 2, L"请选择2个节点！"},
    kCornerNodes{3, 3, kCornerRefusal, true}, kPolygonNodes{3, INT_MAX, kCornerRefusal, true};

// None, after saying so, when there are too few or too many.
std::vector<IVGNode> SelectedNodes(const IVGCurve& curve, const NodesWanted& wanted) {
    // Selects the nodes in the host, so the loop below reads them like the operator's own choice.
    // A curve of five nodes with none selected is then refused by the corner preset, which takes
    // three at most.
    if (wanted.allByDefault && curve.get_Selection().get_Count() == 0) curve.get_Nodes().get_Range().Select();
    std::vector<IVGNode> nodes;
    for (const IVGNode& node : curve.get_Selection()) nodes.push_back(node);
    if (std::ssize(nodes) >= wanted.fewest && std::ssize(nodes) <= wanted.most) return nodes;
    ShowMessage(wanted.refusal, kProductCaption);
    return {};
}

void Join(const std::vector<IVGNode>& nodes) {
    // One guide for each neighbouring pair, in the order of the list: three nodes give two guides,
    // and a single node gives none.
    for (size_t i = 1; i < nodes.size(); ++i) Through(nodes[i - 1].GetPosition(), nodes[i].GetPosition());
}

void EndNodes(const Subject& s) {
    // Looks at the first subpath only, and takes its ends whatever nodes are selected.
    const IVGNodes nodes = s.shape.get_Curve().get_SubPaths().get_Item(1).get_Nodes();
    Join({nodes.get_First(), nodes.get_Last()});
}

void NodeToNode(const Subject& s) { Join(s.nodes); }

void PolygonSides(const Subject& s) {
    Join(s.nodes);
    // Join leaves out the side from the last node back to the first. Nodes A, B and C give AB and
    // BC there, and a closed curve adds AC here.
    if (s.shape.get_Curve().get_Closed()) Join({s.nodes.front(), s.nodes.back()});
}

void TangentsOf(const IVGSegment& segment, double angle) {
    double places[2];
    const int count = segment.FindPointsAtAngle(angle, places[0], places[1]);
    // There is room for two places, so a larger count must not be followed. A count of 0 draws
    // nothing.
    for (int i = 0; i < std::min(count, 2); ++i) {
        const Point point = segment.GetPointAt(places[i], Offset::Fraction);
        // Half a turn more gives the same line, pointing the other way.
        const IVGShape guide = CentredOn(point, angle + 180);
        // The guide's centre of rotation is put on the point of contact, so turning the guide
        // later swings it about that point.
        guide.put_RotationCenterX(point.x);
        guide.put_RotationCenterY(point.y);
    }
}

void Tangents(const Subject& s) {
    for (const IVGSubPath& subpath : s.shape.get_Curve().get_SubPaths())
        for (const IVGSegment& segment : subpath.get_Segments())
            if (segment.get_Type() == SegmentType::Curve) TangentsOf(segment, s.angle);
}

void CrossAtNode(const Subject& s) {
    // The directions come from the middle of the segment after the node, while both guides pass
    // through the node itself.
    const IVGSegment next = s.nodes[0].get_NextSegment();
    for (const double direction :
         {next.GetPerpendicularAt(0.5, Offset::Fraction), next.GetTangentAt(0.5, Offset::Fraction)})
        CentredOn(s.nodes[0].GetPosition(), direction);
}

void AngleAtNode(const Subject& s) {
    const Point at = s.nodes[0].GetPosition();
    // The offset is added to both coordinates: a node at 10, 20 with an offset of 5 gives a guide
    // through 15, 25.
    ActiveLayer().CreateGuideAngle(at.x + s.offset, at.y + s.offset, s.angle);
}

// A preset whose draw function reads the curve, or that asks for nodes, must set onCurve: that is
// what has the shape checked before its curve is read.
struct Preset {
    int button, picture;
    const wchar_t* name;
    void (*draw)(const Subject&);
    bool onCurve = false;
    const NodesWanted* nodes = nullptr;
};

// The corner and two-node presets share one draw function and differ in the nodes they accept.
constexpr Preset kPresets[] = {
    {kGuideLeftButton, kGuideLeftPicture, L"左", LeftSide},
    {kGuideTopButton, kGuideTopPicture, L"上", TopSide},
    {kGuideRightButton, kGuideRightPicture, L"右", RightSide},
    {kGuideBottomButton, kGuideBottomPicture, L"下", BottomSide},
    {kGuideSidesButton, kGuideSidesPicture, L"四边", AllSides},
    {kGuideCrossButton, kGuideCrossPicture, L"十字", CentreCross},
    {kGuideDiagonalsButton, kGuideDiagonalsPicture, L"对角", Diagonals},
    {kGuideEndsButton, kGuideEndsPicture, L"直线", EndNodes, true},
    {kGuideCornerButton, kGuideCornerPicture, L"折角", NodeToNode, true, &kCornerNodes},
    {kGuidePolygonButton, kGuidePolygonPicture, L"多边形", PolygonSides, true, &kPolygonNodes},
    {kGuideTangentsButton, kGuideTangentsPicture, L"圆形对边", Tangents, true},
    {kGuideTwoNodesButton, kGuideTwoNodesPicture, L"两点", NodeToNode, true, &kTwoNodes},
    {kGuideNodeCrossButton, kGuideNodeCrossPicture, L"点十字", CrossAtNode, true, &kOneNode},
    {kGuideNodeAngleButton, kGuideNodeAnglePicture, L"点任意角", AngleAtNode, true, &kOneNode},
};

void EnhancedGuidesRun(const Preset& preset, double offset, double angle) {
    const IVGShape shape = HostApp.get_ActiveShape();
    // Needed for the presets that are not on a curve, since their frame asks for no more than a
    // document.
    if (!shape) return ShowRefusal(Needs::Shape);
    if (preset.onCurve && !RequireCurve(shape)) return shape.Select();
    // The bounds are taken once, before a guide is drawn, so all guides of a preset agree.
    Subject subject{shape, shape.GetBoundingBox(), offset, angle};
    if (preset.nodes) {
        subject.nodes = SelectedNodes(shape.get_Curve(), *preset.nodes);
        // The selection stays, for the operator to put right.
        if (subject.nodes.empty()) return;
    }
    preset.draw(subject);
    // Leaves the shape selected rather than the new guides, ready for another preset.
    shape.Select();
}

class EnhancedGuides : public ToolWindow {
public:
    EnhancedGuides() : ToolWindow({kGuideDialog, L"FzsDg"}) {}

private:
    void OnCreate() override {
        for (const Preset& preset : kPresets) SetPicture(preset.button, preset.picture);
        SetNumber(kGuideOffsetEdit, 0);
        SetNumber(kGuideAngleEdit, 0);
    }

    void OnClick(int id) override {
        for (const Preset& preset : kPresets) {
            if (preset.button != id) continue;
            // Both edits are read for every preset, even one such as the diagonals that uses
            // neither.
            const double offset = Number(kGuideOffsetEdit, kOffset, L"偏移");
            const double angle = Number(kGuideAngleEdit, kAngle, L"角度");
            RunFramed({preset.name, preset.onCurve ? Needs::Shape : Needs::Document},
                      [&] { EnhancedGuidesRun(preset, offset, angle); });
        }
    }
} EnhancedGuidesWindow;

}  // namespace

void OpenEnhancedGuides() { EnhancedGuidesWindow.Open(); }

}  // namespace brisel
