// What the tests of the colour tools share.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "support/fixture.h"

namespace workbench {

// The same red as light and as inks: converting the first to CMYK is expected to give the second.
// The spot colour carries its own inks, 0/90/76/0, which become its CMYK values.
inline const std::string kRed = "RGB,USER,255,0,0", kRedInks = "CMYK,USER,0,100,100,0,0";
inline const std::string kPantone = "SPOT,0/90/76/0,PANTONE 185 C,100";

class ColourTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
    }

    // The keys are pasted as raw JSON just before the closing brace, so they must not be empty or
    // end with a comma.
    ShapePtr Square(const std::string& keys, const std::string& type = "rectangle") {
        return Draw(R"({"type": ")" + type + R"(", "x": 10, "y": 10, "width": 20, "height": 20, )" + keys +
                    "}");
    }
    // The fill comes first here, while Rectangle takes the name before the fill.
    ShapePtr Filled(const std::string& fill, const std::string& name = {}) {
        return Rectangle(10, 10, 20, 20, name, fill);
    }
    ShapePtr Outlined(const std::string& colour, const std::string& fill = kCyan) {
        return Square(R"("fill": ")" + fill + R"(", "outline": {"width": 1, "colour": ")" + colour + R"("})");
    }
    ShapePtr Gradient(const Texts& stops) {
        std::string list;
        for (const std::string& stop : stops) list += (list.empty() ? "\"" : ", \"") + stop + "\"";
        return Square(R"("fill": {"fountain": "linear", "stops": [)" + list + "]}");
    }
    // A black word, and one in the colour.
    ShapePtr TwoWords(const std::string& colour) {
        // The colour starts at the third character, so index 3, the "d", lies in the coloured
        // word.
        return Draw(R"({"type": "text", "x": 5, "y": 50, "fill": "CMYK,USER,0,0,0,100,0",
                        "runs": [{"text": "ab"}, {"text": "cd", "fill": ")" +
                    colour + R"("}]})");
    }

    // One text for each colour: a gradient gives one for every stop, a two-colour pattern its
    // front and then its back.
    static Texts FillOf(const ShapePtr& shape) {
        Texts texts;
        for (const Colour& colour : shape->Look().fill.Colours()) texts.push_back(colour.Text());
        return texts;
    }
    static std::string OutlineOf(const ShapePtr& shape) { return shape->Look().outline.colour.Text(); }
    // "f" for the fill and "o" for the outline.
    static Texts Overprints(const Shapes& shapes) {
        // Each flag serves as a repeat count of 0 or 1, so a shape with both gives "fo" and one
        // with neither an empty text.
        Texts flags;
        for (const ShapePtr& shape : shapes)
            flags.push_back(
                std::string(shape->State().overprintFill, 'f').append(shape->State().overprintOutline, 'o'));
        return flags;
    }

    static Texts Listed(const ToolDriver& window, int list) {
        Texts names;
        for (const Texts& row : window.RowsOf(list)) names.push_back(row.back());
        return names;
    }
    // A digit for each row.
    static std::string Ticks(const ToolDriver& window, int list) {
        std::string ticks;
        for (size_t row = 0; row < window.RowsOf(list).size(); ++row)
            ticks += ListView_GetCheckState(window.Find(list), row) ? '1' : '0';
        return ticks;
    }
    // What the control paints at a point.
    static COLORREF Painted(HWND control, int x, int y) {
        // The control draws into a bitmap in memory, so it need not be visible on the screen. The
        // point must lie within the 400 x 400 pixels, or GetPixel returns CLR_INVALID.
        const HDC context = CreateCompatibleDC(nullptr);
        const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), 400, 400, 1, 32}};
        const HBITMAP picture = CreateDIBSection(context, &format, DIB_RGB_COLORS, nullptr, nullptr, 0);
        SelectObject(context, picture);
        SendMessageW(control, WM_PRINTCLIENT, WPARAM(context), PRF_CLIENT | PRF_ERASEBKGND);
        const COLORREF colour = GetPixel(context, x, y);
        // The context goes first, because a bitmap cannot be deleted while it is selected into
        // one.
        DeleteDC(context);
        DeleteObject(picture);
        return colour;
    }
    // Of a row, counted from 1.
    static COLORREF Swatch(const ToolDriver& window, int list, int row, int column = 1) {
        // The message reads its input from the rectangle it fills: left says which part is wanted
        // and top is the column, counted from 0. The row is passed from 0 as well, hence row - 1.
        // The sample is taken 8 pixels in from the cell's left edge, halfway down.
        RECT cell{.left = LVIR_BOUNDS, .top = column};
        SendMessageW(window.Find(list), LVM_GETSUBITEMRECT, row - 1, LPARAM(&cell));
        return Painted(window.Find(list), cell.left + 8, (cell.top + cell.bottom) / 2);
    }
};

}  // namespace workbench
