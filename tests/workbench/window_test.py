"""Works the real window on a virtual display, with the mouse and the keyboard, and looks at the screen."""
import json
import os
import subprocess
import sys
import time
import unittest

from artwork import rgb
from jobs import BUILD, ROOT, WINE, JobTest, page, rectangle

if "DISPLAY" not in os.environ:
    os.execvp("bash", ["bash", "-c", 'source "$0"; start_screen wine-test-screen; "$@"', ROOT / "scripts/common.sh",
                       sys.executable, "-B", *sys.argv])

RED, GREEN, ORANGE, PURPLE = (201, 11, 12), (13, 171, 14), (251, 141, 15), (131, 16, 201)
COMMAND_BAR, SELECTION, WAITING = (23, 94, 160), (0, 110, 230), (255, 176, 0)
BUTTON_WIDTH = 76


class Window(JobTest):
    def patches(self, colour):
        """Left, top, right and bottom of each stretch of the screen's columns in which the colour shows."""
        _, size, _, samples = subprocess.check_output(["import", "-window", "root", "-depth", "8", "ppm:-"]).split(b"\n", 3)
        row, run, spans = int(size.split()[0]) * 3, bytes(colour) * 4, {}
        for y in range(0, len(samples) // row):
            at = -1
            while (at := samples.find(run, y * row + at + 1, (y + 1) * row) - y * row) >= 0:
                spans.setdefault(at // 3, []).append(y)
        patches = []
        for x, rows in sorted(spans.items()):
            left, top, _, bottom = patches.pop() if x - 1 in spans else (x, rows[0], x, rows[-1])
            patches.append((left, min(top, rows[0]), x + 4, max(bottom, rows[-1])))
        return patches

    def until(self, look, what):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if found := look():
                return found
            time.sleep(0.1)
        self.fail(f"never saw {what}")

    def expect(self, colour, count):
        self.until(lambda: len(self.patches(colour)) == count, f"{count} patches of {colour}")

    def windows(self):
        return set(self.tool("xdotool", "search", "--onlyvisible", "--class", "workbench").split())

    def opened_by(self, action):
        """The left, top, width and height of the window that the action brings up."""
        before = self.windows()
        action()
        window = self.until(lambda: self.windows() - before, "a new window").pop()
        facts = dict(line.split("=") for line in self.tool("xdotool", "getwindowgeometry", "--shell", window).split())
        return [int(facts[name]) for name in ("X", "Y", "WIDTH", "HEIGHT")]

    def do(self, words):
        self.tool("xdotool", *words.split())

    def middle(self, colour):
        left, top, right, bottom = self.until(lambda: self.patches(colour), colour)[0]
        return f"mousemove {(left + right) // 2} {(top + bottom) // 2}"

    def test_a_tool_from_the_bar_picks_a_shape(self):
        shapes = [rectangle(120 + 40 * i, 20, 20, 20, rgb(*colour)) for i, colour in enumerate([RED, GREEN, ORANGE])]
        self.document("a.cdr", page(shapes, 240, 120), page([rectangle(150, 20, 20, 20, rgb(*PURPLE))], 240, 120))
        (self.folder / "a.job").write_text("open a.cdr")
        program = subprocess.Popen([WINE, BUILD / "workbench.exe", "--system-folder", self.folder, "--window", self.folder / "a.job"],
                                   env={**os.environ, "LC_ALL": "zh_CN.UTF-8"}, stderr=subprocess.DEVNULL)
        self.addCleanup(program.wait)
        self.addCleanup(program.kill)
        red, green = self.middle(RED), self.middle(GREEN)

        # A rectangle takes all three, and a shift-click lets the red one go again.
        first, last = self.patches(RED)[0], self.patches(ORANGE)[0]
        self.do(f"mousemove {first[0] - 20} {first[1] - 20} mousedown 1 mousemove {last[2] + 20} {last[3] + 20} mouseup 1")
        self.expect(SELECTION, 3)
        self.assertLess(self.patches(SELECTION)[0][0], first[0])
        self.do(f"{red} keydown shift click 1 keyup shift")
        self.until(lambda: self.patches(SELECTION)[0][0] > first[2], "the red shape let go")

        # 替换对象 is the fifth command, and its one button lies in its lower right corner.
        _, top, right, _ = self.patches(COMMAND_BAR)[0]
        x, y, width, height = self.opened_by(lambda: self.do(f"mousemove {right + BUTTON_WIDTH * 9 // 2} {top + 10} click 1"))
        replace = f"mousemove {x + width - 40} {y + height - 24} click 1"
        for answer in "key Escape", f"{red} click 1":
            self.do(replace)
            self.expect(WAITING, 1)
            self.do(answer)
            self.expect(WAITING, 0)
        self.expect(RED, 3)
        self.do(f"{green} click 1 key ctrl+z")
        self.expect(ORANGE, 1)
        self.do("key ctrl+y")
        self.expect(RED, 3)
        self.do("key Next")
        self.expect(PURPLE, 1)
        left, _, right, _ = self.patches(PURPLE)[0]
        self.do(f"{self.middle(PURPLE)} click --repeat 3 4")
        self.until(lambda: (patch := self.patches(PURPLE)[0])[2] - patch[0] > 1.9 * (right - left), "the page zoomed")

        # Closing asks first, and Enter says to save.
        self.opened_by(lambda: self.do("key alt+F4"))
        self.do("key Return")
        self.assertEqual(program.wait(60), 0)
        saved = json.loads((self.folder / "a.cdr").read_text())["pages"][0]["layers"][0]["shapes"]
        self.assertEqual([shape["fill"] for shape in saved], [rgb(*RED)] * 3)

    def test_a_window_that_a_command_opens_stays_above_the_workbench(self):
        # The command brings the workbench to the front once its window is open, as every command ends.
        (self.folder / "b.job").write_text("new 100 100\ncommand 智能群组\n")
        program = subprocess.Popen([WINE, BUILD / "workbench.exe", "--system-folder", self.folder, "--window", self.folder / "b.job"],
                                   env={**os.environ, "LC_ALL": "zh_CN.UTF-8"}, stderr=subprocess.PIPE, text=True)
        self.addCleanup(program.wait)
        self.addCleanup(program.kill)
        self.until(lambda: "The job has ended" in program.stderr.readline(), "the job's end")
        tool = self.tool("xdotool", "search", "--onlyvisible", "--name", "智能群组").split()
        # Bottom first. A busy machine may take a while to raise it, and then it has to stay there.
        topmost = lambda: self.tool("xdotool", "search", "--onlyvisible", "--name", "Brisel").split()[-1] == tool[0]
        self.until(topmost, "the tool window above the workbench")
        time.sleep(1)
        self.assertTrue(topmost())


unittest.main()
