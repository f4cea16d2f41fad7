#!/usr/bin/env python3
"""The kept seeds of module_reader_fuzz: small DXF drawings, one module
record kind each.

    small_seeds.py OUT DRAWING.dxf...

Each drawing gives OUT/<name>.dxf, the whole drawing without its proxy
graphics, and, for the first module record (entity or object, VLT_*) of
each kind it holds, OUT/<name>-<KIND>.dxf, which holds the drawing's header, tables, blocks
and its other objects, and of the module records only that one and those
it names, directly or through those (by a handle group, or through an
extension dictionary it owns); no other entity. Dictionary entries that
name a record left out go with it. Proxy graphics are left out (92 or 160
and their 310 groups in the entity's own part): the fuzz target draws them
anew, and they made most of the bytes the fuzzer mutated. Identical results
are written once. The seeds of one record kind are quick to run and mutate;
the whole drawings keep what only records side by side reach.
"""
import hashlib
import os
import sys


def pairs_of(text):
    lines = text.split("\n")
    return [(lines[i], lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def is_handle_code(code):
    # Pointers and owners of every kind, and the handles of extended data.
    c = int(code) if code.lstrip("-").isdigit() else -1
    return 320 <= c <= 369 or 390 <= c <= 399 or c in (480, 481, 1005)


def without_graphics(record):
    out, in_entity, i = [], False, 0
    while i < len(record):
        code, value = record[i]
        if code.strip() == "100":
            in_entity = value.strip() == "AcDbEntity"
        if in_entity and code.strip() in ("92", "160") and i + 1 < len(record) and record[i + 1][0].strip() == "310":
            i += 1
            while i < len(record) and record[i][0].strip() == "310":
                i += 1
            continue
        out.append((code, value))
        i += 1
    return out


class Drawing:
    """The pairs before the entities, the entities and objects as records
    (vertices, attributes and their end with the entity they follow), and
    the pairs between and after them."""

    def __init__(self, pairs):
        def section(name):
            for k in range(1, len(pairs)):
                if pairs[k][0].strip() == "2" and pairs[k][1].strip() == name and pairs[k - 1][1].strip() == "SECTION":
                    end = k + 1
                    while end < len(pairs) and not (pairs[end][0].strip() == "0" and pairs[end][1].strip() == "ENDSEC"):
                        end += 1
                    return k + 1, end
            return None

        def records(begin, end, joined):
            out = []
            for code, value in pairs[begin:end]:
                if code.strip() == "0" and not (out and value.strip() in joined):
                    out.append([])
                out[-1].append((code, value))
            return out

        entities, objects = section("ENTITIES"), section("OBJECTS")
        if entities is None or objects is None or objects[0] < entities[1]:
            raise ValueError("no ENTITIES section before an OBJECTS section")
        self.head = pairs[:entities[0]]
        self.entities = [without_graphics(e) for e in records(*entities, ("VERTEX", "ATTRIB", "SEQEND"))]
        self.middle = pairs[entities[1]:objects[0]]
        self.objects = records(*objects, ())
        self.tail = pairs[objects[1]:]


def kind(record):
    return record[0][1].strip()


def own_handle(record):
    for c, v in record[1:]:
        if c.strip() in ("5", "105"):
            return v.strip().upper()
    return None


def named(record):
    return [v.strip().upper() for c, v in record[1:] if is_handle_code(c.strip())]


def is_module(record):
    return kind(record).startswith("VLT_")


def closure(start, records):
    by_handle = {own_handle(r): i for i, r in enumerate(records) if own_handle(r)}
    chosen, todo = set(), [start]
    while todo:
        i = todo.pop()
        if i in chosen:
            continue
        chosen.add(i)
        r = records[i]
        if kind(r) == "DICTIONARY":
            # Only a dictionary the record owns is followed, to its entries.
            refs = [v.strip().upper() for c, v in r[1:] if c.strip() in ("350", "360")]
        else:
            refs = named(r)
        for h in refs:
            j = by_handle.get(h)
            if j is None or j in chosen:
                continue
            target = records[j]
            if is_module(target):
                todo.append(j)
            elif kind(target) == "DICTIONARY" and own_owner(target) == own_handle(r):
                todo.append(j)
    return chosen


def own_owner(record):
    for c, v in record[1:]:
        if c.strip() == "330":
            return v.strip().upper()
    return None


def without_entries_of(record, dropped):
    """A dictionary without the entries that name a dropped record."""
    if kind(record) != "DICTIONARY":
        return record
    out, i = [], 0
    while i < len(record):
        c, v = record[i]
        if c.strip() == "3" and i + 1 < len(record) and record[i + 1][0].strip() in ("350", "360") \
                and record[i + 1][1].strip().upper() in dropped:
            i += 2
            continue
        out.append((c, v))
        i += 1
    return out


def split(path, outdir, written):
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        drawing = Drawing(pairs_of(f.read()))
    stem = os.path.splitext(os.path.basename(path))[0]
    records = drawing.entities + drawing.objects
    count = len(drawing.entities)
    whole = drawing.head + [p for e in drawing.entities for p in e] + drawing.middle + \
        [p for o in drawing.objects for p in o] + drawing.tail
    write(os.path.join(outdir, stem + ".dxf"), whole, written)
    seen = set()
    for i, r in enumerate(records):
        if not is_module(r) or kind(r) in seen:
            continue
        seen.add(kind(r))
        chosen = closure(i, records)
        dropped = {own_handle(x) for j, x in enumerate(records) if is_module(x) and j not in chosen}
        entities = [records[j] for j in range(count) if j in chosen]
        objects = [without_entries_of(records[j], dropped) for j in range(count, len(records))
                   if j in chosen or not is_module(records[j])]
        body = drawing.head + [p for e in entities for p in e] + drawing.middle + \
            [p for o in objects for p in o] + drawing.tail
        write(os.path.join(outdir, "%s-%s.dxf" % (stem, kind(r))), body, written)


def write(path, pairs, written):
    """Writes the pairs unless a file of the same text was written."""
    text = "\n".join(c + "\n" + v for c, v in pairs) + "\n"
    digest = hashlib.sha1(text.encode("utf-8", "surrogateescape")).hexdigest()
    if digest in written:
        return
    written.add(digest)
    with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
        f.write(text)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    os.makedirs(sys.argv[1], exist_ok=True)
    written = set()
    for path in sys.argv[2:]:
        split(path, sys.argv[1], written)


if __name__ == "__main__":
    main()
