// Pieces numbered by hand, and the back that is made from their layout.
#include "impose/back_side.h"

namespace workbench {
namespace {

// Numbers pieces through the ordinary imposition window and has it build the back from their
// layout. A piece's number lives in its shape name, Spell_F or Spell_B and digits, so the lists
// and the next numbers can be rebuilt from the document. On imposing, a face is paired with the
// shape of the same number and the other letter. The back is then checked by turning it over in
// numbers and comparing it with the face.
constexpr int kFaceList = 4313, kBackList = 4314, kNextFace = 4315, kNextBack = 4316, kClear = 4317,
              kRefresh = 4318;
using Rows = ToolDriver::Rows;

class ManualImposition : public PluginTest {
protected:
    // Turns the shape in place about its own centre and hands the same pointer back, so that a
    // piece can be made and turned within a list.
    static ShapePtr Turned(const ShapePtr& shape, double degrees) {
        Transform({shape}, Matrix::Rotation(degrees, shape->Bounds().Centre()));
        return shape;
    }
};

TEST_F(ManualImposition, PiecesAreNumberedOnceAndTheListsFollowTheDocument) {
    const ToolDriver window = Command("普通拼版");
    // Neither this press, before NewDocument, nor the next one, with nothing selected, may use up
    // a number: the first piece still becomes Spell_F1.
    window.Press(kNextFace);
    NewDocument();
    window.Press(kNextFace);
    const Shapes pieces = {Rectangle(0, 0, 9, 9), Rectangle(10, 0, 9, 9), Rectangle(20, 0, 9, 9)};
    // Piece 1 is offered to both buttons. It keeps Spell_F2, and the refused press spends no back
    // number, so piece 2 gets Spell_B1.
    for (const auto& [piece, button] :
         {std::pair(0, kNextFace), {1, kNextFace}, {1, kNextBack}, {2, kNextBack}}) {
        Select(pieces[piece]);
        window.Press(button);
    }
    EXPECT_THAT(Names(pieces), ElementsAre("Spell_F1", "Spell_F2", "Spell_B1"));
    Select(pieces[0]);
    ExpectOneUndoStep([&] { window.Press(kClear); });
    EXPECT_EQ(window.RowsOf(kFaceList), Rows{{"2"}});
    EXPECT_EQ(window.RowsOf(kBackList), Rows{{"1"}});
    // One past the highest number in use; the freed 1 is not given out again.
    EXPECT_EQ(window.Text(kNextFace), "3");

    AddPage();
    // A second Spell_F2 must not add a row, a name without digits counts as 0, and Spell_F7 sits
    // inside another group on page 2, so a refresh has to search all depths and pages.
    const ShapePtr inner =
        GroupOf({Rectangle(0, 0, 9, 9, "Spell_F2"), Rectangle(0, 0, 9, 9, "Spell_F")}, "Spell_F7");
    const ShapePtr outer = GroupOf({inner}, "keep");
    GoToPage(1);
    window.Press(kRefresh);
    EXPECT_EQ(window.RowsOf(kFaceList), (Rows{{"0"}, {"2"}, {"7"}}));
    EXPECT_THAT((Texts{window.Text(kNextFace), window.Text(kNextBack)}), ElementsAre("8", "2"));

    ExpectOneUndoStep([&] { window.Press("全部清除"); });
    EXPECT_THAT(Names({pieces[1], pieces[2], inner, outer}), ElementsAre("", "", "", "keep"));
    EXPECT_THAT(window.RowsOf(kFaceList), IsEmpty());
    EXPECT_EQ(window.Text(kNextFace), "1");
    EXPECT_EQ(ActivePageNumber(), 1);
}

TEST_F(ManualImposition, EachCounterpartLiesBehindItsPieceAndHeadToHeadWithIt) {
    const struct {
        bool ownPage, leftRight, head;
    } cases[] = {{true, true, true},   {true, false, false}, {false, true, true},
                 {false, true, false}, {false, false, true}, {false, false, false}};
    for (const auto& [ownPage, leftRight, head] : cases) {
        SCOPED_TRACE(testing::Message() << ownPage << leftRight << head);
        NewDocument(600, 600);
        const Shapes faces = {
            Rectangle(0, 0, 88.9, 50.8, "Spell_F1"), Turned(Rectangle(90, 30, 70, 40, "Spell_F2"), 90),
            Turned(Rectangle(0, 60, 30, 20, "Spell_B3"), 180),
            Turned(Rectangle(40, 70, 30, 10, "Spell_F4"), 30), Rectangle(160, 0, 10, 20, "Spell_F5")};
        // The counterparts differ in angle from their faces, to show that the back sets its own.
        // There is none for Spell_F5, which therefore appears on the back under its own name. They
        // are copied and not moved, so all four stay on page 1.
        const Shapes spare = {
            Turned(Rectangle(300, 0, 88.9, 50.8, "Spell_B1"), 90), Rectangle(300, 100, 70, 40, "Spell_B2"),
            Rectangle(300, 200, 30, 20, "Spell_F3"), Rectangle(300, 300, 30, 10, "Spell_B4")};
        Select(ownPage ? Shapes{GroupOf(faces)} : faces);
        const ToolDriver window = Command("普通拼版");
        kManualBack.Choose(window, ownPage, leftRight, head, "6.5");
        ExpectOneUndoStep([&] { window.Press("拼版"); });

        ASSERT_EQ(Doc().Pages().size(), 1u + ownPage);
        EXPECT_EQ(PageShapes(1).size(), 1 + spare.size());
        Shapes backs = PageShapes().back()->members.Items();
        // On a shared page the group holds the faces first, so the backs are its last five
        // members.
        backs.erase(backs.begin(), backs.end() - faces.size());
        ASSERT_THAT(Names(backs), ElementsAre("Spell_B1", "Spell_B2", "Spell_F3", "Spell_B4", "Spell_F5"));
        const bool beside = !ownPage && leftRight, above = !ownPage && !leftRight;
        // The layout is 170 wide, so a back beside it needs 2 * 170 + 6.5 = 346.5.
        EXPECT_THAT(PageSize(),
                    Is(beside ? 346.5 : 170, above ? 2 * Place(faces)[3] + 6.5 : Place(faces)[3]));
        if (!ownPage) {
            // Index 0 is the left side and 1 the bottom, so the head option puts the back to the
            // right or above.
            EXPECT_EQ(Place(backs)[!leftRight] > Place(faces)[!leftRight], head);
        }
        // Turning the sheet mirrors one axis about the origin: left to right, a back centred at
        // (-40, 10) belongs to a face at (40, 10).
        const Matrix turnOver = leftRight ? Matrix::Scaling(-1, 1) : Matrix::Scaling(1, -1);
        for (size_t i = 0; i < faces.size(); ++i) {
            const Matrix &face = faces[i]->State().matrix, &back = backs[i]->State().matrix;
            EXPECT_LT(Distance(turnOver(backs[i]->Bounds().Centre()), faces[i]->Bounds().Centre()), 0.001)
                << i;
            // The second pair of the matrix is where the piece's upward direction points.
            EXPECT_LT(Distance(turnOver({back.c, back.d}), {face.c, face.d}), 1e-6) << "the heads of " << i;
            // A negative determinant would mean a mirrored piece, whose text could not be read.
            EXPECT_GT(back.Determinant(), 0);
        }
    }
}

TEST_F(ManualImposition, TheTagsOfThePreviewsOverprintNeitherHideACounterpartNorGetLost) {
    NewDocument();
    const Shapes faces = {Rectangle(0, 0, 9, 9, "", kBlack), Rectangle(10, 0, 9, 9, "Spell_F2")};
    Rectangle(50, 0, 9, 9, "Spell_B1");
    Rectangle(60, 0, 9, 9, "Spell_B2", kBlack);
    // The preview opens first, so that the black shapes are already tagged when they are numbered
    // and paired.
    const ToolDriver preview = Command("分色预览"), window = Command("普通拼版");
    Select(faces[0]);
    window.Press(kNextFace);
    Select(faces);
    window.Press("拼版");
    preview.Close();
    EXPECT_THAT(Names(PageShapes(2).at(0)->members.Items()), ElementsAre("Spell_B1", "Spell_B2"));
    EXPECT_EQ(faces[0]->State().name, "Spell_F1");
    EXPECT_FALSE(faces[0]->State().overprintFill);
}

TEST_F(ManualImposition, OnePieceAloneIsNoLayout) {
    NewDocument();
    const ToolDriver window = Command("普通拼版");
    // A group with a valid face name is refused too when it holds a single piece.
    for (const ShapePtr& only : {Rectangle(0, 0, 9, 9), GroupOf({Rectangle(0, 0, 9, 9)}, "Spell_F1")}) {
        Select(only);
        const std::string before = Snapshot();
        window.Press("拼版");
        EXPECT_THAT(Messages(), ElementsAre("请选取有效拼版对象"));
        EXPECT_TRUE(Snapshot() == before);
    }
}

}  // namespace
}  // namespace workbench
