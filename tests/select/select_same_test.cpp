/*
 * Searches a document for shapes like a selected reference and selects them or works on them.
 * Ticked boxes name the traits to compare, page options set the range, and an operation can be
 * chosen to run on whatever is found within the same press. Found carries out the usual path:
 * select the reference, tick just the given boxes, press the button and return the names then
 * selected. The tests cover nested shapes, hidden and locked artwork, page ranges and undo. Since
 * the window keeps its settings between presses, each test builds on the choices it made before.
 */
#include "support/fixture.h"

namespace workbench {
namespace {

using testing::UnorderedElementsAreArray;

constexpr int kAllPages = 5125, kOperation = 4431, kFirstPage = 4432, kLastPage = 4433;

class SelectSame : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
        window = Command("选取相同");
    }

    void TickOnly(const Texts& boxes) {
        // Boxes that are not listed are unticked, so nothing carries over from an earlier search.
        // Disabled ones are left alone, as the position box is while the current page is the
        // range.
        for (const std::string box : {"字体", "字号", "填充", "边色", "边粗", "尺寸", "类型", "位置"})
            if (window.Enabled(box)) window.Tick(box, std::ranges::count(boxes, box));
    }

    // With an operation chosen, the same press also applies it, so the names are read after it has
    // run.
    Texts Found(const ShapePtr& reference, const Texts& boxes) {
        Select(reference);
        TickOnly(boxes);
        window.Press("选取");
        return Names(Selection());
    }

    ShapePtr Outlined(const ShapePtr& shape, double width, const char* colour) {
        // Changes the shape in place and returns it, so the call can wrap the one that draws it.
        shape->EditStyle().outline = {width, Colour::Parse(colour)};
        return shape;
    }

    ShapePtr Text(const std::string& name, const std::string& font, double size,
                  const std::string& more = "") {
        // more is appended as raw JSON after the size and has to begin with a comma.
        return Draw(R"({"type": "text", "x": 5, "y": 5, "text": "名片", "name": ")" + name +
                    R"(", "font": ")" + font + R"(", "size": )" + std::to_string(size) + more + "}");
    }

    ToolDriver window{host, nullptr};
};

TEST_F(SelectSame, FindsExactlyTheLikeShapesInGroupsAndContainers) {
    const char* const red = "CMYK,USER,0,100,100,0,0";
    // Each of the next four shapes shares just one compared trait with box besides its type. fill
    // is as wide but 31 high, so an equal width alone must not count as equal size.
    const ShapePtr box = Outlined(Rectangle(0, 0, 105.833333, 30, "box"), 0.2, red);
    const ShapePtr fill = Outlined(Rectangle(0, 0, 105.833333, 31, "fill"), 0.5, kBlack);
    const ShapePtr edge = Outlined(Rectangle(0, 0, 9, 30, "edge", kBlack), 0.3, red);
    const ShapePtr width = Outlined(Rectangle(0, 0, 8, 8, "width", red), 0.2, kBlack);
    const ShapePtr size = Rectangle(33.3, 50, 105.833333, 30, "size", "");
    const ShapePtr oval = Draw(R"({"type": "ellipse", "name": "oval", "x": 0, "y": 0, "width": 7, "height": 7,
        "fill": {"fountain": "linear", "stops": ["RGB,USER,0,0,0", "RGB,USER,9,9,9"]}})");
    const ShapePtr title = Text("title", "黑体", 12);
    // 12.01 is a different size from 12, so a search by size from title passes over this text.
    const ShapePtr font = Text("font", "黑体", 12.01, R"(, "width": 40, "height": 20)");
    const ShapePtr points = Text("points", "Arial", 12);
    // Nested groups and a container make the search go down several levels.
    GroupOf({GroupOf({fill, font}), width});
    Clip(oval, {GroupOf({edge, points}), size});

    // Traits add up: fill and outline width together leave only box. A font or size search from a
    // rectangle finds nothing, not even the reference. With the type box ticked the font no longer
    // narrows the result, so points in Arial is found too. Having no fill or no outline is a trait
    // like another, which is why size matches the texts by fill.
    const struct {
        ShapePtr reference;
        Texts boxes, expected;
    } cases[] = {
        {box, {"填充"}, {"box", "fill"}},
        {box, {"边色"}, {"box", "edge"}},
        {box, {"边粗"}, {"box", "width"}},
        {box, {"尺寸"}, {"box", "size"}},
        {box, {"类型"}, {"box", "fill", "edge", "width", "size"}},
        {box, {"填充", "边粗"}, {"box"}},
        {box, {"字号"}, {}},
        {box, {"字体"}, {}},
        {title, {"字体"}, {"title", "font"}},
        {title, {"字号"}, {"title", "points"}},
        {title, {"字体", "字号"}, {"title"}},
        {title, {"字体", "类型"}, {"title", "font", "points"}},
        {size, {"填充"}, {"size", "title", "font", "points"}},
        {size, {"边色", "边粗", "类型"}, {"size"}},
        {oval, {"填充"}, {"oval"}},
    };
    for (const auto& [reference, boxes, expected] : cases)
        EXPECT_THAT(Found(reference, boxes), UnorderedElementsAreArray(expected))
            << reference->State().name << testing::PrintToString(boxes);
}

TEST_F(SelectSame, LikeGroupsAreFoundByTypeAndSize) {
    const auto pair = [&](double x, double width, const char* name) {
        // The second rectangle sets the width, so the groups measure 20 by 15 and, for wider, 21
        // by 15.
        return GroupOf({Rectangle(x, 0, 5, 5), Rectangle(x, 10, width, 5)}, name);
    };
    const ShapePtr reference = pair(0, 20, "a");
    GroupOf({pair(30, 20, "b"), pair(60, 21, "wider")});
    // Has the same size as the reference but is no group, so the type has to rule it out.
    Rectangle(0, 50, 20, 15, "as large");
    // The fill box is ticked as well and must not keep the second group from being found.
    EXPECT_THAT(Found(reference, {"类型", "尺寸", "填充"}), UnorderedElementsAreArray({"a", "b"}));
}

TEST_F(SelectSame, NamesFromTheFileCannotChangeTheQuery) {
    // This ink name contains a quote followed by what reads as another condition. Put into a query
    // as it stands, it would end the quoted value and change what is matched; it has to be
    // compared as plain text.
    const ShapePtr ink = Rectangle(0, 0, 5, 5, "ink", "SPOT,0/90/80/0,x' or !@type = 'y,100");
    Outlined(ink, 1, "SPOT,0/90/80/0,Painter's Red,100");
    const ShapePtr font = Text("font", "x' or !@type = 'y", 12);
    Text("other", "Arial", 12);
    EXPECT_THAT(Found(ink, {"填充", "边色"}), ElementsAre("ink"));
    EXPECT_THAT(Found(font, {"字体"}), ElementsAre("font"));
}

TEST_F(SelectSame, DeletesWhatStandsAtTheSamePlaceOnTheChosenPages) {
    for (int page = 1; page <= 4; ++page) {
        if (page > 1) AddPage();
        // The folios are 6 to 9 wide, growing with the page, so only their position is the same.
        // The neighbour one unit higher must not match.
        GroupOf({Rectangle(10, 20, 5 + page, 5, "folio"), Rectangle(10, 21, 5, 5, "higher")});
    }
    GoToPage(3);
    const auto members = [&](int page) { return Names(PageShapes(page)[0]->members.Items()); };
    const ShapePtr reference = PageShapes()[0]->members[0];
    Select(reference);
    window.Tick("自定页");
    // A range of pages allows neither selecting nor repeating a search, only operations such as
    // deleting.
    EXPECT_FALSE(window.Enabled("选取") || window.Enabled("重选"));
    window.Tick("位置");
    // Reversed, starting at zero, ending past the fourth page, and not usable as page numbers at
    // all. Each pair has to be refused before anything is deleted or deselected.
    for (const auto& [first, last] : {std::pair{"3", "2"}, {"0", "1"}, {"1", "5"}, {"abc", "99999999999"}}) {
        window.Set(kFirstPage, first);
        window.Set(kLastPage, last);
        window.Press("删除");
        EXPECT_THAT(Messages(), ElementsAre("请输入正确页码!"));
        EXPECT_THAT(Selection(), ElementsAre(reference));
    }
    window.Set(kFirstPage, "2");
    window.Set(kLastPage, "4");
    ExpectOneUndoStep([&] { window.Press("删除"); });
    EXPECT_THAT(members(1), ElementsAre("folio", "higher"));
    // The range includes both ends. The reference on page 3 is deleted with the others, while page
    // 1 keeps its folio.
    for (const int page : {2, 3, 4}) EXPECT_THAT(members(page), ElementsAre("higher"));
    EXPECT_EQ(ActivePageNumber(), 3);
    EXPECT_THAT(Selection(), IsEmpty());

    window.Tick("当前页");
    // The position comparison goes with the page range, so returning to the current page clears
    // and blocks it.
    EXPECT_FALSE(window.Ticked("位置") || window.Enabled("位置") || window.Enabled(kFirstPage));
}

TEST_F(SelectSame, StripsOutlinesAndHidesOnAllPages) {
    const ShapePtr first = Outlined(Rectangle(0, 0, 5, 5), 1, kBlack);
    AddPage();
    const ShapePtr second = Outlined(Rectangle(0, 0, 6, 6), 2, kBlack);
    const ShapePtr other = Outlined(Rectangle(0, 0, 6, 6, "other", kBlack), 2, kBlack);
    window.Tick(kAllPages);
    Select(second);
    window.Press("去边");
    // Without a trait to compare, nothing counts as alike, and even the reference keeps its
    // outline.
    EXPECT_TRUE(second->Look().outline.Present()) << "no box is ticked";
    window.Tick("填充");
    ExpectOneUndoStep([&] { window.Press("去边"); });
    // first and second differ in size and outline width but share the default fill, the only trait
    // ticked.
    EXPECT_FALSE(first->Look().outline.Present() || second->Look().outline.Present());
    EXPECT_TRUE(other->Look().outline.Present());

    Select(second);
    ExpectOneUndoStep([&] { window.Press("隐藏"); });
    // Each page gets a hiding container of its own, as a shape is hidden on the page where it
    // stands.
    EXPECT_THAT(Names(PageShapes(1)), ElementsAre("qzt_hide"));
    EXPECT_THAT(Names(PageShapes(2)), ElementsAre("qzt_hide", "other"));
}

TEST_F(SelectSame, DeletingEmptyFramesSparesHiddenArtwork) {
    Select(Rectangle(0, 0, 5, 5, "hidden"));
    Command("隐藏对象");
    Rectangle(20, 0, 5, 5, "frame", "");
    Select(Rectangle(10, 0, 5, 5, "reference", ""));
    window.Tick("填充");
    // If the search took the hiding container for an empty frame, the artwork in it would be
    // deleted too and could not be shown again.
    window.Press("删除");
    Command("全部显示");
    EXPECT_THAT(Names(PageShapes()), ElementsAre("hidden"));
}

// Unfilled, like the reference: a hidden object, a locked one and a locked group member, shapes on a hidden
// layer and on a locked non-printing one, and a frame that holds a picture.
TEST_F(SelectSame, LeavesAloneWhatTheOperatorCannotSeeOrReach) {
    OpenDocument(R"({"pages": [{"width": 100, "height": 100, "layers": [
        {"name": "hidden", "visible": false, "shapes": [{"type": "rectangle", "x": 0, "y": 0, "width": 5,
            "height": 5, "name": "on hidden"}]},
        {"name": "fixed", "editable": false, "printable": false, "shapes": [{"type": "rectangle", "x": 0,
            "y": 0, "width": 5, "height": 5, "name": "on locked"}]},
        {"name": "图层 1", "shapes": [
            {"type": "rectangle", "x": 0, "y": 0, "width": 5, "height": 5, "name": "ref"},
            {"type": "rectangle", "x": 10, "y": 0, "width": 5, "height": 5, "name": "plain"},
            {"type": "rectangle", "x": 20, "y": 0, "width": 5, "height": 5, "name": "locked", "locked": true},
            {"type": "rectangle", "x": 30, "y": 0, "width": 20, "height": 20, "name": "frame",
             "contents": [{"type": "rectangle", "x": 30, "y": 0, "width": 20, "height": 20, "name": "photo",
                           "fill": "CMYK,USER,100,0,0,0,0"}]},
            {"type": "group", "name": "pair", "shapes": [
                {"type": "rectangle", "x": 60, "y": 0, "width": 5, "height": 5, "name": "member"},
                {"type": "rectangle", "x": 70, "y": 0, "width": 5, "height": 5, "name": "locked member",
                 "locked": true}]},
            {"type": "rectangle", "x": 80, "y": 0, "width": 5, "height": 5, "name": "secret"}]}]}]})");
    // Walks down into groups and frames and returns the first shape of that name; at() throws if
    // there is none.
    const auto named = [&](const std::string& name) {
        Shapes all;
        for (const ShapePtr& shape : PageShapes())
            ForEachWithin(*shape, [&](Shape& s) {
                if (s.State().name == name) all.push_back(s.shared_from_this());
            });
        return all.at(0);
    };
    Select(named("secret"));
    Command("隐藏对象");
    // Taken once secret is hidden, so later comparisons include its hiding container.
    const std::string hidden = Snapshot();
    const ShapePtr reference = named("ref");

    // member is found inside its group although its neighbour is locked. The photo is left out
    // because it has a fill of its own.
    EXPECT_THAT(Found(reference, {"填充"}), UnorderedElementsAreArray({"ref", "plain", "frame", "member"}));
    EXPECT_THAT(Found(reference, {"填充", "类型"}),
                UnorderedElementsAreArray({"ref", "plain", "frame", "member"}));
    window.Choose(kOperation, "群组对象");
    Found(reference, {"填充"});
    // A single undo has to lead back to the state with secret hidden, so the search and the
    // grouping must form one step.
    Undo();
    EXPECT_EQ(Snapshot(), hidden) << "grouping took nothing out of its container";

    // The operation stays chosen between presses and is reset before the delete button is used.
    window.Choose(kOperation, "无");
    Select(reference);
    window.Press("删除");
    Command("全部显示");
    Texts left;
    for (const ShapePtr& shape : PageShapes())
        ForEachWithin(*shape, [&](Shape& s) { left.push_back(s.State().name); });
    // Only ref, plain and member are gone. The frame was found by the search above, but deleting
    // spares it because it holds a picture and the reference does not. Its group stays with the
    // locked member.
    EXPECT_THAT(left, UnorderedElementsAreArray({"on hidden", "on locked", "locked", "frame", "photo", "pair",
                                                 "locked member", "secret"}));
}

// Hidden while its group or its frame was open: the hiding place sits inside them, and grouping what is
// found must not pull the hidden shape out of it.
TEST_F(SelectSame, GroupingLeavesHiddenShapesInTheirContainers) {
    // Describes what hiding leaves behind: a locked container 0.001 wide, named qzt_hide, with the
    // real shape inside.
    const auto hidden = [](double x, const char* name) {
        return R"({"type": "rectangle", "x": )" + std::to_string(x) +
               R"(, "y": 0, "width": 0.001, "height": 0.001, "name": "qzt_hide", "locked": true,
                  "contents": [{"type": "rectangle", "x": )" +
               std::to_string(x) + R"(, "y": 0, "width": 5, "height": 5, "name": ")" + name + R"("}]})";
    };
    OpenDocument(R"({"pages": [{"width": 100, "height": 100, "layers": [{"name": "图层 1", "shapes": [
        {"type": "rectangle", "x": 0, "y": 0, "width": 5, "height": 5, "name": "ref"},
        {"type": "rectangle", "x": 10, "y": 0, "width": 5, "height": 5, "name": "plain"},
        {"type": "group", "name": "pair", "shapes": [
            {"type": "rectangle", "x": 20, "y": 0, "width": 5, "height": 5, "name": "member"},)" +
                 hidden(30, "hidden member") + R"(]},
        {"type": "rectangle", "x": 40, "y": 0, "width": 20, "height": 20, "name": "frame", "fill":
            "CMYK,USER,0,0,0,100,0", "contents": [)" +
                 hidden(45, "hidden content") + R"(]}]}]}]})");
    const auto where = [&] {
        // Maps a shape's name to the names of its holders, innermost first, such as
        // "qzt_hide/pair/" for the hidden member. Shapes directly on the page get no entry. Both
        // containers share one name and so one entry, which is why only the unique names are
        // compared.
        std::map<std::string, std::string> holder;
        for (const ShapePtr& shape : PageShapes())
            ForEachWithin(*shape, [&](Shape& s) {
                for (const Shape* up = s.Parent(); up; up = up->Parent())
                    holder[s.State().name] += up->State().name + "/";
            });
        return holder;
    };
    const auto before = where();
    const ShapePtr reference = PageShapes().at(0);
    window.Choose(kOperation, "群组对象");
    EXPECT_THAT(Found(reference, {"填充"}), UnorderedElementsAreArray({"ref", "plain", "member"}));
    const auto after = where();
    // An unchanged path means the shape was not moved. at() also throws if it has ended up
    // directly on the page.
    for (const char* name : {"hidden member", "hidden content"}) EXPECT_EQ(after.at(name), before.at(name));
    Command("全部显示");
    Texts shown;
    for (const ShapePtr& shape : PageShapes())
        ForEachWithin(*shape, [&](Shape& s) { shown.push_back(s.State().name); });
    // A superset, because the other shapes and the new group are listed too.
    EXPECT_THAT(shown, testing::IsSupersetOf({"hidden member", "hidden content"}));
}

TEST_F(SelectSame, DeletesFramesWithPicturesLikeAReferenceThatHoldsOne) {
    const auto frame = [&](double x, const char* name) {
        // An unfilled frame around a black picture.
        return Clip(Rectangle(x, 0, 20, 20, name, ""), {Rectangle(x, 0, 20, 20, "", kBlack)});
    };
    const ShapePtr reference = frame(0, "ref");
    frame(30, "like");
    Rectangle(60, 0, 20, 20, "empty", kBlack);
    Select(reference);
    window.Tick("填充");
    window.Tick("类型");
    // Here the reference holds a picture itself, so frames with pictures are fair game, unlike
    // with an empty reference. The shape named empty survives because it has a fill.
    window.Press("删除");
    EXPECT_THAT(Names(PageShapes()), ElementsAre("empty"));
}

TEST_F(SelectSame, ReselectRepeatsTheLastSearchOnAnotherPage) {
    Found(Rectangle(0, 0, 5, 5), {"填充", "类型"});
    AddPage();
    Rectangle(0, 0, 9, 9, "like");
    Rectangle(0, 0, 5, 5, "black", kBlack);
    Draw(R"({"type": "ellipse", "x": 0, "y": 0, "width": 7, "height": 7, "fill": "CMYK,USER,100,0,0,0,0"})");
    // With nothing selected, the traits can only come from the search made on page 1.
    Select(Shapes{});
    window.Press("重选");
    // Size was not ticked, so 9 by 9 matches; the black square fails on fill and the ellipse on
    // type.
    EXPECT_THAT(Names(Selection()), ElementsAre("like"));
}

TEST_F(SelectSame, AppliesTheChosenOperationToWhatItFinds) {
    const char* const red = "RGB,USER,255,0,0";
    const ShapePtr a = Rectangle(0, 0, 10, 20, "a", red),
                   other = Rectangle(0, 0, 5, 5, "other", "RGB,USER,0,0,9"),
                   b = Rectangle(30, 0, 10, 10, "b", red);
    // The move shows which field is which: the 5 goes upwards and the -2 sideways, taking b from
    // 30, 0 to 28, 5.
    window.Set(4434, "5");
    window.Set(4435, "-2");
    window.Set(4436, "90");
    // The rotation treats what was found as one body. a and b together span 40 by 20, so they turn
    // clockwise about 20, 10. The centre of b lies 15, -5 from there and moves to -5, -15, which
    // puts its corner at 10, -10. Stacking to the back or front keeps a below b.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"群组对象", [&] { EXPECT_TRUE(a->Parent() && a->Parent() == b->Parent() && !other->Parent()); }},
        {"位移对象", [&] { EXPECT_THAT(Place(b), Is(28, 5, 10, 10)); }},
        {"旋转对象", [&] { EXPECT_THAT(Place(b), Is(10, -10, 10, 10)); }},
        {"删除对象", [&] { EXPECT_THAT(Names(PageShapes()), ElementsAre("other")); }},
        {"锁定对象", [&] { EXPECT_TRUE(a->State().locked && b->State().locked && !other->State().locked); }},
        {"置到底层", [&] { EXPECT_THAT(Names(PageShapes()), ElementsAre("a", "b", "other")); }},
        {"置到顶层", [&] { EXPECT_THAT(Names(PageShapes()), ElementsAre("other", "a", "b")); }},
        {"转为CMYK", [&] { EXPECT_EQ(b->Look().fill.colour.Text(), "CMYK,USER,0,100,100,0,0"); }},
        {"转为灰色", [&] { EXPECT_EQ(b->Look().fill.colour.model, ColourModel::Grey); }},
    };
    for (const auto& [operation, check] : cases) {
        SCOPED_TRACE(operation);
        window.Choose(kOperation, operation);
        // The search and its operation have to be undone as one.
        ExpectOneUndoStep([&] { Found(a, {"填充"}); });
        check();
        EXPECT_EQ(other->Look().fill.colour.model, ColourModel::Rgb);
        // Takes the operation back so that the next row starts from the same shapes and places.
        Undo();
    }

    window.Choose(kOperation, "解散对象");
    // The group is both the reference and the only match; once dissolved, its members stay on the
    // page above other.
    Found(GroupOf({a, b}), {"类型"});
    EXPECT_THAT(Names(PageShapes()), ElementsAre("other", "a", "b"));
}

TEST_F(SelectSame, ToCurvesTakesTextsAndEllipsesAndOnlyOnPagesOfTheChosenParity) {
    // The test works on page 2, an even page.
    AddPage();
    const ShapePtr box = Rectangle(0, 0, 5, 5, "", "");
    Text("", "黑体", 12);
    Draw(R"({"type": "ellipse", "x": 3, "y": 4, "width": 7, "height": 9})");
    const auto types = [&] {
        Texts words;
        for (const ShapePtr& shape : PageShapes()) words.emplace_back(TypeWord(shape->Type()));
        return words;
    };
    window.Choose(kOperation, "文本转曲");
    window.Tick("奇数页");
    // The parity limits the operation and not the search: all three shapes are found and selected,
    // but none is converted.
    EXPECT_EQ(Found(box, {"填充"}).size(), 3u);
    EXPECT_THAT(types(), ElementsAre("rectangle", "text", "ellipse"));
    window.Tick("偶数页");
    ExpectOneUndoStep([&] { Found(box, {"填充"}); });
    // The rectangle is among the shapes found as well, yet only the text and the ellipse become
    // curves, both in the same step.
    EXPECT_THAT(types(), ElementsAre("rectangle", "curve", "curve"));
    // The converted ellipse has to keep its place and size.
    EXPECT_THAT(Place(PageShapes()[2]), Is(3, 4, 7, 9));
}

}  // namespace
}  // namespace workbench
