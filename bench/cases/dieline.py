from benchmark import case


def imposed(n):
    """The staggered arrangement does the most to each copy, and a double-locked cover has the most pieces: without
    a handle, which would cut into its locks at these sizes."""
    return f"new 210 297\ncommand 包装刀线\ntick 复盖\nuntick 提手\ntick 双扣\ntick 自动拼版\nset 4394 {n // 10}\nset 4396 10", "press 生成"


@case("dieline: a carton imposed 10 x 10", 100)
def _(folder, n):
    return imposed(n)


@case("dieline: the most copies", 10_000)
def _(folder, n):
    return imposed(n)
