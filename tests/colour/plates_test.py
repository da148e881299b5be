"""What Ghostscript separates after the colour tools have been at work."""
import shutil
import unittest

import jobs
from judges import FileTest

PROCESS = {"Cyan", "Magenta", "Yellow", "Black"}


class Plates(FileTest):
    def setUp(self):
        super().setUp()
        shutil.copy(jobs.ROOT / "examples/leaflet-colours.cdr", self.folder)

    def test_all_to_cmyk_leaves_four_plates_and_every_picture_in_its_place(self):
        before = self.play("open leaflet-colours.cdr\nlist\nexport before.pdf")
        self.assertEqual(len(self.plates("before.pdf")), 7)

        (self.folder / "out").mkdir()
        after = self.play((jobs.ROOT / "examples/all-to-cmyk.job").read_text(encoding="utf-8"))
        self.assertEqual(after.of("text"), [["文件色：4C + 3S  共7色"], ["文件色：4C  共4色"]])
        self.assertEqual([shape[:8] for shape in after.shapes()], [shape[:8] for shape in before.shapes()])
        plates = self.plates("out/all-to-cmyk.pdf")
        self.assertEqual(set(plates), PROCESS)
        self.assertInks(plates, 70, 95, Magenta=91, Yellow=76)
        self.assertInks(plates, 20, 60, Cyan=100, Magenta=60)
        self.assertInks(plates, 72, 61, Magenta=100, Yellow=100)
        self.assertInks(plates, 118, 55, Cyan=100, Yellow=67, Black=40)
        self.assertInks(plates, 118, 70, Cyan=40, Magenta=26, Black=1)
        pictures = [line.split() for line in self.tool("pdfimages", "-list", "out/all-to-cmyk.pdf").splitlines()[2:]]
        self.assertEqual([row[5] for row in pictures if row[2] == "image"], ["cmyk"] * 4)

    def test_an_ink_hidden_in_the_preview_still_prints(self):
        self.play("open leaflet-colours.cdr\ncommand 分色预览\nrow 6002 2\nexport proof.pdf")
        self.assertInks(self.plates("proof.pdf"), 72, 61, Magenta=100, Yellow=100)

    def test_a_job_picks_colours_and_samples_an_outline(self):
        result = self.play("""open leaflet-colours.cdr
            command 替换颜色
            press 获取文件颜色
            right-row 4373 1
            show 4235
            shift down
            click 58 61
            press 4231
            colour CMYK,USER,0,0,50,0,0
            press 4237
            press 替换颜色
            export out.pdf""")
        self.assertEqual(result.of("text"), [[r"C:0 M:0 Y:0 K:100\n(C:0 M:0 Y:0 K:100)"]])
        self.assertInks(self.plates("out.pdf"), 56, 61, Yellow=50)


unittest.main()
