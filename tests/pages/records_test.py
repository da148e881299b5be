"""A data run from a customer's file: GBK, CRLF, and photographs beside it."""
import unittest

import jobs
import judges

RED, GREEN, GREY = (200, 0, 0), (0, 160, 0), (128, 128, 128)


class Records(judges.FileTest):
    def test_every_record_appears_once_in_order_with_its_own_photograph(self):
        (self.folder / "名单").mkdir()
        for name, colour in ("名单/张三", RED), ("名单/李四", GREEN), ("secret", RED), ("blank", GREY):
            self.tool("convert", "-size", "30x40", f"xc:rgb{colour}", "-type", "TrueColor", f"{name}.jpg")
        # The second byte of 癨 is a backslash.
        records = [("张三", "张三", RED), ("王癨", "无", GREY), ("李四", "李四", GREEN),
                   ("赵六", "..\\secret", GREY), ("孙七", "../secret", GREY)]
        lines = ["姓名\t相片", *(f"{name}\t{photo}" for name, photo, _ in records)]
        (self.folder / "名单/员工.txt").write_bytes("".join(line + "\r\n" for line in lines).encode("gbk"))
        self.document("badge.cdr", jobs.page([
            jobs.rectangle(0, 0, 60, 40),
            {"type": "bitmap", "file": "blank.jpg", "x": 5, "y": 5, "width": 20, "height": 30, "name": "photo"},
            {"type": "text", "x": 30, "y": 20, "text": "某某", "font": "黑体", "size": 12, "name": "name"}]))

        shapes = self.play("""open badge.cdr
            command 可变数据
            file 名单/员工.txt
            press 载入数据
            select photo
            heading 4261 相片
            select name
            heading 4261 姓名
            set 4245 5
            set 4247 1
            select all
            press 生成
            list
            export badges.png 50""").shapes()

        self.assertEqual([shape.text for shape in shapes if shape.type == "text"], [record[0] for record in records])
        self.assertEqual([(shape.left, shape.width) for shape in shapes if shape.depth == 0],
                         [(5 + 63 * i, 60) for i in range(5)])
        self.assertEqual([shape[3:7] for shape in shapes if shape.name == "@相片"],
                         [(10 + 63 * i, 10, 20, 30) for i in (0, 0, 1, 2, 2, 3, 4)])
        sheet = self.picture("badges.png", dpi=50)
        for i, record in enumerate(records):
            self.assertNear(sheet.at(20 + 63 * i, 25), record[2], 6)


unittest.main()
