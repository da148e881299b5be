from benchmark import case
from jobs import page, rectangle, write_document


def open_patches(folder, n):
    """A tenth as many RGB colours as shapes."""
    def colour(i):
        return f"RGB,USER,{i % 100},{i // 100},200"

    write_document(folder / "patches.cdr", [page([rectangle(i % 400, i // 400, 0.8, 0.8, colour(i // 10)) for i in range(n)])])
    return "open patches.cdr"


@case("colour: list the colours of shapes", 100_000)
def _(folder, n):
    return open_patches(folder, n) + "\ncommand 文档颜色", "press 获取"


@case("colour: convert all listed colours", 100_000)
def _(folder, n):
    return open_patches(folder, n) + "\ncommand 文档颜色\npress 获取", "press 转为四色"


@case("colour: replace one colour", 100_000)
def _(folder, n):
    return open_patches(folder, n) + "\ncommand 替换颜色\npress 获取文件颜色\nrow 4373 1\nright-row 4373 2", "press 替换颜色"


@case("colour: all to CMYK", 100_000)
def _(folder, n):
    return open_patches(folder, n) + "\ncommand 颜色转换", "press 全转CMYK"


@case("colour: open and close the separation preview", 100_000)
def _(folder, n):
    return open_patches(folder, n), "command 分色预览\nclose"


@case("colour: replace in the characters of a text", 20_000)
def _(folder, n):
    runs = [{"text": "word ", "fill": f"GRAY,USER,{i % 2}"} for i in range(n // 5)]
    write_document(folder / "text.cdr", [page([{"type": "text", "x": 0, "y": 0, "width": 200, "height": 290, "runs": runs}])])
    return "open text.cdr\ncommand 替换颜色\ncolour GRAY,USER,1\npress 4236\ncolour red\npress 4237", "press 替换颜色"
