/*
 * Works out a carton's measures once, in the constructor, from the typed dimensions. The material
 * gives the caliper, the structure and mode give allowances in calipers, and the two together move
 * the edges of the walls. The walls are then laid from left to right, each starting where the one
 * before it ends.
 */
#include "dieline/carton.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace brisel {
namespace {

struct Board {
    std::wstring_view name;
    double caliper = 0, fluteFactor = 1, flapInset = 3;
};

// The window lists five of these; the others can be typed.
constexpr Board MaterialThickness[] = {
    {L"250G卡纸", 0.4}, {L"350G卡纸", 0.5},  {L"400G卡纸", 0.55}, {L"450G卡纸", 0.65},
    {L"500G卡纸", 0.7}, {L"700G卡纸", 0.75}, {L"单坑", 1, 2, 4},  {L"双坑", 1.5, 2.5, 5},
};

Board BoardOf(const DieLineParameters& box) {
    const Board* found = std::ranges::find(MaterialThickness, box.material, &Board::name);
    // A simple drawing, or a material that is not in the table, gets the defaults. Their caliper
    // is 0, so every allowance multiplied by it vanishes, even in the corrected modes.
    return box.Simple() || found == std::end(MaterialThickness) ? Board{} : *found;
}

double SlitLockLength(const DieLineParameters& box) {
    constexpr struct {
        double upToLength, longest;
    } kCaps[] = {{40, 4}, {60, 5}, {80, 7}, {140, 8}, {180, 9}, {250, 10}, {350, 11}, {450, 12}, {550, 13}};
    if (box.length <= 20) return 0;
    // For a length of 100 and a dust flap 40 deep, 10.4 rounds to 10 and the cap for lengths up to
    // 140 cuts it to 8. Above 550 there is no cap.
    const double wanted = std::round(box.dustFlapDepth * 0.26);
    for (const auto& cap : kCaps)
        if (box.length <= cap.upToLength) return std::min(wanted, cap.longest);
    return wanted;
}

// In calipers. A flap that closes over another is creased that much further out.
struct Allowances {
    // How far up a piece's lower and upper edges move.
    struct Edges {
        double bottom = 0, top = 0;
    };
    Edges panel1, sides, panel3, glueFlap;
    double offPanel4 = 0, offInnerLid = 0;
};

struct Corrections {
    Allowances inside, outside;
};

// clang-format off
//                                       panel 1  2 and 4  panel 3  glue     off 4  off lid
constexpr Corrections kTuckBothEnds   = {{{0, 1}, {0,  0}, {-1, 0}, {0,  0}, 0,     0},
                                         {{1, 0}, {1, -1}, {0, -1}, {1, -1}, 1,     0}};
constexpr Corrections kTuckTop        = {{{0, 1}, {0,  0}, {0,  0}, {0,  0}, 0,     2},
                                         {{0, 0}, {0, -1}, {0, -1}, {0, -1}, 1,     2}};
constexpr Corrections kHalfFlaps      = {{{0, 2}, {1,  1}, {0,  2}, {1,  1}, 1,     0},
                                         {{0, 0}, {1, -1}, {0,  0}, {1, -1}, 0,     0}};
constexpr Corrections kHalfFlapsCover = {{{0, 4}, {1,  1}, {0,  2}, {1,  1}, 1,     1},
                                         {{0, 0}, {1, -1}, {0,  0}, {1, -1}, 0,     0}};
constexpr Corrections kFullFlaps      = {{{0, 4}, {2,  2}, {1,  3}, {2,  2}, 1,     2},
                                         {{0, 0}, {2, -2}, {1, -1}, {2, -2}, 0,     5}};
// clang-format on

const Corrections& CorrectionsOf(const DieLineParameters& box) {
    switch (box.structure) {
        case Structure::TuckBothEnds: return kTuckBothEnds;
        // A cover changes the allowances of half flaps only; full flaps use one table with or
        // without it.
        case Structure::HalfFlaps: return box.cover ? kHalfFlapsCover : kHalfFlaps;
        case Structure::FullFlaps: return kFullFlaps;
        // The lock bottom and the flat bottom come here too.
        default: return kTuckTop;
    }
}

Allowances AllowancesOf(const DieLineParameters& box) {
    // The normal mode moves no edges, yet the carton keeps its caliper, which the dust flaps still
    // use.
    if (!box.Corrected()) return {};
    return box.mode == DrawingMode::CorrectedOutside ? CorrectionsOf(box).outside : CorrectionsOf(box).inside;
}

}  // namespace

Carton::Carton(const DieLineParameters& parameters) : DieLineParameters(parameters) {
    const Board board = BoardOf(*this);
    // This must be set before the first call of `wall`, which reads it through `this`.
    caliper = board.caliper;
    flapInset = board.flapInset;
    slitLockLength = SlitLockLength(*this);
    slitHeight = std::round(1.5 * board.fluteFactor);

    const Allowances allow = AllowancesOf(*this);
    const auto wall = [this](double left, double across, Allowances::Edges edges) {
        // Both edges are measured upwards, so the height changes by their difference. With a
        // height of 100, a caliper of 0.5 and edges of 1 and -1, the wall stands from 0.5 to 99.5.
        return Bounds{left, edges.bottom * caliper, across, height + (edges.top - edges.bottom) * caliper};
    };
    // On a short carton the glue flap is held to 55% of the panel it is glued to: for a length of
    // 20, a typed 15 becomes 11.
    const double glueWidth = std::min(typedGlueWidth, 0.55 * length);
    glueFlap = wall(-glueWidth, glueWidth, allow.glueFlap);
    panel1 = wall(0, length, allow.panel1);
    panel2 = wall(panel1.Right(), width, allow.sides);
    panel3 = wall(panel2.Right(), length, allow.panel3);
    panel4 = wall(panel3.Right(), width - allow.offPanel4 * caliper, allow.sides);
    innerLidDepth = width - allow.offInnerLid * caliper;
}

std::vector<double> Carton::LockCentres(double lock) const {
    if (!doubleLock) return {length / 2};
    // The two centres mirror each other: for a length of 100, a margin of 13 and a lock of 20 they
    // are 23 and 77.
    return {lockMargin + lock / 2, length - lockMargin - lock / 2};
}

}  // namespace brisel
