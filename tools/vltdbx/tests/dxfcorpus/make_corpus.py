"""Writes the DXF corpus of drawings as other programs write them, with ezdxf.

Usage: make_corpus.py OUTDIR [NAME...]

Every file holds a drawing with each entity kind the host has that its DXF
version knows (model space with a dimension of each kind, a block with
attributes, a layout with a viewport and a paper-space entity).  Besides the versions R12 to R2018 there are
variants: no owner handles (330), 999 comments, ANSI_1252 text, names in
pointer groups, binary DXF, the degenerate entities peers write, and
pstoedit's DXF (R12 and R14 forms) of figure.ps, and the shapes other
writers give their files (peer_files.py).  Without NAMEs every file is
written; a name is the file's stem.
"""
import os
import re
import subprocess
import sys

import ezdxf
import peer_files
from ezdxf.lldxf.const import DXF12, DXF2000, DXF2004, DXF2007, DXF2010, DXF2013, DXF2018

VERSIONS = {
    "R12": DXF12,
    "R2000": DXF2000,
    "R2004": DXF2004,
    "R2007": DXF2007,
    "R2010": DXF2010,
    "R2013": DXF2013,
    "R2018": DXF2018,
}


def add_tables(doc):
    doc.layers.add("Walls", color=1)
    doc.layers.add("Dashed", color=3, linetype="DASHED")
    if "DASHED" not in doc.linetypes:
        doc.linetypes.add("DASHED", pattern=[0.6, 0.5, -0.1], description="Dashed __ __ __")
    doc.styles.add("Narrow", font="arial.ttf")


def add_block(doc):
    block = doc.blocks.new("COLUMN", base_point=(1, 1))
    block.add_line((0, 0), (2, 0), dxfattribs={"layer": "Walls"})
    block.add_circle((1, 1), 0.5)
    block.add_attdef("MARK", (0, -1), dxfattribs={"height": 0.25, "prompt": "Mark"})
    block.add_attdef("LEVEL", (0, -1.5), dxfattribs={"height": 0.25})
    return block


def add_model_space(doc, r12):
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "Walls", "color": 1})
    msp.add_line((0, 0), (0, 10), dxfattribs={"layer": "Dashed", "linetype": "DASHED"})
    msp.add_circle((5, 5), 2)
    msp.add_arc((5, 5), 3, 0, 90)
    msp.add_point((7, 7))
    msp.add_text("Plan", dxfattribs={"height": 0.5, "style": "Narrow"}).set_placement((1, 11))
    msp.add_solid([(12, 0), (14, 0), (12, 2), (14, 2)])
    msp.add_3dface([(15, 0, 0), (17, 0, 0), (17, 2, 1), (15, 2, 1)])
    msp.add_polyline2d([(0, 12), (4, 12), (4, 14)], dxfattribs={"layer": "Walls"})
    bulged = msp.add_polyline2d([(6, 12), (8, 12)], format="xyb", close=True)
    bulged.vertices[0].dxf.bulge = 1.0
    msp.add_polyline3d([(0, 16, 0), (2, 16, 1), (4, 17, 2)])
    mesh = msp.add_polymesh((3, 2))
    for m in range(3):
        for n in range(2):
            mesh.set_mesh_vertex((m, n), (20 + m, n, (m * n) * 0.5))
    ref = msp.add_blockref("COLUMN", (20, 10), dxfattribs={"rotation": 30})
    ref.add_auto_attribs({"MARK": "C1", "LEVEL": "+3.00"})
    msp.add_blockref("COLUMN", (24, 10), dxfattribs={"xscale": 2, "yscale": 2})
    if r12:
        return
    msp.add_lwpolyline([(0, 20, 0, 0, 0.5), (5, 20, 0, 0, 0), (5, 25, 0, 0, 0)], format="xyseb",
                       close=True, dxfattribs={"const_width": 0.1})
    msp.add_ellipse((10, 22), major_axis=(3, 0), ratio=0.5, start_param=0, end_param=4.0)
    msp.add_ray((30, 0), (1, 1, 0))
    msp.add_xline((30, 5), (1, 0, 0))
    msp.add_mtext("Wall {\\fArial|b1;thick}\\Pnext line", dxfattribs={"char_height": 0.4, "width": 6}).set_location(
        (12, 20))
    msp.add_spline([(0, 30), (3, 33), (6, 30), (9, 33)])
    msp.add_open_spline([(12, 30), (14, 34), (16, 30), (18, 34), (20, 30)], degree=3)
    hatch = msp.add_hatch(color=5)
    hatch.paths.add_polyline_path([(30, 20), (36, 20), (36, 26), (30, 26)], is_closed=True)
    pattern = msp.add_hatch(color=2)
    pattern.set_pattern_fill("ANSI31", scale=0.5)
    edges = pattern.paths.add_edge_path()
    edges.add_line((40, 20), (46, 20))
    edges.add_arc((43, 20), 3, 0, 180)
    sub = msp.add_mesh()
    with sub.edit_data() as data:
        data.vertices = [(50, 0, 0), (52, 0, 0), (52, 2, 0), (50, 2, 0), (51, 1, 2)]
        data.faces = [(0, 1, 4), (1, 2, 4), (2, 3, 4), (3, 0, 4)]


def add_dimensions(doc, r12):
    """One dimension of each kind, each with the block ezdxf renders for it
    (ezdxf's own dimension styles, made with the drawing)."""
    msp = doc.modelspace()
    msp.add_linear_dim(base=(0, -3), p1=(0, 0), p2=(10, 0)).render()
    msp.add_linear_dim(base=(12, 0), p1=(10, 0), p2=(10, 10), angle=90).render()
    msp.add_aligned_dim(p1=(0, 10), p2=(4, 14), distance=1).render()
    msp.add_radius_dim(center=(5, 5), radius=2, angle=45).render()
    msp.add_diameter_dim(center=(5, 5), radius=2, angle=135).render()
    msp.add_angular_dim_2l(base=(8, 16), line1=((6, 12), (10, 12)), line2=((6, 12), (9, 15))).render()
    msp.add_angular_dim_3p(base=(8, 20), center=(6, 18), p1=(9, 18), p2=(6, 21)).render()
    msp.add_ordinate_x_dim(feature_location=(7, 7), offset=(0, 4), origin=(0, 0)).render()
    msp.add_ordinate_y_dim(feature_location=(7, 7), offset=(4, 0), origin=(0, 0)).render()
    if r12 or doc.dxfversion < "AC1018":
        return
    msp.add_arc_dim_3p(base=(30, 14), center=(30, 10), p1=(33, 10), p2=(30, 13)).render()


def add_layout(doc, r12):
    layout = doc.layouts.active_layout()
    layout.add_text("Sheet 1", dxfattribs={"height": 2}).set_placement((20, 10))
    if r12:
        return
    viewport = layout.add_viewport(center=(150, 100), size=(200, 150), view_center_point=(10, 10), view_height=40)
    # Peers number the viewports of a layout as they like.
    viewport.dxf.id = 8


def drawing(version):
    r12 = version == DXF12
    doc = ezdxf.new(version)
    add_tables(doc)
    add_block(doc)
    add_model_space(doc, r12)
    add_dimensions(doc, r12)
    add_layout(doc, r12)
    return doc


def degenerate():
    """Entities without their parts, as broken peers write them."""
    doc = ezdxf.new(DXF2018)
    msp = doc.modelspace()
    msp.add_polyline2d([])
    msp.add_polyline3d([])
    msp.add_polymesh((2, 2)).dxf.m_count = 0
    msp.add_lwpolyline([])
    msp.add_text("")
    msp.add_mtext("")
    msp.add_hatch()
    self_block = doc.blocks.new("SELF")
    self_block.add_line((0, 0), (1, 1))
    self_block.add_blockref("SELF", (2, 2))
    msp.add_blockref("SELF", (0, 0))
    msp.add_line((5, 5), (5, 5))
    return doc


# The text transforms read and write the files byte for byte (Latin-1), so
# that texts in a code page stay as they are.


def without_owners(path):
    """Drops the 330 groups of the entities (BLOCKS and ENTITIES sections),
    as writers of older programs do."""
    with open(path, "r", encoding="latin-1") as f:
        pairs = f.read().split("\n")
    out = []
    section = None
    for i in range(0, len(pairs) - 1, 2):
        code, value = pairs[i].strip(), pairs[i + 1]
        if pairs[i - 2].strip() == "0" and pairs[i - 1].strip() == "SECTION" and code == "2":
            section = value.strip()
        if code == "330" and section in ("BLOCKS", "ENTITIES"):
            continue
        out += [pairs[i], value]
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def with_comments(path):
    """999 comments at the start and before every section and table."""
    with open(path, "r", encoding="latin-1") as f:
        lines = f.read().split("\n")
    out = ["999", "written by the corpus script"]
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1]
        if code == "0" and value.strip() in ("SECTION", "TABLE", "BLOCK", "LINE", "EOF"):
            out += ["999", "comment before " + value.strip()]
        out += [lines[i], value]
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def with_names_in_pointers(path):
    """Names where handles belong, as R12-style writers put them: the
    dimension style names its text style (340 Standard) and leaves its arrow
    block empty (341), the layers name a plot style the drawing lacks (390)."""
    with open(path, "r", encoding="latin-1") as f:
        pairs = f.read().split("\n")
    out = []
    record = None
    for i in range(0, len(pairs) - 1, 2):
        code, value = pairs[i].strip(), pairs[i + 1]
        if code == "0":
            if record == "DIMSTYLE":
                out += ["340", "Standard", "341", ""]
            record = value.strip()
        if record == "LAYER" and code == "390":
            value = "Normal"
        out += [pairs[i], value]
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def ansi_text():
    """Texts in the drawing's code page (pre-R2007), one \\U+ escape for a
    character the page lacks."""
    doc = ezdxf.new(DXF2000)
    doc.header["$DWGCODEPAGE"] = "ANSI_1252"
    doc.layers.add("Wände")
    msp = doc.modelspace()
    msp.add_text("Wände", dxfattribs={"layer": "Wände", "height": 1})
    msp.add_text("Größe 5 µm", dxfattribs={"height": 1}).set_placement((0, 2))
    msp.add_mtext("Fläche \u03b1", dxfattribs={"char_height": 1}).set_location((0, 4))
    return doc


def write(name, outdir):
    path = os.path.join(outdir, name + ".dxf")
    m = re.fullmatch(r"every_(R\d+)", name)
    if m:
        drawing(VERSIONS[m.group(1)]).saveas(path)
    elif name == "every_R2000_no330":
        drawing(DXF2000).saveas(path)
        without_owners(path)
    elif name == "every_R2018_no330":
        drawing(DXF2018).saveas(path)
        without_owners(path)
    elif name == "every_R2018_comments":
        drawing(DXF2018).saveas(path)
        with_comments(path)
    elif name == "every_R2018_names":
        drawing(DXF2018).saveas(path)
        with_names_in_pointers(path)
    elif name == "every_R2018_binary":
        drawing(DXF2018).saveas(path, fmt="bin")
    elif name == "every_R12_binary":
        drawing(DXF12).saveas(path, fmt="bin")
    elif name == "ansi1252_R2000":
        ansi_text().saveas(path, encoding="cp1252")
    elif name == "degenerate_R2018":
        degenerate().saveas(path)
    elif name in peer_files.FILES:
        peer_files.FILES[name](path)
    elif name in ("pstoedit_dxf", "pstoedit_dxf_14"):
        figure = os.path.join(os.path.dirname(os.path.abspath(__file__)), "figure.ps")
        subprocess.run(["pstoedit", "-q", "-f", name[len("pstoedit_"):], figure, path], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    else:
        raise SystemExit(f"make_corpus.py: no corpus file {name}")
    return path


NAMES = ["every_" + v for v in VERSIONS] + [
    "every_R2000_no330", "every_R2018_no330", "every_R2018_comments", "every_R2018_names",
    "every_R2018_binary", "every_R12_binary", "ansi1252_R2000", "degenerate_R2018", "pstoedit_dxf",
    "pstoedit_dxf_14"] + list(peer_files.FILES)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    for name in sys.argv[2:] or NAMES:
        print(write(name, outdir))


if __name__ == "__main__":
    main()
