// The host's conventions, as the plug-in meets them through automation.
#include "formats/files.h"
#include "support/automation_fixture.h"

namespace workbench {
namespace {

using brisel::ActiveDocument;
using brisel::ActiveLayer;
using brisel::ActivePage;
using brisel::HostError;
using brisel::IVGShape;
using brisel::IVGShapeRange;
using HostConventions = AutomationTest;

// Calls any member with any arguments, as a wrapper of the plug-in's would.
class Raw : public brisel::HostObject {
public:
    explicit Raw(const brisel::HostObject& object) : HostObject(object) {}
    // The base is named outright because this member hides the base's own Call; without the
    // qualifier the function would call itself for ever.
    template <class... Arguments>
    void Call(const wchar_t* name, const Arguments&... arguments) const {
        HostObject::Call(name, arguments...);
    }
    // Asks for the member as a property, whatever it really is. The value read is dropped, since
    // the tests only look at whether the host accepts the request.
    template <class... Arguments>
    void Read(const wchar_t* name, const Arguments&... arguments) const {
        HostObject::Get<brisel::HostObject>(name, arguments...);
    }
};

// Places are kept relative to the middle of the page and only reported relative to the origin. The
// middle of the first page is (105, 148.5), so the left side at 100 lies 5 left of it, whatever
// size the page takes.
TEST_F(HostConventions, ShapesAndTheOriginKeepTheirPlaceFromThePagesCentre) {
    // The origin starts at the lower-left corner of a 210 x 297 page.
    const IVGShape shape = ActiveLayer().CreateRectangle(100, 140, 110, 157);
    // The page shrinks about its middle: its left side goes to 105 - 50 = 55, while the shape and
    // the origin stay where they were.
    ActivePage().SetSize(100, 100);
    EXPECT_EQ(shape.get_LeftX(), 100);
    EXPECT_EQ(ActivePage().get_Left(), 55);
    // From here the origin is given as a distance from the page's middle: 0 across and 50 below.
    // That is the lower edge of a page 100 high, hence a bottom of 0.
    ActiveDocument().put_OriginX(0);
    ActiveDocument().put_OriginY(-50);
    EXPECT_EQ(shape.get_LeftX(), -5);
    EXPECT_EQ(ActivePage().get_Bottom(), 0);

    // Two pages go in after page 1, and the first of them becomes active. The origin is still 50
    // below the middle, so the bottom of a page 300 high reads -150 + 50 = -100.
    ActiveDocument().InsertPagesSized(2, false, 1, 200, 300);
    EXPECT_EQ(ActivePage().get_Index(), 2);
    EXPECT_EQ(ActivePage().get_Bottom(), -100);
    // The move to a page of another size keeps the distance from the middle, so the shape still
    // reads -5; so it does when a page other than its own is active.
    shape.MoveToLayer(ActiveLayer());
    EXPECT_EQ(shape.get_LeftX(), -5);
    brisel::PageAt(1).Activate();
    EXPECT_EQ(shape.get_LeftX(), -5);
    // Resizing the master page reaches page 3 too, although that page was inserted with a size of
    // its own.
    ActiveDocument().get_MasterPage().SetSize(50, 60);
    EXPECT_EQ(brisel::PageAt(3).get_Height(), 60);
}

// The reference point is the top-left corner until it is set. SetSize therefore keeps the left
// side at 10 and the top at 20, and a height of 4 puts the bottom at 16.
TEST_F(HostConventions, TheReferencePointAnchorsPositionsAndSizes) {
    const ShapePtr model = Rectangle(10, 10, 20, 10);
    const IVGShape shape = Wrapped(model);
    shape.SetSize(40, 4);
    EXPECT_THAT(Place(model), Is(10, 16, 40, 4));
    // The settings saved under the tag include the reference point; restoring them below brings
    // the top-left corner back.
    ActiveDocument().SaveSettings(L"tag");
    ActiveDocument().put_ReferencePoint(brisel::ReferencePoint::BottomRight);
    // The bottom-right corner (50, 16) stays put. A factor of -1 mirrors the shape to the other
    // side of it, from 50 to 90, and the doubled height grows upwards.
    shape.Stretch(-1, 2);
    EXPECT_THAT(Place(model), Is(50, 16, 40, 8));
    ActiveDocument().RestoreSettings(L"tag");
    // With the top-left corner as reference again, a top of 8 and a height of 8 put the bottom at
    // 0.
    shape.SetPosition(0, 8);
    EXPECT_THAT(Place(model), Is(0, 0, 40, 8));
}

TEST_F(HostConventions, AnglesComeFromTheMatrixAndTheLowerPieFromClockwiseAngles) {
    // The sweep from 0 to 180 runs clockwise, so the half below the centre is drawn: 14 wide and 7
    // high, from y = 43 to 50.
    const IVGShape pie = ActiveLayer().CreateEllipse(50, 50, 7, 7, 0, 180, true);
    EXPECT_THAT(Place(Unwrapped(pie)), Is(43, 43, 14, 7));
    // Two flips across different axes equal a half turn. No Rotate has been called yet, so the 180
    // can only come from the shape's matrix, not from a sum of the turns asked for.
    pie.Flip(brisel::Mirror::LeftRight);
    pie.Flip(brisel::Mirror::TopBottom);
    EXPECT_EQ(pie.get_RotationAngle(), 180);
    pie.Rotate(90);
    EXPECT_EQ(pie.get_RotationAngle(), 270);
    // A turned circle must still measure 20 across. Bounds taken from its turned box would give 20
    // * (cos 30 + sin 30), about 27.3.
    const IVGShape circle = ActiveLayer().CreateEllipse(0, 0, 10, 10);
    circle.Rotate(30);
    EXPECT_NEAR(circle.get_Width(), 20, 0.01);
}

TEST_F(HostConventions, AShapeTurnsAboutItsRotationCentreAndARangeAboutItsMiddle) {
    const ShapePtr model = Rectangle(0, 0, 10, 10), other = Rectangle(20, 0, 10, 10);
    const IVGShape shape = Wrapped(model);
    // The rotation centre starts in the middle of the shape, so a quarter turn lays the square
    // back on itself.
    shape.Rotate(90);
    EXPECT_THAT(Place(model), Is(0, 0, 10, 10));
    shape.put_RotationCenterX(0);
    shape.put_RotationCenterY(0);
    // A positive angle turns anticlockwise: about (0, 0) the square from 0 to 10 lands between -10
    // and 0 across, at the same height.
    shape.Rotate(90);
    EXPECT_THAT(Place(model), Is(-10, 0, 10, 10));
    shape.Move(5, 5);
    EXPECT_EQ(shape.get_RotationCenterX(), 5) << "the centre travels with the shape";
    // The two shapes together span -5 to 30 and 0 to 15, so they turn about (12.5, 7.5). The
    // shape's own rotation centre at (5, 5) plays no part here.
    Wrapped(Shapes{model, other}).Rotate(180);
    EXPECT_THAT(Place(model), Is(20, 0, 10, 10));
    EXPECT_THAT(Place(other), Is(-5, 5, 10, 10));
}

TEST_F(HostConventions, PropertiesAreReadAndMethodsCalled) {
    const ShapePtr model = Rectangle(0, 0, 10, 10);
    const Raw shape(Wrapped(model));
    EXPECT_THROW(shape.Call(L"Width"), HostError);
    // One message is expected although the next check follows a second failure, so FailedCalls has
    // to give only what failed since it was last asked.
    EXPECT_THAT(FailedCalls(), ElementsAre(HasSubstr("is a property: it is read, not called")));
    // The refusal must come before the method runs: the last line of the test finds no copy on the
    // page.
    EXPECT_THROW(shape.Read(L"Duplicate", 0.0, 0.0), HostError);
    EXPECT_THAT(FailedCalls(), ElementsAre(HasSubstr("is a method: it is called, not read")));
    EXPECT_THAT(PageShapes(), ElementsAre(model));
}

// Each case passes an option that the host does not carry out. It must fail with a message that
// names the limit, because ignoring the option would give the plug-in a different result without
// telling it.
TEST_F(HostConventions, OptionsThatChangeAnOperationAreHonouredOrRefused) {
    const ShapePtr box = Rectangle(0, 0, 10, 10), frame = Rectangle(30, 30, 10, 10);
    const IVGShape text = ActiveLayer().CreateArtisticText(20, 20, L"abab");
    const std::string before = Snapshot();
    const Raw shape(Wrapped(box)), document(ActiveDocument());
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { shape.Call(L"AlignToPageCenter", 3, 0); }, "by their bounds"},
        {[&] { shape.Call(L"AlignToShape", 3, Wrapped(box), 1); }, "by their bounds"},
        {[&] { Raw(Wrapped(Shapes{box})).Call(L"AlignToPoint", 3, 0.0, 0.0, 0); }, "by their bounds"},
        {[&] { shape.Call(L"Stretch", 2.0, 1.0, false); }, "with its characters"},
        {[&] { shape.Call(L"AddToPowerClip", Wrapped(frame), true); }, "never centred"},
        {[&] { Raw(text.get_Text()).Call(L"Replace", L"b", L"c", false, 0, true, false, 0); },
         "every occurrence"},
        {[&] { Raw(text.get_Text()).Call(L"Replace", L"b", L"c", false, 1, true, true, 0); },
         "every occurrence"},
        {[&] {
             // A bitmap export that asks for layers is refused before the file is written, as the
             // check for layers.psd below confirms.
             document.Call(L"ExportBitmap", ToPath(Scratch("layers.psd")).wstring(), 788, 1, 5, 0, 0, 300.0,
                           300.0, 0, false, true, false, true, 0, brisel::HostApp.CreateExportExtras(),
                           brisel::IVGRect());
         },
         "layers cannot be kept"},
    };
    for (const auto& [call, complaint] : cases) {
        EXPECT_THROW(call(), HostError);
        EXPECT_THAT(FailedCalls(), ElementsAre(HasSubstr(complaint)));
    }
    // One comparison after the loop is enough for all the cases, because a change left behind by
    // an earlier one would still show.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(std::filesystem::exists(ToPath(Scratch("layers.psd"))));

    // The capital B finds the small b, so false leaves case out of account. Both are replaced,
    // though neither is a word by itself.
    text.get_Text().Replace(L"B", L"c", false);
    EXPECT_EQ(text.get_Text().get_Range().get_Text(), L"acac") << "every occurrence, also within a word";
}

TEST_F(HostConventions, TellsWhereAPointLiesOnAShapeAndGivesTheOutlineThatItDraws) {
    using brisel::PointPlace;
    const ShapePtr filled = Rectangle(0, 0, 10, 10);
    const ShapePtr line =
        Draw(R"({"type": "curve", "path": "M 20 0 L 30 10 L 40 0", "outline": {"width": 1}})");
    // Being members of a group does not alter the answers for the shapes themselves.
    GroupOf({filled, line});
    // The tolerance is 1. The point (10.5, 5) is 0.5 from the edge and counts as outline, (12, 5)
    // is 2 away. The line is open, so (30, 5) beneath its peak is outside; (25, 5.6) is about 0.42
    // from the stroke.
    const std::tuple<ShapePtr, double, double, PointPlace> cases[] = {
        {filled, 5, 5, PointPlace::Inside},     {filled, 10.5, 5, PointPlace::OnOutline},
        {filled, 12, 5, PointPlace::Outside},   {line, 30, 5, PointPlace::Outside},
        {line, 25, 5.6, PointPlace::OnOutline},
    };
    for (const auto& [shape, x, y, place] : cases)
        EXPECT_EQ(Wrapped(shape).IsOnShape({x, y}, 1), place) << x << " " << y;

    // The outline must include the rotation. A quarter turn about the middle (60, 5) makes the
    // rectangle 10 wide and 20 high, so each corner is 5 from the middle across and 10 up or down.
    const ShapePtr turned =
        Draw(R"({"type": "rectangle", "x": 50, "y": 0, "width": 20, "height": 10, "rotation": 90})");
    std::vector<brisel::Point> corners;
    for (const brisel::IVGNode& node : Wrapped(turned).get_DisplayCurve().get_Nodes())
        corners.push_back(node.GetPosition());
    // The closed outline gives four nodes; the starting corner does not come again at the end.
    ASSERT_EQ(corners.size(), 4u);
    // Absolute distances leave open at which corner the outline starts and which way round it
    // runs.
    for (const brisel::Point& corner : corners) {
        EXPECT_NEAR(std::abs(corner.x - 60), 5, 1e-9);
        EXPECT_NEAR(std::abs(corner.y - 5), 10, 1e-9);
    }
}

TEST_F(HostConventions, ListsRunFrontFirstAndRangesInTheOrderOfInsertion) {
    const ShapePtr a = Rectangle(0, 0, 10, 10, "a"), b = Rectangle(5, 0, 10, 10, "b"),
                   c = Rectangle(15, 0, 10, 10, "c");
    // The shape drawn last is in front and heads the page's list, while the range found at a point
    // gives the rear shape first.
    EXPECT_THAT(NamesIn(ActivePage().get_Shapes()), ElementsAre("c", "b", "a"));
    EXPECT_THAT(NamesIn(ActivePage().ShapesAtPoint(7, 5, false, 1).get_Shapes()), ElementsAre("a", "b"));
    // The last argument lets shapes in that the rectangle only partly covers: b reaches from 5 to
    // 15. The left side of c lies exactly on the rectangle's edge at 15, and that is not enough.
    ActivePage().SelectShapesInRectangle(0, 0, 15, 5, true);
    EXPECT_THAT(Selection(), ElementsAre(a, b)) << "c only abuts";

    const IVGShapeRange range = Wrapped({c, a});
    // Adding a member again changes nothing, so the range stays c, a and is duplicated as two
    // shapes.
    range.Add(Wrapped(c));
    EXPECT_THAT(NamesIn(range.Duplicate()), ElementsAre("c", "a"));
    // On the page, listed from the back, the copies are stacked as their originals are, a below c,
    // though the range holds c first.
    EXPECT_THAT(Names(PageShapes()), ElementsAre("a", "b", "c", "a", "c"));
    Wrapped(c).Delete();
    // A deleted shape still counts as a member but is no longer measured: the width is that of a
    // alone, where a and c together would span 25.
    EXPECT_EQ(range.get_Count(), 2);
    EXPECT_EQ(range.get_Width(), 10);

    const IVGShape group = range.Group();
    // Grouping replaces a in the selection by the new group and leaves b selected, which was never
    // in the range.
    EXPECT_THAT(Selection(), ElementsAre(b, Unwrapped(group)));
    // Ordering a shape in front of a group's member also brings it into that group.
    Wrapped(b).OrderFrontOf(Wrapped(a));
    EXPECT_THAT(NamesIn(group.get_Shapes()), ElementsAre("b", "a"));
    group.Ungroup();
    EXPECT_THAT(Selection(), ElementsAre(b, a));
    // An empty range yields an empty wrapper, which tests false, and no error.
    EXPECT_FALSE(brisel::HostApp.CreateShapeRange().Group());
}

TEST_F(HostConventions, RangesAlignAsOneOrShapeByShape) {
    const Shapes shapes{Rectangle(0, 0, 10, 10), Rectangle(20, 20, 10, 10)};
    // Aligning to the page moves the range as one block 30 wide: its left goes to 105 - 15 = 90,
    // and the gap between the shapes stays.
    Wrapped(shapes).AlignToPageCenter(brisel::Align::HorizontalCentre);
    EXPECT_THAT(Place(shapes), Is(90, 0, 30, 30));
    // Aligning to a point moves each shape by itself, so both end up in the same place and their
    // common bounds shrink to 10 x 10.
    Wrapped(shapes).AlignToPoint(brisel::Align::Top | brisel::Align::Right, 210, 297);
    EXPECT_THAT(Place(shapes), Is(200, 287, 10, 10));
}

TEST_F(HostConventions, StylesAreLiveAndReachAGroupsMembersButNotADuplicate) {
    const ShapePtr member = Rectangle(0, 0, 10, 10, "", "");
    // The copy is made before any colour is set, so it shows at the end whether the two share a
    // style.
    const IVGShape group = Wrapped(GroupOf({member})), copy = group.Duplicate();
    EXPECT_FALSE(brisel::FillColour(group).IsSame(brisel::HostApp.CreateColor()));
    // The ink's name contains a comma itself. The text after the last comma is the tint, and what
    // is left after the second is the name.
    brisel::FillColour(group).SetFromString(L"SPOT,0/90/80/0,Red, warm,50");
    brisel::OutlineColour(group).SetRegistration();
    EXPECT_EQ(member->Look().fill.colour.ink, "Red, warm");
    // Setting the colour of an outline that is not there does not create one.
    EXPECT_FALSE(member->Look().outline.Present());
    // The tint of 50 is worked into the process colour: 90 and 80 become 45 and 40.
    brisel::FillColour(group).ConvertToCMYK();
    EXPECT_EQ(brisel::FillColour(Wrapped(member)).get_Name(true), L"C:0 M:45 Y:40 K:0");
    EXPECT_EQ(copy.get_Shapes().get_Item(1).get_Fill().get_Type(), brisel::FillType::None);
}

TEST_F(HostConventions, AGroupReportsThePaintThatItsMembersAgreeOn) {
    const ShapePtr deep = Rectangle(0, 0, 10, 10);
    // Two levels of groups: the paint of the deepest shape has to agree with that of a sibling of
    // its parent.
    const IVGShapeRange group = Wrapped(Shapes{GroupOf({GroupOf({deep}), Rectangle(20, 0, 10, 10)})});
    const auto unfilled = [&] {
        return group.get_Shapes()
            .FindShapes(L"", brisel::ShapeType::Any, false, L"@fill.type='none'")
            .get_Count();
    };
    EXPECT_EQ(brisel::FillColour(group.get_Item(1)).get_Cyan(), 100);
    EXPECT_EQ(unfilled(), 0);
    // With one member black and the other cyan, the outer group reports no fill. It is the one
    // shape that the query then finds, as both rectangles are still filled.
    deep->EditStyle().fill = Fill::Uniform(Colour::Black());
    EXPECT_EQ(group.get_Item(1).get_Fill().get_Type(), brisel::FillType::None);
    EXPECT_EQ(unfilled(), 1);
}

TEST_F(HostConventions, UndoAndRedoKeepIdentityThroughEveryKindOfChange) {
    const ShapePtr a = Rectangle(0, 0, 10, 10), b = Rectangle(20, 0, 10, 10), c = Rectangle(40, 0, 10, 10);
    ExpectOneUndoStep([&] {
        // The outer undo group gathers all these calls into the single step that ExpectOneUndoStep
        // looks for.
        ActiveDocument().BeginUndoGroup(L"all");
        const IVGShape group = Wrapped({a, b}).Group();
        group.Rotate(30);
        Wrapped(c).AddToPowerClip(Wrapped(a));
        group.Duplicate(5, 5).get_Outline().put_Width(1);
        ActiveDocument().InsertPages(1, true, 1);
        group.MoveToLayer(ActivePage().CreateLayer(L"new"));
        // The new page went in before the old one, so page 2 is now the one on which the shapes
        // were drawn. Undoing has to bring back that page as well as what stood on it.
        ActiveDocument().DeletePages(2, 1);
        Wrapped(b).Delete();
        ActiveDocument().EndUndoGroup();
    });
    Undo();
    // The list compares pointers: undo must restore the very same objects, since a mere equal copy
    // would leave the test's handles pointing at something else.
    EXPECT_THAT(PageShapes(), ElementsAre(a, b, c));
    EXPECT_THAT(Place(a), Is(0, 0, 10, 10));
}

TEST_F(HostConventions, StepsRedoneInsideAGroupBecomeOneStep) {
    const ShapePtr shape = Rectangle(0, 0, 10, 10);
    const auto step = [&](const wchar_t* name, double x) {
        ActiveDocument().BeginUndoGroup(name);
        Wrapped(shape).SetPosition(x, 0);
        ActiveDocument().EndUndoGroup();
    };
    step(L"first", 1);
    const std::string before = Snapshot();
    step(L"second", 2);
    step(L"third", 3);
    const std::string after = Snapshot();
    ActiveDocument().Undo();
    ActiveDocument().Undo();
    // The two steps undone above are redone inside a group without a name. They count as one step
    // afterwards, which takes the name of the last step redone.
    ActiveDocument().BeginUndoGroup(L"");
    ActiveDocument().Redo();
    ActiveDocument().Redo();
    ActiveDocument().EndUndoGroup();
    EXPECT_EQ(Snapshot(), after);
    EXPECT_EQ(Doc().history.LastStepName(), "third");
    // One undo now goes back over both moves, to x = 1.
    Undo();
    EXPECT_EQ(Snapshot(), before);
    host.Act([&] { Doc().Redo(); });
    EXPECT_EQ(Snapshot(), after);
}

TEST_F(HostConventions, WhatCannotBeDoneIsAnErrorThatChangesNothing) {
    const ShapePtr member = Rectangle(0, 0, 10, 10);
    // The duplicate is deleted before the snapshot, so its wrapper refers to a shape that is no
    // longer in the document.
    const IVGShape group = Wrapped(GroupOf({member})), gone = group.Duplicate();
    gone.Delete();
    const std::string before = Snapshot();
    // Items count from 1, so a group of one has no item 2. NAN is listed because it passes simple
    // comparisons with a limit: each of them is false. The group cannot go into its own member,
    // for it would then contain itself.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { gone.Move(1, 1); }, "deleted"},
        {[&] { group.SetSize(0, 5); }, "no size"},
        {[&] { group.Move(NAN, 0); }, "out of range"},
        {[&] { group.Stretch(1e9, 1); }, "too far"},
        {[&] { group.AddToPowerClip(Wrapped(member)); }, "inside itself"},
        {[&] { group.get_Shapes().get_Item(2); }, "no item 2"},
        {[&] { ActivePage().Delete(); }, "last page"},
        {[&] { ActiveDocument().InsertPages(2'000'000'000, false, 1); }, "cannot insert"},
        {[&] { brisel::FillColour(group).SetFromString(L"CMYK,USER,1"); }, "not a colour"},
    };
    for (const auto& [call, complaint] : cases) {
        EXPECT_THROW(call(), HostError);
        EXPECT_THAT(FailedCalls(), ElementsAre(HasSubstr(complaint)));
    }
    // An operation that fails half-way would show here, whichever case left the change behind.
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace workbench
