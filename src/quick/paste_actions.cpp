// The actions that paste after a click.
#include "core/frame.h"
#include "core/pick.h"
#include "core/shapes.h"
#include "quick/quick.h"

namespace brisel {

void PasteAtPoint() {
    const std::optional<Point> click = ActiveDocument().GetUserClick(Cursor::Pick);
    if (!click) return;
    // Locals are destroyed in reverse order, so the refresh comes after frozen has gone.
    const Finally repaint([] { HostApp.Refresh(); });
    const FrozenDisplay frozen;
    ActiveLayer().Paste();
    const IVGShapeRange pasted = HostApp.get_SelectionRange();
    // Centres the paste on the click, with y growing upwards: 40 by 20 clicked at (100, 50) gets
    // its top left at (80, 60).
    if (pasted.get_Count() > 0)
        PutTopLeftAt(pasted, {click->x - pasted.get_Width() / 2, click->y + pasted.get_Height() / 2});
}

// The click decides only whether to paste, not where.
void ClickThenPaste() {
    const std::optional<Point> click = ActiveDocument().GetUserClick(Cursor::Pick);
    if (click && TopShapeAround(*click)) ActiveLayer().Paste();
}

}  // namespace brisel
