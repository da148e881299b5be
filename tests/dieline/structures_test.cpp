// Every carton that the window allows: each piece hangs on its neighbour, and there is no other piece.
#include <span>

#include "dieline/die_line_fixture.h"

namespace workbench {
namespace {

// The window's dimensions are 180 x 50 x 210, with a tuck of 20 and lock tabs of 40 x 20.
constexpr double L = 180, W = 50, H = 210, T = 20, kTabWidth = 40, kTabDepth = 20;

// In Inspection the caliper becomes t_ and the slit height r_, except in 简单, which puts 0 and 2 in
// their place.
struct Board {
    const char* name;
    double caliper, slitHeight;
};
// The order counts: InspectEvery takes boards from the end, so last(3) gives 400G卡纸, 单坑 and 双坑,
// and last(1) gives 双坑.
constexpr Board kBoards[] = {
    {"250G卡纸", 0.4, 2}, {"350G卡纸", 0.5, 2}, {"400G卡纸", 0.55, 2}, {"单坑", 1, 3}, {"双坑", 1.5, 4}};

// In calipers: how far up the bottom and the top of panels 1, 2 and 3 are, and how much narrower panel 4 is.
using Corrections = std::array<double, 7>;
struct Closure {
    const char* words;
    bool slotted, tuckAtBottom;
    Corrections inside, outside;
};
// Traced for 双坑, caliper 1.5, with outside dimensions: panel 1 runs from 1.5 to 210, panels 2 and
// 4 from 1.5 to 208.5, panel 3 from 0 to 208.5, and panel 4 is 48.5 wide.
constexpr Closure kTuckBoth{"上下双插", false, true, {0, 1, 0, 0, -1, 0, 0}, {1, 0, 1, -1, 0, -1, 1}};
constexpr Closure kLockBottom{"上插下扣", false, false, {0, 1, 0, 0, 0, 0, 0}, {0, 0, 0, -1, 0, -1, 1}};
constexpr Closure kFlatBottom{"上插下平", false, false, kLockBottom.inside, kLockBottom.outside};
constexpr Closure kHalfFlaps{"平口箱 上下半平", true, false, {0, 2, 1, 1, 0, 2, 1}, {0, 0, 1, -1, 0, 0, 0}};
constexpr Closure kFullFlaps{"平口箱 上下全平", true, false, {0, 4, 2, 2, 1, 3, 1}, {0, 0, 2, -2, 1, -1, 0}};

// Takes the pieces of one die line as they are accounted for.
class Inspection {
public:
    // Keeps a reference to the closure, so the closure must outlive the inspection, and Run can
    // tell kHalfFlaps by its address. A blank must stand before the first option, or Has does not
    // find it.
    Inspection(Shapes pieces, const Closure& closure, const Board& board, std::string options)
        : pieces_(std::move(pieces)), closure_(closure), options_(std::move(options)) {
        t_ = Has("简单") ? 0 : board.caliper;
        r_ = Has("简单") ? 2 : board.slitHeight;
    }

    // Accounts for the pieces by taking them out of pieces_ one at a time: panels first, because
    // their boxes give the creases for what follows, and at the end whatever is left over is a
    // failure.
    void Run() {
        Corrections by = !Has("修位") ? Corrections{} : Has("-外尺寸") ? closure_.inside : closure_.outside;
        // by is a copy, so doubling leaves the table alone. With inside dimensions on 双坑 the top
        // of panel 1 goes from 2 to 4 calipers up, 213 to 216; with outside dimensions the entry
        // is 0 and stays so.
        if (&closure_ == &kHalfFlaps && Has("复盖")) by[1] *= 2;
        const auto panel = [&](double left, double width, int column) {
            return Take("panel", {left, by[column] * t_, left + width, H + by[column + 1] * t_});
        };
        // The left edges come out at 0, 180, 230 and 410. Panel 4 shares the heights of panel 2,
        // which is why both pass column 2.
        const Box first = panel(0, L, 0), second = panel(L, W, 2), third = panel(L + W, L, 4),
                  fourth = panel(2 * L + W, W - by[6] * t_, 2);
        // It is glued inside panel 4, so it ends where that panel ends.
        Take("glue flap", [&](const Shape& piece) {
            const Box box = BoxOf(piece);
            return Near(box.right, 0) && Near(box.bottom, fourth.bottom) && Near(box.top, fourth.top);
        });
        for (const Box& side : {second, fourth}) TakeFlap(side, side.top, 1), TakeFlap(side, side.bottom, -1);

        TakeFlap(first, first.top, 1);
        TakeFlap(third, third.bottom, -1);
        if (closure_.tuckAtBottom)
            TakeTuck(third, third.bottom - W, -1, first, first.bottom);
        else
            TakeFlap(first, first.bottom, -1);
        if (Has("复盖"))
            TakeCover(first, third);
        else if (closure_.slotted)
            TakeFlap(third, third.top, 1);
        else
            TakeTuck(first, first.top + W, 1, third, third.top);
        for (const ShapePtr& piece : pieces_)
            ADD_FAILURE() << "stray: " << testing::PrintToString(Place(piece));
    }

private:
    // Blanks on both sides keep a word from matching its negation: 提手 is not found in -提手.
    bool Has(const std::string& word) const { return (options_ + " ").find(" " + word + " ") != word.npos; }
    double Notch() const { return Has("加手指位") && !Has("简单") ? 7 : 0; }

    // Removing the match means that one piece cannot stand for two. When nothing fits, the failure
    // is recorded and an empty box returned, so the run goes on and reports what else is wrong.
    Box Take(const std::string& what, const std::function<bool(const Shape&)>& fits) {
        const auto found = std::ranges::find_if(pieces_, [&](const ShapePtr& piece) { return fits(*piece); });
        if (found == pieces_.end()) {
            ADD_FAILURE() << "no " << what << " where it belongs";
            return {};
        }
        const Box box = BoxOf(**found);
        pieces_.erase(found);
        return box;
    }

    Box Take(const std::string& what, const Box& place) {
        return Take(what, [&](const Shape& piece) { return Near(BoxOf(piece), place); });
    }

    // Whether the piece is no wider than the panel, and is creased along all but a caliper at each end.
    bool HangsOn(const Shape& piece, const Box& panel, double y) const {
        // The fold is the stretch between the outermost nodes at height y. On a panel 180 wide in
        // 双坑 it must exceed 177, less the tolerance.
        Box fold;
        for (const Point node : NodesOf(piece))
            if (Near(node.y, y)) fold.Add(node);
        const Box box = BoxOf(piece);
        return fold.Width() > panel.Width() - 2 * t_ - kDieTolerance &&
               box.left > panel.left - kDieTolerance && box.right < panel.right + kDieTolerance;
    }

    Box TakeFlap(const Box& panel, double y, int outward) {
        return Take("flap at x " + std::to_string(panel.left), [&](const Shape& piece) {
            return HangsOn(piece, panel, y) && Near(outward > 0 ? BoxOf(piece).bottom : BoxOf(piece).top, y);
        });
    }

    void TakeTuck(const Box& hinged, double crease, int outward, const Box& wall, double mouth) {
        Take("tuck", [&](const Shape& piece) {
            return HangsOn(piece, hinged, crease) &&
                   Near(outward > 0 ? BoxOf(piece).top : BoxOf(piece).bottom, crease + outward * T);
        });
        if (!Has("加保险扣")) return;
        // In 简单 the slit runs from the crease 2 outward into the tuck. Otherwise it runs back into
        // the lid: 4 for 双坑, or 11 with 加手指位.
        const double reach = Has("简单") ? r_ : -r_ - Notch();
        for (const double centre : Has("双扣") ? std::vector{43.0, 137.0} : std::vector{L / 2}) {
            Take("tab", Across(wall.left + centre, kTabWidth, mouth - kTabDepth, mouth + kTabDepth));
            Take("slit", Across(hinged.left + centre, kTabWidth + 2, crease, crease + outward * reach));
        }
    }

    void TakeCover(const Box& first, const Box& third) {
        const Box inner = TakeFlap(third, third.top, 1);
        if (Has("复插")) TakeFlap(inner, inner.top, 1);
        if (Has("提手")) {
            Take("handle", Across(L / 2, 110, first.top + 15, first.top + 35));
            for (const double x : {269, 371})
                Take("strap slot", Across(x, 8, inner.Centre().y - 10, inner.Centre().y + 10));
        }
        const double crease = first.top + W, tuck = Has("双扣") ? 45 : 90;
        // For a slotted closure the tab is centred on its slot, which is r_ high: 2 above the
        // panel for 双坑, 1 in 简单.
        const double tab = third.top + (closure_.slotted ? r_ / 2 : 0);
        for (const double centre : Has("双扣") ? std::vector{45.5, 134.5} : std::vector{L / 2}) {
            Take("narrow tuck", Across(centre, tuck, crease, crease + T));
            Take("slit", Across(centre, kTabWidth + 2, crease - Notch(), crease + r_));
            Take("slot", Across(third.left + centre, tuck + 2, third.top, third.top + r_));
            Take("tab", Across(third.left + centre, kTabWidth, tab - kTabDepth, tab + kTabDepth));
        }
    }

    // y2 may lie below y1, as it does for slits that run back from a top crease.
    static Box Across(double centre, double width, double y1, double y2) {
        return Box::Between({centre - width / 2, y1}, {centre + width / 2, y2});
    }

    Shapes pieces_;
    const Closure& closure_;
    std::string options_;
    double t_, r_;
};

// The words for each choice of options, in an order in which the window lets them be chosen.
Texts OptionsOf(const Closure& closure) {
    // Ends up with 5 entries for 上下双插, 21 for 上插下扣 and 上插下平, and 17 for the slotted closures.
    Texts options = {""};
    const Texts locks = {"单扣 -加手指位", "单扣 加手指位", "双扣 加手指位", "双扣 -加手指位"};
    if (!closure.slotted)
        for (const std::string& lock : locks) options.push_back("加保险扣 " + lock);
    if (closure.tuckAtBottom) return options;
    for (const std::string& lock : locks)
        for (const char* more : {" 提手 -复插", " 提手 复插", " -提手 复插", " -提手 -复插"})
            options.push_back("复盖 " + lock + more);
    return options;
}

class DieLineStructures : public DieLineTest {
protected:
    // Settings stay in the window from one round to the next, so an entry names what changes, and
    // Undo empties the page before the next carton.
    void InspectEvery(const Closure& closure) {
        Choose(closure.words);
        for (const std::string& options : OptionsOf(closure)) {
            Choose(options);
            // The cards differ in caliper alone: one of them stands for all among the many covers. The box
            // for outside dimensions is hidden in the normal mode, once ticked and once not.
            const size_t all = options.starts_with("复盖") ? 3 : std::size(kBoards);
            // That makes 17 cartons for an entry without a cover and 11 with one.
            const std::pair<const char*, size_t> modes[] = {
                {"简单", 1}, {"正常", all}, {"修位 -外尺寸", all}, {"正常", 1}, {"修位 外尺寸", all}};
            for (const auto& [mode, boards] : modes) {
                Choose(mode);
                for (const Board& board : std::span(kBoards).last(boards)) {
                    const std::string words = " " + options + " " + mode;
                    SCOPED_TRACE(board.name + words);
                    Choose(board.name);
                    // The strap slots would cut through the tabs of a double lock.
                    if (words.find(" 双扣 ") != words.npos && words.find(" 提手 ") != words.npos) {
                        // A strap slot spans x 265 to 273, within the 255.5 to 295.5 of the double
                        // lock's first tab, so a refusal is expected and there is no carton to
                        // inspect or undo.
                        window.Press(kGenerate);
                        EXPECT_THAT(Messages(),
                                    ElementsAre("提手会切到锁扣或手指位，请取消提手或减小锁扣 H！"));
                        continue;
                    }
                    Inspection(Generate(), closure, board, words).Run();
                    Undo();
                    ASSERT_THAT(PageShapes(), IsEmpty());
                    if (HasFailure()) return;
                }
            }
        }
    }
};

TEST_F(DieLineStructures, TuckAtBothEnds) { InspectEvery(kTuckBoth); }
TEST_F(DieLineStructures, LockBottom) { InspectEvery(kLockBottom); }
TEST_F(DieLineStructures, FlatBottom) { InspectEvery(kFlatBottom); }
TEST_F(DieLineStructures, HalfFlaps) { InspectEvery(kHalfFlaps); }
TEST_F(DieLineStructures, FullFlaps) { InspectEvery(kFullFlaps); }

}  // namespace
}  // namespace workbench
