/*
 * Takes a bitmap out to an external picture editor and back. The export button writes the selected
 * bitmap to a temporary PSD and asks the shell to start the editor, Retouch then stands in for the
 * editor by changing that file in place, and the update button swaps the exported shapes for new
 * ones made from it. An update depends on the export before it, not on what is selected at that
 * moment, and the finish button deletes the file. The tests therefore press export, retouch,
 * update in that order.
 */
#include "automation/unicode.h"
#include "formats/files.h"
#include "model/bitmap.h"
#include "support/fixture.h"

namespace workbench {
namespace {

namespace fs = std::filesystem;
using Rgb = std::array<uint8_t, 3>;

constexpr Rgb kRed = {255, 0, 0}, kBlue = {0, 0, 255};

class ImageEditor : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
        // With a path stored, an export starts the editor directly instead of asking for one.
        SetSetting("PSDg", "PS_Path", "C:\\Editor\\editor.exe");
        window = Command("一键PS");
    }

    // Red, at 254 dpi.
    ShapePtr Photo(int x, const std::string& mode = "rgb") {
        // 500 pixels over a width of 50 make 10 pixels per unit, the scale behind the sizes and
        // pixel positions checked below.
        return Draw(R"({"type": "bitmap", "y": 20, "width": 50, "height": 30, "x": )" + std::to_string(x) +
                    R"(, "pixels": {"width": 500, "height": 300, "colour": "RGB,USER,255,0,0", "mode": ")" +
                    mode + "\"}}");
    }

    fs::path TemporaryFile() const { return ToPath(Scratch("App Data\\Local\\Temp\\CD_PS.psd")); }

    // With ImageMagick. Wine starts a Linux program but cannot wait for it, so that leaves a sign.
    void Retouch(const std::string& operations) const {
        const fs::path folder = TemporaryFile().parent_path();
        // A sign left by an earlier call would end the wait before this conversion has finished.
        fs::remove(folder / "done");
        // [0] reads only the first image of the PSD. The semicolon lets touch run whatever convert
        // returns, so a failed conversion ends the wait as well.
        std::wstring command =
            Wide("sh -c \"convert 'CD_PS.psd[0]' " + operations + " CD_PS.psd; touch done\"");
        STARTUPINFOW startup{.cb = sizeof startup};
        PROCESS_INFORMATION process;
        // CreateProcessW may write to its command line, hence data() of a string that can be
        // changed. The working folder lets the command use bare file names.
        ASSERT_TRUE(CreateProcessW(L"\\\\?\\unix\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, folder.c_str(), &startup, &process));
        // Waits at most 3000 * 20 ms, about a minute.
        for (int round = 0; round < 3000 && !fs::exists(folder / "done"); ++round) Sleep(20);
        ASSERT_TRUE(fs::exists(folder / "done"));
    }

    // The reference points into the shape's own pixels, so the shape has to outlive its use.
    static const Pixels& PixelsOf(const ShapePtr& shape) { return *shape->As<BitmapBody>()->pixels; }
    // In the order export, update, finish.
    std::vector<bool> Buttons() const {
        return {window.Enabled("一键PS"), window.Enabled("更新图片"), window.Enabled("完成编辑")};
    }

    ToolDriver window{host, nullptr};
};

// A picture can clip artwork as any shape can, and the picture that comes back clips it where it was.
TEST_F(ImageEditor, TheRetouchedPictureClipsWhatTheOldOneClipped) {
    const ShapePtr photo = Photo(10, "cmyk"), logo = Rectangle(20, 25, 5, 5, "logo");
    Clip(photo, {logo});
    Select(photo);
    window.Press("一键PS");
    ExpectOneUndoStep([&] { window.Press("更新图片"); });
    ASSERT_EQ(PageShapes().size(), 1u);
    // The picture is a new shape even though the file was not retouched, so the clipped artwork
    // has to be moved over to it.
    EXPECT_NE(PageShapes()[0], photo);
    EXPECT_THAT(PageShapes()[0]->contents.Items(), ElementsAre(logo));
    EXPECT_THAT(Place(logo), Is(20, 25, 5, 5));
}

TEST_F(ImageEditor, TheRetouchedPixelsComeBackInPlace) {
    Rectangle(0, 0, 5, 5, "behind");
    const ShapePtr photo = Photo(10, "cmyk");
    photo->Set(&ShapeState::name, "封面");
    Select(photo);
    // Drawn after the photo so that it has a neighbour on either side, which shows whether the new
    // picture keeps its place in the stack.
    Rectangle(0, 0, 5, 5, "front");
    window.Press("一键PS");
    ASSERT_EQ(host.desk.shellRequests.size(), 1u);
    EXPECT_EQ(host.desk.shellRequests[0].file, "C:\\Editor\\editor.exe");
    EXPECT_EQ(host.desk.shellRequests[0].parameters, '"' + FromPath(TemporaryFile()) + '"');
    EXPECT_THAT(Buttons(), ElementsAre(false, true, true));

    // Drawing happens in sRGB and the result goes back to CMYK, the mode checked below. The
    // rectangle covers columns 0 to 99, so in the first row pixel 99 is blue and pixel 100 still
    // red.
    Retouch("-colorspace sRGB -fill blue -draw 'rectangle 0,0 99,99' -colorspace CMYK");
    ExpectOneUndoStep([&] { window.Press("更新图片"); });
    ASSERT_THAT(Names(PageShapes()), ElementsAre("behind", "封面", "front"));
    EXPECT_NE(PageShapes()[1], photo);
    const Pixels& pixels = PixelsOf(PageShapes()[1]);
    EXPECT_THAT(Place(PageShapes()[1]), Is(10, 20, 50, 30));
    EXPECT_EQ(pixels.mode, ImageMode::Cmyk);
    EXPECT_EQ(pixels.Count(), 500u * 300);
    EXPECT_EQ(pixels.RgbAt(99), kBlue);
    EXPECT_EQ(pixels.RgbAt(100), kRed);
    EXPECT_THAT(Buttons(), ElementsAre(true, true, true));

    // A little more width is rounding; the height has really grown.
    Retouch("-resize '503x307!'");
    // Selects the shape behind, to show that the update goes to the exported picture and not to
    // the selection.
    Select(PageShapes()[0]);
    window.Press("更新图片");
    ASSERT_EQ(PageShapes().size(), 3u);
    // 503 pixels would be 50.3 wide, which is taken as 50, while 307 pixels give a height of 30.7.
    // The centre stays at y 35, so the lower edge moves to 35 - 15.35 = 19.65.
    EXPECT_THAT(Place(PageShapes()[1]), Is(10, 19.65, 50, 30.7));

    window.Press("完成编辑");
    EXPECT_FALSE(fs::exists(TemporaryFile()));
    EXPECT_THAT(Buttons(), ElementsAre(true, false, false));
}

TEST_F(ImageEditor, SeveralAlikeAreAllReplacedButNoVectorArtwork) {
    // The vector has the same size and place as the first photo, so size alone cannot tell them
    // apart.
    const Shapes shapes = {Photo(0), Rectangle(0, 0, 50, 30, "vector"), Photo(60), Photo(120)};
    for (const int i : {0, 2, 3}) shapes[i]->Set(&ShapeState::name, "photo " + std::to_string(i));
    Select(shapes);
    window.Press("一键PS");
    window.Tick("PS多个相同");
    // With the box ticked several shapes are allowed, but a selection that starts with the vector
    // is refused. The later one starts with a photo and goes through.
    Select({shapes[1], shapes[0]});
    window.Press("一键PS");
    EXPECT_THAT(Messages(), ElementsAre("请选择单个位图！", "只能选择位图！"));
    EXPECT_FALSE(fs::exists(TemporaryFile()));

    Select(shapes);
    window.Press("一键PS");
    Retouch("-fill blue -draw 'rectangle 0,0 99,99'");
    // A photo deleted between export and update is passed over, and the other two are still
    // replaced.
    Delete({shapes[3]});
    window.Press("更新图片");
    const Shapes updated = PageShapes();
    ASSERT_EQ(updated.size(), 3u);
    EXPECT_EQ(updated[1], shapes[1]);
    for (const int i : {0, 2}) {
        // Index 0 belongs at x 0 and index 2 at x 60, hence 30 * i.
        EXPECT_THAT(Place(updated[i]), Is(30 * i, 20, 50, 30));
        EXPECT_EQ(PixelsOf(updated[i]).RgbAt(0), kBlue);
        EXPECT_EQ(updated[i]->State().name, "photo " + std::to_string(i));
    }
}

TEST_F(ImageEditor, AnUpdateGoesOnlyToWhatWasExported) {
    const ShapePtr photo = Photo(0), other = Photo(60), vector = Rectangle(0, 0, 5, 5);
    Select(photo);
    window.Press("一键PS");
    window.Press("更新图片");
    // Brings the photo back so that a second update from the same export can be seen to replace
    // it.
    Undo();
    Select(vector);
    window.Press("一键PS");
    EXPECT_THAT(Messages(), ElementsAre("只能选择位图！"));
    Select(other);
    FailCalls("Document.ExportBitmap");
    window.Press("一键PS");
    window.Press("更新图片");
    // Neither the refused export nor the failed one displaces the earlier one, so the update still
    // replaces photo and leaves other alone.
    EXPECT_THAT(PageShapes(), ElementsAre(testing::Ne(photo), other, vector));

    // Neither document has a file name.
    Select(other);
    window.Press("一键PS");
    NewDocument();
    Select(Photo(0));
    const std::string before = Snapshot();
    // The new document also has a selected photo of the same size, yet the export belongs to the
    // first document, so nothing may change here.
    window.Press("更新图片");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(other->InDocument());
}

TEST_F(ImageEditor, CutOutModeClearsThePaperAroundTheSubject) {
    Select(Photo(0));
    window.Press("一键PS");
    // The first rectangle is a white strip along the left edge, the second a white square enclosed
    // by red.
    Retouch("-fill white -draw 'rectangle 0,0 9,299' -draw 'rectangle 100,100 200,200'");
    window.Tick("勾图模式");
    window.Press("更新图片");
    const std::vector<uint8_t>& alpha = PixelsOf(PageShapes()[0]).alpha;
    // Only the strip becomes transparent, 10 columns by 300 rows; white inside the subject stays
    // opaque.
    EXPECT_EQ(std::ranges::count(alpha, 0), 10 * 300);
}

TEST_F(ImageEditor, AsksForTheEditorUntilOneIsChosen) {
    SetSetting("PSDg", "PS_Path", "");
    Select(Photo(0));
    window.Press("一键PS");
    // No file is on offer for the dialog, so the export stops and the buttons stay as they were at
    // the start.
    EXPECT_THAT(host.desk.shellRequests, IsEmpty());
    EXPECT_THAT(Buttons(), ElementsAre(true, false, false));
    // Each request for a file takes the next entry: the export gets the first, the path button the
    // second.
    host.desk.files = {"C:\\修图\\one.exe", "C:\\two.exe"};
    window.Press("一键PS");
    EXPECT_EQ(host.desk.shellRequests.at(0).file, "C:\\修图\\one.exe");
    window.Press("PS路径");
    EXPECT_EQ(Setting("PSDg", "PS_Path"), "C:\\two.exe");
}

}  // namespace
}  // namespace workbench
