// Finds a piece of text, and replaces or restyles it.
#include "core/collector.h"
#include "core/frame.h"
#include "core/messages.h"
#include "core/shapes.h"
#include "core/strings.h"
#include "core/tool_window.h"
#include "res/select.h"
#include "select/common.h"
#include "select/select.h"

namespace brisel {
namespace {

struct TextOptions {
    Reach reach;
    std::wstring find, replacement;
    bool matchCase, bold, italic;
    // Nothing leaves the underline as it is.
    std::optional<int> underline;
};

constexpr const wchar_t* kUnderlineNames[] = {L"无", L"双细", L"单粗", L"单细"};
constexpr int kUnderlineCodes[] = {0, 5, 3, 1};

std::optional<int> UnderlineNamed(const std::wstring& name) {
    for (size_t i = 0; i < std::size(kUnderlineNames); ++i)
        if (name == kUnderlineNames[i]) return kUnderlineCodes[i];
    return {};
}

// The find box ends its lines with CR LF, and a text may end them with either alone.
std::wstring SoughtIn(const IVGText& text, std::wstring find) {
    constexpr std::wstring_view kTyped = L"\r\n";
    if (!Contains(find, kTyped)) return find;
    const std::wstring whole = text.get_Range().get_Text();
    if (Contains(whole, kTyped)) return find;
    const wchar_t* lineEnd = Contains(whole, L"\r") ? L"\r" : L"\n";
    for (size_t at = 0; (at = find.find(kTyped, at)) != find.npos; ++at)
        find.replace(at, kTyped.size(), lineEnd);
    return find;
}

// Every place where the sought text begins, overlapping ones too.
std::vector<int> Occurrences(const IVGText& text, std::wstring find, bool matchCase) {
    std::wstring whole = text.get_Story().get_Range().get_Text();
    if (!matchCase) whole = LowerCase(whole), find = LowerCase(find);
    std::vector<int> places;
    for (size_t at = 0; (at = whole.find(find, at)) != whole.npos; ++at) places.push_back(int(at));
    return places;
}

IVGShapeRange GatherTexts(Reach reach) {
    const IVGShapeRange texts = HostApp.CreateShapeRange();
    ForEachCollection(reach, [&] { texts.AddRange(FindWorkShapes(ShapeType::Text)); });
    return texts;
}

void ReplaceFound(const TextOptions& options) {
    for (const IVGShape& shape : GatherTexts(options.reach)) {
        const IVGText text = shape.get_Text();
        text.Replace(SoughtIn(text, options.find), options.replacement, options.matchCase);
    }
}

void RestyleFound(const TextOptions& options) {
    for (const IVGShape& shape : GatherTexts(options.reach)) {
        const IVGText text = shape.get_Text();
        const std::wstring find = SoughtIn(text, options.find);
        for (const int start : Occurrences(text, find, options.matchCase)) {
            const IVGTextRange found = text.GetRange(start, start + int(find.size()));
            if (options.underline) found.put_Underline(*options.underline);
            found.put_Bold(options.bold);
            found.put_Italic(options.italic);
        }
    }
}

void ReplaceFoundByTitle(const TextOptions& options) {
    const std::wstring title = SavedDocumentName();
    if (title.empty()) return;
    for (const IVGShape& shape : GatherTexts(options.reach)) {
        const IVGText text = shape.get_Text();
        const std::wstring find = SoughtIn(text, options.find);
        // Setting the size evens it out, which is not for texts that have nothing to replace.
        if (Occurrences(text, find, options.matchCase).empty()) continue;
        const double size = text.get_Range().get_Size();
        text.Replace(find, title, options.matchCase);
        text.get_Range().put_Size(size);
    }
}

struct TextAction {
    int button;
    Frame frame;
    void (*run)(const TextOptions&);
};

constexpr TextAction kActions[] = {
    {kTextReplaceButton, {L"替换文本"}, ReplaceFound},
    {kTextRestyleButton, {L"字体风格"}, RestyleFound},
    {kTextTitleButton, {L"换为标题", Needs::Document, Batch::On}, ReplaceFoundByTitle},
};

void ReplaceTextRun(const TextAction& action, const TextOptions& options) {
    if (options.find.empty()) return ShowMessage(L"请输入要被替换文本对象！");
    action.run(options);
}

// In the order of Reach.
constexpr std::pair<int, const wchar_t*> kReachRadios[] = {
    {kTextAllPagesRadio, L"SelPg1"}, {kTextThisPageRadio, L"SelPg2"}, {kTextSelectionRadio, L"SelPg3"}};

class ReplaceText : public ToolWindow {
public:
    ReplaceText() : ToolWindow({kReplaceTextDialog, L"TextDg", OnClose::Hide, Drain::No}) {}

private:
    void OnCreate() override {
        constexpr int kThickUnderline = 2;
        SetChoices(kTextUnderlineCombo, kUnderlineNames, kThickUnderline);
        Tick(kTextCaseBox);
        Tick(StoredRadio());
    }

    // One radio, whatever the settings file says.
    int StoredRadio() const {
        const Settings section = Section();
        if (section.Integer(L"T") != 0)
            for (const auto& [radio, key] : kReachRadios)
                if (section.Integer(key, radio == kTextAllPagesRadio)) return radio;
        return kTextAllPagesRadio;
    }

    void OnClosing() override {
        const Settings section = Section();
        for (const auto& [radio, key] : kReachRadios) section.Write(key, Ticked(radio));
    }

    void OnClick(int id) override {
        if (id == kTextClearFindButton) SetText(kTextFindEdit, L"");
        if (id == kTextClearReplacementButton) SetText(kTextReplacementEdit, L"");
        if (id == kTextTakeButton) RunFramed({L"", Needs::Shape}, [this] { TakeSelectedText(); });
        for (const TextAction& action : kActions)
            if (action.button == id) RunFramed(action.frame, [&] { ReplaceTextRun(action, ReadOptions()); });
    }

    void TakeSelectedText() const {
        const IVGShape shape = HostApp.get_ActiveShape();
        if (shape.get_Type() != ShapeType::Text)
            return ShowMessage(L"请选择文本对象，如果是群组文本，请解散后单选对象或进入群组内选择子对象");
        const std::wstring marked = shape.get_Text().get_Selection().get_Text();
        SetText(kTextFindEdit, marked.empty() ? shape.get_Text().get_Range().get_Text() : marked);
    }

    TextOptions ReadOptions() const {
        return {.reach = Ticked(kTextSelectionRadio)  ? Reach::Selection
                         : Ticked(kTextAllPagesRadio) ? Reach::Document
                                                      : Reach::Page,
                .find = Text(kTextFindEdit),
                .replacement = Text(kTextReplacementEdit),
                .matchCase = Ticked(kTextCaseBox),
                .bold = Ticked(kTextBoldBox),
                .italic = Ticked(kTextItalicBox),
                .underline = UnderlineNamed(Text(kTextUnderlineCombo))};
    }
} ReplaceTextWindow;

}  // namespace

void OpenReplaceText() { ReplaceTextWindow.Open(); }

}  // namespace brisel
