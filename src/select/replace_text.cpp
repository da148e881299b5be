// Finds a piece of text, and replaces or restyles it.
#include <functional>
#include <optional>
#include <vector>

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

// The boxes end their lines with CR LF; a text may end each of its lines with CR LF, CR or LF.
constexpr std::wstring_view kTypedLineEnd = L"\r\n";

// At `at`, or 0.
size_t LineEndAt(std::wstring_view text, size_t at) {
    if (text.substr(at, 2) == kTypedLineEnd) return 2;
    return at < text.size() && (text[at] == L'\r' || text[at] == L'\n') ? 1 : 0;
}

// The lines of what was typed, the empty ones too.
std::vector<std::wstring> TypedLines(std::wstring_view typed) {
    std::vector<std::wstring> lines;
    for (size_t from = 0;;) {
        const size_t end = typed.find(kTypedLineEnd, from);
        lines.emplace_back(typed.substr(from, end == typed.npos ? typed.npos : end - from));
        if (end == typed.npos) return lines;
        from = end + kTypedLineEnd.size();
    }
}

// Characters of a text.
struct Span {
    int start, length;
};

// Where the sought text stands, a typed line break matching any line end. Overlapping places are found
// too, unless they are to be replaced.
std::vector<Span> Occurrences(const IVGText& text, const std::wstring& find, bool matchCase,
                              bool overlapping) {
    std::wstring whole = text.get_Story().get_Range().get_Text();
    std::vector<std::wstring> lines = TypedLines(find);
    if (!matchCase) {
        whole = LowerCase(whole);
        for (std::wstring& line : lines) line = LowerCase(line);
    }
    const auto lengthAt = [&](size_t at) -> std::optional<size_t> {
        size_t end = at;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (whole.compare(end, lines[i].size(), lines[i]) != 0) return {};
            end += lines[i].size();
            if (i + 1 == lines.size()) break;
            const size_t lineEnd = LineEndAt(whole, end);
            if (lineEnd == 0) return {};
            end += lineEnd;
        }
        return end - at;
    };
    std::vector<Span> places;
    for (size_t at = 0; at < whole.size();) {
        const std::optional<size_t> length = lengthAt(at);
        if (length) places.push_back({int(at), int(*length)});
        at += length && !overlapping ? *length : 1;
    }
    return places;
}

// What was typed, with the text's own line ends, so that a text keeps one kind of them.
std::wstring WithLineEndsOf(const IVGText& text, const std::wstring& typed) {
    const std::wstring whole = text.get_Story().get_Range().get_Text();
    const size_t first = whole.find_first_of(L"\r\n");
    if (first == whole.npos) return typed;
    const std::wstring own = whole.substr(first, LineEndAt(whole, first));
    const std::vector<std::wstring> lines = TypedLines(typed);
    std::wstring written = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) written += own + lines[i];
    return written;
}

IVGShapeRange GatherTexts(Reach reach) {
    const IVGShapeRange texts = HostApp.CreateShapeRange();
    // Texts on hidden or locked layers, locked ones and hidden ones are not the operator's to change.
    ForEachCollection(
        reach, [&] { texts.AddRange(FindWorkShapes(ShapeType::Text)); }, Collect::Reach);
    return texts;
}

// From the last place to the first, so that the places before stay where they were found. Returns the
// ranges of the replacements, first to last.
std::vector<IVGTextRange> ReplaceIn(const IVGText& text, const std::wstring& find, const std::wstring& typed,
                                    bool matchCase, const std::function<void(const IVGTextRange&)>& before) {
    const std::vector<Span> places = Occurrences(text, find, matchCase, false);
    const std::wstring replacement = WithLineEndsOf(text, typed);
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        const IVGTextRange found = text.GetRange(place->start, place->start + place->length);
        before(found);
        found.put_Text(replacement);
    }
    std::vector<IVGTextRange> replaced;
    int shift = 0;
    for (const Span& place : places) {
        const int start = place.start + shift;
        replaced.push_back(text.GetRange(start, start + int(replacement.size())));
        shift += int(replacement.size()) - place.length;
    }
    return replaced;
}

void ReplaceFound(const TextOptions& options) {
    for (const IVGShape& shape : GatherTexts(options.reach))
        ReplaceIn(shape.get_Text(), options.find, options.replacement, options.matchCase, [](const auto&) {});
}

void RestyleFound(const TextOptions& options) {
    for (const IVGShape& shape : GatherTexts(options.reach)) {
        const IVGText text = shape.get_Text();
        for (const Span& place : Occurrences(text, options.find, options.matchCase, true)) {
            const IVGTextRange found = text.GetRange(place.start, place.start + place.length);
            if (options.underline) found.put_Underline(*options.underline);
            found.put_Bold(options.bold);
            found.put_Italic(options.italic);
        }
    }
}

// The title takes the size of the text that it replaces, and the rest of the text keeps its own sizes.
void ReplaceFoundByTitle(const TextOptions& options) {
    const std::wstring title = SavedDocumentName();
    if (title.empty()) return;
    for (const IVGShape& shape : GatherTexts(options.reach)) {
        const IVGText text = shape.get_Text();
        std::vector<double> sizes;
        const std::vector<IVGTextRange> titles =
            ReplaceIn(text, options.find, title, options.matchCase,
                      [&](const IVGTextRange& found) { sizes.insert(sizes.begin(), found.get_Size()); });
        for (size_t i = 0; i < titles.size(); ++i) titles[i].put_Size(sizes[i]);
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
