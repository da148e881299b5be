#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

namespace workbench {

// Carries out an operator's actions. One that opens a modal dialog does not return until that dialog ends, so
// each runs on a fiber: it is set aside while the dialog waits, and taken up again when the dialog is done.
class Hands {
public:
    Hands();
    Hands(const Hands&) = delete;
    ~Hands();

    // Returns when the action has ended, or waits in a modal dialog.
    void Do(const std::function<void()>& action);
    // The innermost one that is waiting, if any.
    HWND ModalDialog() const;
    void CancelModalDialogs();
    // Hands the waiting dialogs over to a person, and returns when they have been closed.
    void ReleaseModalDialogs();

private:
    struct Action;
    static void CALLBACK Run(void* action);
    static void CALLBACK LookForModalDialog(HWND, UINT, UINT_PTR, DWORD);
    void Resume();

    std::vector<std::unique_ptr<Action>> actions_;
};

// This thread's visible dialogs.
std::vector<HWND> OpenDialogs();

}  // namespace workbench
