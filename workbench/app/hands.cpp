#include "app/hands.h"

#include <algorithm>
#include <exception>

namespace workbench {
namespace {

Hands* hands = nullptr;
void* operatorFiber = nullptr;

}  // namespace

struct Hands::Action {
    std::function<void()> work;
    void* fiber = nullptr;
    HWND waitingIn = nullptr;
    bool ended = false;
    std::exception_ptr failure;
};

Hands::Hands() {
    hands = this;
    if (!operatorFiber) operatorFiber = ConvertThreadToFiber(nullptr);
}

Hands::~Hands() { hands = nullptr; }

void Hands::Do(const std::function<void()>& action) {
    Action& started = *actions_.emplace_back(std::make_unique<Action>(action));
    started.fiber = CreateFiber(0, Run, &started);
    Resume();
    // Ending a modal dialog hides it at once; the action that waits in it then has to run on.
    while (ModalDialog() && !IsWindowVisible(ModalDialog())) Resume();
}

void Hands::Resume() {
    Action& action = *actions_.back();
    // Only a message loop delivers the timer, and the modal dialog's is the one that we wait for.
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, LookForModalDialog);
    SwitchToFiber(action.fiber);
    KillTimer(nullptr, timer);
    if (!action.ended) return;
    const std::exception_ptr failure = action.failure;
    DeleteFiber(action.fiber);
    actions_.pop_back();
    if (failure) std::rethrow_exception(failure);
}

void CALLBACK Hands::Run(void* started) {
    Action& action = *static_cast<Action*>(started);
    try {
        action.work();
    } catch (...) {
        action.failure = std::current_exception();
    }
    action.ended = true;
    SwitchToFiber(operatorFiber);
}

void CALLBACK Hands::LookForModalDialog(HWND, UINT, UINT_PTR, DWORD) {
    if (!hands || hands->actions_.empty()) return;
    for (const HWND dialog : OpenDialogs()) {
        const HWND owner = GetWindow(dialog, GW_OWNER);
        // A modal dialog blocks the tool window that it was opened from.
        const bool modal =
            IsWindowEnabled(dialog) && owner && !IsWindowEnabled(owner) && GetWindow(owner, GW_OWNER);
        if (!modal || std::ranges::count(hands->actions_, dialog, &Action::waitingIn)) continue;
        hands->actions_.back()->waitingIn = dialog;
        return SwitchToFiber(operatorFiber);
    }
}

HWND Hands::ModalDialog() const { return actions_.empty() ? nullptr : actions_.back()->waitingIn; }

void Hands::CancelModalDialogs() {
    while (const HWND dialog = ModalDialog()) Do([dialog] { EndDialog(dialog, IDCANCEL); });
}

void Hands::ReleaseModalDialogs() {
    while (ModalDialog()) Resume();
}

std::vector<HWND> OpenDialogs() {
    std::vector<HWND> dialogs;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            if (IsWindowVisible(window) && GetClassWord(window, GCW_ATOM) == WORD(UINT_PTR(WC_DIALOG)))
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        LPARAM(&dialogs));
    return dialogs;
}

}  // namespace workbench
