"""Checks that vltdbx reads a peer's DXF file with nothing lost.

Usage: corpus_check.py VLTDBX FILE WORKDIR [--left-out N] [--mended TEXT]...
                        [--recover --reference REF]

- the file opens (`info`);
- `list` finds the entities ezdxf finds, per block (model space, paper
  space, other blocks), and the vertices and attributes;
- `render` draws model space and the layouts;
- `convert` to .vdwg and back to DXF keeps the entities, their fields,
  vertices, attributes, points and paths, the layers, linetypes and text
  styles, compared field by field through ezdxf;
- the DXF written passes ezdxf's audit with no error and no fix;
- what `info` lists as mended on reading, `audit` names too, apart from
  the errors (it exits 0), and each TEXT is among it; `audit --fix -o` saves the drawing. N entities (0 by
  default) are left out as unreadable, and are not looked for; an ELLIPSE
  of ratio above 1 is compared by its points;
- with --recover: the file is refused without it, with the hint, and read
  with it by every command; ezdxf reads REF, the file as it was before it
  was damaged, for what vltdbx should find.
"""
import argparse
import collections
import math
import os
import re
import subprocess
import sys

import ezdxf
from ezdxf.math import Vec2, Vec3

_parser = argparse.ArgumentParser()
_parser.add_argument("vltdbx")
_parser.add_argument("source")
_parser.add_argument("work")
_parser.add_argument("--left-out", type=int, default=0)
_parser.add_argument("--mended", action="append", default=[])
_parser.add_argument("--recover", action="store_true")
_parser.add_argument("--reference")
ARGS = _parser.parse_args()
VLTDBX, SOURCE, WORK = ARGS.vltdbx, ARGS.source, ARGS.work
REFERENCE = ARGS.reference or SOURCE
failures = []
# The handles of the entities vltdbx leaves out as unreadable.
LEFT_OUT = set()
# The records the reader renamed, (name, new name), in file order.
RENAMES = []

# The host's classes by DXF name (the classes sharing POLYLINE and VERTEX
# all count as those).
DXF_NAMES = {
    "AcDbLine": "LINE", "AcDbCircle": "CIRCLE", "AcDbArc": "ARC", "AcDbPoint": "POINT",
    "AcDbPolyline": "LWPOLYLINE", "AcDbEllipse": "ELLIPSE", "AcDbRay": "RAY", "AcDbXline": "XLINE",
    "AcDbText": "TEXT", "AcDbMText": "MTEXT", "AcDbAttributeDefinition": "ATTDEF", "AcDbAttribute": "ATTRIB",
    "AcDbBlockReference": "INSERT", "AcDbSolid": "SOLID", "AcDbFace": "3DFACE", "AcDbHatch": "HATCH",
    "AcDbSpline": "SPLINE", "AcDb2dPolyline": "POLYLINE", "AcDb3dPolyline": "POLYLINE",
    "AcDbPolygonMesh": "POLYLINE", "AcDb2dVertex": "VERTEX", "AcDb3dPolylineVertex": "VERTEX",
    "AcDbPolygonMeshVertex": "VERTEX", "AcDbSubDMesh": "MESH", "AcDbRegion": "REGION",
    "AcDbViewport": "VIEWPORT", "AcDbSequenceEnd": "SEQEND",
    "AcDbRotatedDimension": "DIMENSION", "AcDbAlignedDimension": "DIMENSION", "AcDbRadialDimension": "DIMENSION",
    "AcDbDiametricDimension": "DIMENSION", "AcDb2LineAngularDimension": "DIMENSION",
    "AcDb3PointAngularDimension": "DIMENSION", "AcDbOrdinateDimension": "DIMENSION",
    "AcDbArcDimension": "ARC_DIMENSION",
}

HOST_KINDS = set(DXF_NAMES.values())


def run(*args, exits=(0,)):
    try:
        result = subprocess.run([VLTDBX, *args, "--no-modules"] + (["--recover"] if ARGS.recover else []),
                                capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        failures.append(f"vltdbx {' '.join(args)}: no end after 60 s")
        return ""
    if result.returncode not in exits:
        failures.append(f"vltdbx {' '.join(args)}: exit {result.returncode}: {result.stderr.strip()}")
    return result.stdout


def block_key(name):
    """Block names as both sides spell them (R12 names model and paper space
    $MODEL_SPACE and $PAPER_SPACE)."""
    name = name.upper()
    return {"$MODEL_SPACE": "*MODEL_SPACE", "$PAPER_SPACE": "*PAPER_SPACE"}.get(name, name)


def ezdxf_counts(doc):
    """Entities per block, vertices and attributes, as ezdxf finds them."""
    counts = collections.Counter()
    vertices = attributes = 0
    for block in blocks_by_key(doc, blocks_in_file(SOURCE)).values():
        for e in block:
            if e.dxf.get("handle") in LEFT_OUT:
                continue
            # Kinds the host lacks stay proxies.
            kind = e.dxftype() if e.dxftype() in HOST_KINDS else "proxy"
            counts[(block_key(block.name), kind)] += 1
            if e.dxftype() == "POLYLINE":
                vertices += len(e.vertices)
            if e.dxftype() == "INSERT":
                attributes += len(e.attribs)
    return counts, vertices, attributes


def vltdbx_counts(listing):
    """The same from `vltdbx list`: objects by class and owner, the block
    records by name."""
    objects = []
    names = {}
    current = None
    for line in listing.splitlines():
        m = re.match(r"(\S+)  handle (\S+)  owner (\S+)", line)
        if m:
            current = {"class": m.group(1), "handle": m.group(2), "owner": m.group(3), "proxy": "(proxy)" in line}
            # Objects left out of the drawing stand erased.
            if "(erased)" not in line:
                objects.append(current)
            continue
        m = re.match(r"  2: (.*)$", line)
        if m and current is not None and current["class"] == "AcDbBlockTableRecord":
            names.setdefault(current["handle"], m.group(1))
    kinds = {o["handle"]: o["class"] for o in objects}
    counts = collections.Counter()
    vertices = attributes = 0
    for o in objects:
        dxf = "proxy" if o["class"] == "AcDbProxyEntity" else DXF_NAMES.get(o["class"])
        if dxf is None or dxf == "SEQEND":
            continue
        owner_class = kinds.get(o["owner"])
        if dxf == "VERTEX":
            vertices += owner_class in ("AcDb2dPolyline", "AcDb3dPolyline", "AcDbPolygonMesh")
        elif dxf == "ATTRIB":
            attributes += owner_class == "AcDbBlockReference"
        elif o["owner"] in names:
            counts[(block_key(names[o["owner"]]), dxf)] += 1
        else:
            failures.append(f"{o['class']} {o['handle']} belongs to no block (owner {o['owner']})")
    return counts, vertices, attributes


def check_counts(doc):
    want, want_vertices, want_attributes = ezdxf_counts(doc)
    got, got_vertices, got_attributes = vltdbx_counts(run("list", SOURCE))
    for key in sorted(set(want) | set(got)):
        if want[key] != got[key]:
            failures.append(f"list: {got[key]} {key[1]} in {key[0]}, ezdxf finds {want[key]}")
    if (got_vertices, got_attributes) != (want_vertices, want_attributes):
        failures.append(f"list: {got_vertices} vertices and {got_attributes} attributes, "
                        f"ezdxf finds {want_vertices} and {want_attributes}")


def check_render(doc):
    svg = os.path.join(WORK, "model.svg")
    run("render", SOURCE, svg)
    drawn = len(re.findall(r"<(line|polyline|polygon|path|circle|ellipse|text)\b", open(svg).read())) \
        if os.path.exists(svg) else 0
    # Degenerate entities draw nothing; the others draw a shape or more each.
    degenerate = "degenerate" in os.path.basename(SOURCE)
    if drawn < (1 if degenerate else len(doc.modelspace()) // 2):
        failures.append(f"render: {drawn} shapes drawn for {len(doc.modelspace())} entities of model space")
    for layout in doc.layouts:
        if layout.is_modelspace or len(layout) == 0:
            continue
        svg = os.path.join(WORK, "layout.svg")
        run("render", SOURCE, svg, "--layout", layout.name)
        text = open(svg).read() if os.path.exists(svg) else ""
        shapes = len(re.findall(r"<(line|polyline|polygon|path|circle|ellipse|text)\b", text))
        viewports = [v for v in layout.query("VIEWPORT") if v.dxf.get("status", 1) != 0]
        # The model seen through a viewport adds its shapes to the layout's own.
        want = len(layout) + (len(doc.modelspace()) // 2 if viewports else 0)
        if shapes < want:
            failures.append(f"render --layout {layout.name}: {shapes} shapes drawn, at least {want} expected")


def unescape(text):
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)


def same(a, b):
    if a is None or b is None:
        return a is b
    if isinstance(a, str) and isinstance(b, str):
        return unescape(a) == unescape(b)
    if isinstance(a, (Vec2, Vec3, tuple, list)) and isinstance(b, (Vec2, Vec3, tuple, list)):
        a, b = list(a), list(b)
        if len(a) != len(b):
            # A 2d point and the same point with z 0.
            a, b = (a + [0.0] * 3)[:3], (b + [0.0] * 3)[:3]
        return all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9)
    return a == b


# Fields that name the entity or its owner, or that the file's version
# decides, not the entity.
SKIPPED = {"handle", "owner", "paperspace", "version"}
# Names are found without case.
NAMES = {"layer", "linetype", "style", "name", "dimstyle"}


def ignored(entity, key):
    """Fields that do not carry over as values: handles (the objects they
    name get handles of their own), the alignment point of a text aligned
    left on its base line (DXF readers take the insertion point). A
    multiline text's direction is compared as an angle, whether a rotation
    or a vector gives it."""
    if key.endswith("_handle"):
        return True
    if entity.dxftype() == "MTEXT" and key in ("rotation", "text_direction"):
        return True
    return key == "align_point" and entity.dxftype() in ("TEXT", "ATTRIB", "ATTDEF") and \
        entity.dxf.get("halign", 0) == 0 and entity.dxf.get("valign", 0) == 0


# Flags a writer derives from the geometry (a spline's planar and linear
# bits): one writer leaves them out, another works them out.
DERIVED_FLAGS = {("SPLINE", "flags"): 8 | 16}
# Values that carry the kind the entity's own name gives, in a form that
# depends on the writer's version: an arc dimension's type (5 before R2018,
# 8 from it); its flag bits count.
KIND_VALUES = {("ARC_DIMENSION", "dimtype"): 15}


def compare_fields(what, a, b):
    for key, value in a.dxf.all_existing_dxf_attribs().items():
        if key in SKIPPED or ignored(a, key):
            continue
        other = b.dxf.get(key, b.dxf.get_default(key)) if b.dxf.is_supported(key) else None
        if key in NAMES and isinstance(value, str) and isinstance(other, str):
            value, other = value.upper(), other.upper()
        derived = DERIVED_FLAGS.get((a.dxftype(), key), 0) | KIND_VALUES.get((a.dxftype(), key), 0)
        if derived and isinstance(value, int) and isinstance(other, int):
            value, other = value & ~derived, other & ~derived
        if not same(value, other):
            failures.append(f"{what}: {key} {value!r} became {other!r}")


def compare_lists(what, a, b, compare):
    if len(a) != len(b):
        failures.append(f"{what}: {len(a)} became {len(b)}")
        return
    for i, (x, y) in enumerate(zip(a, b)):
        compare(f"{what} {i}", x, y)


def compare_values(what, a, b):
    if not same(a, b):
        failures.append(f"{what}: {a!r} became {b!r}")


def compare_paths(what, a, b):
    compare_values(what + " type", type(a).__name__, type(b).__name__)
    if hasattr(a, "vertices"):
        compare_values(what + " vertices", [tuple(v) for v in a.vertices], [tuple(v) for v in b.vertices])
        compare_values(what + " closed", a.is_closed, b.is_closed)
    if hasattr(a, "edges"):
        compare_lists(what + " edges", a.edges, b.edges,
                      lambda w, x, y: compare_values(w, (x.type, *[getattr(x, k) for k in ("start", "end", "center", "radius") if hasattr(x, k)]),
                                                     (y.type, *[getattr(y, k) for k in ("start", "end", "center", "radius") if hasattr(y, k)])))


def compare_entity(what, a, b):
    if a.dxftype() != b.dxftype():
        failures.append(f"{what}: {a.dxftype()} became {b.dxftype()}")
        return
    kind = a.dxftype()
    if kind == "ELLIPSE" and a.dxf.ratio > 1:
        # Mended: the same points about the other axis.
        compare_values(what + " points", list(a.construction_tool().vertices(a.construction_tool().params(8))),
                       list(b.construction_tool().vertices(b.construction_tool().params(8))))
        return
    compare_fields(what, a, b)
    if kind == "POLYLINE":
        compare_lists(what + " vertex", list(a.vertices), list(b.vertices), compare_fields)
    elif kind == "INSERT":
        compare_lists(what + " attribute", list(a.attribs), list(b.attribs), compare_fields)
    elif kind == "LWPOLYLINE":
        compare_values(what + " points", list(a.get_points()), list(b.get_points()))
    elif kind == "SPLINE":
        # A spline given by its fit points alone gets control points worked
        # out for it.
        parts = ("control_points", "fit_points", "knots", "weights") if len(a.control_points) else ("fit_points",)
        for part in parts:
            compare_values(f"{what} {part}", list(getattr(a, part)), list(getattr(b, part)))
    elif kind == "HATCH":
        compare_lists(what + " path", list(a.paths), list(b.paths), compare_paths)
    elif kind == "MESH":
        compare_values(what + " vertices", [tuple(v) for v in a.vertices], [tuple(v) for v in b.vertices])
        compare_values(what + " faces", [list(f) for f in a.faces], [list(f) for f in b.faces])
    elif kind == "MTEXT":
        compare_values(what + " text", a.text, b.text)
        turn = (a.get_rotation() - b.get_rotation()) % 360.0
        compare_values(what + " rotation", min(turn, 360.0 - turn), 0.0)


def blocks_by_key(doc, only=None):
    return {block_key(b.name): b for b in doc.blocks if only is None or block_key(b.name) in only}


def blocks_in_file(path):
    """The blocks an ASCII file holds (ezdxf adds blocks of its own, such as
    arrow heads a dimension style names); None for binary DXF."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"AutoCAD Binary DXF"):
        return None
    lines = data.decode("latin-1").splitlines()
    # Model and paper space are there whether the file has their blocks or not.
    names, in_block = {"*MODEL_SPACE", "*PAPER_SPACE"}, False
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1].strip()
        if code == "0":
            in_block = value == "BLOCK"
        elif in_block and code == "2":
            names.add(block_key(value))
            in_block = False
    return names


def check_round_trip(doc):
    vdwg = os.path.join(WORK, "round.vdwg")
    back = os.path.join(WORK, "round.dxf")
    run("convert", SOURCE, vdwg)
    run("convert", vdwg, back)
    if not os.path.exists(back):
        return
    out = ezdxf.readfile(back)
    # The errors of the file read (a block that inserts itself) may stay;
    # no other.
    allowed = collections.Counter(e.code for e in ezdxf.readfile(REFERENCE).audit().errors)
    auditor = out.audit()
    for error in auditor.errors:
        if allowed[error.code] > 0:
            allowed[error.code] -= 1
            continue
        failures.append(f"ezdxf audit of the DXF written: {error.message}")
    for fix in auditor.fixes:
        failures.append(f"ezdxf audit had to fix the DXF written: {fix.message}")
    theirs = blocks_by_key(out)
    for key, block in blocks_by_key(doc, blocks_in_file(SOURCE)).items():
        if key not in theirs:
            failures.append(f"block {block.name} is lost")
            continue
        compare_values(f"block {block.name} base point", tuple(block.block.dxf.base_point),
                       tuple(theirs[key].block.dxf.base_point))
        compare_lists(f"block {block.name} entity", [e for e in block if e.dxf.get("handle") not in LEFT_OUT],
                      list(theirs[key]), compare_entity)
    for table in ("layers", "linetypes", "styles"):
        ours = {r.dxf.name.upper(): r for r in getattr(out, table)}
        for record in getattr(doc, table):
            name = record.dxf.name.upper()
            # A record of a name another has too, or of none, may be the
            # one the reader renamed (ezdxf keeps one of a name).
            names = [name] + [new.upper() for old, new in RENAMES if old.upper() == name]
            found = [ours[n] for n in names if n in ours]
            if not found:
                failures.append(f"{table} {record.dxf.name} is lost")
                continue
            tried = []
            for other in found:
                before = len(failures)
                compare_fields(f"{table} {record.dxf.name}", record, other)
                tried.append([f for f in failures[before:] if other.dxf.name.upper() == name or ": name " not in f])
                del failures[before:]
                if not tried[-1]:
                    break
            else:
                failures.extend(tried[0])


def check_mends(info):
    """What info lists as mended on reading, audit names; the mends asked
    for are among it; the entities left out are as many as expected."""
    listed = info.split("Mended on reading:", 1)[-1].split("\nHeader variables:", 1)[0]
    mends = [line.strip().split("  ", 1)[-1] for line in listed.splitlines()[1:] if line.strip()]
    # What reading mended leaves the drawing sound: audit exits 0 and lists
    # it apart from the errors.
    audit = run("audit", SOURCE, exits=(0,))
    audit_mends = audit.split("\nMended on reading:", 1)[-1]
    if f"; {len(mends)} mended on reading" not in audit:
        failures.append(f"audit does not count the {len(mends)} mends on reading")
    for mend in mends:
        if mend not in audit_mends:
            failures.append(f"audit does not name what info lists as mended: {mend}")
        m = re.search(r'(?:the name "(.*)" is another .* record\'s|has no name): renamed "(.*)"$', mend)
        if m:
            RENAMES.append((m.group(1) or "", m.group(2)))
        m = re.search(r"of handle (\w+) cannot be read.*left out of the drawing", mend)
        if m:
            LEFT_OUT.add(m.group(1))
    for text in ARGS.mended:
        if not any(text in mend for mend in mends):
            failures.append(f"info does not list as mended: {text}")
    if len(LEFT_OUT) != ARGS.left_out:
        failures.append(f"{len(LEFT_OUT)} entities left out, {ARGS.left_out} expected")
    fixed = os.path.join(WORK, "fixed.dxf")
    run("audit", "--fix", SOURCE, "-o", fixed, exits=(0,))
    if not os.path.exists(fixed):
        failures.append("audit --fix -o saved nothing")


def check_strict():
    """Without --recover the file is refused, with the reason and the hint."""
    result = subprocess.run([VLTDBX, "info", SOURCE, "--no-modules"], capture_output=True, text=True, timeout=60)
    if result.returncode != 1 or "(--recover reads it" not in result.stderr:
        failures.append(f"info without --recover: exit {result.returncode}, {result.stderr.strip()!r}")


def main():
    os.makedirs(WORK, exist_ok=True)
    doc = ezdxf.readfile(REFERENCE)
    if ARGS.recover:
        check_strict()
    info = run("info", SOURCE)
    if not info.startswith("File:"):
        failures.append("info does not describe the file")
    check_mends(info)
    check_counts(doc)
    check_render(doc)
    check_round_trip(doc)
    for f in failures:
        print(f"{os.path.basename(SOURCE)}: {f}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
