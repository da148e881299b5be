// The application and its command bars.
#include "automation/objects.h"
#include "formats/document_file.h"

namespace workbench {
namespace {

// These three hold nothing: their members read the application or the surroundings at each call.
// Every Get makes a new one, so a caller can't tell two apart by content.
struct AppWindow {};
struct DocumentCollection {};
struct CommandBars {};

Surroundings& Around() { return Server::Current().surroundings; }

// Something of the active document, or none.
template <class Part>
auto OfActive(const Application& app, Part part) {
    const DocumentPtr document = app.ActiveDocumentOrNone();
    // The part must give a shared_ptr, since the conditional needs one type for both arms. Without
    // a document the caller receives none rather than an error.
    return document ? part(*document) : nullptr;
}

// The match is exact, case included, and the first bar wins.
std::shared_ptr<CommandBar> BarNamed(const std::string& name) {
    for (const auto& bar : App().commandBars)
        if (bar->name == name) return bar;
    return nullptr;
}

void ImportWorkspace(Application& app, const std::string& path) {
    // Bars are looked up in App() but added to app, so the two must be the same application for a
    // repeated name to be skipped.
    for (const std::string& name : ReadWorkspace(Around().Locate(path)))
        if (!BarNamed(name)) app.commandBars.push_back(std::make_shared<CommandBar>(name));
}

// clang-format off
const Table<Application> applicationTable("Application", {
    Get("MajorVersion", [](Application& app) { return app.majorVersion; }),
    Get("AppDataPath", [](Application&) { return Around().AppDataPath(); }),
    Get("AppWindow", [](Application&) { return AppWindow(); }),
    Get("CommandBars", [](Application&) { return CommandBars(); }),
    Method("AddPluginCommand", [](Application& app, std::string id, std::string caption, std::string tooltip) {
        // The position in this list becomes the button's place and id in the window: the third
        // command added gets 1002.
        app.commands.push_back({id, caption, tooltip});
    }),
    Method("ImportWorkspace", [](Application& app, std::string path) { ImportWorkspace(app, path); }),
    Method("AdviseEvents", [](Application&, Value listener) { Around().Advise(listener.Dispatch()); }),

    Get("Documents", [](Application&) { return DocumentCollection(); }),
    Get("ActiveDocument", [](Application& app) { return app.ActiveDocumentOrNone(); }),
    Get("ActiveWindow", [](Application& app) {
        // Makes a new window object at each call, whereas ActivePage below hands out the page's
        // own shared pointer.
        return OfActive(app, [](Document& document) { return std::make_shared<DocumentWindow>(document); });
    }),
    Get("ActivePage", [](Application& app) {
        return OfActive(app, [](Document& document) { return document.ActivePage().shared_from_this(); });
    }),
    Get("ActiveLayer", [](Application& app) {
        return OfActive(app, [](Document& document) { return std::make_shared<LayerObject>(LayerObject::ActiveOn(document.ActivePage())); });
    }),
    Get("ActiveShape", [](Application& app) {
        return OfActive(app, [](Document& document) { return document.ActiveShape(); });
    }),
    Get("SelectionShape", [](Application& app) {
        // Asks for the active document directly, not through OfActive, so unlike the getters above
        // this one and SelectionRange need an open document.
        return ShapeSet{ShapeCollection::SelectionOf(app.ActiveDocument().shared_from_this())};
    }),
    Get("SelectionRange", [](Application& app) { return Range(app.ActiveDocument().Selection().Items()); }),
    Method("CreateShapeRange", [](Application&) { return Range(); }),

    Put("BatchMode", [](Application& app, bool on) { app.batchMode = on; }),
    Put("LiveUpdates", [](Application& app, bool on) { app.liveUpdates = on; }),
    Method("Refresh", [](Application&) { Around().Repaint(); }),
});

const Table<AppWindow> windowTable("AppWindow", {
    Get("Handle", [](AppWindow&) { return Around().MainWindowHandle(); }),
});

const Table<DocumentCollection> documentsTable("Documents", {
    Get("Count", [](DocumentCollection&) { return App().documents.size(); }),
});

const Table<CommandBars> barsTable("CommandBars", {
    Get("Count", [](CommandBars&) { return App().commandBars.size(); }),
    Get("Item", [](CommandBars&, Value key) {
        // A text key that matches no bar gives none. A number counts from 1, so 1 is
        // commandBars[0], and PlaceOf receives the count to check it against.
        return key.IsText() ? BarNamed(key.Text()) : App().commandBars[PlaceOf(key.Integer(), App().commandBars.size())];
    }),
});

// Setting Visible only records the flag on the bar; nothing is redrawn from here.
const Table<CommandBar> barTable("CommandBar", {
    Get("Name", [](CommandBar& bar) { return bar.name; }),
    Put("Visible", [](CommandBar& bar, bool on) { bar.visible = on; }),
});
// clang-format on

}  // namespace
}  // namespace workbench
