"""The files for the plate-setter and the customer's proofs, as qpdf, poppler and ImageMagick read them."""
import datetime
import re
import unittest

import jobs
import judges

BLACK = "CMYK,USER,0,0,0,100,0"


class OutputTest(judges.FileTest):
    def setUp(self):
        super().setUp()
        self.sheet = jobs.page([jobs.rectangle(10, 10, 40, 20, BLACK)], 100, 50)

    def files(self, folder):
        root = self.folder / folder
        return sorted(file.relative_to(root).as_posix() for file in root.rglob("*") if file.is_file())

    def extent(self, picture, dpi):
        """The picture's width and height, then the left and top margin and the size of its artwork, in millimetres."""
        found = self.tool("convert", picture + "[0]", "-colorspace", "Gray", "-threshold", "50%", "-format", "%w %h %@", "info:")
        width, height, ink_width, ink_height, left, top = (int(n) * 25.4 / dpi for n in re.findall(r"\d+", found))
        return width, height, left, top, ink_width, ink_height


class Plates(OutputTest):
    FOLDERS = "command CTP出版\nfile pdf\npress 5377\nfile jpg\npress 5380\n"

    def setUp(self):
        super().setUp()
        for name in "pdf", "jpg":
            (self.folder / name).mkdir()

    def test_the_artwork_lies_at_the_gripper_distance_on_every_edge(self):
        self.document("海报.CDR", self.sheet)
        for edge, suffix, expected in ((5368, "-90", (150, 110, 55, 12)), (5369, "-180", (110, 150, 58, 65)),
                                       (5370, "", (150, 110, 55, 78)), (5371, "-0", (110, 150, 12, 65))):
            with self.subTest(edge):
                days = [datetime.date.today()]
                result = self.play(f"open 海报.CDR\n{self.FOLDERS}set 5372 150*110\nset 5373 12\ntick {edge}\n"
                                   "press CTP定位\npress 发布PDF")
                days.append(datetime.date.today())
                *_, day, folder, _ = result.of("shell")[0][0].split("\\\\")
                self.assertIn(day, [f"{d.year}-{d.month}-{d.day}" for d in days])
                self.assertEqual(folder, "海报" + suffix)
                pdf = f"pdf/{day}/{folder}/海报.pdf"
                self.tool("qpdf", "--check", pdf)
                self.tool("pdftoppm", "-r", "200", "-png", "-singlefile", pdf, "plate")
                for picture in "plate.png", "jpg/海报.jpg":
                    self.assertNear(self.extent(picture, 200), (*expected, 40, 20), 0.3)

    def test_jpegs_follow_the_range_and_the_pdf_takes_every_page_but_no_guide(self):
        self.document("Job.cdr", self.sheet, self.sheet, self.sheet)
        result = self.play(f"open Job.cdr\nselect all\ncommand 加辅助线\npress 确定\npage 3\n{self.FOLDERS}"
                           "untick 自动打开文件夹\nchoose 5388 4.0\npress 发布PDF\nlist")
        self.assertEqual((self.files("jpg"), result.of("shell")), (["Job_3.jpg"], []))
        self.assertNotIn("guide", [shape.type for shape in result.shapes()])
        pdf = "pdf/" + self.files("pdf")[0]
        self.assertRegex(self.tool("pdfinfo", pdf), r"(?s)Author: +Administrator.*Pages: +3.*version: +1\.3")

        self.play("setting CtpDg T 200\nsetting CtpDg pgL 1\nopen Job.cdr\ncommand CTP出版\nset 5388 9.9\npress 发布PDF")
        self.assertEqual(self.files("jpg"), ["Job_1.jpg", "Job_2.jpg", "Job_3.jpg"])
        self.assertRegex(self.tool("pdfinfo", pdf), r"version: +1\.5")

    def test_missing_folders_are_reported(self):
        self.document("Job.cdr", self.sheet)
        result = self.play("open Job.cdr\ncommand CTP出版\npress 发布PDF\npress PDF")
        self.assertEqual([line[-1] for line in result.lines], ["请设置JPG路径！", "请设置PDF路径！"])
        result = jobs.play(self.folder, "setting CtpDg Jpg_Path gone\nsetting CtpDg Pdf_Path pdf\n"
                                        "open Job.cdr\ncommand CTP出版\npress 发布PDF")
        self.assertEqual(result.of("message"), [["印前Brisel", "CTP发生错误，请反馈！"]])
        self.assertEqual(len(self.files("pdf")), 1)


class UnsavedDocument(OutputTest):
    """Files are named after the document: one without a name is not published until it is saved."""

    def test_neither_plates_nor_proofs_are_written_for_a_document_without_a_name(self):
        for name in "pdf", "jpg", "proof":
            (self.folder / name).mkdir()
        result = self.play(f"new 100 50\n{Plates.FOLDERS}press 发布PDF\n"
                           "command 样稿导图\nfile proof\npress ...\npress 导出图稿\n")
        self.assertEqual([text for _, text in result.of("message")], ["请先保存文档！"] * 2)
        self.assertEqual((self.files("pdf"), self.files("jpg"), self.files("proof"), result.of("shell")),
                         ([], [], [], []))
        self.document("Job.cdr", self.sheet)
        self.play(f"open Job.cdr\n{Plates.FOLDERS}untick 自动打开文件夹\npress 发布PDF\n")
        self.assertEqual(self.files("jpg"), ["Job.jpg"])


class Proofs(OutputTest):
    def setUp(self):
        super().setUp()
        (self.folder / "proof").mkdir()

    def test_formats_modes_and_areas(self):
        self.document("Job.cdr", self.sheet)
        for steps, name, kind, width in (("", "Job_1.jpg", "JPEG sRGB", 100),
                                         ("choose 5151 灰度\ntick 按物体大小", "Job_1.jpg", "JPEG Gray", 40),
                                         ("choose 5151 CMYK颜色\ntick 叠印黑色", "Job_1.jpg", "JPEG CMYK", 100),
                                         ("set 5151 abc\nset 5155 abc", "Job_1.jpg", "JPEG sRGB", 100),
                                         ("choose 5155 TIF格式", "Job_1.tif", "TIFF CMYK", 100),
                                         ("choose 5155 PSD格式\ntick 按物体大小", "Job_1.psd", "PSD CMYK", 100)):
            with self.subTest(steps):
                self.play(f"open Job.cdr\ncommand 样稿导图\nfile proof\npress ...\nset 5152 127\n{steps}\npress 导出图稿")
                self.assertEqual(self.files("proof"), [name])
                self.assertEqual(self.tool("identify", "-format", "%m %[colorspace] %w", f"proof/{name}[0]"),
                                 f"{kind} {width * 5}")
                if width == 100:
                    self.assertNear(self.extent(f"proof/{name}", 127), (100, 50, 10, 20, 40, 20), 0.3)
                (self.folder / "proof" / name).unlink()

    def test_several_pages_get_a_folder_and_a_wrong_range_is_put_right(self):
        self.document("Job.cdr", self.sheet, jobs.page([], 100, 50), self.sheet)
        attempts = "set 5150 4", "set 5150 0", "set 5130 9", "set 5150 2", "set 5159 proof"
        result = self.play("open Job.cdr\ncommand 样稿导图\nuntick 全部页面\ntick 按物体大小\n"
                           + "".join(f"{step}\npress 导出图稿\n" for step in attempts))
        self.assertEqual([text for _, text in result.of("message")],
                         ["始页不能大于终页！", "始页不能小于1！", "终页不能大于文件页数！", "请输入有效路径！"])
        self.assertEqual(self.files("proof"), ["Job样稿/Job_2.jpg", "Job样稿/Job_3.jpg"])
        self.assertEqual(result.of("shell")[0][0], r"proof\\Job样稿\\")

    def test_a_folder_that_is_not_there_is_refused(self):
        self.document("Job.cdr", self.sheet)
        result = jobs.play(self.folder, "open Job.cdr\ncommand 样稿导图\nset 5159 gone\npress 导出图稿")
        self.assertEqual((result.of("message"), result.of("shell")), ([["Brisel->温馨提示！", "请输入有效路径！"]], []))


unittest.main()
