from benchmark import case
from jobs import page, rectangle, write_document

INK = "CMYK,USER,0,0,0,100,0"


@case("impose: labels with marks", 10_000)
def _(folder, n):
    label = {"type": "group", "shapes": [rectangle(10, 980, 8, 8), rectangle(12, 982, 4, 4, INK)]}
    write_document(folder / "label.cdr", [page([label], 1000, 1000)])
    setup = f"""setting MKDg T 0
open label.cdr
select all
command 角线功能
set 6111 100
set 6112 1.5
set 6113 {n // 100}
set 6114 1.5
tick 加角线"""
    return setup, "press 单一拼版"


@case("impose: pages, face and back, with marks", 1_000)
def _(folder, n):
    write_document(folder / "cards.cdr", [page([rectangle(0, 0, 96, 60), rectangle(10, 10, 30, 5, INK)], 96, 60)] * n)
    setup = """open cards.cdr
command 普通拼版
set 4300 2
set 4302 5
tick 加角线"""
    return setup, "press 4311\npress 4312"
