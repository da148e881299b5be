// The frame around every command and button that changes the document.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/attempt.h"

namespace brisel {

class IVGPage;

// What a command needs. Each first needs an open document.
enum class Needs {
    Document,
    Shape,
    SeveralObjects,
    Text,
    NonGroup,
    OleObject,
    OneObject,
    TwoObjects,
    OneBitmap
};

enum class Batch { Off, On };

struct Frame {
    // Names the undo step. The empty name opens neither an undo group nor batch mode.
    const wchar_t* name;
    Needs needs = Needs::Document;
    Batch batch = Batch::Off;
    // With a tag, a worker that fails is reported in an error box; without one it just ends.
    const wchar_t* failureTag = nullptr;
};

// Checks the precondition, sets millimetres, opens the undo group and batch mode, runs the worker, and
// runs the finish step exactly once. A worker that fails simply throws; what it has changed stays, inside
// the undo group. True when the worker ran to its end.
bool RunFramed(const Frame& frame, const std::function<void()>& worker);

// False, after the message that says why, when the document or the selection does not fit.
bool CheckPrecondition(Needs needs);
// Tells the operator what is needed, for a worker with a further test of its own.
void ShowRefusal(Needs needs);

void SetMillimetres();
// Positions are then measured from the active page's lower-left corner. The host does not move the origin
// when another page becomes active or the page is resized: set it again after either.
void ResetOrigin();
// The same, where the caller has just made `page` the active one.
void ResetOriginOn(const IVGPage& page);
// The same, where the caller has also read that page's size.
void ResetOriginOn(double pageWidth, double pageHeight);

class [[nodiscard]] UndoGroup : Scope {
public:
    explicit UndoGroup(std::wstring_view name);
    ~UndoGroup();
};

// The host neither repaints nor sends events. Scopes nest: only the outermost does anything.
class [[nodiscard]] FrozenDisplay : Scope {
public:
    FrozenDisplay();
    ~FrozenDisplay();
};

// The document's working settings, among them its reference point, are put back at the end.
class [[nodiscard]] SavedSettings : Scope {
public:
    explicit SavedSettings(const wchar_t* tag);
    ~SavedSettings();

private:
    const wchar_t* tag_;
};

// Batch mode: millimetres, saved settings and a frozen display. It ends with a repaint and with nothing
// selected. Scopes nest: only the outermost does anything.
class [[nodiscard]] BatchMode : Scope {
public:
    explicit BatchMode(const wchar_t* settingsTag = L"wyb");
    ~BatchMode();

private:
    void BeginBatch(const wchar_t* settingsTag);
    void EndBatch();

    std::optional<SavedSettings> outerSettings_, innerSettings_;
    std::optional<FrozenDisplay> frozen_;
};

}  // namespace brisel
