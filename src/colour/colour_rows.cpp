/*
 * Keeps a list of colours and the rows of a list view in the same order, so that a row number is
 * also an index into the colours. Attach binds the view and adds the columns, and has to come
 * before Show, which replaces colours and rows together. Ticks, clicks and paint requests are then
 * led back through the row number to the stored colour, whose text gives the swatch.
 */
#include "colour/colour_rows.h"

#include "host/application.h"

namespace brisel {

COLORREF ScreenColour(const std::wstring& text) {
    const IVGColor colour = HostApp.CreateColor(text);
    colour.ConvertToRGB();
    return RGB(colour.get_Red(), colour.get_Green(), colour.get_Blue());
}

void ColourRows::Attach(HWND list, int nameWidth) {
    view_ = ListView(list);
    colours_.clear();
    view_.SetExtendedStyle(layout_.style);
    // SwatchColumn and NameColumn count on this order: 1 and 2 behind a switch column, otherwise 0
    // and 1.
    if (layout_.switchColumn) view_.AddColumn(L"显隐", 20);
    view_.AddColumn(L"标色", layout_.switchColumn ? 20 : 16);
    view_.AddColumn(L"文档颜色", nameWidth);
}

void ColourRows::Show(ColourList colours, bool ticked) {
    const PausedRedraw paused(view_.Handle());
    view_.Clear();
    colours_ = std::move(colours);
    FitNamesTo(colours_.size());
    for (const ListedColour& colour : colours_) view_.SetCell(view_.AddRow({}), NameColumn(), colour.name);
    if (layout_.style & LVS_EX_CHECKBOXES) TickAll(ticked);
}

void ColourRows::FitNamesTo(size_t rows) const {
    const int width = rows > layout_.rowsThatFit ? layout_.narrowWidth : layout_.width;
    ListView_SetColumnWidth(view_.Handle(), NameColumn(), width);
}

void ColourRows::TickAll(bool on) const {
    constexpr int kEveryRow = -1;
    view_.Tick(kEveryRow, on);
}

ColourList ColourRows::TickedColours() const {
    ColourList ticked;
    for (size_t row = 0; row < colours_.size(); ++row)
        if (view_.Ticked(int(row))) ticked.push_back(colours_[row]);
    return ticked;
}

bool ColourRows::IsNotice(UINT message, LPARAM lParam, UINT code) const {
    const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
    // lParam points to a notification header only in WM_NOTIFY, so the message is tested before
    // anything is read through it.
    return message == WM_NOTIFY && notice->hwndFrom == view_.Handle() && notice->code == code;
}

std::optional<int> ColourRows::ClickedRow(UINT message, LPARAM lParam, UINT code) const {
    if (!IsNotice(message, lParam, code)) return {};
    const int row = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
    // A click beside the rows carries -1, which has to be ruled out before the cast to an unsigned
    // size.
    if (row < 0 || size_t(row) >= colours_.size()) return {};
    return row;
}

std::optional<LRESULT> ColourRows::PaintSwatches(UINT message, LPARAM lParam) const {
    if (!IsNotice(message, lParam, NM_CUSTOMDRAW)) return {};
    const NMCUSTOMDRAW& draw = *reinterpret_cast<const NMCUSTOMDRAW*>(lParam);
    // Each answer asks for the next stage. Without this one and the one below, the list would not
    // report a painted row.
    if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    // The swatch comes after the row, or the selection's highlight would cover it.
    if (draw.dwDrawStage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYPOSTPAINT;
    if (draw.dwDrawStage == CDDS_ITEMPOSTPAINT && draw.dwItemSpec < colours_.size()) {
        // The bounds of the first column are those of the whole row.
        RECT cell = view_.CellBounds(int(draw.dwItemSpec), SwatchColumn());
        cell.right = cell.left + ListView_GetColumnWidth(view_.Handle(), SwatchColumn());
        DrawColourSwatch(draw.hdc, cell, ScreenColour(colours_[draw.dwItemSpec].text));
    }
    return CDRF_DODEFAULT;
}

}  // namespace brisel
