// The ink scan, the separation preview with its black overprint, and the ink chooser.
#include "colour/colour_fixture.h"
#include "formats/document_file.h"
#include "formats/images/picture_file.h"
#include "formats/render/renderer.h"
#include "model/bitmap.h"

namespace workbench {
namespace {

// Checks the window that previews the printing inks, and above all that it leaves no trace.
// Opening it scans the document, lists the inks, puts a helper layer on the master page and makes
// black overprint under tags in the shape names. A click on a row closes or opens the eye of that
// ink, and the picture is then rendered to see which inks remain. Closing, saving or unloading has
// to take all of it out again. The tests therefore take a snapshot before Open and compare it at
// the end, along with what can be undone and redone.
constexpr int kList = 6002, kSummary = 6004;

class SeparationPreview : public ColourTest {
protected:
    // Opening alone already changes the document, so a snapshot of the untouched artwork has to be
    // taken before this call.
    ToolDriver Open() { return Command("分色预览"); }

    // Goes by the name of the first shape and not by that of the layer, and looks only on the
    // master page. It searches afresh on each call, since the preview may have replaced its layer,
    // and gives null where there is none.
    LayerPtr Helper() const {
        for (const LayerPtr& layer : Doc().MasterPage().Layers())
            if (!layer->shapes.empty() && layer->shapes[0]->State().name == "PageBr") return layer;
        return nullptr;
    }

    // The process inks that the window shows in the middle of the shape.
    std::array<uint8_t, 4> Seen(const ShapePtr& shape) const {
        // Renders the bounds of the shape as 3 by 3 pixels and reads pixel 4, the middle one, away
        // from edges where neighbours could mix in. Full ink is 255.
        const Scene scene = Scene::Shown(Doc().ActivePage());
        return ToPixels(Render(scene, shape->Bounds(), {ImageMode::Cmyk, false, 3, 3, {1, 1}})).CmykAt(4);
    }
};

TEST_F(SeparationPreview, ListsThePlatesAndEverySpotColourOnce) {
    Filled("CMYK,USER,10,20,30,40,0");
    Outlined("SPOT,0/0/100/0,PANTONE 12,100", "SPOT,0/20/100/0,PANTONE 123 C,50");
    AddPage();
    Square(R"("pixels": {"mode": "duotone", "width": 1, "height": 1, "colour": "GRAY,USER,9",
              "inks": ["SPOT,0/50/0/0,Pink,100", "SPOT,0/0/100/0,PANTONE 12,100"]})",
           "bitmap");
    TwoWords("SPOT,0/0/0/30,Silver,100");
    // The name has a comma, a letter outside ASCII and the word PANTONE in its middle; it must
    // come through the scan whole.
    Gradient({kCyan, kCyan, "SPOT,100/0/0/0,\\u00c4 PANTONE 7, old,30"});
    // Leaves page 2, so that a scan that ends on the last page it visited would show below.
    GoToPage(1);

    const ToolDriver window = Open();
    // Process inks come first in their fixed order, then the spot inks: fill before outline on
    // page 1, and on page 2 the last drawn first. PANTONE 12 occurs on both pages and has one row.
    EXPECT_THAT(Listed(window, kList), ElementsAre("青色", "品红", "黄色", "黑色", "PANTONE 123 C",
                                                   "PANTONE 12", "Ä PANTONE 7, old", "Silver", "Pink"));
    EXPECT_EQ(window.Text(kSummary), "文件色：4C + 5S  共9色");
    EXPECT_EQ(Swatch(window, kList, 2), RGB(255, 0, 255));
    // Shown at full strength although the fill is at 50 %: 20 % magenta leaves 255 × 0.8 = 204 of
    // green.
    EXPECT_EQ(Swatch(window, kList, 5), RGB(255, 204, 0));
    EXPECT_EQ(ActivePageNumber(), 1);
    EXPECT_FALSE(Doc().printing.separations);

    ASSERT_TRUE(Helper());
    EXPECT_FALSE(Helper()->State().printable || Helper()->State().editable);
    // Shape 0 is the marker that Helper looks for, so shape n belongs to row n, here the seventh.
    EXPECT_EQ(Helper()->shapes[7]->State().name, "Dorvik_Ä PANTONE 7, old");
    // The artwork has this ink at 30 %, but the helper shape carries it at full strength.
    EXPECT_THAT(FillOf(Helper()->shapes[7]), ElementsAre("SPOT,100/0/0/0,Ä PANTONE 7, old,100"));
    EXPECT_EQ(Doc().ActivePage().ActiveLayer().State().name, "图层 1");
}

TEST_F(SeparationPreview, SumsUpAJobWithoutProcessInks) {
    const ToolDriver window = Open();
    EXPECT_EQ(window.Text(kSummary), "文件色：  共0色");
    // Without an ink there is nothing to hide, and so no layer is made.
    EXPECT_FALSE(Helper());
    Filled(kPantone);
    window.Press("刷新");
    EXPECT_EQ(window.Text(kSummary), "文件色：1S  共1色");
}

TEST_F(SeparationPreview, LeavesOutAPlateThatTheDocumentSwitchedOff) {
    Filled("CMYK,USER,10,20,30,40,0");
    Filled(kPantone);
    Doc().printing.disabledPlates = {"Black"};
    const ToolDriver window = Open();
    // The fill does use 40 % black, but the plate is switched off in the document's print
    // settings, so black gets no row and no place in the count.
    EXPECT_THAT(Listed(window, kList), ElementsAre("青色", "品红", "黄色", "PANTONE 185 C"));
    EXPECT_EQ(window.Text(kSummary), "文件色：3C + 1S  共4色");
}

TEST_F(SeparationPreview, AClosedEyeTakesItsInkOutOfThePicture) {
    // The ink is built from black alone, so 40 % of it reads as 0.4 × 255 = 102 in the last
    // channel.
    const ShapePtr gold = Rectangle(100, 200, 20, 20, "", "SPOT,0/0/0/100,Gold,40");
    const ShapePtr green = Filled("CMYK,USER,100,0,100,0,0");
    const ToolDriver window = Open();
    ASSERT_THAT(Listed(window, kList), ElementsAre("青色", "黄色", "Gold"));
    // Another tool's scan leaves the rows standing for their own inks.
    Command("文档颜色").Press("获取");

    host.application.majorVersion = 16;
    window.ClickRow(kList, 2);
    // Green is cyan and yellow; with the eye for yellow closed only the cyan is left.
    EXPECT_THAT(Seen(green), ElementsAre(255, 0, 0, 0));
    // Gold must not suffer from the closed yellow eye.
    EXPECT_THAT(Seen(gold), ElementsAre(0, 0, 0, 102));
    // The helper shape reaches 500 beyond the artwork: from 10 - 500 = -490 to 100 + 20 + 500 =
    // 620 across, and to 200 + 20 + 500 = 720 upwards.
    EXPECT_THAT(Place(Helper()->shapes[2]), Is(-490, -490, 1110, 1210));
    EXPECT_EQ(Doc().view.displayMode, 4);

    // The display mode depends on the reported version: 4 was expected under 16, and 5 is expected
    // under 18.
    host.application.majorVersion = 18;
    window.ClickRow(kList, 3);
    // A second click opens the eye again, so yellow returns while Gold is now the one hidden.
    window.ClickRow(kList, 2);
    EXPECT_THAT(Seen(green), ElementsAre(255, 0, 255, 0));
    EXPECT_THAT(Seen(gold), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(Doc().view.displayMode, 5);

    window.Press("刷新");
    // Refreshing opens the eyes again, and the click below shows that the rebuilt row still
    // governs its own ink.
    EXPECT_THAT(Seen(gold), ElementsAre(0, 0, 0, 102));
    window.ClickRow(kList, 3);
    EXPECT_THAT(Seen(gold), ElementsAre(0, 0, 0, 0));
}

TEST_F(SeparationPreview, BlackOverprintsWhileItIsOpenAndTheArtworkEndsAsItWas) {
    // The fifth shape has 30 % cyan besides its black and so is not plain black. The sixth
    // overprints already, so the preview has nothing to add or to take back.
    const Shapes shapes = {
        Filled(kBlack), Outlined(kBlack), Outlined(kBlack, kBlack), Filled(kBlack, "Spell_F"),
        Filled("CMYK,USER,30,0,0,100,0"),
        Square(R"("fill": "CMYK,USER,0,0,0,100,0", "overprintFill": true, "name": "a*f@office")"),
        // Names that look like tags are the customer's.
        Square(R"("fill": "CMYK,USER,0,100,0,0,0", "overprintFill": true, "name": "vdp*f")"),
        Square(R"("fill": "CMYK,USER,0,100,0,0,0", "overprintFill": true, "name": "vdp⟦*f?⟧")")};
    // Puts one black shape inside a group inside a container, so that both the tagging and its
    // removal have to reach down two levels.
    const ShapePtr container = Clip(Filled(kCyan), {GroupOf({shapes[3]})});
    // These layers and the shape named PageBr belong to the artwork. A removal that went by name
    // alone would take them along.
    Doc().MasterPage().AddLayer({"辅助"});
    Doc().ActivePage().AddLayer({"辅助"});
    Filled(kCyan, "PageBr");
    const std::string before = Snapshot();

    // Each way out must restore the document by itself, even while the operator is working inside
    // the container that holds a tagged shape.
    const std::function<void(const ToolDriver&)> endings[] = {
        [](const ToolDriver& window) { window.Close(); },
        [&](const ToolDriver&) { host.Save(Scratch("saved.cdr")); },
        [&](const ToolDriver& window) {
            Doc().ActivePage().BeginEditing(*container);
            window.Close();
        },
        [&](const ToolDriver&) { host.UnloadPlugin(); }};
    for (const auto& end : endings) {
        const ToolDriver window = Open();
        EXPECT_THAT(Names(shapes), ElementsAre("⟦*f⟧", "⟦@o⟧", "⟦*f@o⟧", "Spell_F⟦*f⟧", "", "a*f@office",
                                               "vdp*f", "vdp⟦*f?⟧"));
        EXPECT_THAT(Overprints(shapes), ElementsAre("f", "o", "fo", "f", "", "f", "f", "f"));
        // Closes an eye and scans again, so that the ending has more to take back than what
        // opening did.
        window.ClickRow(kList, 1);
        window.Press("刷新");
        end(window);
        // Saving and unloading have to close the window as well, not just restore the document.
        EXPECT_FALSE(window.IsOpen());
        EXPECT_TRUE(Snapshot() == before);
    }
}

// A text overprints as a whole: a word in another ink would print into what lies beneath.
TEST_F(SeparationPreview, OverprintsATextOnlyWhereEachOfItsWordsIsBlack) {
    // The third text has a cyan fill of its own, but its only run is black, so nothing in it
    // paints cyan and it may overprint.
    const Shapes texts = {TwoWords(kPantone), TwoWords(kBlack),
                          Draw(std::string(R"({"type": "text", "x": 5, "y": 50, "fill": ")") + kCyan +
                               R"(", "runs": [{"text": "ab", "fill": "CMYK,USER,0,0,0,100,0"}]})")};
    const ToolDriver window = Open();
    EXPECT_THAT(Overprints(texts), ElementsAre("", "f", "f"));
    window.Close();
    EXPECT_THAT(Overprints(texts), ElementsAre("", "", ""));
}

TEST_F(SeparationPreview, ListsEveryInkThatPrintsAndNoOther) {
    Filled(kCyan);
    Draw(R"({"type": "symbol", "shapes": [{"type": "rectangle", "x": 0, "y": 0, "width": 5, "height": 5,
             "fill": "SPOT,0/90/76/0,PANTONE 185 C,100"}]})");
    Draw(R"({"type": "dropShadow", "shapes": [{"type": "rectangle", "x": 0, "y": 0, "width": 5, "height": 5,
             "fill": "SPOT,0/0/0/30,Silver,60"}]})");
    // The process black among these inks puts the black plate in the list.
    Square(R"("pixels": {"mode": "duotone", "width": 1, "height": 1, "colour": "GRAY,USER,9",
              "inks": ["CMYK,USER,0,0,0,100,0", "SPOT,0/50/0/0,Pink,100"]})",
           "bitmap");
    // A spot ink that shares its name with a process plate gets no row of its own; the list has
    // eight rows and this is not a ninth.
    Filled("SPOT,0/0/0/100,Black,100");
    Draw(R"({"type": "table", "shapes": [{"type": "rectangle", "x": 0, "y": 0, "width": 5, "height": 5,
             "fill": "SPOT,100/50/0/0,Cell Blue,100"}]})");
    // A group can clip too.
    Clip(GroupOf({Filled(kCyan)}), {Filled("SPOT,50/0/50/0,Clipped,100")});
    // An outline without width prints nothing.
    Square(R"("outline": {"width": 0, "colour": "SPOT,0/0/50/0,Ghost,100"})");
    // Layers of the master page print with the pages, so Gold counts, while the hidden and the
    // unprintable layers below add nothing.
    Doc().MasterPage().AddLayer({"标志"})->shapes.Add(Filled("SPOT,0/20/100/0,Gold,100"));
    Doc().ActivePage().AddLayer({.name = "旧稿", .visible = false});
    Filled("SPOT,100/0/0/0,Old,100");
    Doc().ActivePage().AddLayer({.name = "说明", .printable = false});
    Filled("SPOT,100/0/0/0,Note,100");

    const ToolDriver window = Open();
    const Texts listed = Listed(window, kList);
    // Stops here on a wrong count, because the ranges below step two places into the list.
    ASSERT_EQ(listed.size(), 8u);
    EXPECT_THAT(Texts(listed.begin(), listed.begin() + 2), ElementsAre("青色", "黑色"));
    EXPECT_THAT(
        Texts(listed.begin() + 2, listed.end()),
        testing::UnorderedElementsAre("PANTONE 185 C", "Silver", "Pink", "Cell Blue", "Clipped", "Gold"));
    EXPECT_EQ(window.Text(kSummary), "文件色：2C + 6S  共8色");
}

TEST_F(SeparationPreview, LeavesNothingOfItselfToUndoOrRedo) {
    const ShapePtr logo = Filled(kBlack);
    Filled(kPantone);
    // Ends the step that drew the artwork, so that the new name becomes a step of its own and the
    // undo below takes back only that.
    Doc().history.EndStep();
    const size_t steps = Doc().history.UndoSteps();
    const std::string original = Snapshot();
    logo->Set(&ShapeState::name, std::string("logo"));
    Doc().history.EndStep();
    const std::string changed = Snapshot();

    const ToolDriver window = Open();
    window.ClickRow(kList, 1);
    window.Untick("黑色叠印");
    window.Tick("黑色叠印");
    window.Press("刷新");
    window.ClickRow(kList, 2);
    window.Close();
    EXPECT_TRUE(Snapshot() == changed);
    EXPECT_FALSE(Doc().history.CanRedo());
    // The first step that undo meets must be the operator's renaming, not one of the preview's.
    Doc().Undo();
    EXPECT_TRUE(Snapshot() == original);
    EXPECT_EQ(Doc().history.UndoSteps(), steps);
    Doc().Redo();
    EXPECT_TRUE(Snapshot() == changed);
    EXPECT_FALSE(Doc().history.CanRedo());
}

// What the operator changes while the preview is open stays a step of their own, named as they made it: the
// preview's steps go from under it and the preview goes on showing the inks as it did. Once it has closed,
// every undo and redo meets only the operator's steps.
TEST_F(SeparationPreview, WhatTheOperatorChangesWhileItIsOpenStaysTheirOwnStep) {
    const ShapePtr logo = Filled(kBlack), spot = Rectangle(100, 100, 20, 20, "", kPantone);
    // Goes through host.Act, so the preview is told of the change as it would be of one by the
    // operator.
    const auto change = [&](const std::string& step) {
        host.Act([&] {
            Doc().history.BeginGroup(step);
            spot->Set(&ShapeState::name, step);
            Doc().history.EndGroup();
        });
    };
    Doc().history.EndStep();
    const size_t steps = Doc().history.UndoSteps();
    const std::string original = Snapshot();
    // Both changes are first made without the preview and then undone. Their snapshots are what
    // the document must equal when the same changes are made with it open.
    change("first");
    const std::string first = Snapshot();
    change("second");
    const std::string second = Snapshot();
    Undo();
    Undo();
    ASSERT_TRUE(Snapshot() == original);

    const ToolDriver window = Open();
    window.ClickRow(kList, 1);
    change("first");
    // The eye for black stays closed across the operator's change.
    EXPECT_THAT(Seen(logo), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Names({logo, spot}), ElementsAre("⟦*f⟧", "first"));
    window.ClickRow(kList, 1);
    EXPECT_THAT(Seen(logo), ElementsAre(0, 0, 0, 255));
    window.Untick("黑色叠印");
    change("second");
    window.Close();

    EXPECT_TRUE(Snapshot() == second);
    // Two more than before: first and second, with nothing of the preview between or after them.
    EXPECT_EQ(Doc().history.UndoSteps(), steps + 2);
    EXPECT_EQ(Doc().history.LastStepName(), "second");
    EXPECT_FALSE(Doc().history.CanRedo());
    Undo();
    EXPECT_TRUE(Snapshot() == first);
    Undo();
    EXPECT_TRUE(Snapshot() == original);
    Redo();
    Redo();
    EXPECT_TRUE(Snapshot() == second);
    EXPECT_FALSE(Doc().history.CanRedo());
}

// The operator may undo the preview's own steps while it is open: the eyes then show what the document
// does, and what was undone is not brought back by a redo once the preview has closed.
TEST_F(SeparationPreview, ItsStepsUndoneWhileItIsOpenStayUndone) {
    const ShapePtr logo = Filled(kBlack);
    Doc().history.EndStep();
    const std::string original = Snapshot();
    const ToolDriver window = Open();
    window.ClickRow(kList, 1);
    // Takes back the click that closed the eye, so black is to be seen again.
    Undo();
    EXPECT_THAT(Seen(logo), ElementsAre(0, 0, 0, 255));
    host.Act([&] { logo->Set(&ShapeState::name, std::string("logo")); });
    EXPECT_THAT(Seen(logo), ElementsAre(0, 0, 0, 255));

    // The first undo takes back the new name, the second the opening of the preview, and with it
    // the helper layer.
    Undo();
    Undo();
    EXPECT_FALSE(Helper());
    EXPECT_TRUE(Snapshot() == original);
    window.Close();
    // One redo brings the name back. The second finds nothing more, where a preview that left its
    // steps would return here.
    Redo();
    Redo();
    EXPECT_FALSE(Helper());
    EXPECT_EQ(logo->State().name, "logo");
    EXPECT_FALSE(Doc().history.CanRedo());
}

// An operator who takes the preview's layer away while it is open makes a step of their own too: the
// preview shows the inks again, and once it has closed neither an undo nor saving brings back its layer or
// the black overprint it gave.
TEST_F(SeparationPreview, ItsLayerTakenAwayWhileItIsOpenLeavesNothingBehind) {
    const ShapePtr logo = Filled(kBlack);
    Doc().history.EndStep();
    const std::string original = Snapshot();
    const ToolDriver window = Open();
    window.ClickRow(kList, 1);
    // The layer found before this is gone from here on; the next line has to look it up anew and
    // finds the one that the preview put back.
    host.Act([&] { Doc().MasterPage().RemoveLayer(*Helper()); });
    ASSERT_TRUE(Helper());
    EXPECT_THAT(Seen(logo), ElementsAre(0, 0, 0, 0));
    window.Close();

    EXPECT_TRUE(Snapshot() == original);
    EXPECT_FALSE(Doc().history.CanRedo());
    Undo();
    EXPECT_FALSE(Helper());
    EXPECT_TRUE(Snapshot() == original);
    host.Save(Scratch("saved.cdr"));
    // Reads the file back from disk, as the open document could be in order while the saved one
    // still held the layer.
    EXPECT_TRUE(DocumentText(*workbench::OpenDocument(Scratch("saved.cdr"))) == original);
}

// Changed while the preview was open, by a change the host did not tell of, the document holds the preview's
// first steps under the operator's, and taking the helpers out is a step of its own. Undone, it brings them
// back, but they are never saved.
TEST_F(SeparationPreview, WhatAnUndoBringsBackIsNotSaved) {
    const ShapePtr logo = Filled(kBlack), other = Filled(kPantone);
    // Sets the name directly and not through host.Act, so the preview does not learn of it and its
    // steps stay beneath this one.
    const auto change = [&] {
        other->Set(&ShapeState::name, std::string("spot"));
        Doc().history.EndStep();
    };
    Doc().history.EndStep();
    change();
    const std::string changed = Snapshot();
    Doc().Undo();

    const ToolDriver window = Open();
    window.ClickRow(kList, 1);
    change();
    window.Close();
    EXPECT_TRUE(Snapshot() == changed);
    Undo();
    ASSERT_TRUE(Helper());
    EXPECT_THAT(Names({logo, other}), ElementsAre("⟦*f⟧", "spot"));

    host.Save(Scratch("saved.cdr"));
    // Saving takes the helpers out of the open document too, not only out of the file.
    EXPECT_FALSE(Helper());
    EXPECT_TRUE(Snapshot() == changed);
    EXPECT_TRUE(DocumentText(*workbench::OpenDocument(Scratch("saved.cdr"))) == changed);
}

TEST_F(SeparationPreview, SeesTheWholePageWhileAContainerIsEdited) {
    const ShapePtr container = Clip(Filled(kCyan), {Filled("SPOT,0/0/0/30,Silver,100")});
    Filled(kPantone);
    // While a container is being edited the page may offer only its contents; the list must still
    // have the ink outside it and the container's own cyan.
    Doc().ActivePage().BeginEditing(*container);
    EXPECT_THAT(Listed(Open(), kList), testing::UnorderedElementsAre("青色", "PANTONE 185 C", "Silver"));
    // Enters the container again, so that the second tool starts its scan from the same state.
    Doc().ActivePage().BeginEditing(*container);
    EXPECT_THAT(Listed(Command("文档颜色").Press("获取"), 4199),
                testing::UnorderedElementsAre("C:100 M:0 Y:0 K:0", "PANTONE 185 C", "Silver"));
}

TEST_F(SeparationPreview, TheBoxSwitchesEveryPageAndIsRemembered) {
    const Shapes first = {Filled(kBlack, "title")};
    // The black shape stays behind on page 1 while page 2 is active, so the box has to work beyond
    // the page in view.
    AddPage();
    ToolDriver window = Open();
    ExpectOneUndoStep([&] { window.Untick("黑色叠印"); });
    EXPECT_THAT(Names(first), ElementsAre("title"));
    window.Close();
    // Read after closing, and the window opened next must start with the box clear and so leave
    // black alone.
    EXPECT_EQ(Setting("SepDg", "OvCK"), "0");

    window = Open();
    EXPECT_THAT(Overprints(first), ElementsAre(""));
    window.Tick("黑色叠印");
    EXPECT_THAT(Overprints(first), ElementsAre("f"));
    EXPECT_EQ(ActivePageNumber(), 2);
}

TEST_F(SeparationPreview, AFailureIsReportedAndLeavesNoLayerBehind) {
    Filled(kBlack);
    const std::string before = Snapshot();
    // The first two failures are told to the operator; the other three pass without a message but
    // must still leave the document as it was.
    const std::pair<const char*, Texts> failures[] = {{"SeparationPlate.Name", {"4C发生错误，请反馈！"}},
                                                      {"Color.IsSpot", {"S发生错误，请反馈！"}},
                                                      {"Layer.CreateRectangle", {}},
                                                      {"Shape.Duplicate", {}},
                                                      {"Layer.Delete", {}}};
    for (const auto& [member, messages] : failures) {
        FailCalls(member);
        Open().Close();
        EXPECT_EQ(Messages(), messages) << member;
        EXPECT_TRUE(Snapshot() == before) << member;
        // The switch for separations has to be off afterwards, even where the scan broke off
        // halfway.
        EXPECT_FALSE(Doc().printing.separations);
    }
}

TEST_F(SeparationPreview, OpensEmptyWithoutADocument) {
    host.application.documents.clear();
    const ToolDriver window = Open();
    EXPECT_THAT(Messages(), ElementsAre("请至少打开文档！"));
    EXPECT_THAT(Listed(window, kList), IsEmpty());
    // Closing must also cope with having no document to restore.
    window.Close();
}

}  // namespace
}  // namespace workbench
