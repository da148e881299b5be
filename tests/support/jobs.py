"""Plays jobs in the built workbench, for the tests that judge files with Linux tools, and for the benchmark."""
import collections
import json
import os
import pathlib
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(os.environ.get("BRISEL_BUILD", ROOT / "build"))
WINE = "/usr/lib/wine/wine64"

Shape = collections.namedtuple("Shape", "page depth type left bottom width height name fill text")


def page(shapes, width=210, height=297):
    return {"width": width, "height": height, "layers": [{"name": "图层 1", "shapes": shapes}]}


def rectangle(x, y, width, height, fill="CMYK,USER,100,0,0,0,0", **more):
    return {"type": "rectangle", "x": x, "y": y, "width": width, "height": height, "fill": fill, **more}


def write_document(path, pages, **more):
    pathlib.Path(path).write_text(json.dumps({"pages": pages, **more}, ensure_ascii=False), encoding="utf-8")


class Result:
    def __init__(self, process):
        self.status, self.error = process.returncode, process.stderr
        self.lines = [line.split("\t") for line in process.stdout.split("\n") if line]

    def of(self, kind):
        """The fields of the lines of one kind."""
        return [line[1:] for line in self.lines if line[0] == kind]

    def shapes(self):
        found = []
        for kind, *fields in self.lines:
            if kind == "page":
                number = int(fields[0])
            elif kind == "shape":
                found.append(Shape(number, int(fields[0]), fields[1], *map(float, fields[2:6]), *fields[6:]))
        return found


def play_file(job, system_folder, *options, program=BUILD / "workbench.exe"):
    """Plays a job file, with a settings file of its own in `system_folder`."""
    command = [WINE, program, "--system-folder", system_folder, *options, job]
    return Result(subprocess.run(command, env={**os.environ, "LC_ALL": "zh_CN.UTF-8"}, stdin=subprocess.DEVNULL,
                                 capture_output=True, encoding="utf-8", timeout=600))


def play(folder, steps, *options):
    job = pathlib.Path(folder) / "steps.job"
    job.write_text(steps, encoding="utf-8")
    return play_file(job, folder, *options)


class JobTest(unittest.TestCase):
    """Each test has an empty folder, `self.folder`, in which its jobs run."""

    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="brisel 测试 ")
        self.addCleanup(scratch.cleanup)
        self.folder = pathlib.Path(scratch.name)

    def document(self, name, *pages, **more):
        write_document(self.folder / name, list(pages), **more)

    def play(self, steps):
        """Plays steps that must all run."""
        result = play(self.folder, steps)
        self.assertEqual((result.status, result.error), (0, ""))
        return result

    def refusal(self, steps, *options):
        """Plays steps that must stop with one line of error, and returns that."""
        result = play(self.folder, steps, *options)
        self.assertEqual((result.status, result.error.count("\n")), (1, 1), result.error)
        return result.error

    def tool(self, *command):
        """Runs a Linux tool in the folder, and returns what it printed."""
        process = subprocess.run(command, cwd=self.folder, env={**os.environ, "LC_ALL": "C.UTF-8"},
                                 capture_output=True, encoding="utf-8", errors="replace")
        self.assertEqual(process.returncode, 0, process.stdout + process.stderr)
        return process.stdout
