#pragma once

#include "core/collector.h"
#include "core/pick.h"
#include "core/shapes.h"
#include "support/fixture.h"

namespace workbench {

// Also connects the copy of the plug-in's code that is linked into the tests, so that a test can call the
// workbench through the typed wrappers, and reach plug-in code that no command leads to. It starts on an A4
// page.
class AutomationTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        IDispatch* application = host.server.NewApplicationObject();
        brisel::HostApp = brisel::IVGApplication(application);
        application->Release();
        NewDocument();
    }

    void TearDown() override {
        brisel::WorkShapes.Clear();
        brisel::PickedShape = {};
        brisel::HostApp = {};
        PluginTest::TearDown();
    }

    // The model's shapes as the plug-in sees them.
    brisel::IVGShapeRange Wrapped(const Shapes& shapes) {
        const Shapes selection = Selection();
        Doc().Select(shapes);
        brisel::IVGShapeRange range = brisel::HostApp.get_SelectionRange();
        Doc().Select(selection);
        return range;
    }
    brisel::IVGShape Wrapped(const ShapePtr& shape) { return Wrapped(Shapes{shape}).get_Item(1); }

    // The model's shape behind a wrapper.
    ShapePtr Unwrapped(const brisel::IVGShape& shape) {
        const Shapes selection = Selection();
        shape.Select();
        const ShapePtr found = Doc().ActiveShape();
        Doc().Select(selection);
        return found;
    }

    template <class Collection>
    Texts NamesIn(const Collection& shapes) {
        Texts names;
        for (const brisel::IVGShape& shape : shapes) names.push_back(Unwrapped(shape)->State().name);
        return names;
    }
};

}  // namespace workbench
