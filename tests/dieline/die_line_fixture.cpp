#include "dieline/die_line_fixture.h"

#include <sstream>

namespace workbench {

void DieLineTest::SetUp() {
    PluginTest::SetUp();
    NewDocument();
    window = Command("包装刀线");
    for (HWND child = GetWindow(window.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        opened_.push_back(StateOf(child));
}

void DieLineTest::Choose(const std::string& words) const {
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        if (const size_t sign = word.find('='); sign != word.npos)
            window.Set(word.substr(0, sign), word.substr(sign + 1));
        else if (word == "普通盒" || word == "平口箱")
            window.Choose(kType, word);
        else if (word.ends_with("卡纸") || word.ends_with("坑"))
            window.Choose(kMaterial, word);
        else if (word.starts_with('-'))
            window.Untick(word.substr(1));
        else
            window.Tick(word);
    }
}

void DieLineTest::ResetControls() const {
    for (const auto& [control, text, ticked, enabled, visible] : opened_) {
        const ControlState now = StateOf(control);
        if (now.text != text) {
            SetWindowTextW(control, text.c_str());
            SendMessageW(control, CB_SELECTSTRING, WPARAM(-1), LPARAM(text.c_str()));
        }
        if (now.ticked != ticked) SendMessageW(control, BM_SETCHECK, ticked, 0);
        if (now.enabled != enabled) EnableWindow(control, enabled);
        if (now.visible != visible) ShowWindow(control, visible ? SW_SHOW : SW_HIDE);
    }
}

DieLineTest::ControlState DieLineTest::StateOf(HWND control) {
    wchar_t text[32] = L"";
    GetWindowTextW(control, text, std::size(text));
    return {control, text, SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED,
            bool(IsWindowEnabled(control)), bool(IsWindowVisible(control))};
}

Shapes DieLineTest::Generate() {
    const size_t before = PageShapes().size();
    window.Press(kGenerate);
    EXPECT_EQ(PageShapes().size(), before + 1);
    if (PageShapes().empty()) return {};
    EXPECT_THAT(Selection(), ElementsAre(PageShapes().back()));
    return PageShapes().back()->members.Items();
}

Box BoxOf(const Shape& piece) {
    const Point corner = piece.InDocument()->ActivePage().LowerLeft();
    return Box::Between(piece.Bounds().At({0, 0}) - corner, piece.Bounds().At({1, 1}) - corner);
}

std::vector<Point> NodesOf(const Shape& piece) {
    std::vector<Point> points;
    for (const Subpath& subpath : piece.Contours().subpaths)
        for (const Node& node : subpath.nodes)
            points.push_back(node.at - piece.InDocument()->ActivePage().LowerLeft());
    return points;
}

bool Near(double a, double b) { return std::abs(a - b) <= kDieTolerance; }

bool Near(const Box& a, const Box& b) {
    return Near(a.left, b.left) && Near(a.bottom, b.bottom) && Near(a.right, b.right) && Near(a.top, b.top);
}

}  // namespace workbench
