// A list view that shows a colour list, with a swatch in each row.
#pragma once

#include <optional>

#include "colour/colour_list.h"
#include "core/list_view.h"

namespace brisel {

// How the colour looks on the screen.
COLORREF ScreenColour(const std::wstring& text);

class ColourRows {
public:
    struct Layout {
        // Whether a column for an eye or a check box stands before the swatch.
        bool switchColumn;
        // LVS_EX_ styles.
        DWORD style;
        // Of the names, which make room for the scroll bar once there are more rows than fit.
        int width, narrowWidth;
        size_t rowsThatFit;
    };

    explicit ColourRows(Layout layout) : layout_(layout) {}

    // Gives a new window's list its columns, and no rows.
    void Attach(HWND list, int nameWidth);
    // `ticked` is for a list with check boxes.
    void Show(ColourList colours, bool ticked = true);
    void FitNamesTo(size_t rows) const;
    void TickAll(bool on) const;

    const ColourList& Colours() const { return colours_; }
    ColourList TickedColours() const;

    // Whether the message is this list's notification of that code.
    bool IsNotice(UINT message, LPARAM lParam, UINT code) const;
    // None for any other message, and for a click outside the rows.
    std::optional<int> ClickedRow(UINT message, LPARAM lParam, UINT code = NM_CLICK) const;
    // Answers the list's custom-draw notifications, and no other message.
    std::optional<LRESULT> PaintSwatches(UINT message, LPARAM lParam) const;

private:
    int SwatchColumn() const { return layout_.switchColumn ? 1 : 0; }
    int NameColumn() const { return SwatchColumn() + 1; }

    Layout layout_;
    ListView view_{nullptr};
    ColourList colours_;
};

}  // namespace brisel
