from benchmark import case
from jobs import page, rectangle, write_document


@case("drawing: add nodes along a path", 10_000)
def _(folder, n):
    # An arch that is exactly 200 mm long.
    write_document(folder / "arch.cdr", [page([{"type": "curve", "path": "M 10 10 C 10 110 110 110 110 10"}])])
    return f"open arch.cdr\nselect all\ncommand 增强线段\nset 4291 {200 / n}", "press 4290"


@case("drawing: a query of five terms", 100_000)
def _(folder, n):
    write_document(folder / "a.cdr", [page([rectangle(0, 0, 1, 1 + i / 100, name=f"s{i}") for i in range(n)])])
    return "open a.cdr\nselect s0\ncommand 选取相同\ntick 填充\ntick 边色\ntick 边粗\ntick 尺寸", "press 选取"


@case("drawing: set and measure texts", 10_000)
def _(folder, n):
    write_document(folder / "a.cdr", [page([{"type": "text", "x": 0, "y": 0, "text": f"甲{i}"} for i in range(n)])])
    return "open a.cdr\ncommand 替换文本\nset 4109 甲\nset 4110 编号No.", "press 替换文本\nlist"
