// Wave and zig-zag lines: nodes are set along a path and pushed to alternate sides of it.
#include "arrange/arrange.h"
#include "arrange/curve_check.h"
#include "arrange/directions.h"
#include "core/frame.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/arrange.h"

namespace brisel {
namespace {

enum class LineStyle { Wave, ZigZag };

// More come only from a slip of the finger, and would keep the host busy for hours.
constexpr int kMostNodes = 200'000;

void MakeEnhancedLine(LineStyle style, double spacing, double push) {
    const IVGShape shape = HostApp.get_ActiveShape();
    if (!RequireCurve(shape)) return;
    const IVGCurve curve = shape.get_Curve();
    if (curve.get_SubPaths().get_Count() > 1) return ShowMessage(L"只能选择一个路径！", kProductCaption);
    const double length = curve.get_Length();
    const int count = spacing > 0 ? ToInt(length / spacing) : 0;
    if (count > kMostNodes) return ShowMessage(L"间距太小！", kProductCaption);

    // Each node set along the path is pushed across the path where it stands; the path's ends stay where
    // they are.
    const IVGSubPath path = curve.get_SubPaths().get_Item(1);
    std::vector<std::pair<IVGNode, Point>> pushes;
    for (int i = 1; i <= count && i * spacing < length; ++i) {
        const Point across = Towards(path.GetPerpendicularAt(i * spacing), i % 2 ? push : -push);
        pushes.emplace_back(path.AddNodeAt(i * spacing), across);
    }
    for (const auto& [node, across] : pushes) node.Move(across.x, across.y);
    if (style == LineStyle::ZigZag) return;
    path.get_Segments().get_Range().put_Type(SegmentType::Curve);
    path.get_Nodes().get_Range().put_Type(NodeType::Smooth);
}

class EnhancedLine : public ToolWindow {
public:
    EnhancedLine() : ToolWindow({kLineDialog, L"XdDg"}) {}

private:
    void OnCreate() override {
        SetPicture(kLineWaveButton, kWavePicture);
        SetPicture(kLineZigZagButton, kZigZagPicture);
        SetNumber(kLineSpacingEdit, 1);
        SetNumber(kLinePushEdit, 0.5);
    }

    void OnClick(int id) override {
        if (id == kLineWaveButton) Run(L"波浪线", LineStyle::Wave);
        if (id == kLineZigZagButton) Run(L"爆炸线", LineStyle::ZigZag);
    }

    void Run(const wchar_t* name, LineStyle style) const {
        const double spacing = Number(kLineSpacingEdit, kOffset, L"X"),
                     push = Number(kLinePushEdit, kOffset, L"Y");
        RunFramed({name, Needs::Shape, Batch::On}, [&] { MakeEnhancedLine(style, spacing, push); });
    }
} EnhancedLineWindow;

}  // namespace

void OpenEnhancedLine() { EnhancedLineWindow.Open(); }

}  // namespace brisel
