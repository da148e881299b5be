// Eight one-click operations on the fills and outlines of the selected shapes.
#include "core/frame.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/select.h"
#include "select/common.h"
#include "select/select.h"

namespace brisel {
namespace {

// Serves as the first text of the width field and as the width of a new outline when the operator
// has set none.
constexpr double kDefaultWidth = 0.1;

// What the operator has set, read anew for each click and handed unchanged to every shape of the
// selection.
struct StyleOptions {
    // For outlines that have to be created: 0.3 when that was set, otherwise 0.1. An existing
    // outline is changed only through the optional width itself.
    double NewWidth() const { return width.value_or(kDefaultWidth); }

    // Set when outlines are to take this width.
    std::optional<double> width;
    // Written as it stands, so false takes an existing overprint away rather than leaving it
    // alone.
    bool overprint;
};

// The operations ask this before they read a fill as one colour; fountains, patterns and empty
// fills fail it.
bool HasUniformFill(const IVGShape& shape) { return shape.get_Fill().get_Type() == FillType::Uniform; }

// A shape's colours are live; this one keeps its value.
IVGColor Detached(const IVGColor& colour) {
    // Red is only a starting value, which the next line overwrites.
    const IVGColor copy = HostApp.CreateColor(L"red");
    copy.CopyFrom(colour);
    return copy;
}

void RoundCorners(const IVGOutline& outline) {
    outline.put_LineJoin(LineJoin::Round);
    outline.put_LineCaps(LineCaps::Round);
}

// A thin spread of the fill's own colour, where it has one.
void AddOutlineLikeFill(const IVGShape& shape, double width) {
    // The width comes first, so that there is an outline to colour. Without a uniform fill the
    // outline keeps whatever colour it then has.
    shape.get_Outline().put_Width(width);
    if (HasUniformFill(shape)) OutlineColour(shape).CopyFrom(Detached(FillColour(shape)));
    RoundCorners(shape.get_Outline());
}

// With no width set, an outline of 0.5 stays at 0.5 and only its overprint is written.
void ApplyWidthAndOverprint(const IVGShape& shape, const StyleOptions& options) {
    if (options.width) shape.get_Outline().put_Width(*options.width);
    shape.put_OverprintOutline(options.overprint);
}

// The colour is copied last and for old and new outlines alike. An outline that was already there
// keeps its corners, since only AddOutlineLikeFill rounds them.
void OutlineFromFill(const IVGShape& shape, const StyleOptions& options) {
    if (!HasUniformFill(shape)) return;
    if (!HasOutline(shape)) AddOutlineLikeFill(shape, options.NewWidth());
    ApplyWidthAndOverprint(shape, options);
    OutlineColour(shape).CopyFrom(Detached(FillColour(shape)));
}

// The options go unused, but the parameter is needed for the function to fit the table of
// operations.
void FillFromOutline(const IVGShape& shape, const StyleOptions&) {
    if (HasOutline(shape)) FillColour(shape).CopyFrom(Detached(OutlineColour(shape)));
}

// What is given up goes last, so that a failure loses no colour.
void SwapColours(const IVGShape& shape, const StyleOptions& options) {
    // Both states are read before anything is changed, because the branches below alter them. A
    // fountain or pattern fill matches no branch and leaves the shape as it was.
    const FillType fill = shape.get_Fill().get_Type();
    const bool outlined = HasOutline(shape);
    if (fill == FillType::Uniform && outlined) {
        // FillFromOutline overwrites the live fill colour, so without this detached copy both
        // colours would end up as the outline's.
        const IVGColor formerFill = Detached(FillColour(shape));
        FillFromOutline(shape, options);
        OutlineColour(shape).CopyFrom(formerFill);
    } else if (fill == FillType::Uniform) {
        OutlineColour(shape).CopyFrom(Detached(FillColour(shape)));
        // Asked again after the colour has been set; the width is written only if the shape still
        // has no outline.
        if (!HasOutline(shape)) shape.get_Outline().put_Width(options.NewWidth());
        shape.get_Fill().ApplyNoFill();
    } else if (fill == FillType::None && outlined) {
        FillFromOutline(shape, options);
        shape.get_Outline().SetNoOutline();
    }
}

// Holds the coloured inks of a rich black ground back from the edge of white artwork.
void TrapWhite(const IVGShape& shape, const StyleOptions& options) {
    // Only white artwork is trapped: the fill must be uniform and white, and an outline, if there
    // is one, white too.
    if (!HasUniformFill(shape) || !FillColour(shape).get_IsWhite()) return;
    const bool outlined = HasOutline(shape);
    if (outlined && !OutlineColour(shape).get_IsWhite()) return;
    // The unchanged copy covers the trap wherever that reaches into the white.
    if (outlined || shape.get_Type() == ShapeType::Group) shape.Duplicate().OrderFrontOf(shape);
    // The trap is added to the white outline's width: 0.2 with a new width of 0.1 gives 0.3.
    // Without an outline it is just 0.1. The duplicate was made earlier and so still has the old
    // white outline.
    const IVGOutline outline = shape.get_Outline();
    outline.put_Width((outlined ? outline.get_Width() : 0) + options.NewWidth());
    outline.get_Color().SetCMYK(1, 1, 1, 100);
    RoundCorners(outline);
    // Behind the fill, the inner half of the outline is hidden and the white shape keeps its full
    // size.
    outline.put_BehindFill(true);
}

// The fill is replaced whatever its type was. A missing outline is created in plain black at the
// default width, which ApplyWidthAndOverprint then replaces if the operator set one; an existing
// outline keeps its colour.
void PaintRichBlack(const IVGShape& shape, int cyan, const StyleOptions& options) {
    FillColour(shape).SetCMYK(cyan, 1, 1, 100);
    if (!HasOutline(shape)) {
        const IVGOutline outline = shape.get_Outline();
        outline.put_Width(kDefaultWidth);
        RoundCorners(outline);
        outline.get_Color().SetCMYK(0, 0, 0, 100);
    }
    ApplyWidthAndOverprint(shape, options);
}

void CoolBlack(const IVGShape& shape, const StyleOptions& options) { PaintRichBlack(shape, 30, options); }

// PaintRichBlack rounds only the outlines it creates, so the second call is there for those the
// shape already had.
void KnockOutBlack(const IVGShape& shape, const StyleOptions& options) {
    PaintRichBlack(shape, 1, options);
    RoundCorners(shape.get_Outline());
}

// The overprint setting goes to the fill and the outline both. An outline is added only when a
// width was set, so no shape gains one unasked.
void OverprintFill(const IVGShape& shape, const StyleOptions& options) {
    if (HasUniformFill(shape)) shape.put_OverprintFill(options.overprint);
    if (options.width && !HasOutline(shape)) AddOutlineLikeFill(shape, *options.width);
    ApplyWidthAndOverprint(shape, options);
}

// Without a set width, shapes that have no outline are passed over. An existing outline keeps its
// width here, as the set one is used only to create a missing outline.
void OverprintOutline(const IVGShape& shape, const StyleOptions& options) {
    if (!HasOutline(shape)) {
        if (!options.width) return;
        AddOutlineLikeFill(shape, *options.width);
    }
    shape.put_OverprintOutline(options.overprint);
}

// One button of the window. A picture of 0 means that the button shows none.
struct StyleOperation {
    int button, picture;
    const wchar_t* name;
    void (*apply)(const IVGShape&, const StyleOptions&);
};

// OnCreate and OnClick both walk this table, so a new operation needs only a row here, its
// function and a button in the dialog.
constexpr StyleOperation kOperations[] = {
    {kStyleOutlineFromFillButton, kStyleOutlineFromFillPicture, L"轮廓上填充色", OutlineFromFill},
    {kStyleFillFromOutlineButton, kStyleFillFromOutlinePicture, L"填充上轮廓色", FillFromOutline},
    {kStyleSwapButton, kStyleSwapPicture, L"掉换填充框色", SwapColours},
    {kStyleTrapButton, kStyleTrapPicture, L"蓝托底白包肥", TrapWhite},
    {kStyleCoolBlackButton, kStyleCoolBlackPicture, L"30C1M1Y100K", CoolBlack},
    {kStyleKnockOutBlackButton, kStyleKnockOutBlackPicture, L"1C1M1Y100K", KnockOutBlack},
    {kStyleOverprintFillButton, 0, L"叠印填充", OverprintFill},
    {kStyleOverprintOutlineButton, 0, L"叠印轮廓", OverprintOutline},
};

// The operations may duplicate shapes, so the range taken at the start is selected again at the
// end.
void FillOutlineCommand(const StyleOperation& operation, const StyleOptions& options) {
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    for (const IVGShape& shape : selection) operation.apply(shape, options);
    selection.Select();
}

class FillOutline : public ToolWindow {
public:
    FillOutline() : ToolWindow({kFillOutlineDialog, L"BFDg", OnClose::Destroy, Drain::No}) {}

private:
    void OnCreate() override {
        for (const StyleOperation& operation : kOperations)
            if (operation.picture) SetPicture(operation.button, operation.picture);
        SetNumber(kStyleWidthEdit, kDefaultWidth);
    }

    // The width box matches no row of the table and only switches its edit. For an operation, the
    // options are read while the lambda is being built, which is before RunFramed starts.
    void OnClick(int id) override {
        if (id == kStyleWidthBox) Enable({kStyleWidthEdit}, Ticked(id));
        for (const StyleOperation& operation : kOperations)
            if (operation.button == id)
                RunFramed({operation.name, Needs::Shape},
                          [&, options = ReadOptions()] { FillOutlineCommand(operation, options); });
    }

    // The width field is read only while its box is ticked, so text left in a disabled field does
    // no harm.
    StyleOptions ReadOptions() const {
        return {Ticked(kStyleWidthBox)
                    ? std::optional(WholeNumber(kStyleWidthEdit, kOutlineWidth, L"更改轮廊"))
                    : std::nullopt,
                Ticked(kStyleOverprintBox)};
    }
} FillOutlineWindow;

}  // namespace

void OpenFillOutline() { FillOutlineWindow.Open(); }

}  // namespace brisel
