"""The guide presets; a job selects the nodes."""
import json
import math
import unittest

import jobs

K = 5.5228475
SHAPES = [jobs.rectangle(0, 0, 10, 20, name="box"),
          {"type": "curve", "name": "open", "path": "M 0 0 L 10 10 L 20 0"},
          {"type": "curve", "name": "closed", "path": "M 0 0 L 10 0 L 10 10 L 0 10 Z"},
          {"type": "curve", "name": "arch", "path": f"M 10 0 C 10 {K} {K} 10 0 10 L 0 0 Z"}]
R = 10 / math.sqrt(2)


class GuidePresets(jobs.JobTest):
    def setUp(self):
        super().setUp()
        self.document("a.cdr", jobs.page(SHAPES))

    def press(self, selection, button):
        return self.play(f"open a.cdr\nselect {selection}\ncommand 辅助线\nset 4288 2\nset 4290 135\n"
                         f"press {button}\nlist\nsave b.cdr")

    def test_each_preset_draws_its_guides(self):
        # Each guide as a point that it passes through, and its angle.
        for selection, button, expected in [
            ("box", 4282, [(-2, 0, 90)]), ("box", 4283, [(0, 22, 0)]),
            ("box", 4284, [(12, 0, 90)]), ("box", 4285, [(0, -2, 0)]),
            ("box", 4286, [(-2, 0, 90), (0, 22, 0), (12, 0, 90), (0, -2, 0)]),
            ("box", 4287, [(7, 0, 90), (0, 12, 0)]),
            ("closed", 4296, [(5, 5, 45), (5, 5, 135)]),
            ("open", 4297, [(0, 0, 0)]),
            ("open", 4298, [(0, 0, 45), (20, 0, 135)]),
            ("open", 4299, [(0, 0, 45), (20, 0, 135)]),
            ("closed", 4299, [(0, 0, 0), (10, 0, 90), (0, 10, 0), (0, 0, 90)]),
            ("arch", 4300, [(R, R, 135)]),
            ("closed\nselect-nodes 2 4", 4301, [(10, 0, 135)]),
            ("open\nselect-nodes 2", 4302, [(10, 10, 45), (10, 10, 135)]),
            ("open\nselect-nodes 2", 4303, [(12, 12, 135)]),
        ]:
            with self.subTest(button=button, selection=selection):
                listed = [shape for shape in self.press(selection, button).shapes() if shape.type == "guide"]
                layers = json.loads((self.folder / "b.cdr").read_text(encoding="utf-8"))["master"]["layers"]
                saved = next(layer for layer in layers if layer["kind"] == "guides")["shapes"]
                self.assertEqual(len(listed), len(expected))
                for guide, stored, (x, y, angle) in zip(listed, saved, expected):
                    cos, sin = stored["matrix"][:2]
                    self.assertAlmostEqual(math.sin(math.atan2(sin, cos) - math.radians(angle)), 0, 6)
                    self.assertAlmostEqual((x - guide.left) * sin - (y - guide.bottom) * cos, 0, 2)

    def test_a_selection_that_does_not_fit_gets_its_message(self):
        for selection, button, message in [
            ("none", 4282, "请选择对象！"), ("box", 4297, "只能选曲线！"), ("closed", 4298, "请选择3个折角节点！"),
            ("open", 4301, "请选择2个节点！"), ("open\nselect-nodes 1 2", 4303, "请选择1个节点！"),
        ]:
            with self.subTest(button=button):
                result = self.press(selection, button)
                self.assertEqual([text for _, text in result.of("message")], [message])
                self.assertEqual(len(result.shapes()), len(SHAPES))

    def test_too_few_nodes_leave_the_selection_as_it_was(self):
        result = self.play("open a.cdr\nselect box open\ncommand 辅助线\npress 4301\nduplicate\nlist")
        self.assertEqual(len(result.shapes()), len(SHAPES) + 2)


unittest.main()
