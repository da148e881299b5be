import math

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


@case("quick: contour frame round a scalloped outline", 10_000)
def _(folder, n):
    # A curved scallop every 1.5 mm round a circle, as a traced sticker has.
    radius = 1.5 * n / (2 * math.pi)
    at = lambda i, r: f"{radius + 10 + r * math.cos(2 * math.pi * i / n):.4f} {radius + 10 + r * math.sin(2 * math.pi * i / n):.4f}"
    path = f"M {at(0, radius)} " + " ".join(f"C {at(i - 0.7, radius + 0.3)} {at(i - 0.3, radius + 0.3)} {at(i, radius)}" for i in range(1, n + 1)) + " Z"
    side = 2 * radius + 20
    write_document(folder / "a.cdr", [page([{"type": "curve", "path": path, "fill": "CMYK,USER,0,0,0,20,0"}], side, side)])
    return "open a.cdr\nselect all\ncommand 加出血框\ntick 轮廊图\nset 1029 3", "press 确定"
