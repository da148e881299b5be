#pragma once

#include "app/desk.h"
#include "app/hands.h"
#include "app/window/window.h"
#include "automation/server.h"

namespace workbench {

// Whoever sits at the window.
class Person {
public:
    virtual void Repaint() = 0;
    virtual std::optional<Point> Click() = 0;
    virtual std::optional<Colour> PickColour(const Colour& current) = 0;

protected:
    ~Person() = default;
};

// The stand-in host: the application with its window, and the plug-in that it has loaded.
class Host final : Surroundings {
public:
    Host() = default;
    ~Host();

    // Where this program, and so the plug-in, is.
    static std::string ProgramFolder();
    // Loads and starts it.
    void LoadPlugin(const std::string& path = ProgramFolder() + "\\Brisel.dll");
    // Stops and unloads it, if there is one.
    void UnloadPlugin();
    IVGAppPlugin& Plugin() const { return plugin_->Object(); }

    // Does something as the operator would: makes one undo step of it, and tells the plug-in when it has
    // changed the document or the selection. Returns the dialog that it brought up, if any.
    HWND Act(const std::function<void()>& action);
    // The end of Act, for what a person has done in a window.
    void RefreshIfChanged();
    HWND RunCommand(const std::string& id);
    bool CommandEnabled(const std::string& id);
    // The document becomes the active one.
    void AddDocument(DocumentPtr document);
    // The active one, if any.
    void CloseDocument();
    void Save(const std::string& path);
    void Send(HostEvent event, std::vector<VARIANT> lastFirst = {});
    // Empty unless the plug-in's last action ended with the host in batch mode or without live updates.
    std::string LeftFrozen() const;

    std::wstring SettingsPath() const { return desk.Redirected(L"c:\\Windows\\Qzt.ini"); }

    Application application;
    Server server{application, *this};
    Desk desk;
    Hands hands;
    Window window;
    // None while only a job is at work.
    Person* person = nullptr;

private:
    int MainWindowHandle() const override { return int(INT_PTR(window.Handle())); }
    void Repaint() override;
    std::optional<Point> WaitForClick() override;
    bool ShiftIsHeld() const override;
    std::optional<Colour> PickColour(const Colour& current) override;
    void Advise(IDispatch& listener) override;
    std::string AppDataPath() const override;
    std::string Locate(const std::string& path) const override;

    std::optional<PluginModule> plugin_;
    IDispatch* listener_ = nullptr;
    // The document and its revision as the plug-in last heard of them.
    std::pair<const Document*, uint64_t> refreshed_;
};

}  // namespace workbench
