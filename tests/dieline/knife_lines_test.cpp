// Over cartons of many sizes, as the window suggests their flaps: no knife line crosses itself or another,
// except a lock tab across its fold, and copies imposed edge to edge never cross.
#include <span>

#include "dieline/die_line_fixture.h"

namespace workbench {
namespace {

// Typed in this order, so that the window fills in the rest: its own carton, a slim one, dust flaps deeper
// than half of lid and tuck (35 on 50 + 15, and 60 on 100 + 15), a long one and a wide, low one.
constexpr const char* kSizes[] = {
    "",
    "4409=63.5 4417=22.2 4418=101.6",
    "4421=15",
    "4409=100 4417=100 4418=100 4419=60",
    "4409=300 4417=80 4418=150",
    "4409=240 4417=120 4418=90 4419=70",
};
constexpr const char* kBoards[] = {"250G卡纸", "350G卡纸", "400G卡纸", "单坑", "双坑"};
constexpr const char* kModes[] = {"简单", "正常", "修位 -外尺寸", "修位 外尺寸"};
constexpr const char* kArrangements[] = {"顺拼", "反扣", "错位"};

struct Closure {
    const char* words;
    std::vector<const char*> options;
    // Whether the rows may be turned to nest, and with which options.
    const char* nestsWith;
};

const Closure kTuckBoth{"上下双插", {"", "加保险扣", "加保险扣 双扣 加手指位"}, nullptr};
const std::vector<const char*> kTuckTopOptions = {"",     "加保险扣",       "加保险扣 双扣 加手指位",
                                                  "复盖", "复盖 双扣 复插", "复盖 -提手 双扣 加手指位"};
const Closure kLockBottom{"上插下扣", kTuckTopOptions, ""};
const Closure kFlatBottom{"上插下平", kTuckTopOptions, ""};
const std::vector<const char*> kSlottedOptions = {"", "复盖", "复盖 双扣 复插", "复盖 -提手 双扣 加手指位"};
const Closure kHalfFlaps{"平口箱 上下半平", kSlottedOptions, "复盖"};
const Closure kFullFlaps{"平口箱 上下全平", kSlottedOptions, "复盖"};

class DieLineKnives : public DieLineTest {
protected:
    void CutEvery(const Closure& closure) {
        size_t turn = 0;
        for (const char* size : kSizes)
            for (const char* options : closure.options) {
                ResetControls();
                const std::string carton = std::string(size) + " " + closure.words + " " + options;
                Choose(carton + " 自动拼版 4394=2 4396=2 4395=0 4397=0");
                const bool nests = closure.nestsWith && std::string(options).starts_with(closure.nestsWith);
                for (const char* mode : kModes)
                    for (const char* board : kBoards) {
                        const std::string more =
                            std::string(mode) + " " + board + " " + (nests ? kArrangements[turn++ % 3] : "");
                        SCOPED_TRACE(carton + " " + more);
                        Choose(more);
                        Cut(carton);
                        if (HasFailure()) return;
                    }
            }
    }

private:
    void Cut(const std::string& words) {
        const size_t before = PageShapes().size();
        window.Press(kGenerate);
        if (PageShapes().size() == before) {
            // Only a handle, a cover's locks or two locks that do not fit are refused.
            EXPECT_THAT(Messages(), ElementsAre(AnyOf(HasSubstr("提手"), HasSubstr("锁扣"))));
            EXPECT_THAT(words, AnyOf(HasSubstr("复盖"), HasSubstr("双扣")));
            return;
        }
        const Shapes copies = PageShapes().back()->members.Items();
        ASSERT_EQ(copies.size(), 4u);
        tab_ = {std::stod(window.Text(kLockWidth)), 2 * std::stod(window.Text(kLockDepth))};
        // The second column repeats the first.
        for (const ShapePtr& copy : std::span(copies).first(2)) CutsOnlyWhereMeant(copy->members.Items());
        EXPECT_EQ(Collisions(copies), 0);
        Undo();
    }

    // A lock tab stands across its fold: its sides may cut through the fold and through the lid beyond it.
    bool IsTab(const Shape& piece) const {
        const Box box = BoxOf(piece);
        return Near(box.Width(), tab_.x) && Near(box.Height(), tab_.y);
    }

    // The width and the height of a lock tab.
    Point tab_;

    void CutsOnlyWhereMeant(const Shapes& pieces) const {
        std::vector<std::vector<KnifeLine>> lines;
        std::vector<bool> tabs;
        for (const ShapePtr& piece : pieces) {
            tabs.push_back(IsTab(*piece));
            lines.push_back(KnifeLinesOf(*piece));
            for (const KnifeLine& line : lines.back())
                for (const Point at : SelfCrossings(line))
                    ADD_FAILURE() << "crosses itself at " << at.x << ", " << at.y << ": "
                                  << testing::PrintToString(Place(piece));
        }
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                const bool tab[] = {tabs[i], tabs[j]};
                for (const KnifeLine& line : lines[i])
                    for (const KnifeLine& other : lines[j])
                        for (const Crossing& crossing : Crossings(line, other)) {
                            const auto acrossFold = [&](int t) {
                                return tab[t] && crossing.upright[t] && crossing.level[1 - t];
                            };
                            if (acrossFold(0) || acrossFold(1)) continue;
                            ADD_FAILURE() << "cuts through at " << crossing.at.x << ", " << crossing.at.y
                                          << ": " << testing::PrintToString(Place(pieces[i])) << " and "
                                          << testing::PrintToString(Place(pieces[j]));
                        }
            }
    }
};

TEST_F(DieLineKnives, TuckAtBothEnds) { CutEvery(kTuckBoth); }
TEST_F(DieLineKnives, LockBottom) { CutEvery(kLockBottom); }
TEST_F(DieLineKnives, FlatBottom) { CutEvery(kFlatBottom); }
TEST_F(DieLineKnives, HalfFlaps) { CutEvery(kHalfFlaps); }
TEST_F(DieLineKnives, FullFlaps) { CutEvery(kFullFlaps); }

}  // namespace
}  // namespace workbench
