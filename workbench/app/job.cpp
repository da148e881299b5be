/*
 * Runs a job script line by line against a host and its plug-in. ParseJob turns the text into
 * Lines, each pointing at its row in kSteps; PlayJob or PlaySteps then calls that row's function
 * with one shared Player, which carries the host, the output stream and a stack of tool windows.
 * PlayJob calls Report after each step, so that the plug-in's messages are printed and its errors
 * end the job at that line, while PlaySteps leaves them in the host's desk. Errors travel as
 * exceptions, to which AtLine adds the position.
 */
#include "app/job.h"

#include <psapi.h>

#include <charconv>
#include <chrono>
#include <sstream>
#include <utility>

#include "app/job_text.h"
#include "app/results.h"
#include "automation/unicode.h"
#include "formats/document_file.h"
#include "formats/exporting.h"
#include "formats/files.h"
#include "geometry/error.h"
#include "model/curve.h"
#include "model/editing.h"
#include "model/text.h"

namespace workbench {
namespace {

using Words = std::vector<std::string>;

// The whole word has to be used up by the number, so "12x", "+5" and an empty word all fail.
template <class Number>
Number Parse(const std::string& word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Written as a negated "at most", because NaN compares false with everything and would slip
    // through a plain "greater than 1e9".
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(double(number)) <= 1e9))
        throw Error("\"" + word + "\" is not a fitting number");
    return number;
}

Point ParsePoint(const Words& words) { return {Parse<double>(words[0]), Parse<double>(words[1])}; }

int ParseAnswer(const std::string& word) {
    constexpr std::pair<std::string_view, int> kAnswers[] = {
        {"yes", IDYES}, {"no", IDNO}, {"ok", IDOK}, {"cancel", IDCANCEL}};
    for (const auto& [known, answer] : kAnswers)
        if (known == word) return answer;
    throw Error("an answer is yes, no, ok or cancel");
}

ImageMode ParseMode(const std::string& word) {
    if (word == "rgb") return ImageMode::Rgb;
    if (word == "cmyk") return ImageMode::Cmyk;
    if (word == "grey") return ImageMode::Grey;
    throw Error("a mode is rgb, cmyk or grey");
}

// A word that is neither of the two is refused, so a misspelt "down" cannot pass for "up".
bool ParseKeyState(const std::string& word) {
    if (word != "down" && word != "up") throw Error("a key is down or up");
    return word == "down";
}

// What the steps work on.
struct Player {
    Document& Doc() const { return host.application.ActiveDocument(); }
    Shapes Selection() const { return Doc().Selection().Items(); }
    // After a modal dialog has ended, the window that opened it is the current one again.
    ToolDriver Window() {
        while (!windows.empty() && !windows.back().IsOpen()) windows.pop_back();
        // With no window left this is a driver on a null handle, which itself throws "no tool
        // window is open" when a control is looked up, so the steps need no check of their own.
        return windows.empty() ? ToolDriver(host, nullptr) : windows.back();
    }
    // A press that raises nothing returns the window it was made in, which then stands on the
    // stack twice; Window() drops both entries once it has closed. A press that closed its window
    // returns a driver that is no longer open, and nothing is pushed.
    void MakeCurrent(const ToolDriver& window) {
        if (window.IsOpen()) windows.push_back(window);
    }

    void ActivatePage(int number) const { Doc().Activate(Doc().PageAt(number)); }

    void Select(const Words& names) const {
        const Shapes all = Doc().ActivePage().AllShapes();
        // "all" and "none" are keywords only as the sole word; in a longer list they are looked up
        // as shape names.
        if (names == Words{"all"}) return Doc().Select(all);
        if (names == Words{"none"}) return Doc().Select({});
        Shapes named;
        for (const std::string& name : names) {
            // Several shapes may share a name and all of them are taken. If the list has not grown
            // after a name, that name matched nothing, and the throw comes before the selection is
            // touched.
            const size_t before = named.size();
            std::ranges::copy_if(all, std::back_inserter(named),
                                 [&](const ShapePtr& shape) { return shape->State().name == name; });
            if (named.size() == before) throw Error("the page has no shape named \"" + name + "\"");
        }
        Doc().Select(named);
    }

    void SelectNodes(const Words& numbers) const {
        const ShapePtr shape = Doc().ActiveShape();
        if (!shape) throw Error("nothing is selected");
        std::vector<size_t> nodes;
        // Jobs count nodes from 1 and the curve from 0, so "select-nodes 1 3" selects indices 0
        // and 2.
        for (const std::string& number : numbers) nodes.push_back(size_t(Parse<int>(number) - 1));
        Curve(shape).Select(nodes);
    }

    // The optional words go by position, so a mode can only follow a resolution: "export a.tif 300
    // cmyk" gives both, "export a.tif" passes two empty optionals.
    void Export(const Words& w) const {
        ExportByExtension(Doc(), w[0], w.size() > 1 ? std::optional(Parse<double>(w[1])) : std::nullopt,
                          w.size() > 2 ? std::optional(ParseMode(w[2])) : std::nullopt);
    }

    void SelectCharacters(int first, int last) const {
        const ShapePtr shape = Doc().ActiveShape();
        const TextBody* text = shape ? shape->As<TextBody>() : nullptr;
        // The order of these tests matters: `text` is null when no shape is active or the active
        // one holds no text, and `last` is known to be at least 1 before it is cast to an unsigned
        // size.
        if (!text || first < 1 || first > last || size_t(last) > text->Length())
            throw Error("the active shape has no such characters");
        // Stored as a zero-based start and an end just past the last character: FIRST 2 and LAST 4
        // become 1 and 4, which spans three characters.
        Doc().marked = {shape->Id(), first - 1, last};
    }

    void Show(const std::string& control) {
        const ToolDriver window = Window();
        // A combo box does not count as having rows here, so it prints the text it shows and not
        // its list.
        if (!window.HasRows(control)) return PrintLine(out, {"text", window.Text(control)});
        for (Words& row : window.RowsOf(control)) {
            row.insert(row.begin(), "row");
            PrintLine(out, row);
        }
    }

    void WriteSetting(const Words& w) const {
        if (!WritePrivateProfileStringW(Wide(w[0]).c_str(), Wide(w[1]).c_str(), Wide(w[2]).c_str(),
                                        host.SettingsPath().c_str()))
            throw Error("cannot write the settings file");
    }

    void ClearSettings() const {
        if (!DeleteFileW(host.SettingsPath().c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
            throw Error("cannot delete the settings file");
    }

    // Prints what the plug-in showed and asked for; then fails if anything went wrong in it.
    void Report() const {
        // The exchanges below empty the desk's lists while printing them, so each step reports
        // only its own messages and requests.
        Desk& desk = host.desk;
        std::string trouble;
        for (const Desk::Message& message : std::exchange(desk.messages, {})) {
            PrintLine(out, {"message", message.caption, message.text});
            if (message.IsError()) trouble = "the plug-in reported an error: " + message.text;
        }
        for (const Desk::ShellRequest& request : std::exchange(desk.shellRequests, {}))
            PrintLine(out, {"shell", request.file, request.parameters});
        // Later checks overwrite earlier ones: a failed host call hides an unanswered question,
        // which in turn hides an error message. That message has already been printed by then.
        // Only the note about a frozen window is appended.
        if (!desk.unanswered.empty()) trouble = "no answer is queued for the question: " + desk.unanswered[0];
        if (!host.server.failures.empty()) trouble = "a host call failed: " + host.server.failures[0];
        // Whatever else went wrong, the operator would see a window that no longer repaints.
        if (const std::string frozen = host.LeftFrozen(); !frozen.empty())
            trouble += (trouble.empty() ? "" : "; ") + frozen;
        // Thrown last, so everything the plug-in showed is in the results before the job ends.
        if (!trouble.empty()) throw Error(trouble);
    }

    Host& host;
    std::ostream& out;
    std::vector<ToolDriver> windows;
};

// One row of the step table. The functions are lambdas without captures, which is what lets them
// convert to plain function pointers; all state reaches them through the Player. StepFor checks
// the word count against `usage` first, so a function may index its required words unchecked.
struct Step {
    std::string_view name;
    // Its words after the name; a last one that ends in "..." may repeat, and one in brackets may be left
    // out.
    std::string_view usage;
    void (*play)(Player& player, const Words& words);
};

// clang-format off
const Step kSteps[] = {
    {"open", "FILE", [](Player& p, const Words& w) { p.host.AddDocument(OpenDocument(w[0])); }},
    {"new", "WIDTH HEIGHT", [](Player& p, const Words& w) {
        p.host.AddDocument(Document::Blank(Parse<double>(w[0]), Parse<double>(w[1])));
    }},
    {"save", "FILE", [](Player& p, const Words& w) { p.host.Save(w[0]); }},
    {"export", "FILE [DPI] [MODE]", [](Player& p, const Words& w) { p.Export(w); }},
    {"list", "", [](Player& p, const Words&) { PrintDocument(p.out, p.Doc()); }},

    {"page", "N", [](Player& p, const Words& w) { p.host.Act([&] { p.ActivatePage(Parse<int>(w[0])); }); }},
    {"select", "NAME...", [](Player& p, const Words& w) { p.host.Act([&] { p.Select(w); }); }},
    {"select-nodes", "N...", [](Player& p, const Words& w) { p.host.Act([&] { p.SelectNodes(w); }); }},
    {"copy", "", [](Player& p, const Words&) { p.host.application.Copy(p.Selection()); }},
    {"select-characters", "FIRST LAST", [](Player& p, const Words& w) {
        p.SelectCharacters(Parse<int>(w[0]), Parse<int>(w[1]));
    }},
    {"duplicate", "", [](Player& p, const Words&) {
        // What Duplicate returns becomes the selection, so a "move" that follows shifts the copies
        // and leaves the originals in place.
        p.host.Act([&] { p.Doc().Select(Duplicate(p.Selection(), {})); });
    }},
    {"move", "DX DY", [](Player& p, const Words& w) { p.host.Act([&] { Move(p.Selection(), ParsePoint(w)); }); }},
    {"undo", "", [](Player& p, const Words&) { p.host.Act([&] { p.Doc().Undo(); }); }},
    {"redo", "", [](Player& p, const Words&) { p.host.Act([&] { p.Doc().Redo(); }); }},

    {"command", "ID", [](Player& p, const Words& w) { p.MakeCurrent({p.host, p.host.RunCommand(w[0])}); }},
    {"window", "TEXT", [](Player& p, const Words& w) { p.MakeCurrent(ToolDriver::WithCaption(p.host, w[0])); }},
    {"set", "CONTROL TEXT", [](Player& p, const Words& w) { p.Window().Set(w[0], w[1]); }},
    {"tick", "CONTROL", [](Player& p, const Words& w) { p.Window().Tick(w[0]); }},
    {"untick", "CONTROL", [](Player& p, const Words& w) { p.Window().Untick(w[0]); }},
    {"choose", "CONTROL TEXT", [](Player& p, const Words& w) { p.Window().Choose(w[0], w[1]); }},
    {"press", "CONTROL", [](Player& p, const Words& w) { p.MakeCurrent(p.Window().Press(w[0])); }},
    {"right-click", "CONTROL", [](Player& p, const Words& w) { p.MakeCurrent(p.Window().RightClick(w[0])); }},
    {"row", "CONTROL N", [](Player& p, const Words& w) { p.Window().ClickRow(w[0], Parse<int>(w[1])); }},
    {"right-row", "CONTROL N", [](Player& p, const Words& w) { p.Window().RightClickRow(w[0], Parse<int>(w[1])); }},
    {"heading", "CONTROL TITLE", [](Player& p, const Words& w) { p.Window().ClickHeading(w[0], w[1]); }},
    {"show", "CONTROL", [](Player& p, const Words& w) { p.Show(w[0]); }},
    {"close", "", [](Player& p, const Words&) { p.Window().Close(); }},

    {"click", "X Y", [](Player& p, const Words& w) { p.host.desk.clicks.push_back(ParsePoint(w)); }},
    {"shift", "WORD", [](Player& p, const Words& w) { p.host.desk.shiftHeld = ParseKeyState(w[0]); }},
    {"colour", "TEXT", [](Player& p, const Words& w) { p.host.desk.colours.push_back(Colour::Parse(w[0])); }},
    {"answer", "WORD", [](Player& p, const Words& w) { p.host.desk.answers.push_back(ParseAnswer(w[0])); }},
    {"file", "PATH", [](Player& p, const Words& w) { p.host.desk.files.push_back(w[0]); }},
    {"setting", "SECTION KEY VALUE", [](Player& p, const Words& w) { p.WriteSetting(w); }},
    {"clear-settings", "", [](Player& p, const Words&) { p.ClearSettings(); }},
};
// clang-format on

struct Line {
    int number;
    // Points into kSteps, which lives as long as the program, so Lines can be copied freely.
    const Step* step;
    Words words;
};

// Derives the allowed word count from the usage text. "FILE [DPI] [MODE]" has three words, two of
// them bracketed, so one to three are accepted; "NAME..." accepts one or more; an empty usage
// accepts none.
const Step& StepFor(const std::string& name, size_t wordCount) {
    const Step* step = std::ranges::find(kSteps, name, &Step::name);
    if (step == std::end(kSteps)) throw Error("unknown step \"" + name + "\"");
    const size_t named = SplitWords(step->usage).size(), optional = std::ranges::count(step->usage, '[');
    if (wordCount < named - optional || (wordCount > named && !step->usage.ends_with("...")))
        throw Error("expected: " + name + " " + std::string(step->usage));
    return *step;
}

// Runs `work` and rethrows its error with the position in front, as in "a.job:12: nothing is
// selected". Calls must not be nested, or the position would appear twice.
template <class Work>
void AtLine(const std::string& path, int number, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw Error(path + ":" + std::to_string(number) + ": " + error.what());
    }
}

// The whole job is parsed first, so a malformed one changes nothing.
std::vector<Line> ParseJob(const std::string& bytes, const std::string& path) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream text(bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
    std::vector<Line> lines;
    // Blank and comment lines are counted as well, so the number matches what an editor shows.
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        AtLine(path, ++number, [&] {
            // Split inside AtLine, so that an unclosed quote is reported with its line too.
            const Words words = SplitWords(line);
            if (!words.empty())
                lines.push_back(
                    {number, &StepFor(words[0], words.size() - 1), {words.begin() + 1, words.end()}});
        });
    }
    return lines;
}

// The peak belongs to the whole process and never falls, so a step's own cost shows only as a rise
// over the line before. A failed query yields 0.
size_t PeakMemory() {
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return memory.PeakWorkingSetSize;
}

}  // namespace

// The steps print into a stream that is dropped on return. A step that throws still ends the run,
// with "steps" in place of a file name.
ToolDriver PlaySteps(Host& host, const std::string& steps) {
    std::ostringstream results;
    Player player{host, results};
    for (const Line& line : ParseJob(steps, "steps"))
        AtLine("steps", line.number, [&] { line.step->play(player, line.words); });
    return player.Window();
}

void PlayJob(Host& host, const std::string& path, std::ostream& results, std::ostream* profile) {
    using Clock = std::chrono::steady_clock;
    const std::vector<Line> lines = ParseJob(ReadWholeFile(path), path);
    // Must follow the reading of the job, since a relative `path` refers to the folder the program
    // was started in. From here on, relative file names in steps refer to the job's folder.
    std::filesystem::current_path(std::filesystem::absolute(ToPath(path)).parent_path());
    Player player{host, results};
    for (const Line& line : lines) {
        const Clock::time_point start = Clock::now();
        // The counter runs on over the whole session, so the profile prints the difference made by
        // this step.
        const uint64_t calls = host.server.calls;
        AtLine(path, line.number, [&] {
            line.step->play(player, line.words);
            player.Report();
        });
        // Includes the time spent in Report. A step that fails throws before this point and gets
        // no profile line.
        const std::chrono::duration<double> time = Clock::now() - start;
        if (profile)
            *profile << line.number << '\t' << time.count() << '\t' << host.server.calls - calls << '\t'
                     << PeakMemory() << '\n';
    }
}

}  // namespace workbench
