"""Module entities against host lines, as whole processes (run by hand
through bench/module_objects.sh, never in CI).

    module_objects.py VLTDBX MEASURE DEMO_DXF WORKDIR ROUNDS SIZE... [--only NAME,...]

For each custom entity kind of the demo drawing (DEMO_DXF, as scripts/demo
writes it) and each size N, a drawing is made of the demo with N copies of
that kind's first entity appended to model space (new handles; reactors and
extension dictionaries left out of the copies), and one with N host lines
the same way. vltdbx converts each to the binary format; then the open
(info), the save (convert to another binary file), the DXF read (info of
the DXF) and the render of each are run under MEASURE, ROUNDS times in
turns with the lines' drawing. Printed per kind and N: the medians as
ratios to the lines, seconds, the time per entity against the next smaller
size, and the bytes per entity over the demo alone, in memory (peak
resident size of the open) and on file; then the primitives an entity
draws (as vltdbx render counts them), its render per primitive drawn
against that of N references to a block of 30 lines (the host's own
many-primitive drawing, rendered in turns with it), the same per segment
drawn (a polyline's segments counted one by one, as the block's lines are)
and its open per kilobyte held in memory against the lines'; last, the draw
alone (the render's median less the open's, the render opening first) per
primitive against the references'. A kind's drawings are removed
once measured; the lines' and the references' stay until the end.
"""
import os
import re
import statistics
import subprocess
import sys

# The host's many-primitive yardstick: references to a block of this many
# lines, whose render per primitive drawn the kinds' is given against.
BLOCK_NAME = "BENCH_LINES"
BLOCK_LINES = 30


def run(measure, argv):
    proc = subprocess.run([measure] + argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        sys.exit("failed (%d): %s\n%s" % (proc.returncode, " ".join(argv), proc.stderr.decode(errors="replace")[-2000:]))
    wall, peak = proc.stdout.split()
    return float(wall), int(peak)


def pairs_of(text):
    lines = text.split("\n")
    return [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def records(pairs, start, end):
    """(begin, end) of each record between start and end."""
    out = []
    i = start
    while i < end:
        j = i + 1
        while j < end and pairs[j][0] != "0":
            j += 1
        out.append((i, j))
        i = j
    return out


def sections(pairs):
    found = {}
    i = 0
    while i < len(pairs):
        if pairs[i] == ("0", "SECTION") and i + 1 < len(pairs):
            name = pairs[i + 1][1]
            j = i + 2
            while pairs[j] != ("0", "ENDSEC"):
                j += 1
            found[name] = (i + 2, j)
            i = j
        i += 1
    return found


def strip_groups(record):
    """The record without its 102 groups (reactors, extension dictionary)."""
    out, inside = [], False
    for code, value in record:
        if code == "102":
            inside = value.startswith("{")
            continue
        if not inside:
            out.append((code, value))
    return out


class Demo:
    def __init__(self, path):
        self.pairs = pairs_of(open(path, encoding="utf-8").read())
        self.sections = sections(self.pairs)
        custom = set()
        start, end = self.sections["CLASSES"]
        for b, e in records(self.pairs, start, end):
            rec = dict(self.pairs[b:e])
            if rec.get("281") == "1" and rec.get("3") not in ("Host Classes", None):
                custom.add(rec.get("1"))
        self.kinds = {}
        start, end = self.sections["ENTITIES"]
        for b, e in records(self.pairs, start, end):
            kind = self.pairs[b][1]
            if kind in custom and kind not in self.kinds:
                self.kinds[kind] = strip_groups(self.pairs[b:e])
        self.seed = None
        for k, (code, value) in enumerate(self.pairs):
            if code == "9" and value == "$HANDSEED":
                self.seed = k + 1
        self.kinds_order = sorted(self.kinds)

    def line(self):
        owner = next(v for c, v in self.kinds[self.kinds_order[0]] if c == "330")
        return [("0", "LINE"), ("5", "0"), ("330", owner), ("100", "AcDbEntity"), ("8", "0"),
                ("100", "AcDbLine"), ("10", "0.0"), ("20", "0.0"), ("30", "0.0"),
                ("11", "1.0"), ("21", "1.0"), ("31", "0.0")]

    def insert(self):
        """A reference to the block of BLOCK_LINES lines (see write)."""
        owner = next(v for c, v in self.kinds[self.kinds_order[0]] if c == "330")
        return [("0", "INSERT"), ("5", "0"), ("330", owner), ("100", "AcDbEntity"), ("8", "0"),
                ("100", "AcDbBlockReference"), ("2", BLOCK_NAME), ("10", "0.0"), ("20", "0.0"), ("30", "0.0")]

    def block_table(self):
        """The index of the BLOCK_RECORD table's ENDTAB and the table's handle."""
        start, end = self.sections["TABLES"]
        i = start
        while i < end:
            if self.pairs[i] == ("0", "TABLE") and self.pairs[i + 1] == ("2", "BLOCK_RECORD"):
                handle = next(v for c, v in self.pairs[i + 2:end] if c == "5")
                j = i + 1
                while self.pairs[j] != ("0", "ENDTAB"):
                    j += 1
                return j, handle
            i += 1
        sys.exit("the demo drawing has no BLOCK_RECORD table")

    def write(self, path, record, count, with_block=False):
        """The demo with `count` copies of `record` appended to model space;
        with_block adds the block of BLOCK_LINES lines that insert() names."""
        handle = int(self.pairs[self.seed][1], 16)
        copies = []
        for i in range(count):
            for code, value in record:
                copies.append((code, "%X" % (handle + i) if code == "5" else value))
        handle += count
        pairs = list(self.pairs)
        _, end = self.sections["ENTITIES"]
        pairs[end:end] = copies
        if with_block:
            # Later sections first, so that the earlier indices still hold.
            record_handle, begin_handle, end_handle = ("%X" % (handle + k) for k in range(3))
            handle += 3
            lines = []
            for k in range(BLOCK_LINES):
                lines += [("0", "LINE"), ("5", "%X" % handle), ("330", record_handle), ("100", "AcDbEntity"),
                          ("8", "0"), ("100", "AcDbLine"), ("10", "%d.0" % k), ("20", "0.0"), ("30", "0.0"),
                          ("11", "%d.0" % k), ("21", "1.0"), ("31", "0.0")]
                handle += 1
            block = ([("0", "BLOCK"), ("5", begin_handle), ("330", record_handle), ("100", "AcDbEntity"),
                      ("8", "0"), ("100", "AcDbBlockBegin"), ("2", BLOCK_NAME), ("70", "0"), ("10", "0.0"),
                      ("20", "0.0"), ("30", "0.0"), ("3", BLOCK_NAME), ("1", "")] + lines +
                     [("0", "ENDBLK"), ("5", end_handle), ("330", record_handle), ("100", "AcDbEntity"),
                      ("8", "0"), ("100", "AcDbBlockEnd")])
            _, blocks_end = self.sections["BLOCKS"]
            pairs[blocks_end:blocks_end] = block
            endtab, table_handle = self.block_table()
            pairs[endtab:endtab] = [("0", "BLOCK_RECORD"), ("5", record_handle), ("330", table_handle),
                                    ("100", "AcDbSymbolTableRecord"), ("100", "AcDbBlockTableRecord"),
                                    ("2", BLOCK_NAME)]
        pairs[self.seed] = ("5", "%X" % handle)
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join("%3s\n%s" % (c, v) if len(c) < 3 else "%s\n%s" % (c, v) for c, v in pairs) + "\n")


def drop_outputs(work, name):
    """What the save and the render of a drawing wrote."""
    for suffix in (".again.vdwg", ".svg"):
        path = os.path.join(work, name + suffix)
        if os.path.exists(path):
            os.remove(path)


def remove(work, name):
    """A kind's drawings of one size, once measured (at 100 000 copies they
    take gigabytes)."""
    for suffix in (".dxf", ".vdwg", ".again.vdwg", ".svg"):
        path = os.path.join(work, name + suffix)
        if os.path.exists(path):
            os.remove(path)


def primitives(vltdbx, work, name):
    """The primitives the render of a drawing draws (vltdbx says how many),
    and its segments: each polyline's segments (a polygon's sides) counted
    one by one, as a polyline of lines costs the host per line, every other
    primitive once."""
    out = os.path.join(work, name + ".count.svg")
    proc = subprocess.run([vltdbx, "render", os.path.join(work, name + ".vdwg"), out], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
    text = proc.stdout.decode(errors="replace")
    if proc.returncode != 0 or "primitives)" not in text:
        sys.exit("render of %s failed (%d)\n%s" % (name, proc.returncode, proc.stderr.decode(errors="replace")))
    count = int(text[text.rindex("(") + 1:].split()[0])
    with open(out, encoding="utf-8", errors="replace") as f:
        svg = f.read()
    os.remove(out)
    extra = 0
    for tag, less in (("polyline", 2), ("polygon", 1)):
        for m in re.finditer(r"<%s\b[^>]*\bpoints=\"([^\"]*)\"" % tag, svg):
            extra += max(0, len(m.group(1).split()) - less)
    return count, count + extra


def main():
    args = sys.argv[1:]
    only = None
    if "--only" in args:
        at = args.index("--only")
        only = set(args[at + 1].split(","))
        del args[at:at + 2]
    vltdbx, measure, demo_path, work, rounds = args[0], args[1], args[2], args[3], int(args[4])
    sizes = [int(s) for s in args[5:]]
    os.makedirs(work, exist_ok=True)
    demo = Demo(demo_path)
    kinds = [k for k in demo.kinds_order if only is None or k in only]
    vdwg = lambda base: os.path.join(work, base + ".vdwg")

    def make(name, record, n, with_block=False):
        dxf = os.path.join(work, name + ".dxf")
        demo.write(dxf, record, n, with_block)
        run(measure, [vltdbx, "convert", dxf, vdwg(name)])
        return dxf

    make("demo", demo.line(), 0)
    _, base_peak = run(measure, [vltdbx, "info", vdwg("demo")])
    base_size = os.path.getsize(vdwg("demo"))
    base_primitives, base_segments = primitives(vltdbx, work, "demo")
    ops = {
        "open": lambda n, d: [vltdbx, "info", vdwg(n)],
        "save": lambda n, d: [vltdbx, "convert", vdwg(n), os.path.join(work, n + ".again.vdwg")],
        "dxf read": lambda n, d: [vltdbx, "info", d],
        "render": lambda n, d: [vltdbx, "render", vdwg(n), os.path.join(work, n + ".svg")],
    }
    # Per kind and N, besides the ratios to the lines: the render per
    # primitive drawn against a reference to a block of BLOCK_LINES lines
    # (the render's time over its primitives, both ways), and the open per
    # kilobyte held against a line's (the open's time over the memory it
    # holds above the demo alone, both ways).
    print("%-28s %8s  %s" % ("kind", "N", "  ".join("%-22s" % o for o in ops)) +
          "  bytes/entity memory, file  primitives  render/primitive vs insert  segments  render/segment vs insert"
          "  open/KB vs line  draw alone/primitive vs insert")
    lines, inserts, line_bytes, insert_primitives, insert_segments = {}, {}, {}, {}, {}
    for n in sizes:
        lines[n] = make("lines%d" % n, demo.line(), n)
        _, peak = run(measure, [vltdbx, "info", vdwg("lines%d" % n)])
        line_bytes[n] = max(1.0, (peak - base_peak) / n)
        inserts[n] = make("inserts%d" % n, demo.insert(), n, True)
        count, segments = primitives(vltdbx, work, "inserts%d" % n)
        insert_primitives[n] = (count - base_primitives) / n
        insert_segments[n] = (segments - base_segments) / n
    previous = {}
    for kind in kinds:
        for n in sizes:
            name = "%s%d" % (kind, n)
            dxf = make(name, demo.kinds[kind], n)
            count, segments = primitives(vltdbx, work, name)
            drawn = (count - base_primitives) / n
            drawn_segments = (segments - base_segments) / n
            cells = []
            peak = 0
            open_ratio = per_primitive = per_segment = None
            medians = {}
            for op, argv in ops.items():
                ratios, seconds, against_inserts, ins_seconds = [], [], [], []
                for _ in range(rounds):
                    # Each run writes its output afresh: replacing the last
                    # round's file would add the old file's removal to it.
                    drop_outputs(work, name)
                    own, own_peak = run(measure, argv(name, dxf))
                    drop_outputs(work, "lines%d" % n)
                    ref, _ = run(measure, argv("lines%d" % n, lines[n]))
                    ratios.append(own / ref)
                    seconds.append(own)
                    if op == "open":
                        peak = max(peak, own_peak)
                    if op in ("open", "render"):
                        drop_outputs(work, "inserts%d" % n)
                        ins, _ = run(measure, argv("inserts%d" % n, inserts[n]))
                        against_inserts.append(own / ins)
                        ins_seconds.append(ins)
                s = statistics.median(seconds)
                medians[op] = (s, statistics.median(ins_seconds) if ins_seconds else None)
                grow = ""
                if (kind, op) in previous:
                    pn, ps = previous[(kind, op)]
                    grow = " x%.2f" % ((s / n) / (ps / pn))
                previous[(kind, op)] = (n, s)
                cells.append("%5.2f (%6.3fs%s)" % (statistics.median(ratios), s, grow))
                if op == "open":
                    open_ratio = statistics.median(ratios)
                if op == "render" and drawn > 0:
                    per_primitive = statistics.median(against_inserts) * insert_primitives[n] / drawn
                    per_segment = statistics.median(against_inserts) * insert_segments[n] / drawn_segments
            # The render runs the open first: its draw alone is the render's
            # median less the open's, both ways. (Against the lines' it would
            # be a small difference of two noisy times: the references draw
            # 30 lines each.)
            draw_per_primitive = None
            (own_open, ins_open), (own_render, ins_render) = medians["open"], medians["render"]
            if drawn > 0 and ins_render > ins_open:
                draw_per_primitive = ((own_render - own_open) / drawn) / ((ins_render - ins_open) / insert_primitives[n])
            memory = (peak - base_peak) / n
            on_file = (os.path.getsize(vdwg(name)) - base_size) / n
            per_kb = open_ratio * line_bytes[n] / memory if memory > 0 else float("nan")
            shown = lambda v: "%.2f" % v if v is not None else "-"
            print("%-28s %8d  %s  %7.0f %7.0f  %10.1f  %26s  %8.1f  %24s  %15s  %27s" %
                  (kind, n, "  ".join("%-22s" % c for c in cells), memory, on_file, drawn,
                   shown(per_primitive), drawn_segments, shown(per_segment), "%.2f" % per_kb,
                   shown(draw_per_primitive)),
                  flush=True)
            remove(work, name)


if __name__ == "__main__":
    main()
