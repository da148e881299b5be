from benchmark import case
from jobs import page, rectangle, write_document

BLACK = "CMYK,USER,0,0,0,100,0"


def open_named_shapes(folder, n):
    """Every other one has a hairline."""
    shapes = [rectangle(i % 400, i // 400, 0.8, 0.8, name=f"s{i}", outline={"colour": BLACK, "width": 0.05 + i % 2})
              for i in range(n)]
    write_document(folder / "shapes.cdr", [page(shapes)])
    return "open shapes.cdr"


def open_texts(folder, n):
    texts = [{"type": "text", "x": i % 100, "y": i // 100, "text": f"第{i}号 Sample 样品", "size": 6, "fill": BLACK}
             for i in range(n)]
    write_document(folder / "texts.cdr", [page(texts)])
    return "open texts.cdr\ncommand 替换文本\nset 4109 样品\nset 4110 成品"


@case("select: select same", 100_000)
def _(folder, n):
    return open_named_shapes(folder, n) + "\nselect s0\ncommand 选取相同\ntick 填充\ntick 边粗\ntick 尺寸", "press 选取"


@case("select: delete same", 100_000)
def _(folder, n):
    return open_named_shapes(folder, n) + "\nselect s0\ncommand 选取相同\ntick 边粗", "press 删除"


@case("select: outline repair", 100_000)
def _(folder, n):
    return open_named_shapes(folder, n) + "\ncommand 轮廊修改\ntick 圆角", "press 替换轮廊\npress 去除尖角"


@case("select: replace text", 10_000)
def _(folder, n):
    return open_texts(folder, n), "press 替换文本"


@case("select: restyle text", 10_000)
def _(folder, n):
    return open_texts(folder, n), "press 字体风格"
