#pragma once

#include "core/dialog.h"
#include "core/settings.h"

namespace brisel {

enum class OnClose { Destroy, Hide };
enum class Drain { No, Yes };

// A modeless window of one tool, owned by the host's window. Each tool has one instance.
class ToolWindow : public Dialog {
public:
    struct Traits {
        int templateId;
        // Where the window keeps its position; none leaves it where the template puts it.
        const wchar_t* section = nullptr;
        OnClose onClose = OnClose::Destroy;
        // Whether the messages that are waiting are handled once it has opened.
        Drain drain = Drain::Yes;
    };

    explicit ToolWindow(Traits traits) : traits_(traits) {}

    // Creates the window, or brings it back with its controls as they were.
    void Open(int showCommand = SW_SHOWNORMAL);
    // As the operator closes it: stores its settings, then hides or destroys it.
    void Close();
    void Destroy();

    // Before the module is unloaded: a window's procedure would point into freed code.
    static void DestroyAll();

protected:
    // Where the window opens: as stored, or at 70, 200 while no top is.
    virtual POINT StoredPosition(const Settings& section) const;
    // The operator closes the window; its position has been stored.
    virtual void OnClosing() {}

    Settings Section() const { return Settings(traits_.section); }
    void StorePosition() const;

private:
    void OnCloseRequest() override { Close(); }

    Traits traits_;
};

}  // namespace brisel
