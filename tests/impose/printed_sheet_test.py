"""Judges the imposed sheet as it is printed: plate by plate, and held against the light."""
import re
import unittest

import jobs
from jobs import page, rectangle

DPI = 254  # ten pixels to the millimetre


class PrintedSheet(jobs.JobTest):
    def plate(self, name):
        """The rows of a separation, as bytes: 0 is solid ink."""
        self.tool("convert", name, "-depth", "8", "plate.pgm")
        data = (self.folder / "plate.pgm").read_bytes()
        width, height = map(int, re.match(rb"P5\s+(\d+)\s+(\d+)", data).groups())
        pixels = data[-width * height:]
        return [pixels[y * width:(y + 1) * width] for y in range(height)]

    def test_the_turned_back_covers_the_face_and_the_marks_are_on_every_plate(self):
        # Each card has a tint of its own, the same on both of its sides.
        self.document("cards.cdr", *[page([rectangle(0, 0, 94.9, 56.8, f"CMYK,USER,{tint},0,0,0,0")], 94.9, 56.8)
                                     for tint in (20, 40, 60, 80) for _ in ("face", "back")])
        for turning, turn_over in (("tick", lambda rows: [row[::-1] for row in rows]),
                                   ("untick", lambda rows: rows[::-1])):
            with self.subTest(turning):
                self.play(f"""open cards.cdr
                    command 普通拼版
                    set 4300 2
                    set 4301 4.2
                    set 4302 2
                    set 4303 2.4
                    {turning} 4200
                    tick 加角线
                    press 4311
                    press 自动拼版
                    export sheet.pdf""")
                self.tool("gs", "-q", "-sDEVICE=tiffsep", f"-r{DPI}", "-o", "side%d.tif", "sheet.pdf")
                face, back = self.plate("side1(Cyan).tif"), turn_over(self.plate("side2(Cyan).tif"))
                # The corners of each trimmed card, 0.2 mm inside.
                for number, tint in enumerate((20, 40, 60, 80)):
                    left, top = 120 + number % 2 * 931, 90 + number // 2 * 532
                    for x, y in ((left + 2, top + 2), (left + 887, top + 506)):
                        self.assertAlmostEqual(face[y][x], 255 - 2.55 * tint, delta=3)
                        self.assertEqual(back[y][x], face[y][x])

                # Along the lower margin: the two ends of the bleed and the four cuts, and the upright of the
                # cross, which stands aside from the two cuts in the middle: its arms, 6 mm each way, touch none.
                cuts = (9, 12, 100.9, 105.1, 194, 197)
                for ink in ("Cyan", "Magenta", "Yellow", "Black"):
                    row = self.plate(f"side1({ink}).tif")[-32]
                    lines = [(line.start() + line.end()) / 20 for line in re.finditer(rb"[\x00-\x7f]+", row)]
                    self.assertEqual(len(lines), 7, lines)
                    crosses = [line for line in lines if min(abs(line - cut) for cut in cuts) > 0.11]
                    self.assertEqual(len(crosses), 1, lines)
                    for drawn, cut in zip([line for line in lines if line not in crosses], cuts):
                        self.assertAlmostEqual(drawn, cut, delta=0.11)
                    self.assertTrue(12 < crosses[0] < 194, crosses)
                    self.assertGreater(min(abs(crosses[0] - cut) for cut in cuts), 6.05)


unittest.main()
