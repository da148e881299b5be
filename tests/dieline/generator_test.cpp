// The outlines of single pieces, the finished group, and input that makes no carton.
#include <sstream>

#include "dieline/die_line_fixture.h"

namespace workbench {
namespace {

using DieLine = DieLineTest;

// Reads "x,y" pairs parted by blanks: "-20,5 0,0" gives two points. The char takes up the comma,
// and the loop ends at the first pair that cannot be read, so empty text gives no points.
std::vector<Point> PointsIn(const std::string& text) {
    std::vector<Point> points;
    std::istringstream stream(text);
    char comma;
    for (Point point; stream >> point.x >> comma >> point.y;) points.push_back(point);
    return points;
}

// Order and further nodes do not matter. With nothing wanted the answer is true, so a row without
// nodes checks the place alone.
bool HasNodes(const Shape& piece, const std::vector<Point>& wanted) {
    const std::vector<Point> nodes = NodesOf(piece);
    return std::ranges::all_of(wanted, [&](Point point) {
        return std::ranges::any_of(nodes, [&](Point node) { return Distance(node, point) < kDieTolerance; });
    });
}

// Finds a piece by its box alone, all four sides within kDieTolerance, and returns the first match
// or null.
ShapePtr PieceAt(const Shapes& pieces, const Box& place) {
    const auto found = std::ranges::find_if(pieces, [&](auto& piece) { return Near(BoxOf(*piece), place); });
    return found == pieces.end() ? nullptr : *found;
}

// The places follow from the usual carton: walls 180, 50, 180 and 50 wide start at 0, 180, 230 and
// 410 and stand from 0 to 210, with the glue flap of 20 to the left of 0. The lid, 50 deep above
// the first wall, is thus {0, 210, 180, 260}.
TEST_F(DieLine, PiecesHaveTheirOutlines) {
    struct Piece {
        const char* what;
        Box place;
        const char* nodes = "";
    };
    // clang-format off
    const std::pair<const char*, std::vector<Piece>> cartons[] = {
        {"", {
            {"glue flap", {-20, 0, 0, 210}, "-20,5 0,0 0,210 -20,205"},
            {"lid", {0, 210, 180, 260}, "9,260 9,259 171,259 171,260"},
            {"tuck", {1, 259, 179, 280}, "1,260 9,260 9,259 171,259 1,270 11,280"},
            {"dust flap", {180, 210, 229, 245}, "229,210 229,219 226,222 219.5315,243.1026 217.1048,245 184,245 184,213"},
            {"dust flap on 4", {411, 210, 460, 245}, "411,219 414,222 422.8952,245 456,245 456,213 460,210"},
            {"side flap", {180, -45, 230, 0}, "180,0 205,-25 205,-43 207,-45 230,-45"},
            {"side flap on 4", {410, -45, 460, 0}, "460,0 435,-25 435,-43 433,-45 410,-45"},
            {"tab flap", {230, -45, 410, 0}, "255,-25 255,-43 257,-45 383,-45 385,-43 385,-25"},
            {"slot flap", {0, -45, 180, 0}, "23,-45 25,-43 25,-25 155,-25 155,-43 157,-45"}}},
        {"上插下平", {
            {"plain flap", {0, -35, 180, 0}, "0,-35 180,-35"},
            {"side flap on 4", {410, -35, 460, 0}, "425,-25 425,-33 423,-35"}}},
        {"上下双插 修位", {
            {"glue flap", {-20, 1, 0, 209}, "-20,6 0,1 0,209 -20,204"},
            {"dust flap on 4", {411, 209, 459, 244}, "411,218 456,212 459,209"},
            {"dust flap under 2", {181, -34, 230, 1}, "181,-8 226,-2"},
            {"dust flap under 4", {410, -34, 458, 1}, "458,-8 413,-2"},
            {"bottom tuck", {231, -70, 409, -49}, "231,-50 239,-49 241,-70"}}},
        {"复盖 复插 修位", {
            {"dust flap on 4", {411, 209, 459, 244}, "411,218 455,212 455,244"},
            {"inner lid", {230, 209, 410, 257}},
            {"second tuck", {230, 257, 410, 277}, "230,268 239,277"},
            {"lid", {0, 210, 180, 263}, "70,260 69,263 111,263 110,260"},
            {"slot", {274, 209, 366, 212}, "300,209 300,212 340,209 340,212"}}},
        {"加保险扣", {
            {"tab", {300, 190, 340, 230}, "300,190 300,221 309,230"},
            {"tuck", {1, 259, 179, 280}, "69,260 111,260"}}},
        {"4417=35", {{"dust flap", {180, 210, 214, 228}, "214,215 211.3,217.7 184,212.7"}}},
        {"4417=30", {{"side flap", {180, -25, 210, 0}, "195,-15"}}},
        {"上插下平 4409=63.5 4417=22.2 4418=101.6", {
            {"slim side flap", {63.5, -21.1, 85.7, 0}, "83.7,-11.25 83.7,-19.1 85.7,-21.1"}}},
        {"4409=400 4423=300 4417=100", {
            {"two tabs", {500, -75, 900, 0}, "550,-50 552,-75 648,-75 650,-50 750,-50 752,-75 850,-50"}}},
        {"4417=100 4409=400 4423=300", {
            {"two slots", {0, -75, 400, 0}, "50,-50 150,-50 152,-75 248,-75 250,-50 350,-50"}}},
        {"4420=120", {{"glue flap", {-99, 0, 0, 210}}}},
        {"双坑", {{"dust flap", {180, 210, 228.5, 245}, "185,213"}}},
        {"4390=700G卡纸", {{"tuck", {0.75, 259.25, 179.25, 280}}}},
        {"4390=纸板", {{"tuck", {0, 260, 180, 280}}}},
        {"简单 双坑", {{"dust flap", {180, 210, 230, 245}, "230,245"}, {"tuck", {0, 260, 180, 280}, "0,280"},
                       {"bottom flap", {230, -45, 410, 0}, "230,-45"}, {"side flap", {410, -35, 460, 0}}}},
        {"平口箱", {
            {"long flap", {0, 210, 180, 235}},
            {"side flap", {180, 210, 230, 235}, "184,213 184,235 226,235 226,213"}}},
        {"平口箱 上下全平 修位", {{"flap under 4", {411, -48, 460, 2}, "415,-1 415,-48 456,-48"}}},
        {"平口箱 4417=20", {{"narrow flap on 4", {380, 210, 400, 220}, "384,220 396,220"}}},
        {"平口箱 复盖", {{"upper flap", {180, 210, 230, 260}}, {"lower flap", {180, -25, 230, 0}, "184,-25"},
                         {"inner lid", {230, 210, 410, 260}}}},
        {"平口箱 复盖 复插 修位 -外尺寸", {{"second tuck", {230, 261, 410, 281}}}},
        {"平口箱 上下全平 复盖 复插 修位", {{"second tuck", {230, 254, 410, 274}}}},
    };
    // clang-format on
    for (const auto& [words, wanted] : cartons) {
        // The words of a row name only what differs from the usual carton, so changes from the row
        // before have to go first. The drawings themselves stay on the page; Generate returns the
        // members of the newest one.
        ResetControls();
        Choose(words);
        const Shapes pieces = Generate();
        for (const Piece& piece : wanted) {
            const ShapePtr found = PieceAt(pieces, piece.place);
            // The pointer is tested first because a piece that was not found has no nodes to read.
            EXPECT_TRUE(found && HasNodes(*found, PointsIn(piece.nodes))) << words << ": " << piece.what;
        }
    }
}

TEST_F(DieLine, TheSlitLockGrowsWithTheDustFlapUpToWhatTheLengthAllows) {
    // A row is the length, the depth of the dust flap and the expected lock. At length 180 a
    // deeper flap still gives 9, so the length sets the limit; at 181 the lock goes from 9 to 10
    // with the deeper flap, so there the flap of 35 held it back.
    const int cases[][3] = {{180, 35, 9}, {181, 35, 9}, {180, 50, 9},  {181, 50, 10}, {70, 35, 7},
                            {50, 35, 5},  {20, 35, 0},  {600, 60, 16}, {500, 60, 13}};
    for (const auto& [length, dustFlap, lock] : cases) {
        // Every case sets both dimensions, so nothing is left over from the one before and no
        // reset is needed.
        window.Set(kLength, std::to_string(length));
        window.Set(kDustFlap, std::to_string(dustFlap));
        const Point setBack{double(lock), 259};
        const Shapes pieces = Generate();
        // The lid and its tuck share this corner, as "9,259" in both of their outlines above
        // shows, hence two pieces.
        EXPECT_EQ(std::ranges::count_if(pieces, [&](auto& piece) { return HasNodes(*piece, {setBack}); }), 2)
            << length << ", " << dustFlap;
    }
}

TEST_F(DieLine, ASlitIsACutThatIsOpenTowardsItsTuck) {
    Choose("上下双插 加保险扣");
    const Shapes pieces = Generate();
    // The upper slit has its bar at 257 and its mouth at 260, below the upper tuck; the lower one
    // has its bar at -47 and its mouth at -50. Both are 40 wide at the bar and 42 at the mouth.
    // The lower nodes run from right to left, as if the upper slit had been given half a turn.
    const std::pair<Box, std::vector<double>> slits[] = {
        {{69, 257, 111, 260}, {69, 260, 70, 257, 110, 257, 111, 260}},
        {{299, -50, 341, -47}, {341, -50, 340, -47, 300, -47, 299, -50}}};
    for (const auto& [place, wanted] : slits) {
        const ShapePtr slit = PieceAt(pieces, place);
        // Stops the test here, as the pointer is used next.
        ASSERT_TRUE(slit);
        // A closed outline would add a cut along the mouth.
        EXPECT_FALSE(slit->Contours().subpaths.at(0).closed);
        Measures nodes;
        for (const Point node : NodesOf(*slit)) nodes.insert(nodes.end(), {node.x, node.y});
        EXPECT_THAT(nodes, IsNear(wanted, kDieTolerance));
    }
}

TEST_F(DieLine, NoPieceIsLeftOverOfSplitTabs) {
    // The exact count catches a stray piece, which a search by place would pass over. Spelling out
    // std::pair once gives the list its element type, which the bare braces after it could not.
    for (const auto& [words, count] : {std::pair("4409=400", 13u), {"上插下平 4409=400", 13u}}) {
        ResetControls();
        Choose(words);
        EXPECT_EQ(Generate().size(), count) << words;
    }
}

TEST_F(DieLine, RefusesLocksAndAHandleThatWouldCutIntoEachOther) {
    constexpr char kLocks[] = "锁扣放不进插舌，请检查锁扣 W、位置和插口大小！",
                   kTooSmall[] = "盒盖放不下提手（110 x 20mm），请取消提手！",
                   kOnLocks[] = "提手会切到锁扣或手指位，请取消提手或减小锁扣 H！";
    // A null refusal means that the carton must be drawn. Several rows stand on either side of a
    // limit: with two locks, length 169 is refused and 170 drawn; with the handle, length 110 is
    // refused and 111 drawn; with the finger notch, width 34 is refused and 35 drawn.
    const std::pair<const char*, const char*> cases[] = {
        // A cover's tucks of 位置, slits of 锁扣 W + 2, and under the cover's hole the strap slots.
        {"复盖 -提手 双扣 4409=121", kLocks},
        {"复盖 -提手 双扣 4409=169", kLocks},
        {"复盖 -提手 双扣 4409=170", nullptr},
        {"加保险扣 4425=179", kLocks},
        {"加保险扣 双扣 4408=1", kLocks},
        {"复盖 4409=110", kTooSmall},
        {"复盖 4409=111", nullptr},
        {"复盖 4417=20", kTooSmall},
        {"复盖 双扣", kOnLocks},
        {"平口箱 复盖 双扣", kOnLocks},
        {"复盖 双扣 4417=80", nullptr},
        {"复盖 加手指位 4417=34", kOnLocks},
        {"复盖 加手指位 4417=35", nullptr},
    };
    for (const auto& [words, refusal] : cases) {
        ResetControls();
        Choose(words);
        if (!refusal) {
            EXPECT_THAT(Generate(), Not(IsEmpty())) << words;
            // Takes the drawing back, since the refused rows after it expect an empty page.
            Undo();
            continue;
        }
        window.Press(kGenerate);
        // Expects exactly one message, so those of earlier rows must already be gone from the
        // list.
        EXPECT_THAT(Messages(), ElementsAre(refusal)) << words;
        EXPECT_THAT(PageShapes(), IsEmpty()) << words;
    }
}

TEST_F(DieLine, IsOneOverprintingGroupInItsOwnInk) {
    const ShapePtr artwork = Rectangle(10, 10, 100, 100);
    Select(artwork);
    Choose("复盖 -加保险扣");
    Shapes pieces;
    // Other tests depend on this: they take back a whole drawing with a single Undo.
    ExpectOneUndoStep([&] { pieces = Generate(); });
    // The words unticked this box after ticking 复盖, yet it has to be ticked by now: with that lid
    // the lock stays on.
    EXPECT_TRUE(window.Ticked("加保险扣"));
    EXPECT_THAT(Place(artwork), Is(10, 10, 100, 100));
    for (const ShapePtr& piece : pieces) {
        const Outline& outline = piece->Look().outline;
        EXPECT_EQ(std::tuple(outline.width, outline.colour.ink, outline.join, outline.caps),
                  std::tuple(0.35, "刀线", LineJoin::Round, LineCaps::Round));
        EXPECT_TRUE(piece->State().overprintOutline);
    }
}

TEST_F(DieLine, NeedsADocumentAndAType) {
    // Neither of the two types that Choose knows. Nothing is drawn and nothing is said: the one
    // message expected at the end belongs to the second press.
    window.Set(kType, "圆筒");
    window.Press(kGenerate);
    EXPECT_THAT(PageShapes(), IsEmpty());
    host.application.documents.clear();
    window.Press(kGenerate);
    EXPECT_THAT(Messages(), ElementsAre("请至少打开文档！"));
}

TEST_F(DieLine, SenselessDimensionsLeaveTheArtworkAndTheHostAlone) {
    Select(Rectangle(10, 10, 100, 100));
    // Closes the step that holds the rectangle, so that Undo below removes a drawing and not the
    // artwork. The snapshot has to come after it.
    Doc().history.EndStep();
    const std::string before = Snapshot();
    for (const char* carton : {"加保险扣 双扣", "复盖 复插 加手指位", "平口箱 复盖 修位"}) {
        ResetControls();
        Choose(std::string(carton) + " 自动拼版");
        for (int id = kAcross; id <= kLockWidth; ++id) {
            // The IDs have gaps. Fields are 4394 to 4397, 4407 to 4409 and from 4417 on; those
            // between, which the enum does not name, are passed over.
            const bool edit = id <= kGapDown || (id >= kNarrowTuck && id <= kLength) || id >= kWidth;
            if (!edit || !window.Visible(id) || !window.Enabled(id)) continue;
            // Kept to be put back after the loop, so that one field at a time holds a senseless
            // value.
            const std::string usual = window.Text(id);
            for (const wchar_t* text : {L"", L"-1", L"-1e9", L"1e9", L"1e300"}) {
                // Not typed: the other dimensions would follow.
                SetWindowTextW(window.Find(id), text);
                window.Press(kGenerate);
                // Batch mode must be off again whether the press drew something, was refused or
                // failed halfway.
                EXPECT_FALSE(host.application.batchMode);
                EXPECT_THAT(Place(PageShapes().at(0)), Is(10, 10, 100, 100));
                // Some of these values may still give a drawing. The artwork is the first shape,
                // so a second one means there is something to take back.
                if (PageShapes().size() > 1) Undo();
                // Comparing inside ASSERT_TRUE keeps two whole snapshots out of the failure
                // message. It stops at the first difference, as later rounds are held against the
                // same snapshot and would fail as well.
                ASSERT_TRUE(Snapshot() == before) << carton << ", " << id;
            }
            SetWindowTextA(window.Find(id), usual.c_str());
        }
    }
    // The counts are refused by the imposition; a side of no length and any length beyond the largest page,
    // by the window; a carton or a sheet of copies larger than the largest page, locks and a handle that
    // would cut into each other, before anything is drawn. The host may fail to draw the rest.
    for (const std::string& message : Messages())
        EXPECT_THAT(message, AnyOf("拼版数量过多，请检查左右、上下的个数！", HasSubstr("”须在"),
                                   HasSubstr("”太大："), HasSubstr("锁扣"), HasSubstr("提手")))
            << message;
    FailedCalls();
}

}  // namespace
}  // namespace workbench
