"""DXF files in the shapes other programs' writers give them, made from ezdxf
drawings with one edit each (the groups are edited as text, byte for byte).

- libdxfrw: every STYLE record's 330 names the LAYER table;
- owners: each table's records name a wrong owner (another table, an
  entity, a block record, no object);
- dxflib_hatch, openscad: the common entity groups (layer, linetype, colour,
  true colour, lineweight, linetype scale, visibility) stand before
  "100 AcDbEntity" in HATCH, LWPOLYLINE and LEADER;
- bad_entities: an ELLIPSE with its ratio above 1, and entities whose data
  cannot be read (an ellipse without its axis, a circle without radius);
- odd_names: layers, linetypes, text styles and blocks named with the
  characters some programs refuse in names;
- recover_*: what only a read in recover mode takes, each from
  recover_base: a section closed twice, a header variable without its
  value, the y group of a LINE's start before its x, real numbers with a
  decimal comma.
"""
import ezdxf
from ezdxf.lldxf.const import DXF2000, DXF2018


def read_pairs(path):
    with open(path, "r", encoding="latin-1") as f:
        lines = f.read().split("\n")
    return [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def write_pairs(path, pairs):
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(f"{code}\n{value}" for code, value in pairs) + "\n")


def records(pairs):
    """The records as lists of pairs, each from its 0 group."""
    out = []
    for code, value in pairs:
        if code == "0" or not out:
            out.append([])
        out[-1].append((code, value))
    return out


def flatten(recs):
    return [pair for rec in recs for pair in rec]


def table_handles(recs):
    """The handle of each TABLE by its name."""
    handles = {}
    for rec in recs:
        if rec[0] == ("0", "TABLE"):
            name = next(v for c, v in rec if c == "2")
            handles[name.strip()] = next(v for c, v in rec if c == "5").strip()
    return handles


def with_owners(path, owners):
    """Sets the 330 of each record of the tables named in `owners` (a table
    name -> a function of the handles of the tables and of the first entity
    that gives the owner handle written)."""
    recs = records(read_pairs(path))
    tables = table_handles(recs)
    entity = next(v for rec in recs if rec[0] == ("0", "LINE") for c, v in rec if c == "5")
    kind = None
    for rec in recs:
        if rec[0] == ("0", "TABLE"):
            kind = next(v for c, v in rec if c == "2").strip()
            continue
        if rec[0][0] == "0" and rec[0][1].strip() == kind and kind in owners:
            owner = owners[kind](tables, entity.strip())
            rec[:] = [(c, owner if c == "330" else v) for c, v in rec]
    write_pairs(path, flatten(recs))


COMMON = {"8", "6", "62", "420", "370", "48", "60"}


def common_groups_first(path, kinds):
    """Moves the common entity groups of each entity of `kinds` before its
    "100 AcDbEntity" marker."""
    recs = records(read_pairs(path))
    for rec in recs:
        if rec[0][0] != "0" or rec[0][1].strip() not in kinds:
            continue
        marker = rec.index(("100", "AcDbEntity"))
        # The common part: from the marker to the entity's own subclass.
        end = next(i for i in range(marker + 1, len(rec)) if rec[i][0] == "100")
        common = [p for p in rec[marker + 1:end] if p[0] in COMMON]
        rest = [p for p in rec[marker + 1:end] if p[0] not in COMMON]
        rec[:] = rec[:marker] + common + [rec[marker]] + rest + rec[end:]
    write_pairs(path, flatten(recs))


def tables_drawing(version):
    doc = ezdxf.new(version)
    doc.layers.add("Walls", color=1, linetype="DASHED")
    doc.layers.add("Doors", color=3)
    doc.styles.add("Narrow", font="arial.ttf")
    doc.appids.new("PEER_APP")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "Walls"})
    msp.add_text("Plan", dxfattribs={"style": "Narrow", "layer": "Doors", "height": 0.5})
    msp.add_circle((5, 5), 2, dxfattribs={"color": 4})
    doc.layouts.active_layout().add_line((0, 0), (100, 0))
    return doc


def libdxfrw(path):
    tables_drawing(DXF2000).saveas(path)
    with_owners(path, {"STYLE": lambda tables, entity: tables["LAYER"]})


def owners(path):
    tables_drawing(DXF2018).saveas(path)
    with_owners(path, {
        "LTYPE": lambda tables, entity: tables["LAYER"],
        "LAYER": lambda tables, entity: tables["STYLE"],
        "STYLE": lambda tables, entity: entity,
        "APPID": lambda tables, entity: entity,
        "DIMSTYLE": lambda tables, entity: tables["VPORT"],
        "VPORT": lambda tables, entity: tables["APPID"],
        "BLOCK_RECORD": lambda tables, entity: tables["DIMSTYLE"],
    })


def common_drawing(version):
    doc = ezdxf.new(version)
    doc.layers.add("Walls", color=1)
    if "DASHED" not in doc.linetypes:
        doc.linetypes.add("DASHED", pattern=[0.6, 0.5, -0.1])
    msp = doc.modelspace()
    attribs = {"layer": "Walls", "linetype": "DASHED", "color": 5, "lineweight": 35, "ltscale": 2.0}
    hatch = msp.add_hatch(dxfattribs=attribs)
    hatch.paths.add_polyline_path([(0, 0), (6, 0), (6, 6), (0, 6)], is_closed=True)
    edges = msp.add_hatch(dxfattribs={"layer": "Walls", "color": 6})
    path = edges.paths.add_edge_path()
    path.add_line((10, 0), (16, 0))
    path.add_arc((13, 0), 3, 0, 180)
    msp.add_lwpolyline([(0, 10), (5, 10), (5, 15)], dxfattribs=dict(attribs, invisible=1))
    msp.add_lwpolyline([(0, 20), (5, 20)], dxfattribs={"layer": "Walls", "true_color": 0x102030})
    msp.add_leader([(20, 0), (25, 5), (30, 5)], dxfattribs={"layer": "Walls", "color": 2})
    msp.add_line((0, 30), (10, 30), dxfattribs={"layer": "Walls"})
    return doc


def dxflib_hatch(path):
    common_drawing(DXF2000).saveas(path)
    common_groups_first(path, {"HATCH"})


def openscad(path):
    common_drawing(DXF2018).saveas(path)
    common_groups_first(path, {"LWPOLYLINE", "LEADER"})


def replace_groups(path, kind, edit):
    """Edits the records of kind `kind`: `edit(index, record)` returns the
    record's new pairs."""
    recs = records(read_pairs(path))
    n = 0
    for i, rec in enumerate(recs):
        if rec[0][0] == "0" and rec[0][1].strip() == kind:
            recs[i] = edit(n, rec)
            n += 1
    write_pairs(path, flatten(recs))


def bad_entities(path):
    doc = ezdxf.new(DXF2018)
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    # The first ellipse gets a ratio above 1 (a tall ellipse given by its
    # short axis), the second loses its axis.
    msp.add_ellipse((0, 0), major_axis=(4, 0), ratio=0.5, start_param=0.5, end_param=2.0)
    msp.add_ellipse((10, 10), major_axis=(2, 0), ratio=0.5)
    msp.add_circle((5, 5), 1)
    # A spline that loses a knot, a mesh with a face naming a vertex it
    # lacks, a polygon mesh of a negative size (with its vertices).
    msp.add_open_spline([(12, 30), (14, 34), (16, 30), (18, 34), (20, 30)], degree=3)
    mesh = msp.add_mesh()
    with mesh.edit_data() as data:
        data.vertices = [(0, 0, 0), (1, 0, 0), (1, 1, 0)]
        data.faces = [(0, 1, 2)]
    polymesh = msp.add_polymesh((2, 2))
    for m in range(2):
        for n in range(2):
            polymesh.set_mesh_vertex((m, n), (m, n, m * n))
    msp.add_line((0, 5), (10, 5))
    doc.saveas(path)

    def ellipse(n, rec):
        if n == 0:
            # Major axis (0, 2) with ratio 2: the same ellipse as (4, 0), 0.5
            # with its parameters a quarter turn further.
            import math
            out = []
            for c, v in rec:
                if c == "11":
                    v = "0.0"
                elif c == "21":
                    v = "2.0"
                elif c == "40":
                    v = "2.0"
                elif c == "41":
                    v = repr(0.5 + math.pi / 2)
                elif c == "42":
                    v = repr(2.0 + math.pi / 2)
                out.append((c, v))
            return out
        return [(c, v) for c, v in rec if c not in ("11", "21", "31")]

    replace_groups(path, "ELLIPSE", ellipse)

    def spline(n, rec):
        knot = next(i for i, p in enumerate(rec) if p[0] == "40")
        return rec[:knot] + rec[knot + 1:]

    replace_groups(path, "SPLINE", spline)
    replace_groups(path, "MESH", lambda n, rec: [(c, "7" if c == "90" and v.strip() == "2" else v) for c, v in rec])
    replace_groups(path, "POLYLINE", lambda n, rec: [(c, "-3" if c == "71" else v) for c, v in rec])


ODD = {"Walls": "Walls/North", "Doors": 'Doors "A"', "Q": "Level?1", "Lt": "<Top>", "Pipe": "Pipe|Gas",
       "Star": "St*r", "Colon": "A:B", "Eq": "X=Y", "Tick": "Tick`s", "Back": "Back\\slash"}


def odd_names(path):
    doc = ezdxf.new(DXF2018)
    msp = doc.modelspace()
    for i, name in enumerate(ODD):
        doc.layers.add("ODD" + name, color=i + 1)
        msp.add_line((0, i), (10, i), dxfattribs={"layer": "ODD" + name})
    doc.linetypes.add("ODDLT", pattern=[0.6, 0.5, -0.1])
    doc.styles.add("ODDST", font="arial.ttf")
    msp.add_line((0, 20), (10, 20), dxfattribs={"linetype": "ODDLT"})
    msp.add_text("x", dxfattribs={"style": "ODDST"})
    block = doc.blocks.new("ODDBL")
    block.add_circle((0, 0), 1, dxfattribs={"layer": "ODDWalls"})
    msp.add_blockref("ODDBL", (20, 20))
    doc.saveas(path)
    # Two layers of one name (without case), and a text style without one.
    doc.layers.add("ODDTWIN", color=6)
    doc.styles.add("ODDNONE", font="arial.ttf")
    doc.saveas(path)
    names = {"ODD" + k: v for k, v in ODD.items()}
    names.update({"ODDLT": "Dash/dot", "ODDST": "Mono?", "ODDBL": "Door<1>", "ODDTWIN": "WALLS/NORTH", "ODDNONE": ""})
    pairs = [(c, names.get(v.strip(), v) if c in ("2", "3", "6", "7", "8") else v) for c, v in read_pairs(path)]
    write_pairs(path, pairs)


def recover_base(path):
    doc = tables_drawing(DXF2000)
    doc.modelspace().add_arc((5, 5), 3, 10, 80, dxfattribs={"layer": "Walls"})
    doc.saveas(path)


def recover_endsec(path):
    recover_base(path)
    pairs = read_pairs(path)
    at = next(i for i, p in enumerate(pairs) if p == ("0", "ENDSEC") and i > pairs.index(("2", "ENTITIES")))
    write_pairs(path, pairs[:at] + [pairs[at]] + pairs[at:])


def recover_header(path):
    recover_base(path)
    pairs = read_pairs(path)
    at = pairs.index(("9", "$LTSCALE"))
    write_pairs(path, pairs[:at + 1] + pairs[at + 2:])


def recover_order(path):
    recover_base(path)

    def swap(n, rec):
        x = next(i for i, p in enumerate(rec) if p[0] == "10")
        rec[x], rec[x + 1] = rec[x + 1], rec[x]
        return rec

    replace_groups(path, "LINE", swap)


def recover_comma(path):
    recover_base(path)

    def comma(n, rec):
        return [(c, v.replace(".", ",") if c in ("10", "20", "40", "50", "51") else v) for c, v in rec]

    replace_groups(path, "ARC", comma)
    replace_groups(path, "CIRCLE", comma)


FILES = {
    "libdxfrw_R2000": libdxfrw,
    "owners_R2018": owners,
    "dxflib_hatch_R2000": dxflib_hatch,
    "openscad_R2018": openscad,
    "bad_entities_R2018": bad_entities,
    "odd_names_R2018": odd_names,
    "recover_base_R2000": recover_base,
    "recover_endsec_R2000": recover_endsec,
    "recover_header_R2000": recover_header,
    "recover_order_R2000": recover_order,
    "recover_comma_R2000": recover_comma,
}
