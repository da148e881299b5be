from benchmark import case
from jobs import page, rectangle, write_document


def open_book(folder, n, **more):
    shapes = [rectangle(i % 40 * 5, i // 40 * 5, 4, 4, **more) for i in range(1000)]
    write_document(folder / "book.cdr", [page(shapes)] * (n // 1000))
    return "open book.cdr\ncommand 印前检查\ntick 全部页面"


@case("preflight: plain shapes, 1,000 a page", 100_000)
def _(folder, n):
    return open_book(folder, n), "press 查找"


@case("preflight: find and fix on every shape", 100_000)
def _(folder, n):
    return open_book(folder, n, fill="CMYK,USER,0,0,0,0,0", overprintFill=True), "press 查找"


@case("preflight: list findings and locate the last", 100_000)
def _(folder, n):
    setup = open_book(folder, n, fill="CMYK,USER,100,100,100,100,0") + "\npress 查找"
    return setup, f"choose 4276 4色黑\nrow 4264 {n + n // 1000}"
