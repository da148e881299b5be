/*
 * Shapes are drawn, searched for with query strings through the automation interface and compared
 * by name. Queries that cannot be parsed must raise a host error and leave one failed call.
 */
#include "support/automation_fixture.h"

namespace workbench {
namespace {

class Queries : public AutomationTest {
protected:
    Texts Found(const wchar_t* query) {
        return NamesIn(
            brisel::ActivePage().get_Shapes().FindShapes(L"", brisel::ShapeType::Any, true, query));
    }
};

TEST_F(Queries, MatchByEveryProperty) {
    Rectangle(10, 20, 105.833333, 30, "plain");
    Draw(
        R"({"type": "ellipse", "name": "ring", "x": 0, "y": 0, "width": 5, "height": 5, "outline": {"width": 0.1}})");
    Draw(
        R"({"type": "text", "name": "text", "x": 0, "y": 0, "text": "a", "font": "O'Neil or Co", "fill": "red"})");
    // Names come topmost first, the reverse of drawing order. A width of 105.833333 matches
    // 105.833, so lengths are compared with a tolerance. A missing outline counts as thinner than
    // 0.1 mm. A doubled quote stands for one, and "or" inside quotes is plain text. If "and" bound
    // tighter than "or", artistic text would match the query for the font 'other', which must find
    // nothing.
    const std::pair<const wchar_t*, Texts> cases[] = {
        {L" @width={105.833 mm} and @height={30 mm}", {"plain"}},
        {L"@left = {10 mm} and @top = {50 mm}", {"plain"}},
        {L"@outline.width>={0.001 mm} and @outline.width<={0.1 mm}", {"ring"}},
        {L"@outline.width<{0.1 mm}", {"text", "plain"}},
        {L"@fill.type='none' and @outline.color='CMYK,USER,0,0,0,100,0'", {"ring"}},
        {L"@fill.color='CMYK,USER,100,0,0,0,0' and @outline.type='none'", {"plain"}},
        {L"@type = 'text:artistic' or @type = 'text:paragraph' and @com.text.story.font = 'O''Neil or Co'",
         {"text"}},
        {L"@type = 'text:artistic' or @type = 'text:paragraph' and @com.text.story.font = 'other'", {}},
        {L"@name = 'ring' or @name = 'plain'", {"ring", "plain"}},
        {L"@name = 'Ring' or @name = 'rin'", {}},
    };
    for (const auto& [query, names] : cases) EXPECT_EQ(Found(query), names) << query;
}

TEST_F(Queries, OneThatDoesNotParseIsAnError) {
    // Among these are an unknown property, a missing comparison, a unit other than mm, an open
    // quote and a missing operator.
    for (const wchar_t* query : {L"@colour='a'", L"@width", L"@width={a mm}", L"@width={1 in}", L"@type='a",
                                 L"@type='a' and", L"@type='a'@type='b'"}) {
        EXPECT_THROW(Found(query), brisel::HostError) << query;
        EXPECT_THAT(FailedCalls(), ElementsAre(HasSubstr("the query")));
    }
}

}  // namespace
}  // namespace workbench
