#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "app/plugin_module.h"
#include "geometry/plane.h"
#include "model/colour.h"

namespace workbench {

// Stands in for the person at the machine: answers the plug-in's message boxes and file dialogs from queues,
// and notes what it was shown and asked to open. There is one at a time.
class Desk {
public:
    struct Message {
        std::string caption, text;
        UINT style;
        bool IsError() const { return (style & MB_ICONMASK) == MB_ICONERROR; }
    };
    struct ShellRequest {
        std::string file, parameters;
    };

    Desk();
    Desk(const Desk&) = delete;
    ~Desk();
    static std::span<const PluginModule::Hook> Hooks();

    // The path, or with a system folder of our own its counterpart there.
    std::wstring Redirected(std::wstring_view path) const;

    template <class T>
    static std::optional<T> Take(std::deque<T>& queue) {
        if (queue.empty()) return {};
        T next = std::move(queue.front());
        queue.pop_front();
        return next;
    }

    // With a person present, the real dialogs are shown and programs really start.
    bool attended = false;
    // When set, takes the place of c:\Windows, so that runs side by side keep their own settings.
    std::string systemFolder;

    // IDYES, IDNO, IDOK or IDCANCEL.
    std::deque<int> answers;
    std::deque<std::string> files;
    // From the page's lower-left corner.
    std::deque<Point> clicks;
    bool shiftHeld = false;
    std::deque<Colour> colours;

    std::vector<Message> messages;
    std::vector<ShellRequest> shellRequests;
    // The tool window that the plug-in last brought to the front.
    HWND raised = nullptr;
    // The questions that had no answer queued.
    std::vector<std::string> unanswered;
};

}  // namespace workbench
