import unittest

from artwork import cmyk, make_photo, rgb
from jobs import page, rectangle
from judges import FileTest


def placed(name, **more):
    return {"type": "bitmap", "file": name, "x": 0, "y": 0, **more}


class PictureFiles(FileTest):
    def test_imagemagick_reads_what_we_write(self):
        self.document("a.cdr", page([rectangle(0, 0, 20, 10, cmyk(100, 40, 0, 20)), rectangle(20, 10, 10, 9, rgb(10, 120, 33))], 30.1, 19))
        modes = {"rgb": ("sRGB", "rgb", [(0, 122, 204), (10, 120, 33), (255, 255, 255)]),
                 "cmyk": ("CMYK", "cmyk", [(255, 102, 0, 51), (234, 0, 185, 135), (0, 0, 0, 0)]),
                 "grey": ("Gray", "gray", [(95,), (77,), (255,)])}
        files = [(f"图 {mode}.{kind}", mode) for mode in modes for kind in ("jpg", "png", "tif", "psd") if (mode, kind) != ("cmyk", "png")]
        self.play("open a.cdr\n" + "".join(f'export "{name}" 254 {mode}\n' for name, mode in files))
        for name, mode in files:
            with self.subTest(name):
                space, channels, colours = modes[mode]
                facts = self.tool("identify", "-regard-warnings", "-units", "PixelsPerInch", "-format", "%w %h %[colorspace] %x %y", name)
                self.assertEqual(facts, f"301 190 {space} 254 254")
                picture = self.picture(name, channels)
                for (x, y), colour in zip([(5, 5), (30.05, 15), (5, 15)], [colours[0], colours[2], colours[2]]):
                    self.assertNear(picture.at(x, y), colour, 12 if x > 30 and name.endswith("jpg") else 1)
                self.assertNear(picture.at(25, 15), colours[1], 1)

    def test_we_read_what_imagemagick_writes(self):
        self.tool("convert", "rose:", "-resize", "200%", "-crop", "133x91+0+0", "+repage", "rose.ppm")
        to_cmyk, grey, few, bits = "-colorspace CMYK", "-colorspace Gray", "-colors 16 -type Palette", "-monochrome"
        files = {
            "jpg": ["-sampling-factor 1x1", "-sampling-factor 2x2", "-interlace Plane -sampling-factor 1x1", to_cmyk, grey,
                    grey + " -interlace Plane -quality 30"],
            "png": ["", "-interlace PNG", "-define png:bit-depth=16", few, grey, bits],
            "bmp": ["", few, "-colors 200 -type Palette -compress RLE", "-define bmp:subtype=RGB565", bits],
            "tif": ["-compress none", "-compress LZW", "-compress Zip -depth 16", "-compress RLE -define tiff:endian=msb",
                    "-interlace Plane", "-define tiff:tile-geometry=32x32", to_cmyk + " -compress LZW", few, grey, bits + " -depth 1", bits + " -compress Group4"],
            "psd": ["", "-compress RLE", "-depth 16", to_cmyk, grey],
        }
        rows = [(f"{i}.{kind}", options) for kind, variants in files.items() for i, options in enumerate(variants)]
        for name, options in rows:
            self.tool("convert", "rose.ppm", "-units", "PixelsPerInch", "-density", "254", *options.split(), name)
        self.document("a.cdr", *[page([placed(name)], 13.3, 9.1) for name, _ in rows])
        steps = [f"page {i + 1}\nexport {name}.tif 254 {'cmyk' if to_cmyk in options else 'rgb'}\n" for i, (name, options) in enumerate(rows)]
        shapes = self.play("open a.cdr\nlist\n" + "".join(steps)).shapes()
        for (name, options), shape in zip(rows, shapes, strict=True):
            with self.subTest(name + " " + options):
                self.assertEqual((shape.width, shape.height), (13.3, 9.1))
                channels = "cmyk" if to_cmyk in options else "rgb"
                tolerance = 4 if name.endswith("jpg") else 1
                self.assertEqual(self.picture(name + ".tif", channels).unlike(self.picture(name, channels), tolerance), 0)

    def test_opacity_is_read(self):
        make_photo(self)
        names = ["PNG32:a.png", "PNG8:b.png", "PNG24:c.png", "a.tif", "a.psd", "a.bmp"]
        for name in names:
            self.tool("convert", "photo.png", "-type", "TrueColorAlpha", name)
        self.document("a.cdr", page([rectangle(0, 0, 60, 10, rgb(9, 9, 9))] + [
            placed(name.split(":")[-1], x=10 * i, width=10, height=10) for i, name in enumerate(names)], 60, 10))
        self.play("open a.cdr\nexport out.png 254")
        picture = self.picture("out.png")
        for i, name in enumerate(names):
            self.assertEqual([picture.at(10 * i + 2, 8), picture.at(10 * i + 8, 2)], [(255, 0, 0), (9, 9, 9)], name)

    def test_fax_runs_of_every_length_are_read(self):
        lengths = [*range(1, 64), *range(64, 2700, 64)]
        # The blank row between two leaves the coder nothing to go by but the runs.
        rows = "".join(("0" * n + "1" * n).ljust(5400, "0") + "0" * 5400 for n in lengths)
        (self.folder / "runs.pbm").write_text(f"P1 5400 {2 * len(lengths)} {rows}")
        self.tool("convert", "runs.pbm", "-compress", "Group4", "fax.tif")
        self.document("a.cdr", page([placed("fax.tif", width=540, height=len(lengths) / 5)], 540, len(lengths) / 5))
        self.play("open a.cdr\nexport a.png 254 grey")
        self.assertEqual(self.picture("a.png", "gray").samples, self.picture("runs.pbm", "gray").samples)

    def test_a_picture_wider_than_a_tile_has_no_seam(self):
        self.document("a.cdr", page([{"type": "curve", "path": "M 0 0 L 2000 0 L 2000 2 Z", "fill": cmyk(0, 0, 0, 100)}], 2000, 2))
        self.play("open a.cdr\nexport a.psd 254 grey")
        # ImageMagick refuses the width, so the plain rows are read here: a ramp has as much ink as half the box.
        data = (self.folder / "a.psd").read_bytes()
        at, ink = data.index(b"8BIM") + 28 + 4 + 2 + 2 * 20, 0
        while at < len(data):
            code = data[at]
            ink += sum(255 - b for b in data[at + 1:at + 2 + code]) if code < 128 else (257 - code) * (255 - data[at + 1])
            at += code + 2 if code < 128 else 2
        self.assertAlmostEqual(ink / 255 / (20000 * 20), 0.5, delta=0.002)

    def test_damaged_files_are_refused(self):
        for kind in "jpg", "png", "bmp", "tif", "psd":
            self.tool("convert", "rose:", f"whole.{kind}")
            data = (self.folder / f"whole.{kind}").read_bytes()
            (self.folder / f"cut.{kind}").write_bytes(data[:len(data) * 3 // 4])
        bmp = bytearray((self.folder / "whole.bmp").read_bytes())
        bmp[18:26] = (100_000).to_bytes(4, "little") * 2
        (self.folder / "huge.bmp").write_bytes(bmp)
        self.tool("convert", "rose:", "-colorspace", "Lab", "lab.tif")
        psd, spot = (self.folder / "whole.psd").read_bytes(), b"8BIM\x04\x35\0\0\0\0\0\x11" + bytes(16) + b"\2\0"
        size = int.from_bytes(psd[30:34], "big") + len(spot)
        (self.folder / "spot.psd").write_bytes(psd[:30] + size.to_bytes(4, "big") + spot + psd[34:])
        cases = [("spot.psd", "spot channel")] + [(f"cut.{kind}", "cut short") for kind in ("jpg", "png", "bmp", "tif", "psd")]
        for name, reason in cases + [("huge.bmp", "too large"), ("lab.tif", "convert"), ("a.cdr", "no JPEG"), ("none.png", "cannot read")]:
            self.document("a.cdr", page([placed(name)]))
            self.assertRegex(self.refusal("open a.cdr"), f"{name}.*{reason}|{reason}.*{name}")


unittest.main()
