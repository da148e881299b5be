"""The job runner, from the command line."""
import unittest

import jobs
from jobs import page, rectangle


class Jobs(jobs.JobTest):
    def test_lists_pages_shapes_and_guides_in_the_agreed_form(self):
        inner = rectangle(12, 22, 1, 1, name="a\tb\\")
        self.document("名 片.cdr", page([{"type": "group", "name": "g", "shapes": [
            rectangle(10, 20, 30, 10, rotation=90, contents=[inner])]}], 100, 50))
        result = self.play('\ufeffopen "名 片.cdr"  # a comment\r\n\nselect g\ncommand 加辅助线\npress 确定\nlist')
        cyan = "CMYK,USER,100,0,0,0,0"
        self.assertEqual(result.lines[:6], [
            ["page", "1", "100.000", "50.000", ""],
            ["shape", "0", "group", "20.000", "10.000", "10.000", "30.000", "g", "none", ""],
            ["shape", "1", "rectangle", "20.000", "10.000", "10.000", "30.000", "", cyan, ""],
            ["shape", "2", "rectangle", "27.000", "12.000", "1.000", "1.000", "a\\tb\\\\", cyan, ""],
            ["page", "0", "100.000", "50.000", ""],
            ["shape", "0", "guide", "20.000", "0.000", "0.000", "0.000", "", "none", ""]])

    def test_works_modal_dialogs_and_goes_on_after_a_notice(self):
        result = self.play("""
            setting About Web https://example.org/
            command 印前Brisel
            press 出血设置
            set 5007 3
            tick "拉伸 方式"
            press 确定
            press 用户网页
            press 出血设置
            show 5007
            close
            new 100 100
            command 适合页面
            window 版权
            press 适合设置""")
        self.assertEqual(result.lines, [["shell", "https://example.org/", ""], ["text", "3"],
                                        ["message", "Brisel->温馨提示！", "请选择对象！"]])

    def test_saves_and_undoes(self):
        self.document("a.cdr", page([rectangle(0, 0, 10, 10)]))
        self.play("open a.cdr\nselect all\nduplicate\nmove 5 7\nmove 1 1\nundo\nundo\nredo\nsave a.cdr")
        self.assertEqual([(s.left, s.bottom) for s in self.play("open a.cdr\nlist").shapes()], [(0, 0), (5, 7)])

    def test_stops_with_one_line_that_says_where_and_changes_no_file(self):
        (self.folder / "broken.cdr").write_text('{"pages": [\n{"width": }]}')
        (self.folder / "foreign.cdr").write_bytes(b"RIFF\0\0\0\0")
        self.document("odd.cdr", page([rectangle(0, 0, 1, 1), rectangle(0, 0, 1, 1, colour="red")]))
        for steps, error in [
            ("new 10 10\nsave out.cdr\nfly", 'steps.job:3: unknown step "fly"'),
            ("new 10", ":1: expected: new WIDTH HEIGHT"),
            ("new 10 ten", ':1: "ten" is not'),
            ('open "a', ":1: a quote is not closed"),
            ("open missing.cdr", ":1: cannot read missing.cdr"),
            ("open broken.cdr", "malformed at line 2"),
            ("open foreign.cdr", "commercial host"),
            ("open odd.cdr", 'pages[0].layers[0].shapes[1]: unknown key "colour"'),
            ("new 10 10\nsave nowhere/out.cdr", ":2: cannot write"),
            ("list", ":1: no document is open"),
            ("command 无", ":1: there is no command"),
            ("press 确定", ":1: no tool window is open"),
            ("command 印前Brisel\npress 无", ":2: the window"),
            ("command 印前Brisel\npress 用户网页", ":2: the control 用户网页 is disabled"),
            ("command 加辅助线\ntick 4198", ":2: the control 4198 is hidden"),
            ("command 印前Brisel\npress 出血设置\nset 1 x", ":3: the control 1 cannot be typed into"),
        ]:
            with self.subTest(steps):
                self.assertIn(error, self.refusal(steps))
        self.assertIn("cannot load the plug-in", self.refusal("new 10 10", "--plugin", "missing.dll"))
        self.assertEqual({file.name for file in self.folder.iterdir()},
                         {"broken.cdr", "foreign.cdr", "odd.cdr", "steps.job"})

    def test_stops_after_a_failed_host_call(self):
        self.document("a.cdr", page([rectangle(0, 0, 10, 10)]))
        (self.folder / "pictures").mkdir()
        (self.folder / "pictures/torn.jpg").write_bytes(b"not a picture")
        error = self.refusal("open a.cdr\ncommand 导入文件\nfile pictures\npress 选择文件夹\nuntick 全选\ntick 全选\npress 导入文件")
        self.assertIn(":7: a host call failed: ImportFilter.Finish", error)


unittest.main()
