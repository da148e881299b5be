#pragma once

#include "support/fixture.h"

namespace workbench {

enum DieLineControl {
    kGenerate = 4376,
    kType = 4387,
    kPreview = 4388,
    kMaterial = 4390,
    kAcross = 4394,
    kGapAcross,
    kDown,
    kGapDown,
    kNarrowTuck = 4407,
    kLockMargin,
    kLength,
    kWidth = 4417,
    kHeight,
    kDustFlap,
    kGlue,
    kTuck,
    kBottomDepth,
    kBottomWidth,
    kLockDepth,
    kLockWidth
};

// A die is cut to a hundredth of a millimetre.
inline constexpr double kDieTolerance = 0.01;

// It starts with an empty document and the window open.
class DieLineTest : public PluginTest {
protected:
    void SetUp() override;

    // Works the window by words: a type, a material, a caption to tick, or with "-" in front one to untick,
    // or ID=TEXT to type.
    void Choose(const std::string& words) const;
    // Puts the controls back as they were when the window opened, which is far quicker than a new window.
    void ResetControls() const;
    // Returns the members of the one group that it draws and selects.
    Shapes Generate();

    ToolDriver window{host, nullptr};

private:
    struct ControlState {
        HWND control;
        std::wstring text;
        bool ticked, enabled, visible;
    };
    static ControlState StateOf(HWND control);

    std::vector<ControlState> opened_;
};

// From the page's lower-left corner.
Box BoxOf(const Shape& piece);
std::vector<Point> NodesOf(const Shape& piece);
bool Near(double a, double b);
bool Near(const Box& a, const Box& b);

// Where the knife runs along one outline of a piece, curves in short straight steps.
using KnifeLine = std::vector<Point>;
std::vector<KnifeLine> KnifeLinesOf(const Shape& piece);
// Where one line cuts through the other. Meeting at a point, touching and running along each other are not
// crossing.
struct Crossing {
    Point at;
    // Whether the first line, and the second, runs straight up, or straight across, where they cross.
    std::array<bool, 2> upright, level;
};
std::vector<Crossing> Crossings(const KnifeLine& a, const KnifeLine& b);
std::vector<Point> SelfCrossings(const KnifeLine& line);
// Pieces of different copies that cross or lie one within the other.
int Collisions(const Shapes& copies);

}  // namespace workbench
