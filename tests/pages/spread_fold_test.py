"""A one-object spread split into reader pages, rendered at 1 px/mm and judged by ImageMagick."""
import unittest

import jobs
from judges import FileTest

CYAN, MAGENTA, WHITE = (0, 255, 255), (255, 0, 255), (255, 255, 255)


class SpreadFold(FileTest):
    def test_each_half_ends_at_the_fold_whatever_the_artwork_on_either_side(self):
        photo = jobs.rectangle(-3, -3, 213, 303)
        text = jobs.rectangle(250, 100, 130, 100, fill="CMYK,USER,0,100,0,0,0")
        self.document("spread.cdr", jobs.page([{"type": "group", "shapes": [photo, text]}], 420, 297))
        self.play("open spread.cdr\ncommand 页面拆分\ntick 4159\nuntick 4161\nanswer no\npress 拆分对页\n"
                  "page 1\nexport left.png 25.4\npage 2\nexport right.png 25.4\n")
        left, right = self.picture("left.png", dpi=25.4), self.picture("right.png", dpi=25.4)
        self.assertEqual((left.width, left.height, right.width, right.height), (213, 303, 210, 303))
        middle = 151.5
        self.assertEqual({left.at(x + 0.5, middle) for x in range(213)}, {CYAN})
        row = [right.at(x + 0.5, middle) for x in range(210)]
        self.assertEqual(row, [WHITE] * 40 + [MAGENTA] * 130 + [WHITE] * 40)


unittest.main()
