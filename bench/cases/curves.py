from benchmark import case
from jobs import page, write_document


@case("curves: add nodes along a path", 10_000)
def _(folder, n):
    # An arch that is exactly 200 mm long.
    write_document(folder / "arch.cdr", [page([{"type": "curve", "path": "M 10 10 C 10 110 110 110 110 10"}])])
    return f"open arch.cdr\nselect all\ncommand 增强线段\nset 4291 {200 / n}", "press 4290"
