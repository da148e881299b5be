from benchmark import case
from jobs import page, rectangle, write_document


def line(path, **more):
    return {"type": "curve", "path": path, "outline": {}, **more}


def open_shapes(folder, shapes):
    write_document(folder / "a.cdr", [page(shapes)])
    return "open a.cdr\n"


def objects(n):
    return [rectangle(i % 100, i // 100, 0.5 + i % 3, 0.5, name="object") for i in range(n)]


@case("arrange: distribute beside an anchor", 10_000)
def _(folder, n):
    return (open_shapes(folder, objects(n) + [rectangle(0, 200, 10, 10)]) + "select object\ncommand 分布对齐\nclick 5 205",
            "press 4209")


@case("arrange: distribute along a path", 10_000)
def _(folder, n):
    path = line(f"M 0 200 C {n} 900 {2 * n} -500 {3 * n} 200")
    return open_shapes(folder, objects(n) + [path]) + "select object\ncommand 路径分布\nclick 0 200", "press 指定分布"


@case("arrange: wave nodes", 10_000)
def _(folder, n):
    return open_shapes(folder, [line(f"M 0 0 C {n / 3} 50 {n / 2} -50 {n} 0")]) + "select all\ncommand 增强线段", "press 4289"


@case("arrange: bevel lines", 1_000)
def _(folder, n):
    hatching = {"type": "group", "shapes": [line(f"M 0 {200 * i / n} L 200 {200 * i / n}") for i in range(n)]}
    relief = {"type": "ellipse", "x": 10, "y": 10, "width": 180, "height": 180}
    return open_shapes(folder, [hatching, relief]) + "select all\ncommand 矢量斜面", "press 生成"


@case("arrange: quick copy to pages", 1_000)
def _(folder, n):
    return open_shapes(folder, objects(5)) + f"select all\ncommand 快速复制\nset 4193 {n}", "press 快速复制"
