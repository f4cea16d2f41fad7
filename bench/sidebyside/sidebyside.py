"""Side-by-side figures of whole processes on the same drawings (run by
hand through bench/sidebyside.sh, never in CI).

    sidebyside.py VLTDBX DXFLIB_READER WORKDIR ROUNDS MEASURE SIZE...

For each size a drawing of that many standard entities is made with ezdxf
(make_drawing.py) and converted to the binary format by vltdbx. The
machine is shared and noisy, so the two commands of a pair run one after
the other, in turns, ROUNDS times; each pair's ratio is taken run by run
and the medians are printed, with the peak resident size per entity and
the time per entity against the next smaller size. Each command runs under
MEASURE (measure.cpp), which times it from its fork to its end and takes its
peak resident size: measured from this interpreter, a process's peak would
count the interpreter's pages it was forked with.
"""
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"


MEASURE = None


def run(argv):
    """Wall seconds and peak resident bytes of one process."""
    proc = subprocess.run([MEASURE] + argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        sys.exit("failed (%d): %s\n%s" % (proc.returncode, " ".join(argv), proc.stderr.decode(errors="replace")))
    wall, peak = proc.stdout.split()
    return float(wall), int(peak)


def main():
    global MEASURE
    vltdbx, dxflib, work, rounds, MEASURE = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
    sizes = [int(s) for s in sys.argv[6:]]
    os.makedirs(work, exist_ok=True)
    plain = [vltdbx]
    commands = {
        "ezdxf readfile": lambda d: [PYTHON, "-c", "import sys, ezdxf; ezdxf.readfile(sys.argv[1])", d["dxf"]],
        "dxflib read": lambda d: [dxflib, d["dxf"]],
        "binary open": lambda d: plain + ["info", "--no-modules", d["vdwg"]],
        "DXF read": lambda d: plain + ["info", "--no-modules", d["dxf"]],
        "binary save": lambda d: plain + ["convert", "--no-modules", d["vdwg"], d["out_vdwg"]],
        "DXF save": lambda d: plain + ["convert", "--no-modules", d["vdwg"], d["out_dxf"]],
        "render": lambda d: plain + ["render", "--no-modules", d["vdwg"], d["svg"]],
        "start": lambda d: plain + ["--version"],
    }
    pairs = [("ezdxf readfile", "binary open"), ("DXF read", "binary open"), ("dxflib read", "DXF read"),
             ("binary save", "binary open"), ("DXF save", "binary open"), ("render", "binary open"),
             ("binary open", "start")]
    perEntity = {}
    for n in sizes:
        d = {k: os.path.join(work, "d%d.%s" % (n, k)) for k in ("dxf", "vdwg")}
        d.update(out_vdwg=os.path.join(work, "o%d.vdwg" % n), out_dxf=os.path.join(work, "o%d.dxf" % n),
                 svg=os.path.join(work, "d%d.svg" % n))
        if not os.path.exists(d["dxf"]):
            subprocess.run([PYTHON, os.path.join(HERE, "make_drawing.py"), str(n), d["dxf"]], check=True)
        subprocess.run(plain + ["convert", "--no-modules", d["dxf"], d["vdwg"]], check=True, stdout=subprocess.DEVNULL)
        times = {c: [] for c in commands}
        memory = {c: [] for c in commands}
        ratios = {p: [] for p in pairs}
        for r in range(rounds):
            for a, b in pairs:
                order = (a, b) if r % 2 == 0 else (b, a)
                got = {}
                for c in order:
                    got[c], mem = run(commands[c](d))
                    times[c].append(got[c])
                    memory[c].append(mem)
                ratios[(a, b)].append(got[a] / got[b])
        dxfBytes, vdwgBytes = os.path.getsize(d["dxf"]), os.path.getsize(d["vdwg"])
        print("\n%d entities: DXF %d bytes (%.0f per entity), binary %d bytes (%.0f per entity)" %
              (n, dxfBytes, dxfBytes / n, vdwgBytes, vdwgBytes / n))
        print("  %-16s %10s %12s %14s %12s" % ("command", "median s", "us/entity", "peak B/entity", "vs smaller"))
        for c in commands:
            med = statistics.median(times[c])
            per = med / n * 1e6
            before = perEntity.get((c, sizes[sizes.index(n) - 1])) if sizes.index(n) > 0 else None
            grow = "%.2fx" % (per / before) if before else "-"
            perEntity[(c, n)] = per
            print("  %-16s %10.3f %12.2f %14.0f %12s" % (c, med, per, statistics.median(memory[c]) / n, grow))
        print("  ratios (medians of pairs run side by side):")
        for a, b in pairs:
            print("    %-16s / %-16s %6.2f" % (a, b, statistics.median(ratios[(a, b)])))
        # `convert` opens the drawing, saves it and reads what it wrote back
        # before it replaces the file, all in one process: the save alone is
        # what is left (each open counted with its own process start).
        med = {c: statistics.median(times[c]) for c in commands}
        alone = {"binary save": med["binary save"] - 2 * med["binary open"] + med["start"],
                 "DXF save": med["DXF save"] - med["binary open"] - med["DXF read"] + med["start"]}
        print("  the save alone (convert less its open and its read-back, from the medians):")
        for c, t in alone.items():
            print("    %-16s %8.3f s, / binary open %6.2f" % (c, t, t / med["binary open"]))


if __name__ == "__main__":
    main()
