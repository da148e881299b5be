"""Pages for the tests of files."""
from jobs import page, rectangle

RED = "SPOT,0/90/80/0,Warm Red,"
REGISTRATION = "REGISTRATION,USER,All,100"


def cmyk(*inks):
    return "CMYK,USER,%d,%d,%d,%d,0" % inks


def rgb(*light):
    return "RGB,USER,%d,%d,%d" % light


def bitmap(x, y, width, height, mode, colour, inks=None, **more):
    pixels = {"mode": mode, "width": 4, "height": 4, "colour": colour} | ({"inks": inks} if inks else {})
    return {"type": "bitmap", "x": x, "y": y, "width": width, "height": height, "pixels": pixels, **more}


def inked_page():
    """Patches of 10 mm along a cyan band, with what each must put on the plates in the middle."""
    black, yellow = cmyk(0, 0, 0, 100), cmyk(0, 0, 100, 0)
    patches = [
        ({"fill": cmyk(10, 20, 30, 40)}, dict(Cyan=10, Magenta=20, Yellow=30, Black=40)),
        ({"fill": RED + "60"}, dict(Warm_Red=60)),
        ({"fill": RED + "100", "overprintFill": True}, dict(Cyan=100, Warm_Red=100)),
        ({"fill": black}, dict(Black=100)),
        ({"fill": black, "overprintFill": True}, dict(Cyan=100, Black=100)),
        ({"fill": "GRAY,USER,0", "overprintFill": True}, dict(Cyan=100, Black=100)),
        ({"fill": cmyk(0, 0, 0, 0), "overprintFill": True}, dict(Cyan=100)),
        ({"fill": REGISTRATION}, dict(Cyan=100, Magenta=100, Yellow=100, Black=100, Warm_Red=100)),
        ({"fill": "none", "outline": {"colour": yellow, "width": 10.2}, "overprintOutline": True, "width": 0.01, "x": 85,
          "y": 5, "height": 0.01}, dict(Cyan=100, Yellow=100)),
        ({"fill": yellow, "transparency": {"uniform": 75}}, dict(Cyan=75, Yellow=25)),
        ({"fill": yellow, "transparency": {"uniform": 0, "merge": "multiply"}}, dict(Cyan=100, Yellow=100)),
        ({"fill": {"fountain": "linear", "stops": [RED + "100", yellow]}}, dict(Warm_Red=50, Yellow=50)),
        ({"fill": {"fountain": "linear", "angle": 90, "stops": [cmyk(0, 0, 0, 0), black]}, "overprintFill": True},
         dict(Cyan=100, Black=50)),
    ]
    shapes = [{**rectangle(10 * i, 0, 10, 10), **keys} for i, (keys, _) in enumerate(patches)]
    shapes += [bitmap(130, 0, 10, 10, "duotone", "GRAY,USER,102", [RED + "100", black]),
               bitmap(140, 0, 10, 10, "grey", "GRAY,USER,102", overprintFill=True),
               bitmap(150, 0, 10, 10, "cmyk", cmyk(0, 40, 0, 20))]
    expected = [inks for _, inks in patches] + [dict(Warm_Red=60, Black=60), dict(Cyan=100, Black=60), dict(Magenta=40, Black=20)]
    return page([rectangle(0, 0, 160, 10), *shapes], 160, 10), {10 * i + 5: inks for i, inks in enumerate(expected)}


def drawn_page():
    """One of everything, in RGB, on 127 x 76.2 mm. It places photo.png."""
    blue, red, black, white = rgb(0, 80, 200), rgb(220, 30, 30), rgb(0, 0, 0), rgb(255, 255, 255)
    zigzag = "M {0} 42 L {1} 54 L {2} 42"
    photo = {"type": "bitmap", "file": "photo.png", "y": 3, "width": 20, "height": 15}
    return page([
        rectangle(2, 60, 20, 12, blue, rotation=20, outline={"colour": red, "width": 2}),
        rectangle(28, 60, 14, 12, blue, outline={"colour": red, "width": 3, "behindFill": True}),
        {"type": "curve", "path": "M 48 58 L 66 58 L 66 74 L 48 74 Z M 52 62 L 62 62 L 62 70 L 52 70 Z", "fill": red},
        {"type": "curve", "path": "M 70 58 C 70 80 90 80 90 58", "fill": blue, "outline": {"colour": black, "width": 1}},
        {"type": "ellipse", "x": 96, "y": 56, "width": 26, "height": 18, "fill": rgb(240, 240, 0),
         "outline": {"colour": black, "width": 1}, "contents": [rectangle(90, 50, 18, 30, red), {**photo, "x": 108, "y": 60}]},
        *[{"type": "curve", "path": zigzag.format(x, x + 5, x + 10), "outline": {"colour": blue, "width": 3, "join": join, "caps": caps}}
          for x, join, caps in [(4, "mitre", "butt"), (20, "round", "round"), (36, "bevel", "square")]],
        {"type": "text", "x": 52, "y": 42, "text": "名片 Aa名", "font": "黑体", "size": 30, "fill": black},
        {"type": "text", "x": 102, "y": 42, "text": "印前", "font": "黑体", "size": 32,
         "fill": {"fountain": "linear", "stops": [red, blue]}},
        rectangle(2, 22, 28, 15, {"fountain": "linear", "angle": 30, "stops": [red, {"at": 30, "colour": white}, blue]}),
        rectangle(34, 22, 24, 15, {"fountain": "radial", "stops": [white, blue]}, rotation=10),
        rectangle(62, 22, 20, 15, {"pattern": 8, "front": red, "back": white}),
        rectangle(86, 22, 18, 15, blue, transparency={"fountain": "linear", "stops": [white, black]}),
        rectangle(108, 22, 16, 15, blue, transparency={"pattern": 8, "front": white, "back": black}),
        {**photo, "x": 2}, {**photo, "x": 28, "rotation": 90}, {**photo, "x": 54, "path": "M 54 3 L 74 3 L 64 18 Z"},
        rectangle(80, 3, 15, 15, blue, transparency={"uniform": 50}),
    ], 127, 76.2)


def make_photo(test):
    """A quarter each of red, green, blue and clear."""
    test.tool("convert", "-size", "40x30", "xc:none", "+antialias", "-fill", "red", "-draw", "rectangle 0,0 19,14",
              "-fill", "lime", "-draw", "rectangle 20,0 39,14", "-fill", "blue", "-draw", "rectangle 0,15 19,29", "photo.png")
