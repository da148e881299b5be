"""What independent tools see in the files that a job has written."""
import subprocess

from jobs import JobTest


class Picture:
    """8-bit samples, read by ImageMagick. Places are millimetres from the lower-left corner."""

    def __init__(self, path, channels="rgb", dpi=254):
        def magick(*words):
            return subprocess.run(["convert", f"{path}[0]", *words], capture_output=True, check=True).stdout

        self.width, self.height = map(int, magick("-format", "%w %h", "info:").split())
        self.samples = magick("-depth", "8", f"{channels}:-")
        self.channels, self.scale = len(self.samples) // (self.width * self.height), dpi / 25.4

    def at(self, x, y):
        start = ((self.height - 1 - int(y * self.scale)) * self.width + int(x * self.scale)) * self.channels
        return tuple(self.samples[start:start + self.channels])

    def unlike(self, other, tolerance):
        """The share of the samples that differ by more than the tolerance."""
        assert (self.width, self.height) == (other.width, other.height), "the sizes differ"
        return sum(abs(a - b) > tolerance for a, b in zip(self.samples, other.samples)) / len(self.samples)


class FileTest(JobTest):
    def picture(self, name, channels="rgb", dpi=254):
        return Picture(self.folder / name, channels, dpi)

    def plates(self, pdf, dpi=127, page=1):
        """Ghostscript's separations of a page, by the name of the ink."""
        for old in self.folder.glob("plate*.tif"):
            old.unlink()
        self.tool("gs", "-q", "-dBATCH", "-dNOPAUSE", "-sDEVICE=tiffsep", f"-r{dpi}", "-o", "plate%d.tif", pdf)
        return {file.name.split("(", 1)[1][:-5]: Picture(file, "gray", dpi) for file in self.folder.glob(f"plate{page}(*).tif")}

    def assertInks(self, plates, x, y, **expected):
        """The percent of each ink at a place; those not named must be absent. A blank in a name is written _."""
        for name, plate in plates.items():
            self.assertAlmostEqual((255 - plate.at(x, y)[0]) / 2.55, expected.pop(name.replace(" ", "_"), 0), delta=1.5,
                                   msg=f"{name} at {x}, {y}")
        self.assertEqual(expected, {}, "there are no such plates")

    def assertNear(self, found, expected, tolerance=2):
        self.assertTrue(all(abs(a - b) <= tolerance for a, b in zip(found, expected, strict=True)), f"{found} is not {expected}")
