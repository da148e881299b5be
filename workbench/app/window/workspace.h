#pragma once

#include "app/host.h"
#include "app/window/button_bar.h"
#include "app/window/page_view.h"

namespace workbench {

// Furnishes the host's window for a person: the host's own commands, the plug-in's command bar, the page and
// a status line.
class Workspace final : Person {
public:
    explicit Workspace(Host& host);
    ~Workspace();

    // Shows what has changed since it last did.
    void Update();
    // Returns when the window has been closed.
    void Run();

private:
    struct Action;
    static std::span<const Action> Actions();

    void Repaint() override { view_.Repaint(); }
    std::optional<Point> Click() override;
    std::optional<Colour> PickColour(const Colour& current) override;

    HWND Handle() const { return host_.window.Handle(); }
    Document& Doc() const { return host_.application.ActiveDocument(); }
    std::optional<LRESULT> Handle(const WindowMessage& message);
    void LayOut() const;
    bool TakeShortcut(const MSG& message) const;
    void Perform(size_t id);
    void Say(const std::string& text) const;
    void Report(const std::string& failure) const;

    void Open();
    bool Save(bool askForName);
    void Export();
    void TurnPage(int by) const;
    // Gives the person the chance to save the active document first.
    bool MayDiscard();
    void Close();

    Host& host_;
    ButtonBar actions_, commands_;
    PageView view_;
    const HWND status_;
    std::wstring title_, summary_;
    // Told once, until the host thaws.
    std::string frozen_;
    bool picking_ = false;
};

}  // namespace workbench
