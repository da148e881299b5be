"""What auto bleed and all to curves do to the printed picture."""
import unittest

import jobs

DPI = 254  # ten pixels to the millimetre


class Looks(jobs.JobTest):
    def difference(self, first, second):
        """The largest difference of any sample, out of 255."""
        return float(self.tool("convert", first, second, "-compose", "difference", "-composite",
                               "-format", "%[fx:maxima*255]", "info:"))

    def test_bleed_continues_a_photograph_on_every_side_and_in_the_corners(self):
        self.tool("convert", "-size", "400x300", "xc:", "-sparse-color", "bilinear",
                  "0,0 red 399,0 yellow 0,299 blue 399,299 black", "-depth", "8", "PNG24:photo.png")
        photo = {"type": "bitmap", "file": "photo.png", "x": 5, "y": 5, "width": 40, "height": 30}
        self.document("a.cdr", jobs.page([photo], 50, 40))
        # Mirrored, the picture runs back from its edge; drawn out a thousand times, the edge itself runs on.
        for mirror, beyond in [(1, "mirror"), (0, "edge")]:
            self.tool("convert", "photo.png", "-virtual-pixel", beyond, "-set", "option:distort:viewport",
                      "500x400-50-50", "-filter", "point", "-distort", "SRT", "0", "+repage", "expected.png")
            for grouped in (1, 0):
                with self.subTest(mirror=mirror, grouped=grouped):
                    result = self.play(f"""
                        setting Bleed Rd1 {mirror}
                        setting Bleed Rd3 {grouped}
                        setting Bleed LS 1000
                        open a.cdr
                        select all
                        command 自动出血
                        list
                        export bled.png {DPI}""")
                    top, = [shape for shape in result.shapes() if shape.depth == 0]
                    self.assertEqual(top[2:7], ("group" if grouped else "bitmap", 0, 0, 50, 40))
                    self.assertLessEqual(self.difference("bled.png", "expected.png"), 6)

    def test_bleed_leaves_every_kind_of_vector_artwork_as_it_was_inside_the_trim(self):
        star = "M 45 30 L 48 38 L 56 38 L 50 43 L 52 50 L 45 46 L 38 50 L 40 43 L 34 38 L 42 38 Z"
        rounded = ("M 68 10 L 82 10 C 84 10 85 11 85 13 L 85 27 C 85 29 84 30 82 30 L 68 30 "
                   "C 66 30 65 29 65 27 L 65 13 C 65 11 66 10 68 10 Z")
        shapes = [{"type": "ellipse", "x": 5, "y": 10, "width": 20, "height": 20, "fill": "red", "name": "e"},
                  {"type": "curve", "path": star, "fill": "CMYK,USER,0,0,100,0,0", "name": "s"},
                  {"type": "rectangle", "path": rounded, "fill": "CMYK,USER,100,0,0,0,0", "name": "r"},
                  jobs.rectangle(97, 12, 16, 16, "red", rotation=30, name="t"),
                  {"type": "curve", "path": "M 10 40 L 25 55", "outline": {"width": 1}, "name": "l"}]
        self.document("a.cdr", jobs.page(shapes, 120, 60))
        bleeds = "".join(f"select {name}\ncommand 自动出血\n" for name in "esrtl")
        result = self.play(f"setting Bleed Out_L 3\nopen a.cdr\nexport before.png {DPI}\n{bleeds}"
                           f"export after.png {DPI}\nlist")
        self.assertEqual(sorted(shape.type for shape in result.shapes() if shape.depth == 0), ["group"] * 5)
        self.tool("convert", "before.png", "after.png", "-append", "-resize", "50%", "looks.png")
        # Inside each box, a little in from its edge, where the ring's soft edge cannot reach.
        for left, bottom, right, top in [(5, 10, 25, 30), (34, 30, 56, 50), (65, 10, 85, 30),
                                         (96, 9, 114, 31), (10, 40, 25, 55)]:
            with self.subTest(left=left, bottom=bottom):
                box = f"{(right - left) * 10 - 6}x{(top - bottom) * 10 - 6}+{left * 10 + 3}+{(60 - top) * 10 + 3}"
                crops = [f"{name}.png[{box}]" for name in ("before", "after")]
                self.assertLessEqual(self.difference(*crops), 2)

    def test_all_to_curves_leaves_no_text_and_changes_nothing_that_can_be_seen(self):
        def text(y, **more):
            return {"type": "text", "x": 3, "y": y, "size": 20, "fill": "red", "text": "名片 Ag", **more}

        mixed = text(25, runs=[{"text": "红", "underline": "thick"}, {"text": "blue", "fill": "RGB,USER,0,0,255"}])
        del mixed["text"]
        fountain = {"fountain": "linear", "angle": 30, "stops": ["red", "GRAY,USER,0"]}
        shapes = [{"type": "group", "shapes": [text(3, rotation=10, fill=fountain), mixed]},
                  {"type": "ellipse", "x": 0, "y": 10, "width": 30, "height": 12, "outline": {}, "contents": [text(14)]},
                  {"type": "customEffect", "shapes": [text(33)]},
                  jobs.rectangle(35, 5, 10, 20, fountain, rotation=20)]
        self.document("a.cdr", jobs.page(shapes, 50, 40), jobs.page([text(3)], 50, 40))
        result = self.play(f"open a.cdr\nexport before.png {DPI}\ncommand 字体转曲\nexport after.png {DPI}\nlist")
        self.assertEqual({shape.type for shape in result.shapes()}, {"group", "curve"})
        self.assertLessEqual(self.difference("before.png", "after.png"), 1)


unittest.main()
