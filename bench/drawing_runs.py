#!/usr/bin/env python3
"""Side-by-side figures of a drawing benchmark (by hand, not in CI).

    drawing_runs.py BENCH ROUNDS BASE NAME...

Runs the benchmark BASE and each NAME of the Google Benchmark program BENCH
in a process of its own, in turns, ROUNDS times (a machine that others
share slows the runs of one turn alike, so the figures that count are the
ratios of runs taken in turn), and prints for each the median CPU time, its
ratio to BASE's median, the runs, and the bytes per object it reports.
"""
import csv
import io
import statistics
import subprocess
import sys


def run(bench, name):
    out = subprocess.run([bench, "--benchmark_filter=^%s(/|$)" % name, "--benchmark_format=csv"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True).stdout
    rows = [r for r in csv.DictReader(io.StringIO(out[out.index("name,"):]))]
    if not rows:
        sys.exit("no benchmark %s in %s" % (name, bench))
    row = rows[0]
    return float(row["cpu_time"]), row.get("bytes/object", "")


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    bench, rounds, names = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    times = {n: [] for n in names}
    sizes = {}
    for _ in range(rounds):
        for n in names:
            t, size = run(bench, n)
            times[n].append(t)
            sizes[n] = size
    base = statistics.median(times[names[0]])
    for n in names:
        m = statistics.median(times[n])
        runs = " ".join("%.1f" % t for t in times[n])
        size = ("%.1f" % float(sizes[n])) if sizes[n] else "-"
        print("%-28s %9.2f ms  x%5.2f  bytes/object %7s  runs %s" % (n, m, m / base, size, runs))


if __name__ == "__main__":
    main()
