/*
 * Works the die-line window for the tests and measures what it draws. Choose turns words into
 * control changes, Generate presses the button and returns the new pieces, and ResetControls
 * restores the state that SetUp recorded, so one window can serve many cases. The other functions
 * turn pieces into boxes, nodes and lines measured from the page's lower-left corner, and search
 * those lines for cuts across each other.
 */
#include "dieline/die_line_fixture.h"

#include <sstream>

namespace workbench {

void DieLineTest::SetUp() {
    PluginTest::SetUp();
    NewDocument();
    window = Command("包装刀线");
    // The record has to be taken before a test touches a control, because ResetControls compares
    // against it.
    for (HWND child = GetWindow(window.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        opened_.push_back(StateOf(child));
}

void DieLineTest::Choose(const std::string& words) const {
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        // The sign is looked for first, so "4390=700G卡纸" goes to the control with that ID and is
        // not taken for a material by its ending. Words take effect from left to right.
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
            // A drop-down list does not take its text from SetWindowText, so its entry is selected
            // instead; -1 searches from the top.
            SendMessageW(control, CB_SELECTSTRING, WPARAM(-1), LPARAM(text.c_str()));
        }
        // BM_SETCHECK sends the window no click, so nothing there reacts to it. Enabled and
        // visible states are therefore put back one by one below.
        if (now.ticked != ticked) SendMessageW(control, BM_SETCHECK, ticked, 0);
        if (now.enabled != enabled) EnableWindow(control, enabled);
        if (now.visible != visible) ShowWindow(control, visible ? SW_SHOW : SW_HIDE);
    }
}

DieLineTest::ControlState DieLineTest::StateOf(HWND control) {
    // Room for 31 characters and the closing null; longer text is recorded cut.
    wchar_t text[32] = L"";
    GetWindowTextW(control, text, std::size(text));
    return {control, text, SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED,
            bool(IsWindowEnabled(control)), bool(IsWindowVisible(control))};
}

Shapes DieLineTest::Generate() {
    const size_t before = PageShapes().size();
    window.Press(kGenerate);
    EXPECT_EQ(PageShapes().size(), before + 1);
    // EXPECT_EQ does not stop the function, and back() on an empty list is undefined.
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

std::vector<KnifeLine> KnifeLinesOf(const Shape& piece) {
    std::vector<KnifeLine> lines;
    const Point corner = piece.InDocument()->ActivePage().LowerLeft();
    for (const Subpath& subpath : piece.Contours().subpaths) {
        // One line per outline, so that no false segment joins the end of one to the start of the
        // next.
        KnifeLine& line = lines.emplace_back(subpath.Flattened(kDieTolerance));
        for (Point& point : line) point = point - corner;
    }
    return lines;
}

namespace {

// How far p stands to the left of the line through a and b.
double Side(Point a, Point b, Point p) { return Cross(b - a, p - a) / Distance(a, b); }

// Closer than this is touching. Shaping leaves the corners of its results that little off.
constexpr double kTouch = 0.001;

// Both distances must exceed kTouch, on opposite sides. An end that lies on the line therefore
// does not count as cutting through it.
bool Apart(double s, double t) { return (s > kTouch && t < -kTouch) || (s < -kTouch && t > kTouch); }

std::optional<Point> CrossingOf(Point a, Point b, Point c, Point d) {
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
        std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
        return {};
    // Side divides by the length of the segment, so the shortest ones are dropped before it is
    // called.
    if (Distance(a, b) < kTouch || Distance(c, d) < kTouch) return {};
    const double sa = Side(c, d, a), sb = Side(c, d, b);
    // Both tests are needed: a and b may lie on either side of the endless line through c and d
    // and still pass beyond the segment's end.
    if (!Apart(sa, sb) || !Apart(Side(a, b, c), Side(a, b, d))) return {};
    // The signs differ here, so the divisor cannot be zero. With sa = 3 and sb = -1 the crossing
    // lies 3/4 of the way from a to b.
    const double along = sa / (sa - sb);
    return Point{a.x + (b.x - a.x) * along, a.y + (b.y - a.y) * along};
}

Box ExtentOf(const KnifeLine& line) {
    Box box;
    for (const Point point : line) box.Add(point);
    return box;
}

}  // namespace

std::vector<Crossing> Crossings(const KnifeLine& a, const KnifeLine& b) {
    std::vector<Crossing> found;
    if (!ExtentOf(a).Grown(kTouch).Overlaps(ExtentOf(b))) return found;
    for (size_t i = 1; i < a.size(); ++i)
        for (size_t j = 1; j < b.size(); ++j)
            if (const auto at = CrossingOf(a[i - 1], a[i], b[j - 1], b[j]))
                found.push_back(
                    {*at,
                     {std::abs(a[i].x - a[i - 1].x) < kTouch, std::abs(b[j].x - b[j - 1].x) < kTouch},
                     {std::abs(a[i].y - a[i - 1].y) < kTouch, std::abs(b[j].y - b[j - 1].y) < kTouch}});
    return found;
}

std::vector<Point> SelfCrossings(const KnifeLine& line) {
    std::vector<Point> found;
    // The line needs at least one point, as the unsigned size would wrap below zero.
    const size_t segments = line.size() - 1;
    // Neighbouring segments share a point, so j starts two further on. In a closed line the first
    // and last segments are neighbours too: of the 4 segments of a square, the pair 0 and 3 is
    // skipped.
    for (size_t i = 0; i < segments; ++i)
        for (size_t j = i + 2; j < segments; ++j)
            if (i > 0 || j + 1 < segments || Distance(line.front(), line.back()) > kTouch)
                if (const auto at = CrossingOf(line[i], line[i + 1], line[j], line[j + 1]))
                    found.push_back(*at);
    return found;
}

namespace {

// Whether a corner of one piece, or the middle of one of its sides, lies well inside the other.
bool CutsInto(const Shape& piece, const Shape& other) {
    const Path area = other.Contours();
    const Box within = other.Bounds();
    for (const Subpath& subpath : piece.Contours().subpaths)
        for (size_t i = 0; i < subpath.SegmentCount(); ++i)
            for (const Point point : {subpath.SegmentAt(i).start, subpath.SegmentAt(i).At(0.5)})
                if (within.Contains(point) && area.Encloses(point) && area.DistanceTo(point) > kDieTolerance)
                    return true;
    return false;
}

struct Cut {
    // Not owned: the copies passed to Collisions keep the piece alive.
    const Shape* piece;
    std::vector<KnifeLine> lines;
};

bool Collide(const Cut& cut, const Cut& other) {
    if (!cut.piece->Bounds().Overlaps(other.piece->Bounds())) return false;
    // A piece wholly inside another crosses none of its lines, and only the inner one has points
    // within the other, hence both directions. Bars that cross away from their middles have no
    // such point and are left to Crossings.
    if (CutsInto(*cut.piece, *other.piece) || CutsInto(*other.piece, *cut.piece)) return true;
    for (const KnifeLine& line : cut.lines)
        for (const KnifeLine& otherLine : other.lines)
            if (!Crossings(line, otherLine).empty()) return true;
    return false;
}

}  // namespace

int Collisions(const Shapes& copies) {
    std::vector<std::vector<Cut>> cuts;
    for (const ShapePtr& copy : copies) {
        // Added even for a copy without members, so that cuts[i] belongs to copies[i].
        cuts.emplace_back();
        for (const ShapePtr& piece : copy->members)
            cuts.back().push_back({piece.get(), KnifeLinesOf(*piece)});
    }
    // Counts pairs of pieces, however often the two cross. Starting j at i + 1 takes each pair of
    // copies once and leaves out pieces of the same copy.
    int count = 0;
    for (size_t i = 0; i < copies.size(); ++i)
        for (size_t j = i + 1; j < copies.size(); ++j)
            if (copies[i]->Bounds().Overlaps(copies[j]->Bounds()))
                for (const Cut& cut : cuts[i])
                    for (const Cut& other : cuts[j]) count += Collide(cut, other);
    return count;
}

}  // namespace workbench
