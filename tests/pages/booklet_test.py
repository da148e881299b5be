"""Saddle-stitch pairing, judged by psbook."""
import re
import unittest

import jobs


class Booklet(jobs.JobTest):
    def psbook_order(self, count):
        pages = "".join(f"%%Page: {n} {n}\n(page {n}) pop showpage\n" for n in range(1, count + 1))
        (self.folder / "in.ps").write_text(f"%!PS-Adobe-3.0\n%%Pages: {count}\n%%EndComments\n{pages}%%EOF\n")
        self.tool("psbook", "-q", "in.ps", "out.ps")
        return re.findall(r"\(page (\d+)\)", (self.folder / "out.ps").read_text())

    def test_pairs_as_psbook_does_and_splitting_gives_the_pages_back(self):
        for count in 8, 16, 64:
            with self.subTest(count):
                self.document("book.cdr", *(jobs.page([jobs.rectangle(0, 0, 148, 210, name=str(n))], 148, 210)
                                            for n in range(1, count + 1)))
                before = self.play("open book.cdr\nlist")
                paired = self.play("open book.cdr\ncommand 页面拆分\npress 4227\nsave spreads.cdr\nlist").shapes()
                paired.sort(key=lambda shape: (shape.page, shape.left))
                self.assertEqual([shape.name for shape in paired], self.psbook_order(count))
                self.assertEqual([shape.left for shape in paired], [0, 148] * (count // 2))
                split = self.play("open spreads.cdr\ncommand 页面拆分\ntick 4160\npress 拆分对页\nlist")
                self.assertEqual(split.lines, before.lines)


unittest.main()
