#!/usr/bin/env python3
"""Seeds for module_reader_fuzz: DXF drawings cut to one module entity each.

    split_seeds.py OUT DRAWING.dxf...

Each drawing gives OUT/<name>-all.dxf (every entity) and one file per module
entity (VLT_*), each holding that entity beside the drawing's other entities,
tables and objects. Proxy graphics are left out (92 or 160 and their 310
groups in the entity's own part): the fuzz target draws them anew, and the
seeds stay small.
"""
import os
import sys


def pairs_of(text):
    lines = text.split("\n")
    return [(lines[i], lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def without_graphics(entity):
    out, in_entity, i = [], False, 0
    while i < len(entity):
        code, value = entity[i]
        if code.strip() == "100":
            in_entity = value.strip() == "AcDbEntity"
        if in_entity and code.strip() in ("92", "160") and i + 1 < len(entity) and entity[i + 1][0].strip() == "310":
            i += 1
            while i < len(entity) and entity[i][0].strip() == "310":
                i += 1
            continue
        out.append((code, value))
        i += 1
    return out


def split(path, outdir):
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        pairs = pairs_of(f.read())
    head, entities, tail, current, state = [], [], [], None, "head"
    for k, (code, value) in enumerate(pairs):
        c, v = code.strip(), value.strip()
        if state == "head":
            head.append((code, value))
            if c == "2" and v == "ENTITIES" and k > 0 and pairs[k - 1][1].strip() == "SECTION":
                state = "entities"
        elif state == "entities":
            if c == "0":
                if current:
                    entities.append(current)
                current = [(code, value)]
                if v == "ENDSEC":
                    current = None
                    state = "tail"
                    tail.append((code, value))
            else:
                current.append((code, value))
        else:
            tail.append((code, value))
    # Vertices, attributes and their end stay with the entity they follow.
    groups = []
    for entity in map(without_graphics, entities):
        if groups and entity[0][1].strip() in ("VERTEX", "ATTRIB", "SEQEND"):
            groups[-1] += entity
        else:
            groups.append(entity)
    stem = os.path.splitext(os.path.basename(path))[0]

    def write(name, chosen):
        body = head + [p for g in chosen for p in g] + tail
        with open(os.path.join(outdir, name), "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write("\n".join(c + "\n" + v for c, v in body) + "\n")

    write(stem + "-all.dxf", groups)
    plain = [g for g in groups if not g[0][1].strip().startswith("VLT_")]
    for i, g in enumerate(g for g in groups if g[0][1].strip().startswith("VLT_")):
        write("%s-%02d-%s.dxf" % (stem, i, g[0][1].strip()), plain + [g])


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    os.makedirs(sys.argv[1], exist_ok=True)
    for path in sys.argv[2:]:
        split(path, sys.argv[1])


if __name__ == "__main__":
    main()
