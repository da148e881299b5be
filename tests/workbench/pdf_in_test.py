import pathlib
import unittest

from artwork import RED, drawn_page, inked_page, make_photo
from jobs import page, rectangle
from judges import FileTest


def handmade(contents, resources="", keys="", more=()):
    """A PDF of one page of 100 x 50 points. Further objects are numbered from 5."""
    bodies = ["<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Count 1/Kids[3 0 R]/MediaBox[0 0 100 50]>>",
              f"<</Type/Page/Parent 2 0 R/Contents 4 0 R/Resources<<{resources}>>{keys}>>", stream("", contents), *more]
    text, table = "%PDF-1.4\n", "0000000000 65535 f \n"
    for number, body in enumerate(bodies, 1):
        table += f"{len(text):010} 00000 n \n"
        text += f"{number} 0 obj\n{body}\nendobj\n"
    count = len(bodies) + 1
    return f"{text}xref\n0 {count}\n{table}trailer\n<</Size {count}/Root 1 0 R>>\nstartxref\n{len(text)}\n%%EOF\n"


def stream(keys, data):
    return f"<<{keys}/Length {len(data)}>>\nstream\n{data}\nendstream"


class PdfIn(FileTest):
    def outline(self, source, target):
        self.tool("gs", "-q", "-o", target, "-dNoOutputFonts", "-dAutoRotatePages=/None", "-sDEVICE=pdfwrite", source)

    def test_our_own_pdf_comes_back_as_it_looked(self):
        make_photo(self)
        self.document("a.cdr", drawn_page(), page([rectangle(5, 6, 20, 10, RED + "40")], 50.5, 30))
        self.play("open a.cdr\nexport a.pdf\nexport before.png 150")
        self.tool("qpdf", "--object-streams=generate", "--linearize", "a.pdf", "packed.pdf")
        result = self.play("open packed.pdf\nexport after.png 150\nsave b.cdr\nopen b.cdr\nlist")
        self.assertLess(self.picture("after.png").unlike(self.picture("before.png"), 8), 0.0005)
        self.assertEqual([fields[1:3] for fields in result.of("page")], [["127.000", "76.200"], ["50.500", "30.000"]])
        self.assertEqual(result.shapes()[-1][:9], (2, 0, "rectangle", 5, 6, 20, 10, "", RED + "40"))

    def test_plates_survive_reading_and_writing_again(self):
        sheet, expected = inked_page()
        self.document("a.cdr", sheet)
        self.play("open a.cdr\nexport a.pdf")
        self.outline("a.pdf", "gs.pdf")
        for name in "a.pdf", "gs.pdf":
            self.play(f"open {name}\nexport again.pdf")
            plates = self.plates("again.pdf")
            for x, inks in expected.items():
                self.assertInks(plates, x, 5, **inks)

    def test_artwork_from_ghostscript_looks_as_poppler_shows_it(self):
        self.outline(pathlib.Path(__file__).with_name("artwork.ps"), "a.pdf")
        shapes = self.play("open a.pdf\nexport a.png 150\nlist").shapes()
        self.tool("pdftoppm", "-r", "600", "-png", "-singlefile", "a.pdf", "large")
        self.tool("convert", "large.png", "-scale", "750x450!", "poppler.png")
        self.assertLess(self.picture("a.png").unlike(self.picture("poppler.png"), 40), 0.01)
        self.assertEqual([shape.fill for shape in shapes if shape.page == 2],
                         ["SPOT,10/30/100/0,Gold Foil,40", "CMYK,USER,10,20,30,40,0", "GRAY,USER,51"])

    def test_overprint_blanks_the_plates_that_pdf_says(self):
        look = "/DeviceCMYK<</FunctionType 2/Domain[0 1]/N 1/C0[0 0 0 0]/C1[0 0 1 0]>>]"
        resources = (f"/ColorSpace<</Gold[/Separation/Gold{look}/Cyan[/Separation/Cyan{look}>>"
                     "/ExtGState<</On<</OP true>>/One<</OPM 1>>>>")
        (self.folder / "a.pdf").write_text(handmade(
            "1 1 0 0 k 0 0 100 50 re f /On gs /Gold cs 0 0 100 50 re f 0 0 0 1 k 0 0 25 50 re f "
            "/One gs 25 0 25 50 re f 0 g 50 0 25 50 re f /Cyan cs 0 scn 75 0 25 50 re f", resources))
        self.play("open a.pdf\nexport b.pdf\nopen b.pdf\nexport c.pdf")
        for name in "b.pdf", "c.pdf":
            plates = self.plates(name)
            for x, inks in (4, dict(Black=100)), (13, dict(Cyan=100, Magenta=100, Black=100)), (22, dict(Black=100)), (31, dict(Magenta=100)):
                self.assertInks(plates, x, 9, Gold=100, **inks)

    def test_a_page_is_cropped_and_turned(self):
        (self.folder / "a.pdf").write_text(handmade("0 0 36 18 re f", keys="/CropBox[18 0 90 36]/Rotate 90"))
        result = self.play("open a.pdf\nlist")
        self.assertEqual(result.of("page")[0][1:3], ["12.700", "25.400"])
        self.assertEqual([shape[1:7] for shape in result.shapes()],
                         [(0, "rectangle", 0, 0, 12.7, 25.4), (1, "rectangle", 0, 19.05, 6.35, 12.7)])

    def test_a_form_placed_again_paints_in_each_place_with_what_is_set_there(self):
        form = stream("/Subtype/Form/BBox[0 0 99 99]", "/C cs 1 sc 0 0 18 9 re f")
        spot = "/ColorSpace<</C[/Separation/%s/DeviceCMYK<</FunctionType 2/Domain[0 1]/N 1/C0[0 0 0 0]/C1[%s]>>]>>"
        outer = stream("/Subtype/Form/BBox[0 0 99 99]" + "/Resources<<" + spot % ("Blue", "1 0 0 0") +
                       "/XObject<</F 5 0 R>>>>", "1 0 0 1 36 18 cm /F Do")
        (self.folder / "a.pdf").write_text(handmade(
            "/F Do q 1 0 0 1 72 0 cm /F Do Q /O Do", spot % ("Gold", "0 0 1 0") + "/XObject<</F 5 0 R/O 6 0 R>>",
            more=[form, outer]))
        self.assertEqual([shape[3:9] for shape in self.play("open a.pdf\nlist").shapes()],
                         [(0, 0, 6.35, 3.175, "", "SPOT,0/0/100/0,Gold,100"),
                          (25.4, 0, 6.35, 3.175, "", "SPOT,0/0/100/0,Gold,100"),
                          (12.7, 6.35, 6.35, 3.175, "", "SPOT,100/0/0/0,Blue,100")])

    def test_what_cannot_be_placed_is_refused_with_the_reason(self):
        form, whole = "/Subtype/Form/BBox[0 0 99 99]", handmade("0 0 9 9 re f")
        mixed = "/ColorSpace<</C[/DeviceN[/Gold/Black]/DeviceCMYK 5 0 R]>>"
        for text, reason in [
            (handmade("BT (a) Tj ET"), "page 1: .*live text.*-dNoOutputFonts"),
            (handmade("/G gs", "/ExtGState<</G<</BM/Screen>>>>"), "blend mode Screen"),
            (handmade("/S sh", "/Shading<</S<</ShadingType 6>>>>"), "mesh"),
            (handmade("", keys="/Annots[<</Subtype/Stamp/F 4>>]"), "annotations"),
            (handmade("/C cs 1 1 scn", mixed, more=[stream("/FunctionType 4/Domain[0 1 0 1]", "{0 0}")]), "mixes a spot ink"),
            (handmade("/G gs /F Do", "/ExtGState<</G<</ca 0.5>>>>/XObject<</F 5 0 R>>",
                      more=[stream(form + "/Group<</S/Transparency>>", "0 0 9 9 re f 5 5 9 9 re f")]), "transparent group"),
            (handmade("/F Do", "/XObject<</F 5 0 R>>", more=[stream(form, "/F Do")]), "damaged"),
            (handmade("BI /W 99999 /H 99999 /BPC 8 /CS /G /F /AHx ID 00> EI"), "damaged"),
            (whole.replace("/Root", "/Encrypt<<>>/Root"), "encryption"),
            (whole[:-40], "cut short"),
        ]:
            (self.folder / "a.pdf").write_text(text)
            self.assertRegex(self.refusal("open a.pdf"), "a.pdf: .*" + reason)


unittest.main()
