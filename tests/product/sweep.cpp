/*
 * Turns the set-ups of a tool into single actions and plays them on a small scene, so that a test
 * can repeat one action from the same start. Actions splits a set-up at "=>" or, where no step is
 * named, opens the tool's window and collects its push buttons. Prepare plays the steps up to the
 * action and records the state of the host in a Stage, from which Perform then acts;
 * ExpectRecoverable and Rewind measure the host against that Stage. SetUp has to come first, as it
 * writes the scene and finds out whether the command opens a window. RestartPlugin and
 * DestroyWindows drop the documents, so OpenScene must follow before the scene is used again.
 */
#include "product/sweep.h"

#include <sstream>

#include "app/job.h"
#include "app/job_text.h"
#include "automation/unicode.h"
#include "formats/files.h"
#include "geometry/error.h"

namespace workbench {
namespace {

namespace fs = std::filesystem;

// The set-ups pick shapes by the names given here, so a renamed shape must be renamed there too.
// The shape "code" is on the second page, which is why its set-ups play "page 2" first.
constexpr char kScene[] = R"({"pages": [
{"width": 60, "height": 40, "layers": [{"shapes": [
  {"type": "rectangle", "name": "card", "x": 2, "y": 2, "width": 20, "height": 12, "fill": "CMYK,USER,90,80,80,100,0",
   "outline": {"width": 0.05, "colour": "CMYK,USER,0,0,0,0,0"}, "overprintOutline": true},
  {"type": "ellipse", "name": "window", "x": 25, "y": 2, "width": 20, "height": 12, "contentsLocked": false,
   "fill": {"fountain": "linear", "stops": ["SPOT,0/91/76/0,PANTONE 185 C,100", "RGB,USER,0,0,0"]},
   "contents": [{"type": "symbol", "shapes": [{"type": "curve", "path": "M 26 3 L 40 9", "outline": {}}]}]},
  {"type": "group", "name": "hatch", "shapes": [{"type": "curve", "path": "M 0 8 L 24 8", "outline": {}}]},
  {"type": "curve", "name": "line", "path": "M 2 20 L 5 22 C 6 22 7 21 7 20", "outline": {}},
  {"type": "bitmap", "name": "photo", "x": 12, "y": 18, "width": 8, "height": 6,
   "pixels": {"mode": "rgb", "width": 16, "height": 12, "colour": "red"}},
  {"type": "text", "name": "@Nob", "x": 25, "y": 20, "size": 9, "fill": "CMYK,USER,0,0,0,100,0",
   "runs": [{"text": "a"}, {"text": "b", "bold": true}]}]}]},
{"width": 60, "height": 40, "layers": [{"shapes": [
  {"type": "group", "name": "back", "shapes": [
    {"type": "rectangle", "x": 2, "y": 2, "width": 20, "height": 12, "locked": true, "fill": "SPOT,0/0/90/0,Gold,100"}]},
  {"type": "ole", "name": "code", "shapes": [
    {"type": "rectangle", "x": 30, "y": 2, "width": 1, "height": 9, "fill": "RGB,USER,0,0,0"}]}]}]}],
"master": {"width": 60, "height": 40, "layers": [{"kind": "guides", "shapes": [{"type": "guide", "x": 5, "y": 5}]}]}})";

// The order counts: TheSweepsKnowEveryCommand compares these names in sequence with the commands
// that the plug-in registers, so a new command needs its entry at the same place.
std::vector<SweptTool> ListTools() {
    // Begins with a semicolon because it is appended to a set-up: "select photo" becomes "select
    // photo; click 10 5; click 10 5".
    const std::string clicks = "; click 10 5; click 10 5";
    return {
        {"印前Brisel", {""}},
        {"快捷功能",
         {"select card", "select @Nob; @ => press 统一字体", "select card window; @ => press 自动分页",
          "page 2; select code; @ => press OLE条码"}},
        {"分色预览",
         {"", "=> @", "@ => untick 黑色叠印", "@; untick 黑色叠印 => tick 黑色叠印", "@ => row 6002 1",
          // Closing takes back the preview's own steps, so it is judged from before the opening.
          "=> command 分色预览\nclose"}},
        {"角线功能",
         {"select card; @; set 6111 2; set 6113 1; set 6119 3; tick 加角线; tick K; tick 咬口",
          "select card window; @; set 6111 2; set 6113 1; untick 加角线"}},
        {"替换对象", {"select photo" + clicks}},
        {"选取相同", {"select card; @; tick 填充"}},
        {"填充轮廊", {"select card window"}},
        {"一键PS",
         {"setting PSDg PS_Path editor.exe; select photo",
          "setting PSDg PS_Path editor.exe; select photo; @; press 一键PS"}},
        {"替换文本", {"select @Nob; @; set 4109 a; set 4110 c"}},
        {"样稿导图", {"@; set 5152 20; set 5159 out"}},
        {"CTP出版",
         {R"(@; set 5372 "70*50 5"; set 5373 5; tick 加色块; file out; press 5377; file out; press 5380)"}},
        {"分布对齐", {"select photo line" + clicks}},
        {"轮廊修改", {"select card line"}},
        {"颜色转换", {""}},
        {"个性粘贴", {"select photo; copy; select card" + clicks + "; @; tick 尺寸; untick 保留"}},
        {"快速复制", {"select card; @; set 4193 2; tick 容器", "select card; @; press 快速复制"}},
        {"页面拆分",
         {"select card window; @; tick 合并页面; set 4163 2; set 4166 1", "select card window",
          "command 一键群组; @; tick 4159 => press 拆分对页"}},
        {"生成页码", {"select @Nob", "select @Nob; @; press 生成页码"}},
        {"统一尺寸", {"select card photo; @; set 4116 9; set 4117 8; tick 自动分页; tick 适合页面"}},
        {"替换颜色", {"select card; @; colour CMYK,USER,90,80,80,100,0; press 4236" + clicks}},
        {"文档颜色",
         {"@; press 获取; untick 全选列表; tick 全选列表; tick 叠印填充; row 4199 2; select line",
          "@; press 获取; tick 全选列表; tick 叠印填充; press 叠印列表色 => press 还原叠印"},
         false},
        {"导入文件", {"@; file pictures; press 选择文件夹; untick 全选; tick 全选"}},
        {"可变数据",
         {"select card @Nob; @; file data.txt; press 载入数据; set 4245 2; set 4247 1; set 4252 2",
          "select window; @; tick 置入指定容器 => press 设为容器",
          "select @Nob; @; file data.txt; press 载入数据 => heading 4261 name"}},
        {"印前检查",
         {"setting ChkDg Check_Op 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1",
          "@; press 查找; choose 4276 文档字体 => row 4264 2"}},
        {"加出血框", {"select card; @; set 1029 3", "select line; @; set 1029 3; tick 轮廊图"}},
        {"自动出血", {"select card", "select photo", "setting Bleed Rd3 0; select photo"}},
        {"适合页面", {"select card"}},
        {"字体转曲", {""}},
        {"条码转曲", {"page 2; select code"}},
        {"指定粘贴", {"select card; copy" + clicks}},
        {"一键群组", {""}},
        {"一键解散", {""}},
        {"合并图层", {"select card; command 角线功能; tick 角线图层; press 生成角线; close"}},
        {"渐变反向", {"select window"}},
        {"锁定容器", {""}},
        {"转四色黑", {""}},
        {"自动分页", {"select card window"}},
        {"统一字体", {"select @Nob"}},
        {"锁定对象", {"select card"}},
        {"全部解锁", {""}},
        {"隐藏对象", {"select card"}},
        {"全部显示", {"select card; command 隐藏对象"}},
        {"反选对象", {"select card"}},
        {"白色叠印", {""}},
        {"图片叠印", {"select photo"}},
        {"加辅助线", {"select card"}},
        {"清除导线", {""}},
        {"辅助线", {"select line", "select line; select-nodes 2", "select line; select-nodes 1 2"}},
        {"增强线段", {"select line"}},
        {"矢量斜面", {"select hatch card"}},
        {"普通拼版", {"select card window; @; set 4300 1; press 4311", "select card"}},
        {"路径分布", {"select window" + clicks}},
        {"包装刀线", {"", "@; tick 加保险扣; tick 自动拼版; set 4394 2; set 4396 1"}},
        {"符号还原", {""}},
        {"对镜旋转", {"select card"}},
        {"画册拼版", {"@ => choose 4345 胶装自反拼2P"}, false},
        {"文件注释", {""}},
        {"容器处理", {""}},
        {"智能群组", {""}},
        {"快速还原", {"select card; move 1 1"}},
        {"快速重做", {"select card; move 1 1; undo"}},
    };
}

// The type bits hold one kind, not flags, so they are compared: BS_PUSHBUTTON is 0 and
// BS_DEFPUSHBUTTON 1, while check boxes, radio buttons and group boxes have higher values. For a
// null handle IsWindowVisible is false, so a button that was not found is simply not pressable.
bool Pressable(HWND button) {
    return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON && IsWindowVisible(button) &&
           IsWindowEnabled(button);
}

// The set-up that leads to running the command.
std::string StepsBeforeCommand(const std::string& setUp) {
    std::istringstream steps(setUp);
    std::string before;
    // Stops at the first step whose only word is "@", so "select card; @; tick 填充" gives "select
    // card". Comparing whole words keeps "select @Nob" from ending the loop.
    for (std::string step; std::getline(steps, step, ';') && SplitWords(step) != Texts{"@"};)
        before += (before.empty() ? "" : ";") + step;
    return before;
}

// Accepts only the kinds that change their own state when clicked.
bool Tickable(HWND box) {
    const LONG kind = GetWindowLongW(box, GWL_STYLE) & BS_TYPEMASK;
    // A radio button that is on can only be left on.
    return (kind == BS_AUTOCHECKBOX ||
            (kind == BS_AUTORADIOBUTTON && !SendMessageW(box, BM_GETCHECK, 0, 0))) &&
           IsWindowVisible(box) && IsWindowEnabled(box);
}

}  // namespace

const std::vector<SweptTool>& SweptTools() {
    // Built on the first call and kept, so the reference stays good to the end of the run and does
    // not hang on the order in which files initialise their statics.
    static const std::vector<SweptTool> tools = ListTools();
    return tools;
}

// The view's data goes to Windows as a zero-terminated string, so pass a whole literal and not a
// part of a longer text.
std::vector<HWND> ControlsOf(HWND window, std::wstring_view windowClass) {
    std::vector<HWND> controls;
    // FindWindowExW looks behind the child it is given, so handing back the last one found walks
    // through the direct children until it returns null. Without a window it would search the
    // top-level windows of the desktop, hence the test of `window`.
    for (HWND control = nullptr;
         window && (control = FindWindowExW(window, control, windowClass.data(), nullptr));)
        controls.push_back(control);
    return controls;
}

void SweepTest::SetUp() {
    PluginTest::SetUp();
    // The set-ups and the steps below use relative paths, such as data.txt and pictures, which
    // must lead into the scratch folder.
    fs::current_path(ToPath(Scratch("")));
    for (const char* folder : {"out", "pictures"}) fs::create_directory(folder);
    WriteWholeFile("scene.cdr", [](std::ostream& file) { file << kScene; });
    WriteWholeFile("data.txt", [](std::ostream& file) { file << "name\r\none\r\ntwo\r\n"; });
    // Fills the folder that the set-up of 导入文件 chooses with a picture, a PDF and a document.
    PlaySteps(host, "open scene.cdr\nexport pictures/a.jpg 20\nexport pictures/a.pdf\nsave pictures/a.cdr");
    // Runs the command once, while the scene is still open, to learn whether it leaves a window.
    // Actions builds its list on this answer, and the restart below clears away what the trial
    // did.
    opensWindow_ = Command(GetParam().command).IsOpen();
    RestartPlugin();
}

void SweepTest::TearDown() {
    // Windows does not delete a folder while it is the working folder of a process, so the test
    // leaves it before the base class has its turn.
    fs::current_path(fs::temp_directory_path());
    PluginTest::TearDown();
}

void SweepTest::RestartPlugin() {
    DestroyWindows();
    host.UnloadPlugin();
    // The documents are gone and the plug-in is unloaded by now, so a count above 0 means that a
    // reference was never given back.
    EXPECT_EQ(host.server.objectsHeld, 0);
    host.LoadPlugin();
}

void SweepTest::DestroyWindows() {
    host.application.documents.clear();
    for (const HWND dialog : OpenDialogs()) DestroyWindow(dialog);
    // Deleted after the dialogs are destroyed, so that a setting written on their way out does not
    // reach the next action.
    DeleteFileW(host.SettingsPath().c_str());
    ForgetTrouble();
}

void SweepTest::OpenScene() {
    PlaySteps(host, "open scene.cdr");
    std::vector<DocumentPtr>& documents = host.application.documents;
    // Keeps the last document, the one just opened. Taking one from the end needs a list that is
    // not empty, so this must stay behind the opening.
    documents.erase(documents.begin(), documents.end() - 1);
}

std::vector<SweepTest::Action> SweepTest::Actions() {
    std::vector<Action> actions;
    // Different set-ups can lead to the same action: in a tool with a window, "select card window;
    // @; tick 合并页面" and "select card window" both begin with the opening after "select card
    // window".
    const auto add = [&](const Action& action) {
        if (std::ranges::none_of(actions, [&](const Action& other) {
                return other.setUp == action.setUp && other.step == action.step &&
                       other.button == action.button;
            }))
            actions.push_back(action);
    };
    for (const std::string& setUp : GetParam().setUps) {
        const size_t arrow = setUp.find("=> ");
        // The steps that bring the window up. Text before an arrow is taken as it is, and so is a
        // set-up with "@;" in it; otherwise the command is added, so "select card" becomes "select
        // card; @". A lone "@" is no proof of the command, since the shape name @Nob holds one.
        const std::string opening = arrow != setUp.npos || setUp.find("@;") != setUp.npos
                                        ? setUp.substr(0, arrow)
                                    : setUp.empty() ? "@"
                                                    : setUp + "; @";
        if (opensWindow_) {
            // Opening the window is an action of its own.
            add({StepsBeforeCommand(opening), "@"});
        }
        if (arrow != setUp.npos) {
            // Skips the three characters of "=> ": "select @Nob; @ => press 统一字体" is split into
            // the set-up "select @Nob; @ " and the step "press 统一字体".
            add({setUp.substr(0, arrow), setUp.substr(arrow + 3)});
        } else if (!opensWindow_) {
            // Without a window there are no buttons to find, so running the command is itself the
            // action.
            add({setUp, "@"});
        } else {
            OpenScene();
            const ToolDriver window = Prepare({opening}).window;
            const size_t before = actions.size();
            // An action keeps the number of the button, not its handle, because this window is
            // destroyed before the action is played; Prepare looks the number up in the new
            // window.
            for (const HWND button : ControlsOf(window.Handle(), L"Button"))
                if (Pressable(button)) add({.setUp = opening, .button = GetDlgCtrlID(button)});
            // A window of options alone: each of them is worked.
            if (actions.size() == before)
                for (const HWND box : ControlsOf(window.Handle(), L"Button"))
                    if (const std::string id = std::to_string(GetDlgCtrlID(box)); Tickable(box))
                        add({opening, (window.Ticked(id) ? "untick " : "tick ") + id});
            // Removes the window, documents and settings of this set-up, so that they do not
            // decide which buttons the next one finds.
            RestartPlugin();
        }
    }
    return actions;
}

// The whole body is a try block, whose handler can still read the parameters. "@" runs the tool
// under test; any other step is played as a job, headed by a line that names the tool's window
// while that is open.
ToolDriver SweepTest::Play(const std::string& step, const ToolDriver& window, bool strict) try {
    if (SplitWords(step) == Texts{"@"}) return Command(GetParam().command);
    return PlaySteps(host, (window.IsOpen() ? "window \"" + window.Caption() + "\"\n" : "") + step);
} catch (const Error& error) {
    // The step is put before the message, as the error alone need not tell which part of a set-up
    // went wrong. Perform is not strict, so an Error raised by a failing host call does not end
    // the sweep.
    if (strict) throw Error(step + ": " + error.what());
    return window;
}

SweepTest::Stage SweepTest::Prepare(const Action& action, bool strict) {
    // Empties the queue, so that the Stage holds only the clicks left by this set-up.
    host.desk.clicks.clear();
    host.desk.answers.assign(4, IDYES);
    std::istringstream steps(action.setUp);
    ToolDriver window(host, nullptr);
    for (std::string step; std::getline(steps, step, ';');) window = Play(step, window, strict);
    // Members not named here are value-initialised: without a document, undoSteps and page stay 0,
    // and the snapshot and the selection empty. For an action with a step the button does not
    // matter, since Perform looks at the step first.
    Stage stage{.window = window,
                .step = action.step,
                .button = GetDlgItem(window.Handle(), action.button),
                .clicks = host.desk.clicks};
    if (!host.application.ActiveDocumentOrNone()) return stage;
    // Must come before the undo steps are counted, so that the work of the set-up is kept apart
    // from that of the action.
    Doc().history.EndStep();
    stage.document = Snapshot();
    stage.undoSteps = Doc().history.UndoSteps();
    stage.page = ActivePageNumber();
    stage.selection = Selection();
    return stage;
}

void SweepTest::Perform(const Stage& stage) {
    // One Stage serves many runs, and a run may use up clicks and answers, so both are laid out
    // afresh.
    host.desk.clicks = stage.clicks;
    host.desk.answers.assign(4, IDYES);
    if (!stage.step.empty()) {
        Play(stage.step, stage.window, false);
    } else if (Pressable(stage.button)) {
        // Sends what a click on the button would send. BN_CLICKED is 0, so the number of the
        // control alone makes up the first parameter.
        host.Act([window = stage.window.Handle(), button = stage.button] {
            SendMessageW(window, WM_COMMAND, GetDlgCtrlID(button), LPARAM(button));
        });
        host.hands.CancelModalDialogs();
    }
}

// Leaves the document undone to where the Stage has it, so look at the result of an action before
// calling this.
void SweepTest::ExpectRecoverable(const Stage& stage) {
    EXPECT_FALSE(host.application.batchMode);
    EXPECT_TRUE(host.application.liveUpdates);
    if (!host.application.ActiveDocumentOrNone()) return;
    EXPECT_TRUE(Doc().liveUpdates);
    EXPECT_EQ(Doc().history.OpenGroups(), 0u);
    EXPECT_EQ(Doc().referencePoint, ReferencePoint::TopLeft);
    EXPECT_EQ(Doc().ActivePage().EditedContainer(), nullptr);
    // The action may itself have been an undo.
    if (Doc().history.UndoSteps() < stage.undoSteps) Doc().Redo();
    // With 2 steps at the start, 3 are allowed after the action and 4 are not, unless the tool is
    // listed with oneUndoStep false.
    EXPECT_TRUE(Doc().history.UndoSteps() <= stage.undoSteps + 1 || !GetParam().oneUndoStep)
        << "it took several undo steps";
    while (Doc().history.UndoSteps() > stage.undoSteps) Doc().Undo();
    EXPECT_TRUE(Snapshot() == stage.document) << "undo does not give the document back";
}

void SweepTest::Rewind(const Stage& stage) {
    // Comes first because it lifts the sabotage; otherwise the calls below could be made to fail
    // as well.
    ForgetTrouble();
    // Groups left open are closed before steps are counted and undone. Then the count is brought
    // back to that of the Stage from either side, by undo or by redo.
    History& history = Doc().history;
    while (history.OpenGroups() > 0) history.EndGroup();
    while (history.UndoSteps() > stage.undoSteps) Doc().Undo();
    // The action may itself have been an undo.
    while (history.UndoSteps() < stage.undoSteps && history.CanRedo()) Doc().Redo();
    // Looks at the pages one by one, as the action may have left a container open on a page that
    // is not the active one, and repeats until the page reports none.
    for (const PagePtr& page : Doc().Pages())
        while (const ShapePtr container = page->EditedContainer()) page->EndEditing(*container);
    Doc().liveUpdates = true;
    Doc().referencePoint = ReferencePoint::TopLeft;
    // The page goes before the selection, which was recorded while this page was active.
    Doc().Activate(Doc().PageAt(stage.page));
    Select(stage.selection);
}

void SweepTest::ForgetTrouble() {
    host.server.sabotage = nullptr;
    host.application.batchMode = false;
    host.application.liveUpdates = true;
    // Both are called for their effect and the results dropped, so that old messages and failed
    // calls are not counted against the next run.
    MessageBoxes();
    FailedCalls();
}

// A button number of 0 means that the action is a step. The one action of 统一字体 on its own reads:
// 统一字体, @ after "select @Nob".
std::string SweepTest::Describe(const Action& action) const {
    return GetParam().command + ", " +
           (action.button ? "press " + std::to_string(action.button) : action.step) + " after \"" +
           action.setUp + "\"";
}

}  // namespace workbench
