/*
 * Drives the main window from its message loop. Button clicks and shortcuts both arrive as
 * WM_COMMAND and end in Perform, which finds the action or plug-in command by its id and runs it
 * through the host. The commands don't refresh the buttons, title or summary themselves: Run calls
 * Update whenever the message queue is empty, and Update derives them from the active document.
 * While Click waits for a point, picking_ makes the window ignore commands and closing.
 */
#include "app/window/workspace.h"

#include <commctrl.h>

#include <ranges>
#include <sstream>
#include <utility>

#include "app/window/dialogs.h"
#include "automation/unicode.h"
#include "formats/document_file.h"
#include "formats/exporting.h"
#include "formats/files.h"
#include "model/editing.h"

namespace workbench {
namespace {

constexpr wchar_t kTitle[] = L"印前Brisel 工作台";
// Ids follow list positions: 103 is Actions()[3] and 1002 is the plug-in's commands[2]. The
// actions must therefore stay fewer than 900.
constexpr int kFirstAction = 100, kFirstCommand = 1000;
constexpr int kSummaryWidth = 520;
// Without a window manager, Wine lifts the window that gets the focus above those that it owns, and does so
// only after the focus message: the tools are lifted again a moment later, by a timer. Otherwise a command
// that opens its window and then brings the host to the front, as its finish does, would hide the window.
constexpr UINT_PTR kRaiseTools = 1;
constexpr UINT kRaiseDelay = 100;

// Each tool is moved to the other topmost band and back, which leaves its style as it was but puts
// it at the top of its own band. Going backwards lets the first tool in the list end up highest.
// Nothing is activated, so the focus stays where it is.
void RaiseTools() {
    const std::vector<HWND> tools = OpenDialogs();
    for (const HWND tool : std::views::reverse(tools)) {
        const bool topmost = GetWindowLongW(tool, GWL_EXSTYLE) & WS_EX_TOPMOST;
        for (const HWND place :
             {topmost ? HWND_NOTOPMOST : HWND_TOPMOST, topmost ? HWND_TOPMOST : HWND_NOTOPMOST})
            SetWindowPos(tool, place, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
}

std::string NameOf(const Document& document) {
    return document.path.empty() ? "未命名" : FromPath(ToPath(document.path).filename());
}
// Keeps the folder, so that a file dialog can propose a name beside the original: C:\a\b.pdf gives
// C:\a\b.
std::string WithoutExtension(const Document& document) {
    return document.path.empty() ? NameOf(document) : FromPath(ToPath(document.path).replace_extension());
}

template <class Item, class Describe>
std::vector<ButtonBar::Button> Buttons(const Item& items, Describe describe) {
    std::vector<ButtonBar::Button> buttons;
    for (const auto& item : items) buttons.push_back(describe(item));
    return buttons;
}

// Sizes are rounded to two decimals, 99.126 becoming 99.13. The stream also keeps only six
// significant digits, so 12345.67 shows as 12345.7.
std::wstring Summary(const Document& document, int magnification) {
    std::ostringstream text;
    const auto putSize = [&](const Box& box) {
        text << std::round(box.Width() * 100) / 100 << " × " << std::round(box.Height() * 100) / 100
             << " 毫米";
    };
    text << " 第 " << document.NumberOf(document.ActivePage()) << " / " << document.Pages().size()
         << " 页    ";
    putSize(document.ActivePage().Bounds());
    text << "    " << magnification << "%";
    if (!document.Selection().empty()) {
        text << "    已选 " << document.Selection().size() << " 个，";
        putSize(BoundsOf(document.Selection().Items()));
    }
    return Wide(text.str());
}

}  // namespace

struct Workspace::Action {
    const wchar_t *caption, *tooltip;
    // With Ctrl, unless it turns the page.
    WPARAM key;
    // A plain function pointer, so the lambdas in the table can't capture; they reach the
    // workspace through the argument.
    void (*perform)(Workspace& it);
    // Null means that an open document is enough. It is called only when there is a document.
    bool (*possible)(const Document& document) = nullptr;
};

// The order matters: a position gives the button's id, and opening must stay first, because Update
// and Perform treat position 0 as the one action that needs no document.
std::span<const Workspace::Action> Workspace::Actions() {
    constexpr double kZoomStep = 1.5;
    // clang-format off
    static constexpr Action kActions[] = {
        {L"打开", L"打开文档或 PDF (Ctrl+O)", 'O', [](Workspace& it) { it.Open(); }},
        {L"保存", L"保存文档 (Ctrl+S)", 'S', [](Workspace& it) { it.Save(false); }},
        {L"另存为", L"以别的名字保存文档", 0, [](Workspace& it) { it.Save(true); }},
        {L"导出", L"导出 PDF 或图片 (Ctrl+E)", 'E', [](Workspace& it) { it.Export(); }},
        {L"撤销", L"撤销 (Ctrl+Z)", 'Z', [](Workspace& it) { it.Doc().Undo(); },
         [](const Document& document) { return document.history.UndoSteps() > 0; }},
        {L"重做", L"重做 (Ctrl+Y)", 'Y', [](Workspace& it) { it.Doc().Redo(); },
         [](const Document& document) { return document.history.CanRedo(); }},
        {L"复制", L"复制所选对象 (Ctrl+C)", 'C', [](Workspace& it) { it.host_.application.Copy(it.Doc().Selection().Items()); },
         [](const Document& document) { return !document.Selection().empty(); }},
        {L"粘贴", L"粘贴到原位 (Ctrl+V)", 'V', [](Workspace& it) { it.host_.application.Paste(it.Doc().ActiveList()); }},
        {L"放大", L"放大 (Ctrl++，或滚轮；按住右键可平移)", VK_OEM_PLUS, [](Workspace& it) { it.view_.Zoom(kZoomStep); }},
        {L"缩小", L"缩小 (Ctrl+-，或滚轮)", VK_OEM_MINUS, [](Workspace& it) { it.view_.Zoom(1 / kZoomStep); }},
        {L"整页", L"显示整页 (Ctrl+0)", '0', [](Workspace& it) { it.Doc().view.area = {}, it.Repaint(); }},
        {L"上一页", L"上一页 (PgUp)", VK_PRIOR, [](Workspace& it) { it.TurnPage(-1); },
         [](const Document& document) { return &document.ActivePage() != &document.PageAt(1); }},
        {L"下一页", L"下一页 (PgDn)", VK_NEXT, [](Workspace& it) { it.TurnPage(1); },
         [](const Document& document) { return &document.ActivePage() != document.Pages().back().get(); }},
    };
    // clang-format on
    return kActions;
}

// The plug-in must have registered its commands and its bar by now, since the buttons are made
// from those lists once. The members' initialisers call Handle(), which needs host_ to be set
// before them.
Workspace::Workspace(Host& host)
    : host_(host),
      actions_(Handle(), L"工作台", RGB(84, 92, 104),
               Buttons(Actions(),
                       [](const Action& action) {
                           return ButtonBar::Button{action.caption, action.tooltip};
                       }),
               kFirstAction),
      commands_(Handle(),
                host.application.commandBars.empty() ? L"" : Wide(host.application.commandBars[0]->name),
                RGB(23, 94, 160),
                Buttons(host.application.commands,
                        [](const PluginCommand& command) {
                            return ButtonBar::Button{Wide(command.caption), Wide(command.tooltip)};
                        }),
                kFirstCommand),
      view_(Handle(), host.application, [this](const std::string& failure) { Report(failure); }),
      status_(CreateWindowW(STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, Handle(), nullptr,
                            nullptr, nullptr)) {
    // Right edges of the parts: the summary takes the first 520 pixels, and -1 lets the messages
    // run to the window's edge.
    constexpr int kParts[] = {kSummaryWidth, -1};
    SendMessageW(status_, WM_SETFONT, WPARAM(WindowFont()), FALSE);
    SendMessageW(status_, SB_SETPARTS, std::size(kParts), LPARAM(kParts));
    host.person = this;
    // Set only after the bars, the view and the status line exist, because a WM_SIZE from here on
    // lays them out.
    host.window.handler = [this](const WindowMessage& message) { return Handle(message); };
    MoveWindow(Handle(), 0, 0, std::min(1320, GetSystemMetrics(SM_CXSCREEN)),
               std::min(860, GetSystemMetrics(SM_CYSCREEN)), FALSE);
    // MoveWindow sends no WM_SIZE if the size stays the same, so the first layout is not left to
    // it.
    LayOut();
    ShowWindow(Handle(), SW_SHOWNORMAL);
}

// The window is the host's and outlives this object, so both ways back into it are cut before
// hiding the window sends further messages.
Workspace::~Workspace() {
    host_.person = nullptr;
    host_.window.handler = nullptr;
    ShowWindow(Handle(), SW_HIDE);
}

void Workspace::Run() {
    for (MSG message;;) {
        // Peeking without removing shows whether GetMessageW is about to block. A burst of
        // messages is thus followed by one update, not one for each.
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) Update();
        // Zero is WM_QUIT, which Close posts; -1 is an error. Both end the loop.
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) return;
        if (TakeShortcut(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Workspace::Update() {
    host_.RefreshIfChanged();
    // The list is emptied as it is read, so a failure is reported once. With several, the last
    // stays in the status line.
    for (const std::string& failure : std::exchange(host_.server.failures, {})) Report(failure);
    // Stores the new text and compares it with the old: the same freeze is not reported again at
    // each update, but it is after a thaw has stored an empty text in between.
    if (const std::string frozen = host_.LeftFrozen();
        std::exchange(frozen_, frozen) != frozen && !frozen.empty())
        Report(frozen);
    const DocumentPtr document = host_.application.ActiveDocumentOrNone();
    // Starts at 1, as opening is possible without a document.
    for (size_t i = 1; i < Actions().size(); ++i)
        actions_.Enable(i, document && (!Actions()[i].possible || Actions()[i].possible(*document)));
    for (size_t i = 0; i < host_.application.commands.size(); ++i)
        commands_.Enable(i, host_.CommandEnabled(host_.application.commands[i].id));

    const std::wstring title = document ? Wide(NameOf(*document)) + (document->IsSaved() ? L" - " : L"* - ") +
                                              kTitle
                                        : kTitle,
                       summary = document ? Summary(*document, view_.Magnification()) : L" 没有打开的文档";
    // This runs at every pause in the messages, so the window is touched only when the text
    // differs.
    if (std::exchange(title_, title) != title) SetWindowTextW(Handle(), title.c_str());
    if (std::exchange(summary_, summary) != summary)
        SendMessageW(status_, SB_SETTEXTW, 0, LPARAM(summary.c_str()));
}

// Window's handler must not throw, hence the try block around the whole body: a failing command
// ends in a message box, and the window goes on.
std::optional<LRESULT> Workspace::Handle(const WindowMessage& message) try {
    switch (message.id) {
        case WM_SIZE: LayOut(); break;
        case WM_SETFOCUS:
            SetFocus(view_.Handle());
            SetTimer(Handle(), kRaiseTools, kRaiseDelay, nullptr);
            break;
        case WM_TIMER:
            // Another timer's message is left to the system.
            if (message.wParam != kRaiseTools) return {};
            KillTimer(Handle(), kRaiseTools);
            RaiseTools();
            break;
        case WM_COMMAND:
            if (!picking_) Perform(LOWORD(message.wParam));
            break;
        case WM_CLOSE:
            // Handling the message, even when refusing it, keeps the system from destroying the
            // window; Close ends the loop instead.
            if (!picking_) Close();
            break;
        default: return {};
    }
    return 0;
} catch (const std::exception& error) {
    MessageBoxW(Handle(), Wide(error.what()).c_str(), kTitle, MB_ICONERROR);
    return 0;
}

void Workspace::LayOut() const {
    const auto [width, height] = host_.window.Size();
    RECT status{};
    // A status bar places itself at the bottom on WM_SIZE whatever the arguments, so it must do so
    // before it is measured.
    SendMessageW(status_, WM_SIZE, 0, 0);
    GetWindowRect(status_, &status);
    // The second bar starts where the first ends. With a height of 800, bars ending at 70 and a
    // status line of 22, the view gets 708.
    const int top = commands_.LayOut(actions_.LayOut(0, width), width);
    MoveWindow(view_.Handle(), 0, top, width, height - top - (status.bottom - status.top), TRUE);
}

bool Workspace::TakeShortcut(const MSG& message) const {
    // Keys pressed in a tool's own window are left to that tool.
    if (message.message != WM_KEYDOWN || GetAncestor(message.hwnd, GA_ROOT) != Handle()) return false;
    // GetKeyState is negative while the key is down. Only the two page keys work without Ctrl.
    if (GetKeyState(VK_CONTROL) >= 0 && message.wParam != VK_PRIOR && message.wParam != VK_NEXT) return false;
    const auto action = std::ranges::find(Actions(), message.wParam, &Action::key);
    // Posted rather than performed here, so that a shortcut meets the same picking_ check and
    // error handling as a button. Ctrl+S finds position 1 and posts 101.
    return action != Actions().end() &&
           PostMessageW(Handle(), WM_COMMAND, kFirstAction + (action - Actions().begin()), 0);
}

void Workspace::Perform(size_t id) {
    Say("");
    if (id >= kFirstCommand)
        return void(host_.RunCommand(host_.application.commands.at(id - kFirstCommand).id));
    // An id below kFirstAction wraps round to a huge unsigned number and is refused here too.
    if (id - kFirstAction >= Actions().size()) return;
    const Action& action = Actions()[id - kFirstAction];
    const DocumentPtr document = host_.application.ActiveDocumentOrNone();
    // Checked again because a shortcut doesn't pass through the button that Update disables.
    if (id == kFirstAction || (document && (!action.possible || action.possible(*document))))
        host_.Act([&] { action.perform(*this); });
}

void Workspace::Say(const std::string& text) const {
    SendMessageW(status_, SB_SETTEXTW, 1, LPARAM(Wide(" " + text).c_str()));
}

void Workspace::Report(const std::string& failure) const { Say("出错：" + failure); }

std::optional<Point> Workspace::Click() {
    // The tool that waits must not be run again, or closed, meanwhile.
    std::vector<HWND> tools = OpenDialogs();
    // Only the tools that are enabled now are kept, so that the loop at the end doesn't enable one
    // that was disabled before.
    std::erase_if(tools, [](HWND tool) { return !IsWindowEnabled(tool); });
    // EnableWindow tells whether the window was disabled, as it is under a modal tool; that state
    // is put back at the end.
    const bool wasDisabled = EnableWindow(Handle(), TRUE);
    SetForegroundWindow(Handle());
    for (const HWND tool : tools) EnableWindow(tool, FALSE);
    picking_ = true;
    Say("请在页面上单击；按 Esc 取消");
    const std::optional<Point> click = view_.WaitForClick();
    Say("");
    picking_ = false;
    for (const HWND tool : tools) EnableWindow(tool, TRUE);
    EnableWindow(Handle(), !wasDisabled);
    return click;
}

std::optional<Colour> Workspace::PickColour(const Colour& current) {
    const bool wasDisabled = EnableWindow(Handle(), FALSE);
    // The colour dialog gets this thread's active window, or the main window when there is none.
    const HWND tool = GetActiveWindow();
    const std::optional<Colour> colour = AskForColour(tool ? tool : Handle(), current);
    EnableWindow(Handle(), !wasDisabled);
    return colour;
}

void Workspace::Open() {
    const std::optional<std::string> path = AskForFile(Handle(), FileUse::Open, "");
    if (!path || !MayDiscard()) return;
    // The new document is read before the old one is closed: if reading throws, the old one stays
    // open.
    const DocumentPtr document = OpenDocument(*path);
    host_.CloseDocument();
    host_.AddDocument(document);
}

// False means that the person cancelled, which MayDiscard relies on. The extension's case is
// ignored: a.CDR is written in place, while a.pdf or an unnamed document leads to the dialog, with
// .cdr proposed.
bool Workspace::Save(bool askForName) {
    // A document that came from a PDF is not written over it.
    const bool named = !askForName && lstrcmpiW(ToPath(Doc().path).extension().c_str(), L".cdr") == 0;
    const std::optional<std::string> path =
        named ? Doc().path : AskForFile(Handle(), FileUse::Save, WithoutExtension(Doc()) + ".cdr");
    if (!path) return false;
    host_.Save(*path);
    Say("已保存 " + *path);
    return true;
}

void Workspace::Export() {
    const std::optional<std::string> path = AskForFile(Handle(), FileUse::Export, WithoutExtension(Doc()));
    if (!path) return;
    ExportByExtension(Doc(), *path);
    Say("已导出 " + *path);
}

// Has no range check of its own: the actions' conditions keep it from leaving the first or last
// page. Pages count from 1, so -1 on page 3 activates page 2.
void Workspace::TurnPage(int by) const {
    Doc().Select({});
    Doc().Activate(Doc().PageAt(Doc().NumberOf(Doc().ActivePage()) + by));
}

bool Workspace::MayDiscard() {
    if (!host_.application.ActiveDocumentOrNone() || Doc().IsSaved()) return true;
    const int answer = MessageBoxW(Handle(), Wide("是否保存对“" + NameOf(Doc()) + "”的修改？").c_str(),
                                   kTitle, MB_YESNOCANCEL | MB_ICONQUESTION);
    // Choosing to save counts only if the save went through; cancelling either the question or the
    // file dialog keeps the document.
    return answer == IDNO || (answer == IDYES && Save(false));
}

void Workspace::Close() {
    // Update comes first so that the title names the document being asked about. A refusal stops
    // here, but documents closed in earlier rounds stay closed.
    for (; host_.application.ActiveDocumentOrNone(); host_.CloseDocument())
        if (Update(); !MayDiscard()) return;
    PostQuitMessage(0);
}

}  // namespace workbench
