"""Reads the sample drawing's DXF with ezdxf: a clean audit and the sample's
standard entities with their key values, or, in a DXF version that lacks an
entity kind, what stands for it.  Usage: ezdxf_check.py FILE.dxf [VERSION]
(R12, R2000, R2004, R2007, R2010, R2013 or R2018, the default)"""
import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
VERSION = sys.argv[2] if len(sys.argv) > 2 else "R2018"
ACADVER = {"R12": "AC1009", "R2000": "AC1015", "R2004": "AC1018", "R2007": "AC1021", "R2010": "AC1024",
           "R2013": "AC1027", "R2018": "AC1032"}[VERSION]
R12 = VERSION == "R12"
# Subdivision meshes came with R2010: older versions get their faces.
MESHES = VERSION in ("R2010", "R2013", "R2018")
auditor = doc.audit()
for error in auditor.errors:
    print("audit:", error.message)
for fix in auditor.fixes:
    print("audit fixed:", fix.message)
failures = ["the audit found errors"] if auditor.has_errors else []
if auditor.has_fixes:
    failures.append("the audit had to fix the drawing")


def same(got, want):
    """Equal values, numbers within 1e-9, nested tuples and lists item by item."""
    if isinstance(want, float):
        return isinstance(got, (int, float)) and math.isclose(got, want, rel_tol=1e-9, abs_tol=1e-9)
    if isinstance(want, (tuple, list)):
        got = list(got) if not isinstance(got, str) else got
        return len(got) == len(want) and all(same(a, b) for a, b in zip(got, want))
    return got == want


def check(what, got, want):
    ok = same(got, want)
    if not ok:
        failures.append(f"{what}: {got!r}, expected {want!r}")


check("version", doc.dxfversion, ACADVER)
msp = doc.modelspace()
texts = {t.dxf.text: t for t in msp.query("TEXT")}
# R12 has no multiline texts: the note's lines are texts.
check("texts", sorted(texts), ["Ground floor", "Office", "Room 1.01", "Slab 1"] if R12 else ["Ground floor", "Slab 1"])
if "Ground floor" in texts:
    t = texts["Ground floor"]
    check("title insert", tuple(t.dxf.insert), (0.0, 7.0, 0.0))
    check("title height", t.dxf.height, 0.5)
    check("title layer", t.dxf.layer, "Texts")
    check("title style", t.dxf.style, "Standard")
if "Slab 1" in texts:
    t = texts["Slab 1"]
    check("label rotation", t.dxf.rotation, 30.0)
    check("label halign", t.dxf.halign, 1)
    check("label align point", tuple(t.dxf.align_point), (5.0, 3.0, 0.0))
solids = msp.query("SOLID")
check("solids", len(solids), 1)
if solids:
    s = solids[0]
    check("solid corners", [tuple(s.dxf.get(f"vtx{i}")) for i in range(4)],
          [(0.0, 0.0, 0.0), (10.0, 0.0, 0.0), (0.0, 6.0, 0.0), (10.0, 6.0, 0.0)])
    check("solid layer", s.dxf.layer, "Slab")
faces = msp.query("3DFACE")
check("faces", len(faces), 1 if MESHES else 1 + 6)
if faces:
    check("face corner 2", tuple(faces[0].dxf.vtx2), (5.2, 3.2, 3.0))
    check("face invisible edges", faces[0].dxf.get("invisible", 0), 0)

inserts = sorted(tuple(i.dxf.insert) for i in msp.query("INSERT"))
check("inserts", inserts, [(0.0, 0.0, 0.0), (10.0, 6.0, 0.0)])
for i in msp.query("INSERT"):
    check("insert block", i.dxf.name, "COLUMN")
column = doc.blocks.get("COLUMN")
check("block COLUMN", column is not None, True)
if column is not None:
    check("faces in COLUMN", len(column.query("3DFACE")), 1)

if R12:
    # The hatch's pattern lines and the region's edges are lines.
    check("lines at least", len(msp.query("LINE")) > 4, True)
else:
    check("lines", len(msp.query("LINE")), 4)
circles = msp.query("CIRCLE")
check("circles", len(circles), 1)
if circles:
    check("circle centre", tuple(circles[0].dxf.center), (2.0, 3.0, 0.0))
    check("circle radius", circles[0].dxf.radius, 0.5)
arcs = msp.query("ARC")
check("arcs", len(arcs), 1)
if arcs:
    check("arc angles", (arcs[0].dxf.start_angle, arcs[0].dxf.end_angle), (0.0, 180.0))

if R12:
    check("lightweight polylines", len(msp.query("LWPOLYLINE")), 0)
    beams = [p for p in msp.query("POLYLINE") if p.get_mode() == "AcDb2dPolyline" and p.vertices
             and p.vertices[0].dxf.start_width == 0.2]
    check("beam as a 2d polyline", len(beams), 1)
    if beams:
        v = beams[0].vertices
        check("beam vertices", [tuple(x.dxf.location)[:2] for x in v], [(1.0, 5.5), (7.0, 5.5), (9.0, 4.5)])
        check("beam bulge", v[1].dxf.bulge, 0.5)
    curves = [p for p in msp.query("POLYLINE") if p.get_mode() == "AcDb3dPolyline" and len(p.vertices) > 10]
    check("ellipse and spline as 3d polylines", len(curves), 2)
    ends = sorted((tuple(p.vertices[0].dxf.location), tuple(p.vertices[-1].dxf.location)) for p in curves)
    if len(ends) == 2:
        check("spline ends", ends[0], ((1.0, 1.0, 0.0), (4.0, 2.0, 0.0)))
        check("ellipse closed", same(ends[1][0], ends[1][1]), True)
else:
    plines = msp.query("LWPOLYLINE")
    check("lightweight polylines", len(plines), 1)
    if plines:
        points = list(plines[0].get_points("xyseb"))
        check("beam vertices", [p[:2] for p in points], [(1.0, 5.5), (7.0, 5.5), (9.0, 4.5)])
        check("beam widths", points[0][2:4], (0.2, 0.2))
        check("beam bulge", points[1][4], 0.5)
    ellipses = msp.query("ELLIPSE")
    check("ellipses", len(ellipses), 1)
    if ellipses:
        check("ellipse centre", tuple(ellipses[0].dxf.center), (5.0, 1.0, 0.0))
        check("ellipse ratio", ellipses[0].dxf.ratio, 0.4)

    splines = msp.query("SPLINE")
    check("splines", len(splines), 1)
    if splines:
        check("spline degree", splines[0].dxf.degree, 3)
        check("spline fit points", [tuple(p) for p in splines[0].fit_points],
              [(1.0, 1.0, 0.0), (2.0, 2.0, 0.0), (3.0, 1.5, 0.0), (4.0, 2.0, 0.0)])
polylines = {p.get_mode(): p for p in msp.query("POLYLINE")
             if len(p.vertices) <= 10 and not (R12 and p.vertices and p.vertices[0].dxf.start_width == 0.2)}
check("polyline kinds", sorted(polylines), ["AcDb2dPolyline", "AcDb3dPolyline", "AcDbPolygonMesh"])
if "AcDb3dPolyline" in polylines:
    check("rail vertices", [tuple(v.dxf.location) for v in polylines["AcDb3dPolyline"].vertices],
          [(6.0, 1.0, 0.0), (6.0, 2.0, 1.0), (7.0, 2.0, 1.0)])
if "AcDb2dPolyline" in polylines:
    kerb = polylines["AcDb2dPolyline"]
    check("kerb vertices", len(kerb.vertices), 3)
    check("kerb width", kerb.vertices[0].dxf.start_width, 0.05)
    check("kerb layer", kerb.vertices[0].dxf.layer, "Walls")
if "AcDbPolygonMesh" in polylines:
    roof = polylines["AcDbPolygonMesh"]
    check("roof size", (roof.dxf.m_count, roof.dxf.n_count), (2, 3))
    check("roof vertex 4", tuple(roof.vertices[4].dxf.location), (7.5, 4.5, 3.0))
check("meshes", len(msp.query("MESH")), 1 if MESHES else 0)
if R12:
    # What R12 lacks stands as the simpler entities checked above, or is left out.
    for kind in ("MTEXT", "HATCH", "REGION", "RAY", "XLINE"):
        check(kind + " entities", len(msp.query(kind)), 0)
else:
    meshes = msp.query("MESH")
    if meshes:
        check("plinth vertices and faces", (len(meshes[0].vertices), len(meshes[0].faces)), (8, 6))
        check("plinth edges and creases", len(meshes[0].creases), len(meshes[0].edges))

    notes = msp.query("MTEXT")
    check("multiline texts", len(notes), 1)
    if notes:
        n = notes[0]
        check("note contents", n.text, "Office\\PRoom 1.01")
        check("note insert", tuple(n.dxf.insert), (1.2, 4.4, 0.0))
        check("note height", n.dxf.char_height, 0.25)
        check("note width", n.dxf.width, 2.5)
        check("note attachment", n.dxf.attachment_point, 1)
    hatches = msp.query("HATCH")
    check("hatches", len(hatches), 1)
    if hatches:
        h = hatches[0]
        check("hatch pattern", (h.dxf.pattern_name, h.dxf.solid_fill), ("ANSI31", 0))
        check("hatch scale", h.dxf.pattern_scale, 1.0)
        edges = h.paths.paths[0].edges if len(h.paths.paths) == 1 else []
        check("hatch loop", [type(e).__name__ for e in edges], ["ArcEdge"])
        if edges:
            check("hatch circle", (tuple(edges[0].center), edges[0].radius), ((2.0, 3.0), 0.5))
    check("regions", len(msp.query("REGION")), 1)
points = msp.query("POINT")
check("points", [tuple(p.dxf.location) for p in points], [(9.7, 0.3, 0.0)])
rays = msp.query("RAY")
check("rays", len(rays), 0 if R12 else 1)
if rays:
    check("ray start", tuple(rays[0].dxf.start), (10.0, 6.0, 0.0))
    check("ray direction", tuple(rays[0].dxf.unit_vector), (math.sqrt(0.5), math.sqrt(0.5), 0.0))
xlines = msp.query("XLINE")
check("construction lines", [(tuple(x.dxf.start), tuple(x.dxf.unit_vector)) for x in xlines],
      [] if R12 else [((0.0, -0.5, 0.0), (1.0, 0.0, 0.0))])
marks = sorted((a.dxf.tag, a.dxf.text) for i in msp.query("INSERT") for a in i.attribs)
check("column marks", marks, [("MARK", "C1"), ("MARK", "C2")])
if column is not None:
    definitions = column.query("ATTDEF")
    check("mark definitions", [(d.dxf.tag, d.dxf.prompt) for d in definitions], [("MARK", "Column mark")])
# One dimension of each kind (arc lengths aside), each with its block,
# measuring what the plan gives: by type, the measurement ezdxf computes
# from the definition points (angles in degrees, ordinates as the vector
# from the origin).
WANTED = {0: 10.0, 1: 6.0, 2: math.degrees(math.atan(0.5)), 3: 2.0, 4: 0.5, 5: 90.0, 6: (9.7, 0.3, 0.0)}
dimensions = {d.dimtype: d for d in msp.query("DIMENSION")}
check("dimension types", sorted(dimensions), sorted(WANTED))
for kind, d in dimensions.items():
    check(f"dimension {kind} measurement", d.get_measurement(), WANTED.get(kind))
    block = d.get_geometry_block()
    check(f"dimension {kind} block", block is not None and len(block) > 0, True)
    if not R12:
        got = d.dxf.get("actual_measurement")
        want = WANTED.get(kind)
        if kind in (2, 5):
            want = math.radians(want)
        if kind != 6:
            check(f"dimension {kind} measurement written", got, want)
viewports = sorted(doc.layout("Layout1").query("VIEWPORT"), key=lambda v: v.dxf.id)
check("viewports", len(viewports), 2)
if len(viewports) == 2:
    plan = viewports[1]
    check("plan centre", tuple(plan.dxf.center), (12.0, 11.0, 0.0))
    check("plan size", (plan.dxf.width, plan.dxf.height), (14.0, 10.0))
    # (ezdxf does not read the view of an R12 viewport, kept in its extended data)
    if not R12:
        check("plan view", (tuple(plan.dxf.view_center_point)[:2], plan.dxf.view_height), ((5.0, 3.5), 10.0))
captions = doc.layout("Layout1").query("TEXT")
check("captions", [t.dxf.text for t in captions], ["Plan 1:1"])

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
