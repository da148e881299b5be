// What the sweeps over the whole product share: a small document with something for every tool, and each
// command with the set-ups that bring its buttons to work.
#pragma once

#include "support/fixture.h"

namespace workbench {

struct SweptTool {
    std::string command;
    // Job steps between semicolons; "@" stands for running the command, and comes last where it is left out.
    // Each set-up is tried with every push button, unless it names the one step to try after "=>".
    Texts setUps;
    // False for a tool with an action that works outside an undo group.
    bool oneUndoStep = true;
};

inline void PrintTo(const SweptTool& tool, std::ostream* out) { *out << tool.command; }

// Every command of the plug-in.
const std::vector<SweptTool>& SweptTools();

class SweepTest : public PluginTest, public testing::WithParamInterface<SweptTool> {
protected:
    struct Action {
        std::string setUp;
        // A step, where it is not the press of a button.
        std::string step;
        int button = 0;
    };

    // How things stand just before an action.
    struct Stage {
        ToolDriver window;
        std::string step;
        HWND button;
        std::string document;
        size_t undoSteps;
        int page;
        Shapes selection;
        std::deque<Point> clicks;
    };

    void SetUp() override;
    void TearDown() override;

    // Of the tool under test: every push button that can be pressed after each set-up.
    std::vector<Action> Actions();
    // Makes the scene the only document.
    void OpenScene();
    // Plays the set-up on the active document. Unless `strict`, it skips the steps that cannot be played
    // there.
    Stage Prepare(const Action& action, bool strict = true);
    // Does nothing when the button cannot be pressed.
    void Perform(const Stage& stage);
    // These two also forget the settings and the documents.
    void RestartPlugin();
    void DestroyWindows();

    // Checks that the host is in order, and that one undo gives the document back.
    void ExpectRecoverable(const Stage& stage);
    // Puts the host back as it was, which is much quicker than preparing again. The window stays as it is.
    void Rewind(const Stage& stage);
    void ForgetTrouble();
    std::string Describe(const Action& action) const;

private:
    // Returns the tool's window afterwards.
    ToolDriver Play(const std::string& step, const ToolDriver& window, bool strict);

    bool opensWindow_ = false;
};

// The children of a window that have that class.
std::vector<HWND> ControlsOf(HWND window, std::wstring_view windowClass);

}  // namespace workbench
