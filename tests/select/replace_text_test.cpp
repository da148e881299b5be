/*
 * Finds, replaces and restyles text through one window, then reads the outcome back as runs of
 * equal formatting. Text and Plain build the texts, the window's fields hold what to find and what
 * to put in, and Runs turns a shape into short strings that show text, size and style together.
 * Comparing whole runs reveals both a wrong replacement and formatting that leaked into its
 * neighbours. The find text stays in its field between presses, so later steps in a test build on
 * earlier ones.
 */
#include "model/text.h"
#include "support/fixture.h"

namespace workbench {
namespace {

constexpr int kFind = 4109, kReplacement = 4110, kUnderline = 4100;

class ReplaceText : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
        window = Command("替换文本");
    }

    // runs is a list of JSON objects separated by commas and is inserted as it stands.
    ShapePtr Text(const std::string& runs) {
        return Draw(R"({"type": "text", "x": 5, "y": 5, "size": 12, "runs": [)" + runs + "]}");
    }
    // The text goes into a JSON string unescaped, so a \n in a raw literal becomes a real line
    // break when it is read.
    ShapePtr Plain(const std::string& text) { return Text(R"({"text": ")" + text + "\"}"); }

    // Each as "text/size", then B, I and the underline's code where they apply.
    static Texts Runs(const ShapePtr& shape) {
        Texts runs;
        // Sizes are cut to whole points, so a run may read "Box/9" or, bold with underline 3,
        // "aaa/12B_3".
        for (const auto& [text, format] : shape->As<TextBody>()->Runs())
            runs.push_back(FromUnits(text) + "/" + std::to_string(int(format.points)) +
                           (format.bold ? "B" : "") + (format.italic ? "I" : "") +
                           (int(format.underline) ? "_" + std::to_string(int(format.underline)) : ""));
        return runs;
    }

    ToolDriver window{host, nullptr};
};

TEST_F(ReplaceText, KeepsTheFormattingAroundWhatItReplaces) {
    const ShapePtr text = Text(
        R"({"text": "北京", "bold": true}, {"text": "样品 Box，box", "size": 9}, {"text": "样品！", "italic": true})");
    // With nothing to find the button only asks for input.
    window.Press("替换文本");
    EXPECT_THAT(Messages(), ElementsAre("请输入要被替换文本对象！"));
    window.Set(kFind, "样品");
    window.Set(kReplacement, "正式样品");
    ExpectOneUndoStep([&] { window.Press("替换文本"); });
    EXPECT_THAT(Runs(text), ElementsAre("北京/12B", "正式样品 Box，box/9", "正式样品！/12I"));
    window.Set(kFind, "box");
    window.Set(kReplacement, "BOXES");
    window.Press("替换文本");
    // Case counts at first: box is replaced, Box stays.
    EXPECT_EQ(Runs(text)[1], "正式样品 Box，BOXES/9");
    // This button empties the replacement and leaves box to be found. With case ignored, Box and
    // the first three letters of BOXES are deleted, which leaves ES.
    window.Press(4111);
    window.Untick("区大小写");
    window.Press("替换文本");
    EXPECT_THAT(Runs(text), ElementsAre("北京/12B", "正式样品 ，ES/9", "正式样品！/12I"));
}

TEST_F(ReplaceText, ATypedLineBreakFindsAnyKindOfLineEndAndWritesTheTextsOwn) {
    const Shapes texts{Plain(R"(a\nb)"), Plain(R"(a\rb)"), Plain(R"(a\r\nb)"), Plain(R"(a\nb\r\nc)")};
    window.Set(kFind, "a\r\nb");
    window.Set(kReplacement, "c");
    window.Press("替换文本");
    EXPECT_THAT(Runs(texts[0]), ElementsAre("c/12"));
    EXPECT_THAT(Runs(texts[1]), ElementsAre("c/12"));
    EXPECT_THAT(Runs(texts[2]), ElementsAre("c/12"));
    // Only the break inside the match goes; the one after b is not part of it and stays \r\n.
    EXPECT_THAT(Runs(texts[3]), ElementsAre("c\r\nc/12"));

    // A break in the replacement takes the form the text already uses, and \r\n where the text has
    // none.
    const std::pair<const char*, const char*> cases[] = {
        {R"(x\ry)", "1\r2\ry"}, {R"(x\ny)", "1\n2\ny"}, {R"(x\r\ny)", "1\r\n2\r\ny"}, {"x", "1\r\n2"}};
    window.Set(kFind, "x");
    window.Set(kReplacement, "1\r\n2");
    for (const auto& [before, after] : cases) {
        // The texts from earlier rounds no longer contain an x, so each press changes only the new
        // one.
        const ShapePtr text = Plain(before);
        window.Press("替换文本");
        EXPECT_THAT(Runs(text), ElementsAre(std::string(after) + "/12")) << before;
    }
}

TEST_F(ReplaceText, LeavesHiddenAndLockedTextsAlone) {
    const ShapePtr shown = Plain("x"), locked = Plain("x"), hidden = Plain("x");
    locked->Set(&ShapeState::locked, true);
    Select(hidden);
    Command("隐藏对象");
    window.Set(kFind, "x");
    window.Set(kReplacement, "y");
    window.Press("替换文本");
    EXPECT_THAT(Runs(shown), ElementsAre("y/12"));
    EXPECT_THAT(Runs(locked), ElementsAre("x/12"));
    EXPECT_THAT(Runs(hidden), ElementsAre("x/12"));
}

TEST_F(ReplaceText, KeepsToItsScope) {
    Shapes texts = {Plain("x")};
    AddPage();
    for (int i = 0; i < 2; ++i) texts.push_back(Plain("x"));
    // The third text sits in a container inside a group, so the selection scope has to search
    // downwards to reach it.
    Select(GroupOf({Clip(Rectangle(0, 0, 9, 9), {texts[2]})}));
    window.Set(kFind, "x");
    // Each mark starts with the x that is sought, so the passes pile up just behind it: the third
    // text goes from x to xS, xPS and xDPS. The letters left in a text show which scopes reached
    // it.
    for (const auto& [scope, mark] : {std::pair{"当前选择", "xS"}, {"当前页面", "xP"}, {"全部页面", "xD"}}) {
        window.Tick(scope);
        window.Set(kReplacement, mark);
        window.Press("替换文本");
    }
    EXPECT_THAT(Runs(texts[0]), ElementsAre("xD/12"));
    EXPECT_THAT(Runs(texts[1]), ElementsAre("xDP/12"));
    EXPECT_THAT(Runs(texts[2]), ElementsAre("xDPS/12"));
    EXPECT_EQ(ActivePageNumber(), 2);
}

TEST_F(ReplaceText, RestylesEveryOccurrenceOverlappingOnesToo) {
    const ShapePtr text = Plain("印aaa刷AAa");
    window.Set(kFind, "aa");
    window.Tick("B");
    ExpectOneUndoStep([&] { window.Press("字体风格"); });
    // aa matches at the first and at the second a, so all three letters are restyled. A search
    // that went on behind each match would miss the last one.
    EXPECT_THAT(Runs(text), ElementsAre("印/12", "aaa/12B_3", "刷AAa/12"));
    window.Untick("区大小写");
    window.Untick("B");
    window.Tick("I");
    // Typed rather than chosen, this name leaves underlines as they were: aaa keeps 3 and AAa gets
    // none. Bold and italic follow their boxes, so bold is removed again.
    window.Set(kUnderline, "波浪");
    window.Press("字体风格");
    EXPECT_THAT(Runs(text), ElementsAre("印/12", "aaa/12I_3", "刷/12", "AAa/12I"));
    for (const auto& [underline, run] :
         {std::pair{"双细", "aaa/12I_5"}, {"单细", "aaa/12I_1"}, {"无", "aaa/12I"}}) {
        window.Choose(kUnderline, underline);
        window.Press("字体风格");
        EXPECT_EQ(Runs(text)[1], run);
    }
}

TEST_F(ReplaceText, PutsInTheDocumentsNameAndLeavesOtherTextsAlone) {
    const ShapePtr slug = Plain("XXX 正面"), price = Text(R"({"text": "￥"}, {"text": "99", "size": 30})"),
                   label = Text(R"({"text": "品名：", "size": 8}, {"text": "XXX", "size": 24, "bold": true},
                                   {"text": "规格 XXX", "size": 8})");
    window.Set(kFind, "XXX");
    window.Press("换为标题");
    // A document that was not saved has no name to put in.
    EXPECT_THAT(Messages(), ElementsAre("请先保存文档！"));
    // The extension is dropped whatever its case, and a name without one is used whole.
    for (const auto& [file, run] : {std::pair{"彩盒.CDR", "彩盒 正面/12"}, {"Box", "Box 正面/12"}}) {
        Doc().path = Scratch(file);
        ExpectOneUndoStep([&] { window.Press("换为标题"); });
        EXPECT_THAT(Runs(slug), ElementsAre(run));
        // The price holds no match, so its two runs must come through with their own sizes.
        EXPECT_THAT(Runs(price), ElementsAre("￥/12", "99/30"));
        // The name is the part of the expected run before the space.
        const std::string name = std::string(run).substr(0, std::string(run).find(' '));
        EXPECT_THAT(Runs(label), ElementsAre("品名：/8", name + "/24B", "规格 " + name + "/8"));
        // Puts XXX back so that the second file name finds it.
        Undo();
    }
}

TEST_F(ReplaceText, TakesTheMarkedCharactersOrTheWholeText) {
    const ShapePtr text = Plain("名片 Card");
    Select(text);
    // The end is exclusive: characters 1 to 3 are taken, giving 片, a space and C.
    Doc().marked = {text->Id(), 1, 4};
    window.Press("选取内容");
    EXPECT_EQ(window.Text(kFind), "片 C");
    Select(text);
    window.Press("选取内容");
    Select(GroupOf({text}));
    window.Press("选取内容");
    // Only the group is refused, and the field keeps the whole text taken just before; Tab adds
    // nothing to it.
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("请选择文本对象")));
    window.Key(kFind, L'\t');
    EXPECT_EQ(window.Text(kFind), "名片 Card");
    window.Press(4107);
    window.Key(kFind, L'\r');
    // The button has emptied the field, and Enter in it types a line break.
    EXPECT_EQ(window.Text(kFind), "\r\n");
}

TEST_F(ReplaceText, RemembersItsScopeFromOneLoadToTheNext) {
    EXPECT_TRUE(window.Ticked("全部页面"));
    window.Tick("当前页面");
    window.Close();
    // A freshly loaded plugin has nothing left in memory, so the scope can only come from what was
    // stored.
    host.UnloadPlugin();
    host.LoadPlugin();
    window = Command("替换文本");
    EXPECT_TRUE(window.Ticked("当前页面") && !window.Ticked("全部页面"));
}

}  // namespace
}  // namespace workbench
