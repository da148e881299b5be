/*
 * Checks the die line window as a set of linked controls, apart from the drawing it makes. A test
 * chooses words or types numbers in sequence, then State turns the controls named into one line of
 * text to compare, and Shows compares the preview's pixels with a bitmap from the program's
 * resources. Later choices act on what earlier ones left, so the order of the words matters, and
 * the tables of cases reset the controls before each row.
 */
#include "dieline/die_line_fixture.h"

namespace workbench {
namespace {

std::vector<char> PixelsOf(HANDLE bitmap) {
    // With a null buffer GetBitmapBits returns the size needed; for a handle that is no bitmap it
    // returns 0 and the vector stays empty.
    std::vector<char> pixels(GetBitmapBits(HBITMAP(bitmap), 0, nullptr));
    GetBitmapBits(HBITMAP(bitmap), LONG(pixels.size()), pixels.data());
    return pixels;
}

class DieLineWindow : public DieLineTest {
protected:
    // "-" for a hidden control; otherwise its text or its tick, in brackets while it is disabled.
    std::string State(std::initializer_list<ToolDriver::Control> controls) const {
        std::string state;
        for (const auto& control : controls) {
            // Edit fields go by number, tick boxes by their caption. The cast is needed because a
            // caption's first byte may be negative as a char, which isdigit must not be given.
            const bool edit = std::isdigit(static_cast<unsigned char>(control.name[0]));
            const std::string value = edit ? window.Text(control) : window.Ticked(control) ? "x" : "o";
            state += !window.Visible(control) ? "-" : window.Enabled(control) ? value : "(" + value + ")";
            state += ' ';
        }
        return state.substr(0, state.size() - 1);
    }

    bool Shows(int picture) const {
        const HANDLE wanted = LoadImageW(HINSTANCE(GetWindowLongPtrW(window.Handle(), GWLP_HINSTANCE)),
                                         MAKEINTRESOURCEW(picture), IMAGE_BITMAP, 0, 0, 0);
        const HANDLE shown = HANDLE(SendMessageW(window.Find(kPreview), STM_GETIMAGE, IMAGE_BITMAP, 0));
        // The handles differ even for the same picture, so the pixels are compared. Two empty
        // results would be equal, hence the first condition.
        const bool same = !PixelsOf(wanted).empty() && PixelsOf(wanted) == PixelsOf(shown);
        // The bitmap loaded here is this method's to delete; the shown one still belongs to the
        // control.
        DeleteObject(wanted);
        return same;
    }
};

// With length 180 and width 90 the bottom width is 101 when the width is typed last, but 100.8,
// 0.56 times the length, when the length is; 200.5 likewise gives 112.28.
TEST_F(DieLineWindow, DimensionsFollowTheOneBeingTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "35 20 20 20 130 (20) (40) (90) (23)"},
        {"4409=120", "35 15 15 15 70 (15) (20) (60) (16)"},
        {"4409=200", "35 20 20 10 150 (20) (40) (100) (26)"},
        {"4417=90 4409=200.5", "45 25 25 25 112.28 (25) (50) (100) (26)"},
        {"4417=90", "45 20 20 20 101 (20) (40) (90) (23)"},
        {"4417=90 4409=180", "45 20 20 20 100.8 (20) (40) (90) (23)"},
        {"4417=30", "15 20 20 10 150 (20) (40) (90) (23)"},
        {"上插下平 4409=180", "35 20 20 10 130 (20) (40) (90) (23)"},
        {"上插下平 4421=18 上插下扣", "35 20 18 18 130 (18) (20) (90) (23)"},
        {"加保险扣 4424=14", "35 20 20 20 130 14 15 (90) (23)"},
        {"加保险扣 4424=25", "35 20 20 20 130 25 50 (90) (23)"},
        {"4423=100 4420=12", "35 12 20 20 130 (20) (40) (90) (23)"},
        {"双扣", "35 20 20 20 130 (20) (40) 45 23"},
        {"双扣 4407=50 4408=30", "35 20 20 20 130 (20) (40) 50 30"},
        {"双扣 4409=100", "35 15 15 15 56 (15) (20) 25 13"},
        {"平口箱 4417=75 4409=300", "(38) 20 - - - (20) (40) (90) (23)"},
        {"4387=圆筒 4417=90", "35 20 20 20 130 (20) (40) (90) (23)"},
    };
    for (const auto& [words, wanted] : cases) {
        ResetControls();
        Choose(words);
        EXPECT_EQ(State({kDustFlap, kGlue, kTuck, kBottomDepth, kBottomWidth, kLockDepth, kLockWidth,
                         kNarrowTuck, kLockMargin}),
                  wanted)
            << words;
    }
}

TEST_F(DieLineWindow, OptionsAndPictureFollowTheStructure) {
    struct Case {
        const char *words, *options;
        int picture;
    };
    const Case cases[] = {
        {"", "- o - o (o) (o) o o x", 4157},
        {"修位 加保险扣", "x x o o (o) (o) o o x", 4156},
        {"修位 正常 上下双插", "- o - (o) (o) (o) x (o) (o)", 4155},
        {"复盖 上下双插", "- x o (o) (x) (o) x (o) (o)", 4154},
        {"上下双插 上插下平", "- o - o (o) (o) o o x", 4159},
        {"加保险扣 上插下平", "- x o o (o) (o) o o x", 4158},
        {"复盖", "- x o x x o o o x", 4163},
        {"复盖 -提手", "- x o x o o o o x", 4162},
        {"复盖 -复盖", "- o - o (x) (o) o o x", 4157},
        {"复盖 上插下平", "- x o x x o o o x", 4161},
        {"上插下平 复盖 -提手", "- x o x o o o o x", 4160},
        {"加保险扣 平口箱", "- (o) - o (o) (o) x (o) (o)", 4172},
        {"复盖 平口箱", "- (o) - x x o x o o", 4171},
        {"平口箱 复盖 -提手", "- (x) o x o o o o x", 4170},
        {"平口箱 上下全平", "- (o) - o (o) (o) x (o) (o)", 4167},
        {"平口箱 复盖 上下全平", "- (x) o x x o o o x", 4169},
        {"平口箱 上下全平 复盖 -提手", "- (x) o x o o o o x", 4168},
        {"平口箱 普通盒", "- o - o (o) (o) o o x", 4157},
    };
    for (const auto& [words, options, picture] : cases) {
        ResetControls();
        Choose(words);
        EXPECT_EQ(State({"外尺寸", "加保险扣", "加手指位", "复盖", "提手", "复插", "顺拼", "反扣", "错位"}),
                  options)
            << words;
        EXPECT_TRUE(Shows(picture)) << words;
        // Guards against a Shows that accepts any picture; 4157 itself is checked against 4159.
        EXPECT_FALSE(Shows(picture == 4157 ? 4159 : 4157)) << words;
    }
}

TEST_F(DieLineWindow, ChangingTheTypeStartsItsChoicesAfresh) {
    // 双坑 and 双扣 are set first, so the change of type has choices to throw away: the board goes
    // back to 单坑 and the lock to 单扣.
    Choose("双坑 双扣 平口箱");
    EXPECT_EQ(State({kMaterial, "单扣", "上下半平", "上下全平", "上插下平", kGapDown}), "单坑 x x o - 5");
    Choose("普通盒");
    EXPECT_EQ(State({"上下双插", "上插下扣", "上插下平", kGapDown, kDustFlap, kBottomWidth}),
              "o x o 20 25 130");
}

TEST_F(DieLineWindow, EnterMovesOnAndClosingKeepsEverything) {
    window.Key(kLength, L'\r');
    EXPECT_EQ(GetFocus(), window.Find(kWidth));
    Choose("4418=99 上下双插");
    SetWindowPos(window.Handle(), nullptr, 30, 40, 0, 0, SWP_NOSIZE);
    window.Close();
    EXPECT_EQ(Setting("dieCutDg", "T"), "40");
    window = Command("包装刀线");
    EXPECT_EQ(State({kHeight, "上下双插", kBottomDepth}), "99 x -");
}

}  // namespace
}  // namespace workbench
