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


def square(x, **keys):
    return {"type": "rectangle", "x": x, "y": 10, "width": 8, "height": 8, **keys}


def picture(x, mode, **pixels):
    return square(x, type="bitmap", pixels={"mode": mode, "width": 2, "height": 2, "colour": "RGB,USER,0,128,255", **pixels})


# A source of each kind for each ink, and one ink on a hidden layer.
EVERY_SOURCE = [
    square(0, fill="SPOT,0/90/76/0,Fill Red,100"),
    square(10, outline={"width": 1, "colour": "SPOT,0/0/90/0,Line Yellow,50"}),
    square(20, fill={"fountain": "linear", "stops": ["CMYK,USER,0,0,0,0,0", "SPOT,60/0/0/0,Stop Blue,100"]}),
    square(30, fill={"pattern": 4, "front": "SPOT,0/50/0/0,Pattern Pink,100", "back": "CMYK,USER,0,0,0,0,0"}),
    {"type": "text", "x": 40, "y": 12, "size": 24, "fill": "CMYK,USER,0,0,0,100,0",
     "runs": [{"text": "a"}, {"text": "b", "fill": "SPOT,30/0/60/0,Word Green,100"}]},
    picture(50, "blackAndWhite"), picture(60, "grey"), picture(70, "rgb"), picture(80, "cmyk"),
    picture(90, "duotone", inks=["CMYK,USER,0,0,0,100,0", "SPOT,0/0/0/40,Duo Silver,100"]),
    {"type": "symbol", "shapes": [square(100, fill="SPOT,40/0/0/20,Symbol Teal,100")]},
    {"type": "dropShadow", "shapes": [square(110, fill="SPOT,0/30/60/10,Shadow Brown,100")]},
    {"type": "table", "shapes": [square(130, fill="SPOT,100/50/0/0,Cell Blue,100")]},
]


class EveryColourSource(FileTest):
    def setUp(self):
        super().setUp()
        self.document("sources.cdr", {"width": 140, "height": 30, "layers": [
            {"name": "图层 1", "shapes": EVERY_SOURCE},
            {"name": "旧稿", "visible": False, "shapes": [square(0, fill="SPOT,0/0/0/50,Hidden Grey,100")]}]},
            master={"width": 140, "height": 30, "layers": [
                {"name": "页眉", "shapes": [square(120, fill="SPOT,80/0/80/0,Master Green,100")]}]})

    def printed(self, pdf):
        """The inks that leave a mark: Ghostscript separates every process ink, used or not."""
        return {name for name, plate in self.plates(pdf).items() if min(plate.samples) < 255}

    def listed(self, result):
        return {PROCESS_NAMES.get(row[-1], row[-1]) for row in result.of("row")}

    def test_the_preview_lists_the_plates_that_print_before_and_after_all_to_cmyk(self):
        before = self.play("open sources.cdr\ncommand 分色预览\nshow 6002\nclose\nexport before.pdf")
        self.assertEqual(self.listed(before), self.printed("before.pdf"))
        self.assertEqual(len(self.printed("before.pdf") - PROCESS), 10)

        after = self.play("""open sources.cdr
            command 颜色转换
            press 全转CMYK
            close
            command 分色预览
            show 6002
            show 6004
            close
            export after.pdf""")
        self.assertEqual(self.listed(after), self.printed("after.pdf"))
        self.assertEqual(self.printed("after.pdf"), PROCESS)
        self.assertEqual(after.of("text"), [["文件色：4C  共4色"]])


PROCESS_NAMES = {"青色": "Cyan", "品红": "Magenta", "黄色": "Yellow", "黑色": "Black"}

unittest.main()
