// A test reads like an operator at work: it gets a fresh host with the real DLL freshly loaded.
#pragma once

#include <gmock/gmock.h>

#include "app/tool_driver.h"
#include "model/editing.h"

namespace workbench {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

inline constexpr char kCyan[] = "CMYK,USER,100,0,0,0,0";
inline constexpr char kBlack[] = "CMYK,USER,0,0,0,100,0";

// Lengths that are compared within a tolerance.
struct Measures : std::vector<double> {};
void PrintTo(const Measures& measures, std::ostream* out);
testing::Matcher<Measures> IsNear(std::vector<double> expected, double tolerance);
template <class... Numbers>
testing::Matcher<Measures> Is(Numbers... expected) {
    return IsNear({double(expected)...}, 0.001);
}

// Left, bottom, width and height, from the lower-left corner of the shapes' page.
Measures Place(const Shapes& shapes);
inline Measures Place(const ShapePtr& shape) { return Place(Shapes{shape}); }
Texts Names(const Shapes& shapes);

// After every test it checks what must always hold: batch mode off, no undo group open, no message box or
// failed host call that the test did not take, and every host object released after unload.
class PluginTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Document& Doc() const { return host.application.ActiveDocument(); }
    void NewDocument(double width = 210, double height = 297);
    // From a document's JSON.
    void OpenDocument(std::string_view json);
    // At the end; it becomes the active page.
    void AddPage(double width = 210, double height = 297);
    void GoToPage(int number);
    Measures PageSize() const;
    int ActivePageNumber() const { return Doc().NumberOf(Doc().ActivePage()); }

    // These draw on the active page, from its lower-left corner. A rectangle has no outline.
    ShapePtr Rectangle(double x, double y, double width, double height, std::string name = {},
                       std::string fill = kCyan);
    // From a shape's JSON.
    ShapePtr Draw(std::string_view json);
    ShapePtr GroupOf(const Shapes& members, std::string name = {});
    // Returns the container.
    ShapePtr Clip(const ShapePtr& container, const Shapes& contents);
    void Select(const Shapes& shapes);
    void Select(const ShapePtr& shape) { Select(Shapes{shape}); }

    // Top-level, back to front; of the active page unless one is named.
    Shapes PageShapes(std::optional<int> page = {}) const;
    Shapes Selection() const { return Doc().Selection().Items(); }
    Shapes Guides() const { return Doc().SpecialLayer(LayerKind::Guides).shapes.Items(); }
    // All of the document, to compare.
    std::string Snapshot() const;

    // Returns the window that it opened, if any.
    ToolDriver Command(const std::string& id) { return {host, host.RunCommand(id)}; }
    // As the operator undoes and redoes.
    void Undo();
    void Redo();
    // Runs the action, and checks that it changes the document, that one undo takes it all back and that redo
    // brings it again.
    void ExpectOneUndoStep(const std::function<void()>& action);
    // Makes the next calls of that member fail, e.g. "Shape.Move".
    void FailCalls(std::string member, int times = 1);

    // These return what has come since they were last asked.
    std::vector<Desk::Message> MessageBoxes();
    Texts Messages();
    Texts FailedCalls();

    std::string Setting(const std::string& section, const std::string& key) const;
    void SetSetting(const std::string& section, const std::string& key, const std::string& value) const;
    // A path in the test's own folder, which also stands in for c:\Windows.
    std::string Scratch(const std::string& name) const { return host.desk.systemFolder + "\\" + name; }

    Host host;
};

}  // namespace workbench
