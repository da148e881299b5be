import re
import unittest

from artwork import RED, cmyk, drawn_page, inked_page, make_photo
from jobs import page, rectangle
from judges import FileTest


class PdfOut(FileTest):
    def test_each_colour_lands_on_its_plates(self):
        sheet, expected = inked_page()
        self.document("a.cdr", sheet)
        self.play('open a.cdr\nexport "印 张.pdf"\nexport a.tif 127')
        self.tool("qpdf", "--check", "印 张.pdf")
        plates, ours = self.plates("印 张.pdf"), self.picture("a.tif", "cmyk", 127)
        self.assertEqual(set(plates), {"Cyan", "Magenta", "Yellow", "Black", "Warm Red"})
        for x, inks in expected.items():
            self.assertInks(plates, x, 5, **inks)
            # Our own picture prints the spot's look over the process inks.
            look = [part * inks.get("Warm_Red", 0) / 100 for part in (0, 0.9, 0.8, 0)]
            process = [inks.get(name, 0) / 100 for name in ("Cyan", "Magenta", "Yellow", "Black")]
            self.assertNear(ours.at(x, 5), [255 * (a + b - a * b) for a, b in zip(process, look)], 4)

    def test_poppler_sees_what_we_render(self):
        make_photo(self)
        self.document("a.cdr", drawn_page())
        self.play("open a.cdr\nexport a.pdf\nexport a.png 150")
        self.tool("qpdf", "--check", "a.pdf")
        self.tool("pdftoppm", "-scale-to-x", "750", "-scale-to-y", "450", "-png", "-singlefile", "a.pdf", "poppler")
        ours, theirs = self.picture("a.png"), self.picture("poppler.png")
        self.assertLess(ours.unlike(theirs, 24), 0.02)
        self.assertLess(ours.unlike(theirs, 140), 0.004)
        self.assertEqual(self.tool("pdffonts", "a.pdf").count("\n"), 2)
        images = [line.split() for line in self.tool("pdfimages", "-list", "a.pdf").splitlines() if line.split()[2:3] == ["image"]]
        self.assertEqual((len(images), len({image[10] for image in images})), (4, 1))

    def test_pages_have_their_size_and_only_what_prints(self):
        def layer(x, **keys):
            return {"shapes": [rectangle(x, 0, 10, 10, RED + "100")], **keys}

        first = {"width": 50.5, "height": 10, "layers": [layer(0), layer(10, printable=False), layer(20, visible=False)]}
        master = {"width": 50.5, "height": 10, "layers": [layer(30, kind="desktop", printable=True), layer(40)]}
        self.document("a.cdr", first, page([], 1030, 790), master=master)
        self.play("open a.cdr\nexport a.pdf")
        sizes = re.findall(r"size: +([\d.]+) x ([\d.]+)", self.tool("pdfinfo", "-l", "9", "a.pdf"))
        self.assertNear([float(side) * 25.4 / 72 for size in sizes for side in size], [50.5, 10, 1030, 790], 0.002)
        plate = self.plates("a.pdf", 20)["Warm Red"]
        self.assertEqual([plate.at(x, 5)[0] for x in (5, 15, 25, 35, 45)], [0, 255, 255, 255, 0])

    def test_colour_modes_convert_spots_and_pictures(self):
        self.document("a.cdr", inked_page()[0])
        self.play("open a.cdr\nexport grey.pdf 200 grey\nexport rgb.pdf 200 rgb")
        for name, space in ("grey.pdf", "gray"), ("rgb.pdf", "rgb"):
            self.assertEqual(set(self.plates(name)), {"Cyan", "Magenta", "Yellow", "Black"})
            self.assertEqual(self.tool("pdfimages", "-list", name).splitlines()[-1].split()[5], space)
        self.tool("pdftoppm", "-r", "254", "-png", "-singlefile", "rgb.pdf", "rgb")
        self.assertNear(self.picture("rgb.png").at(5, 5), (138, 122, 107))

    def test_merge_mode_10_hides_an_ink_in_the_picture_and_on_the_plates(self):
        def overlay(x, ink):
            return rectangle(x, 0, 10, 10, ink, transparency={"uniform": 0, "merge": "removeInks"})

        self.document("a.cdr", page([rectangle(0, 0, 20, 10, cmyk(40, 20, 0, 0)), rectangle(0, 0, 20, 10, RED + "100", overprintFill=True),
                                     overlay(0, RED + "100"), overlay(10, cmyk(100, 0, 0, 0))], 20, 10))
        self.play("open a.cdr\nexport a.pdf\nexport a.tif 254")
        plates, picture = self.plates("a.pdf"), self.picture("a.tif", "cmyk")
        self.assertInks(plates, 5, 5, Cyan=40, Magenta=20)
        self.assertInks(plates, 15, 5, Magenta=20, Warm_Red=100)
        self.assertNear(picture.at(5, 5) + picture.at(15, 5), (102, 51, 0, 0, 0, 235, 204, 0))

    def test_a_failed_export_leaves_the_old_file_and_no_other(self):
        self.document("a.cdr", page([rectangle(0, 0, 9, 9, {"fountain": "linear", "stops": [
            f"SPOT,0/0/0/50,Ink {i},100" for i in range(17)]})]))
        for name, words, reason in ("a.pdf", "", "16 inks"), ("a.png", "72 cmyk", "cannot be CMYK"), ("a.jpg", "0", "resolution"):
            (self.folder / name).write_text("old")
            self.assertIn(reason, self.refusal(f"open a.cdr\nexport {name} {words}"))
            self.assertEqual((self.folder / name).read_text(), "old")
        self.assertEqual(list(self.folder.glob("*.partial")), [])
        self.assertIn("cannot write", self.refusal("new 9 9\nexport missing/a.pdf"))


unittest.main()
