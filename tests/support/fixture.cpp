/*
 * Builds and checks the world that each test runs in. SetUp makes an empty folder and loads the
 * plug-in; the helpers then draw shapes straight into the active document, while selecting, paging
 * and undoing go through host.Act. Whatever messages and failed calls the host gathers stay there
 * until a test takes them, and TearDown fails the test over any that are left. Snapshot turns the
 * document into text, which is how changes and undo steps are compared.
 */
#include "support/fixture.h"

#include <utility>

#include "automation/unicode.h"
#include "formats/document_file.h"
#include "formats/files.h"

namespace workbench {
namespace fs = std::filesystem;

// GoogleTest picks this overload for Measures when it prints a failure. The lengths come out with
// six decimals.
void PrintTo(const Measures& measures, std::ostream* out) {
    for (const double length : measures) *out << std::to_string(length) << ' ';
}

// Pointwise also compares the number of elements, so a list that is too short or too long fails.
testing::Matcher<Measures> IsNear(std::vector<double> expected, double tolerance) {
    return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

// Gives an empty list when the shapes have no bounds, so a comparison with four numbers fails
// instead of reading a missing shape.
Measures Place(const Shapes& shapes) {
    const Box box = BoundsOf(shapes);
    if (box.Empty()) return {};
    const Shape& first = *Living(shapes)[0];
    const Page* page = first.List()->OnLayer()->OnPage();
    // The master page is not the one being worked on, so its shapes are measured from the corner
    // of the active page.
    if (page == &first.InDocument()->MasterPage()) page = &first.InDocument()->ActivePage();
    const Point corner = box.At({0, 0}) - page->LowerLeft();
    return {{corner.x, corner.y, box.Width(), box.Height()}};
}

Texts Names(const Shapes& shapes) {
    Texts names;
    for (const ShapePtr& shape : shapes) names.push_back(shape->State().name);
    return names;
}

void PluginTest::SetUp() {
    const fs::path folder =
        fs::temp_directory_path() / ("brisel test " + std::to_string(GetCurrentProcessId()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Has to be set before the plug-in is loaded, so that it finds the test's folder from the
    // start.
    host.desk.systemFolder = FromPath(folder);
    host.LoadPlugin();
}

void PluginTest::TearDown() {
    // Calls made while unloading must not be failed on purpose.
    host.server.sabotage = nullptr;
    EXPECT_FALSE(host.application.batchMode);
    EXPECT_TRUE(host.application.liveUpdates);
    for (const DocumentPtr& document : host.application.documents) {
        EXPECT_TRUE(document->liveUpdates);
        EXPECT_EQ(document->history.OpenGroups(), 0u);
    }
    // Messages, failed calls and held objects are checked after this, so that those from the
    // unloading itself count too.
    host.UnloadPlugin();
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_THAT(host.desk.unanswered, IsEmpty());
    EXPECT_THAT(FailedCalls(), IsEmpty());
    EXPECT_EQ(host.server.objectsHeld, 0);
    // With an error code remove_all reports a failure instead of throwing, so a file still in use
    // does not fail the test.
    std::error_code ignored;
    fs::remove_all(ToPath(host.desk.systemFolder), ignored);
}

void PluginTest::NewDocument(double width, double height) {
    host.AddDocument(Document::Blank(width, height));
}

void PluginTest::OpenDocument(std::string_view json) {
    host.AddDocument(ParseDocument(json, host.desk.systemFolder));
}

void PluginTest::AddPage(double width, double height) {
    host.Act([&] { Doc().InsertPages(int(Doc().Pages().size()), 1, width, height); });
}

void PluginTest::GoToPage(int number) {
    host.Act([&] { Doc().Activate(Doc().PageAt(number)); });
}

Measures PluginTest::PageSize() const { return {{Doc().ActivePage().Width(), Doc().ActivePage().Height()}}; }

ShapePtr PluginTest::Rectangle(double x, double y, double width, double height, std::string name,
                               std::string fill) {
    // The path is made from the top-left and bottom-right corners: for 0, 0, 10, 10 these are (0,
    // 10) and (10, 0) from the page's corner.
    const Point corner = Doc().ActivePage().LowerLeft() + Point{x, y};
    const ShapePtr shape =
        Shape::Make(ShapeType::Rectangle, RectanglePath(corner + Point{0, height}, corner + Point{width, 0}),
                    {Fill::Uniform(Colour::Parse(fill))});
    shape->Set(&ShapeState::name, std::move(name));
    return Doc().ActiveList().Add(shape);
}

// Wraps the shape in a small document of its own, so that the ordinary reader can parse it, and
// adds a clone of the first shape to the active page. Text without a shape makes at(0) throw.
ShapePtr PluginTest::Draw(std::string_view json) {
    const std::string text =
        R"({"pages": [{"width": 2, "height": 2, "layers": [{"shapes": [)" + std::string(json) + "]}]}]}";
    const DocumentPtr source = ParseDocument(text, host.desk.systemFolder);
    const ShapePtr shape = source->ActivePage().AllShapes().at(0)->Clone();
    const Matrix shift =
        Matrix::Translation(Doc().ActivePage().LowerLeft() - source->ActivePage().LowerLeft());
    // Every part has its own matrix, so moving only the outermost shape would leave its members
    // behind.
    ForEachWithin(*shape, [&](Shape& part) { part.Edit().matrix = part.State().matrix.Then(shift); });
    return Doc().ActiveList().Add(shape);
}

ShapePtr PluginTest::GroupOf(const Shapes& members, std::string name) {
    const ShapePtr group = Group(members);
    group->Set(&ShapeState::name, std::move(name));
    return group;
}

ShapePtr PluginTest::Clip(const ShapePtr& container, const Shapes& contents) {
    MoveInto(contents, container->contents);
    return container;
}

void PluginTest::Select(const Shapes& shapes) {
    host.Act([&] { Doc().Select(shapes); });
}

Shapes PluginTest::PageShapes(std::optional<int> page) const {
    return (page ? Doc().PageAt(*page) : Doc().ActivePage()).AllShapes();
}

std::string PluginTest::Snapshot() const { return DocumentText(Doc()); }

void PluginTest::Undo() {
    host.Act([&] { Doc().Undo(); });
}

void PluginTest::Redo() {
    host.Act([&] { Doc().Redo(); });
}

// Closes the open step first, so that the set-up before it is not undone together with the action.
// The texts are compared with EXPECT_TRUE, which keeps two whole documents out of the failure
// message.
void PluginTest::ExpectOneUndoStep(const std::function<void()>& action) {
    Doc().history.EndStep();
    const std::string before = Snapshot();
    action();
    const std::string after = Snapshot();
    const int page = ActivePageNumber();
    const Shapes selection = Selection();
    EXPECT_TRUE(after != before) << "nothing changed";
    Doc().Undo();
    EXPECT_TRUE(Snapshot() == before) << "one undo did not restore the document";
    Doc().Redo();
    EXPECT_TRUE(Snapshot() == after) << "redo did not repeat the change";
    // Undo and redo may move the page and the selection, so both are put back to what the action
    // left, for the rest of the test.
    GoToPage(page);
    Select(selection);
}

void PluginTest::FailCalls(std::string member, int times) {
    host.server.sabotage = [member, times](uint64_t, std::string_view object, std::string_view name) mutable {
        // The count goes down only when the name matches. With times at 2, the first two matching
        // calls fail and the third goes through, whatever else is called in between.
        return std::string(object).append(".").append(name) == member && times-- > 0;
    };
}

std::vector<Desk::Message> PluginTest::MessageBoxes() { return std::exchange(host.desk.messages, {}); }

// Empties the same store as MessageBoxes, so a message taken through one is gone for the other.
Texts PluginTest::Messages() {
    Texts texts;
    for (const Desk::Message& message : MessageBoxes()) texts.push_back(message.text);
    return texts;
}

Texts PluginTest::FailedCalls() { return std::exchange(host.server.failures, {}); }

// A missing key reads as an empty text, the same as a key with an empty value.
std::string PluginTest::Setting(const std::string& section, const std::string& key) const {
    wchar_t text[4096];
    GetPrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), L"", text, std::size(text),
                             host.SettingsPath().c_str());
    return Utf8(text);
}

void PluginTest::SetSetting(const std::string& section, const std::string& key,
                            const std::string& value) const {
    // A failed ASSERT leaves only this function; the test is marked as failed but runs on.
    ASSERT_TRUE(WritePrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), Wide(value).c_str(),
                                           host.SettingsPath().c_str()));
}

}  // namespace workbench
