"""The sample with one of every problem: what is listed, where it leads, and what the fixes leave."""
import collections
import re
import shutil
import unittest

import jobs

# Each numbered category's findings: the page, the row without its id, and the name of the shape.
CATEGORIES = {
    "精确剪裁": [(1, "精确剪裁():", "clipping group"), (1, "精确剪裁():", "framed text"), (1, "精确剪裁():", "outer"),
             (1, "精确剪裁():", "inner"), (2, "精确剪裁():", "backdrop")],
    "4色黑": [(1, "4色黑()", "rich in group"), (1, "4色黑()", "locked black"), (1, "4色黑()", "rich"),
            (2, "4色黑()", "rich in picture")],
    "文档字体": [(1, "文档字体():10pt 黑体", "framed text"), (1, "文档字体():文本溢出12pt 黑体", "overflow"),
             (1, "文档字体():10pt 黑体", "title")],
    "正常位图": [(1, "正常位图#300 x300dpi CMYK位图", "inset"), (2, "正常位图#300 x300dpi CMYK位图", "backdrop"),
             (2, "正常位图#300 x300dpi CMYK位图", "vignette"), (2, "正常位图#300 x300dpi 双色位图", "duotone"),
             (2, "正常位图#300 x300dpi CMYK位图", "photo")],
    "锁定对象": [(1, "锁定对象():", "locked black"), (1, "锁定对象():", "locked")],
    # An absent outline keeps a spot colour, which prints nowhere.
    "文档专色": [(1, "文档专色():边框 PANTONE 185 C", "stray"), (1, "文档专色():填充 PANTONE 185 C", "spot"),
             (2, "文档专色():双色位图 PANTONE 185 C", "duotone")],
    "曲线轮廓": [(1, "曲线轮廓()", "zigzag")],
    "超大节点": [(1, "超大节点()", "zigzag")],
    "填充渐变": [(1, "填充渐变图形●射线()", "radial"), (1, "填充渐变 ()", "linear")],
    "细线边框": [(1, "细线边框() 0.001mm", "hairline")],
    "RGB矢量图": [(1, "RGB矢量图()", "rgb")],
    "白色叠印": [(1, "白色叠印()", "white")],
    "透明效果 ": [(2, "透明效果 ():", "fade")],
    "正常透明 ": [(2, "正常透明 ():", "chequer"), (2, "正常透明 ():", "tint")],
    "问题透明": [(2, "问题透明():", "tint")],
    "不正常裁剪位图": [(2, "不正常裁剪位图#3 x3dpi CMYK位图", "stretched")],
    "低精度位图": [(2, "低精度位图#3 x3dpi CMYK位图", "stretched"), (2, "低精度位图#71 x71dpi RGB位图", "coarse")],
    "裁剪位图": [(2, "裁剪位图#300 x300dpi CMYK位图", "cropped")],
    "旋转位图": [(2, "旋转位图#300 x300dpi CMYK位图30度 ", "turned")],
    "◎近似PSD位图": [(2, "◎近似PSD位图#300 x300dpi CMYK位图", "图层 2")],
    "高精度位图": [(2, "高精度位图#2410 x2410dpi 灰度位图", "fine")],
    "OLE物体": [(3, "OLE物体()", "ole")],
    "网状效果": [(3, "网状效果():", "mesh")],
    "表格效果": [(3, "表格效果():", "table")],
    "符号物体": [(3, "符号物体():", "symbol")],
    "调和效果": [(3, "调和效果():", "blend")],
    "轮廓图效果": [(3, "轮廓图效果():", "contour")],
    "阴影效果": [(3, "阴影效果():", "dropShadow")],
    "3D效果": [(3, "3D效果():", "extrude")],
}
NUMBERED = {f"  {n}. {name} ({len(rows)})": rows for n, (name, rows) in enumerate(CATEGORIES.items(), 1)}
VIGNETTE = (2, "透明效果位图●射线():", "vignette")
HEADINGS = {
    " RGB位图 (1)": CATEGORIES["低精度位图"][1:],
    "灰度位图 (1)": CATEGORIES["高精度位图"],
    # The inks of a duotone belong to it.
    "双色位图 (1)": CATEGORIES["文档专色"][2:] + CATEGORIES["正常位图"][3:4],
    "黑白位图 (1)": [(2, "问题黑白图#600 x600dpi 黑白位图", "line art")],
    "未锁剪裁 (1)": [(1, "未锁剪裁():", "inner")],
    "锁定对象 (2)": CATEGORIES["锁定对象"],
    "问题透明 (1)": CATEGORIES["问题透明"],
    "文本溢出 (1)": CATEGORIES["文档字体"][1:2],
    "问题黑白图 (1)": [(2, "问题黑白图#600 x600dpi 黑白位图", "line art")],
    "图样透明未锁定 (1)": [(2, "透明效果图样▲未锁定():", "chequer")],
    "不正常裁剪位图 (1)": CATEGORIES["不正常裁剪位图"],
    "射线渐变及效果 (2)": [CATEGORIES["填充渐变"][0], VIGNETTE],
}


def start(fixes):
    return (f"open preflight.cdr\nsetting ChkDg CF_Set 20,72\nsetting ChkDg Check_Op {'1,' * 24}{f'{fixes},' * 9}\n"
            "command 印前检查\ntick 全部页面\n")


def rows(result):
    return [re.sub(r"id:\d+", "", row[0]) for row in result.of("row")]


def under_pages(findings):
    """The detail list: each row with the name of its shape."""
    return [row for page in (1, 2, 3)
            for row in [(f"=========第{page} 页=========", None)] + [f[1:] for f in findings if f[0] == page]]


class Sample(jobs.JobTest):
    def setUp(self):
        super().setUp()
        shutil.copy(jobs.ROOT / "examples" / "preflight.cdr", self.folder)

    def test_every_problem_is_listed_under_its_category_and_page(self):
        tree = self.play(start(0) + "press 查找\nshow 4279\nshow 4276")
        self.assertEqual(rows(tree), ["CMYK位图 (8)", *HEADINGS, "位图 (1)", "图形 (1)", "", *NUMBERED])
        self.assertEqual(tree.of("text"), [["结果分类 (52/49)"]])

        items = {**HEADINGS, **NUMBERED, "图形 (1)": CATEGORIES["填充渐变"][:1]}
        lists = self.play(start(0) + "press 查找\n" + "".join(f'choose 4276 "{item}"\nshow 4264\n' for item in items))
        self.assertEqual(rows(lists), [text for found in items.values() for text, _ in under_pages(found)])

    def test_a_row_selects_its_very_shape(self):
        steps, wanted = start(0) + "press 查找\n", []
        for item, found in {**HEADINGS, **NUMBERED}.items():
            steps += f'choose 4276 "{item}"\n'
            for number, (_, name) in enumerate(under_pages(found), 1):
                if name:
                    wanted.append(name)
                    steps += f"row 4264 {number}\nduplicate\nlist\nundo\n"
        listings = []
        for line in self.play(steps).lines:
            if line[:2] == ["page", "1"]:
                listings.append(collections.Counter())
            elif line[0] == "shape" and line[7]:
                listings[-1][line[7]] += 1
        # A container is listed ahead of the contents that were doubled with it.
        self.assertEqual([names.most_common(1)[0] for names in listings], [(name, 2) for name in wanted])

    def test_what_is_fixed_is_not_found_again_and_one_undo_brings_it_back(self):
        # The inks of a duotone are not converted, so its category is not ticked off.
        fixed = {"细线边框", "RGB矢量图", "4色黑", "白色叠印", "锁定对象", "表格效果", "符号物体", "阴影效果"}
        first = rows(self.play(start(1) + "save before.cdr\npress 查找\nshow 4276\nundo\nsave after.cdr"))
        self.assertEqual({item.split()[-3] for item in first if item.endswith(" √")}, fixed | {"未锁剪裁"})
        self.assertEqual((self.folder / "before.cdr").read_text(), (self.folder / "after.cdr").read_text())

        second = rows(self.play(start(1) + "press 查找\npress 查找\nshow 4276"))
        self.assertEqual({item.split()[1] for item in second if ". " in item},
                         {name.strip() for name in CATEGORIES} - fixed)
        self.assertRegex("\n".join(second), r"文档专色 \(1\)")
        self.assertNotRegex("\n".join(second), "未锁剪裁|√")


    def test_the_example_job_reports_each_shape_as_it_is(self):
        shutil.copy(jobs.ROOT / "examples" / "preflight.job", self.folder)
        result = jobs.play_file(self.folder / "preflight.job", self.folder)
        self.assertEqual((result.status, result.error), (0, ""))
        lists = "\n".join(rows(result)).split("CMYK位图 (8)")
        runs = [run.strip("\n").split("\n") for run in lists[1:]]
        self.assertEqual(len(runs), 3)

        # Looked into the picture, the group and the text frame that clip, and listed the duotone's inks.
        pages = (under_pages(CATEGORIES["4色黑"]) + under_pages(CATEGORIES["正常位图"]) +
                 under_pages(HEADINGS["双色位图 (1)"]) + under_pages(CATEGORIES["细线边框"]))
        self.assertEqual(runs[0][-len(pages):], [text for text, _ in pages])
        # The stroke over the edge prints on page 1 and stays there; what lies wholly beside it went.
        placed = {shape.name: shape.page for shape in result.shapes() if shape.depth == 0}
        self.assertEqual((placed["edge"], placed["stray"]), (1, 0))

        # As the options come, the locks are undone and ticked off, but the rich black under them is not.
        self.assertIn("锁定对象 (2) √", runs[1])
        self.assertIn("  2. 4色黑 (4)", runs[1])
        self.assertEqual(runs[1][-7:], [text for text, _ in under_pages(CATEGORIES["4色黑"])])
        # With every fix: the spot colours that print are converted, and the duotone's ink is not.
        self.assertEqual(runs[2][-5:], ["=========第1 页=========", "文档专色():填充 PANTONE 185 C √",
                                        "=========第2 页=========", "文档专色():双色位图 PANTONE 185 C",
                                        "=========第3 页========="])


unittest.main()
