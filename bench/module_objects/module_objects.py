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
resident size of the open) and on file. A kind's drawings are removed once
measured; the lines' stay until the end.
"""
import os
import statistics
import subprocess
import sys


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

    def write(self, path, record, count):
        handle = int(self.pairs[self.seed][1], 16)
        copies = []
        for i in range(count):
            for code, value in record:
                copies.append((code, "%X" % (handle + i) if code == "5" else value))
        _, end = self.sections["ENTITIES"]
        pairs = list(self.pairs)
        pairs[self.seed] = ("5", "%X" % (handle + count))
        pairs[end:end] = copies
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

    def make(name, record, n):
        dxf = os.path.join(work, name + ".dxf")
        demo.write(dxf, record, n)
        run(measure, [vltdbx, "convert", dxf, vdwg(name)])
        return dxf

    make("demo", demo.line(), 0)
    _, base_peak = run(measure, [vltdbx, "info", vdwg("demo")])
    base_size = os.path.getsize(vdwg("demo"))
    ops = {
        "open": lambda n, d: [vltdbx, "info", vdwg(n)],
        "save": lambda n, d: [vltdbx, "convert", vdwg(n), os.path.join(work, n + ".again.vdwg")],
        "dxf read": lambda n, d: [vltdbx, "info", d],
        "render": lambda n, d: [vltdbx, "render", vdwg(n), os.path.join(work, n + ".svg")],
    }
    lines = {}
    print("%-28s %8s  %s" % ("kind", "N", "  ".join("%-22s" % o for o in ops)) + "  bytes/entity memory, file")
    for n in sizes:
        lines[n] = make("lines%d" % n, demo.line(), n)
    previous = {}
    for kind in kinds:
        for n in sizes:
            name = "%s%d" % (kind, n)
            dxf = make(name, demo.kinds[kind], n)
            cells = []
            peak = 0
            for op, argv in ops.items():
                ratios, seconds = [], []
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
                s = statistics.median(seconds)
                grow = ""
                if (kind, op) in previous:
                    pn, ps = previous[(kind, op)]
                    grow = " x%.2f" % ((s / n) / (ps / pn))
                previous[(kind, op)] = (n, s)
                cells.append("%5.2f (%6.3fs%s)" % (statistics.median(ratios), s, grow))
            memory = (peak - base_peak) / n
            on_file = (os.path.getsize(vdwg(name)) - base_size) / n
            print("%-28s %8d  %s  %7.0f %7.0f" % (kind, n, "  ".join("%-22s" % c for c in cells), memory, on_file),
                  flush=True)
            remove(work, name)


if __name__ == "__main__":
    main()
