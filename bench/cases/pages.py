from benchmark import case
from jobs import page, rectangle, write_document


def text(x, y, name):
    return {"type": "text", "x": x, "y": y, "text": "0", "font": "黑体", "size": 10, "name": name}


def open_book(folder, n):
    write_document(folder / "book.cdr", [page([rectangle(0, 0, 210, 297), text(20, 10, "folio")])] * n)
    return "open book.cdr"


@case("pages: records to cards", 10_000)
def _(folder, n):
    write_document(folder / "card.cdr",
                   [page([rectangle(0, 0, 90, 50), text(5, 5, "@Nob"), text(5, 20, "@姓名"), text(5, 35, "@部门")])])
    records = "".join(f"员工{i}\t第{i % 40}车间\r\n" for i in range(n))
    (folder / "data.txt").write_bytes(("姓名\t部门\r\n" + records).encode("gbk"))
    return "open card.cdr\nselect all\ncommand 可变数据\nfile data.txt", "press 载入数据\npress 生成"


@case("pages: objects to pages", 2_000)
def _(folder, n):
    write_document(folder / "grid.cdr", [page([rectangle(i % 40 * 12, i // 40 * 12, 10, 10) for i in range(n)])])
    return "open grid.cdr\nselect all\ncommand 页面拆分", "press 拆分到页"


@case("pages: pair and split", 1_000)
def _(folder, n):
    return open_book(folder, n) + "\ncommand 页面拆分\ntick 4160", "press 4227\npress 拆分对页"


@case("pages: merge four up", 1_000)
def _(folder, n):
    return open_book(folder, n) + "\ncommand 页面拆分\ntick 4172\nset 4163 2\nset 4166 2", "press 4229"


@case("pages: number and restore", 1_000)
def _(folder, n):
    return open_book(folder, n) + "\nselect folio\ncommand 生成页码", "press 生成页码\npress 快速还原"


@case("pages: position on plates", 1_000)
def _(folder, n):
    remembered = "setting CtpDg T 1\nsetting CtpDg pgC 0\nsetting CtpDg pgL 1\n"
    return remembered + open_book(folder, n) + '\ncommand CTP出版\nset 5372 "1030*790 48"', "press CTP定位"
