"""seeds.py FOLDER: makes FOLDER/TARGET/ with small sound inputs, and FOLDER/TARGET.dict with the reader's words."""
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tests/support"), str(ROOT / "tests/workbench")]
from artwork import RED, bitmap, cmyk, drawn_page, inked_page
from jobs import page, rectangle

OUT = pathlib.Path(sys.argv[1])


def place(target, name):
    (OUT / target).mkdir(parents=True, exist_ok=True)
    return OUT / target / f"seed-{name}"


def write(target, texts):
    for number, text in enumerate(texts):
        place(target, number).write_text(text, encoding="utf-8")


def dictionary(target, *patterns):
    """The short texts in the reader's source."""
    source = "".join(path.read_text() for pattern in patterns for path in (ROOT / "workbench").glob(pattern))
    words = sorted(set(re.findall(r'"[@\w.*:]{1,24}"', source)))
    (OUT / f"{target}.dict").write_text("".join(word + "\n" for word in words))


def pictures():
    cmyk, grey, few, bits, clear = "-colorspace CMYK", "-colorspace Gray", "-colors 9 -type Palette", "-monochrome", "-alpha set"
    for kind, variants in {
        "jpg": ["-sampling-factor 2x2", "-interlace Plane -sampling-factor 1x1", cmyk, grey, grey + " -interlace Plane"],
        "png": ["", "-interlace PNG", "-define png:bit-depth=16", few, grey, bits, "-define png:color-type=6"],
        "bmp": ["", few, "-colors 99 -type Palette -compress RLE", "-define bmp:subtype=RGB565", bits, clear],
        "tif": ["-compress none", "-compress LZW", "-compress Zip -depth 16", "-compress RLE -define tiff:endian=msb",
                "-interlace Plane", "-define tiff:tile-geometry=16x16 -compress LZW", "-define tiff:rows-per-strip=2",
                cmyk, few, grey, clear, bits + " -depth 1", bits + " -compress Group4"],
        "psd": ["", "-compress RLE", "-depth 16", cmyk, grey, clear, few, bits + " -depth 1"],
    }.items():
        for number, options in enumerate(variants):
            subprocess.run(["convert", "rose:", "-resize", "19x9!", "-strip", "-units", "PixelsPerInch", "-density", "254",
                            *options.split(), place(kind, f"{number}.{kind}")], check=True)
    (OUT / "photo.png").write_bytes(place("png", "6.png").read_bytes())


def documents():
    shapes = [shape for sheet in (drawn_page(), inked_page()[0]) for shape in sheet["layers"][0]["shapes"]]
    placed = {"matrix": [1, 0.5, 0, 2, 3, 4], "rotation": 30, "outline": {"width": 2, "mitreLimit": 5}}
    shapes += [{**shape, **placed} for shape in shapes[:20]]
    shapes += [{"type": kind, "shapes": shapes[:2], "contents": shapes[4:5], **placed} for kind in ("group", "blend")]
    shapes += [{"type": "guide", "x": 1, "y": 2, "rotation": 90},
               {"type": "text", "x": 1, "y": 2, "width": 30, "height": 20, "underline": "double",
                "runs": [{"text": "a b\nc", "size": 9, "fill": RED + "50"}, {"text": "名片", "bold": True}]},
               {"type": "group", "shapes": [bitmap(1, 2, 3, 4, "cmyk", cmyk(1, 2, 3, 4)),
                                            {**bitmap(5, 6, 7, 8, "", ""), "pixels": 0}]}]
    master = {"width": 9, "height": 9, "layers": [{"kind": "desktop", "shapes": [rectangle(1, 1, 2, 2)]}]}
    write("document", map(json.dumps, [{"pages": [page([shape], 127, 76)]} for shape in shapes] +
                          [{"pages": [page([]), page([])], "master": master, "views": ["a"]}]))


def whole_pdfs():
    plain = place("pdf", "plain")
    subprocess.run(["gs", "-q", "-o", plain, "-dNoOutputFonts", "-sDEVICE=pdfwrite", ROOT / "tests/workbench/artwork.ps"], check=True)
    small = place("pdf", "small")
    subprocess.run(["gs", "-q", "-o", small, "-sDEVICE=pdfwrite", "-c", "0 0 9 9 rectfill showpage"], check=True)
    for number, options in enumerate(["--object-streams=generate", "--linearize --object-streams=generate",
                                      "--object-streams=generate --compress-streams=n", "--stream-data=uncompress"]):
        for source in plain, small:
            subprocess.run(["qpdf", *options.split(), source, f"{source}-{number}"], check=True)


def pdf_objects():
    """Each is a page's contents, its resources, and the objects from number 5 on."""
    ramp = "<</FunctionType 2/Domain[0 1]/C0[0 0 0 0]/C1[0 1 1 0]/N 1>>"
    joined = f"<</FunctionType 3/Domain[0 1]/Bounds[0.5]/Encode[0 1 1 0]/Functions[{ramp}{ramp}]>>"
    axial = f"<</ShadingType 2/ColorSpace/DeviceCMYK/Coords[5 0 60 9]/Extend[true false]/Function{joined}>>"
    radial = f"<</ShadingType 3/ColorSpace/DeviceCMYK/Coords[9 9 2 9 9 30]/Domain[0 1]/BBox[0 0 50 50]/Function{ramp}>>"
    spot, box = "[/Separation/Gold/DeviceCMYK 5 0 R]", "1 2 30 20 re"
    image, form = "/Subtype/Image/Width 2/Height 2/BitsPerComponent 8", "/Subtype/Form/BBox[0 0 40 40]/Matrix[1 0 0 1 2 3]"
    placed, named = "9 0 0 9 1 1 cm /X Do", "/XObject<</X 5 0 R>>"
    pages = [
        ("q 2 0 0 1 3 4 cm 2 w 1 J 1 j 4 M [3 1] 2 d 1 1 m 9 9 l 20 5 25 9 30 1 c 4 4 8 1 v b* Q 1 0 0 RG [2] 0 d 0 0 m 50 9 l S", ""),
        (f"{box} W n /G gs 0 1 0 0 k 0 0 9 9 re B", "/ExtGState<</G<</ca 0.5/CA 1/OP true/OPM 1/BM/Multiply/LW 3/D[[1 2]0]>>>>"),
        ("/A sh /R sh", f"/Shading<</A{axial}/R{radial}>>"),
        (f"/Pattern cs /P scn {box} f", f"/Pattern<</P<</PatternType 2/Matrix[1 0 0 1 0 0]/Shading{axial}>>>>"),
        (f"/C CS 0.5 /P SCN {box} S", "/ColorSpace<</C[/Pattern/DeviceGray]>>/Pattern<</P 5 0 R>>",
         "<</PatternType 1/BBox[0 0 9 9]/XStep 20/YStep 20/Matrix[1 0 0 1 0 0]>>stream\n0 0 5 5 re f"),
        (f"/C cs 0.5 scn {box} f", f"/ColorSpace<</C{spot}>>",
         "<</FunctionType 0/Domain[0 1]/Range[0 1 0 1 0 1 0 1]/Size[2]/Encode[0 1]/BitsPerSample 8>>stream\nabcdwxyz"),
        (f"/C cs 0.5 0 scn {box} f", "/ColorSpace<</C[/DeviceN[/Gold/Black]/DeviceCMYK 5 0 R]>>",
         "<</FunctionType 4/Domain[0 1 0 1]>>stream\n{2 copy gt{1 index 2 mul}{0}ifelse dup 4 1 roll exch 1 atan sin}"),
        (f"/C cs 50 9 9 sc {box} f", "/ColorSpace<</C[/Lab<<>>]>>"),
        (placed, named, f"<<{image}/ColorSpace/DeviceRGB/SMask 6 0 R>>stream\nabcdefghijkl",
         f"<<{image}/ColorSpace/DeviceGray/Decode[1 0]/Filter/A85>>stream\n87cUR~>"),
        (placed, named, f"<<{image}/ColorSpace[/Indexed[/Separation/Gold/DeviceCMYK{ramp}]1<00ff>]/Mask[0 0]/Filter[/AHx/RL]>>stream\n0300010100>"),
        (placed, named, f"<<{image}/ColorSpace[/ICCBased<</N 1>>]/Filter[/AHx/LZW]/DecodeParms[null<</Predictor 2/Columns 2>>]>>stream\n800B6050220C0C8501>"),
        ("9 0 0 9 0 0 cm BI /W 8/H 2/IM true/F[/AHx/CCF]/DP[null<</K -1/Columns 8>>] ID C0> EI BI /W 1/H 1/BPC 8/CS/G ID a EI", ""),
        ("/G gs /X Do", named + "/ExtGState<</G<</ca 0.5>>>>", f"<<{form}/Group<<>>>>stream\n{box} f"),
        (f"/G gs {box} f", f"/Shading<</A{axial}>>/ExtGState<</G<</SMask<</S/Luminosity/G 5 0 R>>>>>>", f"<<{form}>>stream\n/A sh"),
    ]
    write("pdf-objects", ["endobj".join([
        "<</Pages 2 0 R>>", "<</Kids[3 0 R]/MediaBox[0 0 100 50]>>",
        f"<</Contents 4 0 R/Rotate 0/UserUnit 1/Resources<<{resources}>>>>", f"<<>>stream\n{contents}", *more])
        for contents, resources, *more in pages])


pictures()
documents()
whole_pdfs()
pdf_objects()
write("job", sorted({line for job in (ROOT / "examples").glob("*.job") for line in job.read_text().splitlines()}))
write("query", ["@width >= {1.5 mm} and !@com.powerclip.IsNull", "@type = 'text:artistic' or @com.text.story.font < 'O''Neil'"])
dictionary("document", "formats/*_json.cpp", "formats/document_file.cpp", "model/body.cpp", "model/colour.cpp")
dictionary("query", "model/query.cpp")
for name in "pdf", "pdf-objects":
    dictionary(name, "formats/pdf/pdf_reader.cpp", "formats/pdf/reading/*.cpp")
