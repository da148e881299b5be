#pragma once

#include <functional>

#include "model/application.h"

struct IDispatch;

namespace workbench {

// What the automation objects need of the program around them.
class Surroundings {
public:
    virtual int MainWindowHandle() const = 0;
    virtual void Repaint() = 0;
    // In the active page's coordinates; nothing when the operator gives up.
    virtual std::optional<Point> WaitForClick() = 0;
    virtual bool ShiftIsHeld() const = 0;
    // Nothing when the operator cancels the picker.
    virtual std::optional<Colour> PickColour(const Colour& current) = 0;
    virtual void Advise(IDispatch& listener) = 0;
    // The user's roaming data folder, with a closing backslash.
    virtual std::string AppDataPath() const = 0;
    // Where a file that the plug-in names really is.
    virtual std::string Locate(const std::string& path) const = 0;

protected:
    ~Surroundings() = default;
};

// Serves an application as automation objects. There is one at a time.
class Server {
public:
    Server(Application& application, Surroundings& surroundings);
    Server(const Server&) = delete;
    ~Server();
    static Server& Current();

    // The caller releases it.
    IDispatch* NewApplicationObject() const;

    Application& application;
    Surroundings& surroundings;

    uint64_t calls = 0;
    // Objects that have been handed out and not released.
    int objectsHeld = 0;
    // One line for each call that failed by itself.
    std::vector<std::string> failures;
    // Sees every call first, with its number; true makes it fail.
    std::function<bool(uint64_t number, std::string_view object, std::string_view member)> sabotage;
};

}  // namespace workbench
