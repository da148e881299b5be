from benchmark import case
from jobs import page, rectangle, write_document


def open_pages(folder, n, shape):
    write_document(folder / "a.cdr", [page([shape(i % 40 * 5, i // 40 * 5) for i in range(n // 100)])] * 100)
    return "open a.cdr"


@case("quick: rich black to K", 100_000)
def _(folder, n):
    return open_pages(folder, n, lambda x, y: rectangle(x, y, 4, 4, "CMYK,USER,90,80,80,100,0")), "command 转四色黑"


@case("quick: remove white overprint", 100_000)
def _(folder, n):
    white = "CMYK,USER,0,0,0,0,0"
    return open_pages(folder, n, lambda x, y: rectangle(x, y, 4, 4, white, overprintFill=True)), "command 白色叠印"


@case("quick: texts to curves", 10_000)
def _(folder, n):
    text = {"type": "text", "text": "名片 No.12", "size": 8, "fill": "CMYK,USER,0,0,0,100,0"}
    return open_pages(folder, n, lambda x, y: {**text, "x": x, "y": y}), "command 字体转曲"
