#pragma once

#include "support/fixture.h"

namespace workbench {

class PagesTest : public PluginTest {
protected:
    int PageCount() const { return int(Doc().Pages().size()); }

    // A document whose pages are filled by rectangles named "1", "2" ...; page 1 is active.
    void NumberedPages(int count, double width = 148, double height = 210) {
        NewDocument(width, height);
        for (int number = 1; number <= count; ++number) {
            if (number > 1) AddPage(width, height);
            Rectangle(0, 0, width, height, std::to_string(number));
        }
        GoToPage(1);
    }

    // Each page's texts and other shapes' names from left to right, e.g. "8 1|2 7".
    std::string Layout() const {
        std::string layout;
        for (int number = 1; number <= PageCount(); ++number) {
            Shapes leaves;
            for (const ShapePtr& shape : PageShapes(number)) {
                ForEachWithin(*shape, [&](Shape& part) {
                    if (!Label(part).empty()) leaves.push_back(part.shared_from_this());
                });
            }
            std::ranges::stable_sort(leaves, {},
                                     [](const ShapePtr& leaf) { return std::round(Place(leaf)[0]); });
            if (number > 1) layout += "|";
            for (const ShapePtr& leaf : leaves) layout += (leaf == leaves[0] ? "" : " ") + Label(*leaf);
        }
        return layout;
    }

    Measures SizeOfPage(int number) const {
        return {{Doc().PageAt(number).Width(), Doc().PageAt(number).Height()}};
    }

    // Checks that the action shows just that message and changes nothing.
    void ExpectRefusal(const std::string& message, const std::function<void()>& action) {
        const std::string before = Snapshot();
        action();
        EXPECT_THAT(Messages(), ElementsAre(message));
        EXPECT_TRUE(Snapshot() == before) << message;
    }

private:
    static std::string Label(const Shape& shape) {
        return shape.Type() == ShapeType::Text ? shape.State().body->Text() : shape.State().name;
    }
};

}  // namespace workbench
