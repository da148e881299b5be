import math
import subprocess
import time

import jobs
from benchmark import case
from jobs import page, rectangle, write_document


def card(x, y, number):
    def text(left, up, words, size):
        return {"type": "text", "x": x + left, "y": y + up, "text": words, "font": "黑体", "size": size, "fill": "CMYK,USER,0,0,0,100,0"}

    return [rectangle(x, y, 90, 54, "CMYK,USER,20,5,0,0,0", outline={"width": 0.1}),
            {"type": "ellipse", "x": x + 70, "y": y + 34, "width": 15, "height": 15, "fill": "SPOT,0/91/76/0,PANTONE 185 C,100"},
            text(8, 30, "青禾印务 入场券", 18), text(8, 8, f"No. {number:06}", 12)]


def sheet(first, across, down, width, height):
    return page([shape for i in range(across * down) for shape in card(10 + i % across * 96, 10 + i // across * 60, first + i)], width, height)


def open_sheets(folder, n):
    write_document(folder / "cards.cdr", [sheet(20 * i, 4, 5, 420, 320) for i in range(n)])
    return "open cards.cdr"


@case("files: pages of 20 numbered cards to PDF", 2_000)
def _(folder, n):
    return open_sheets(folder, n), "export cards.pdf"


def best_time(folder, command):
    def once():
        start = time.perf_counter()
        subprocess.run(command, cwd=folder, check=True, stdout=subprocess.DEVNULL)
        return time.perf_counter() - start

    return min(once() for _ in range(3))


@case("files: pages of 20 numbered cards from PDF", 200)
def _(folder, n):
    jobs.play(folder, open_sheets(folder, n) + "\nexport cards.pdf")
    seconds = best_time(folder, ["qpdf", "--check", "cards.pdf"])
    print(f"| files: qpdf --check on our PDF of those pages | {n} | | {seconds:.3f} | | | |")
    return "", "open cards.pdf"


@case("files: cards on a 1030 x 790 mm plate to JPEG at 200 dpi", 120)
def _(folder, n):
    write_document(folder / "plate.cdr", [sheet(0, 10, n // 10, 1030, 790)])
    jobs.play(folder, "open plate.cdr\nexport plate.pdf")
    seconds = best_time(folder, ["gs", "-q", "-sDEVICE=jpeg", "-r200", "-o", "theirs.jpg", "plate.pdf"])
    print(f"| files: Ghostscript on our PDF of that plate | {n} | | {seconds:.3f} | | | |")
    return "open plate.cdr", "export plate.jpg 200"


@case("files: shapes drawn at the window's size", 10_000)
def _(folder, n):
    discs = [{"type": "ellipse", "x": i % 125 * 2.3, "y": i // 125 * 2.3, "width": 2, "height": 2, "fill": "CMYK,USER,0,60,0,0,0",
              "outline": {"width": 0.2}} for i in range(n)]
    write_document(folder / "discs.cdr", [page(discs, 297, 210)])
    return "open discs.cdr", "export discs.jpg 100"


@case("files: a long stroke to JPEG at 100 dpi", 1_000_000)
def _(folder, n):
    # A traced line that winds across an A4 page in rows a millimetre apart, a node every 0.05 mm.
    def at(i):
        row, along = divmod(i * 0.05, 190)
        return f"{10 + (190 - along if int(row) % 2 else along):.2f} {10 + row + 0.2 * math.sin(i / 5):.3f}"

    path = "M " + at(0) + " " + " ".join("L " + at(i) for i in range(1, n))
    write_document(folder / "a.cdr", [page([{"type": "curve", "path": path, "outline": {"width": 0.1}}])])
    return "open a.cdr", "export a.jpg 100"
