from benchmark import case
from jobs import page, rectangle, write_document


def open_grid(folder, n):
    write_document(folder / "grid.cdr", [page([rectangle(i % 400, i // 400, 0.8, 0.8, name=f"s{i}") for i in range(n)])])
    return "open grid.cdr"


@case("core: collect shapes", 100_000)
def _(folder, n):
    return open_grid(folder, n), "command 全部解锁"


@case("core: duplicate, move and undo", 100_000)
def _(folder, n):
    return open_grid(folder, n) + "\nselect all", "duplicate\nmove 1 1\nundo\nundo"


@case("core: 1,000 small undos among shapes", 100_000)
def _(folder, n):
    return open_grid(folder, n) + "\nselect s7" + "\nmove 1 1" * 1000, "undo\n" * 1000
