#!/usr/bin/env python3
"""Damaged copies of drawings through vltdbx: info, convert to both formats
and reading back what was written, each run under time and memory limits.

    mutation_run.py VLTDBX WORK SEED... [--copies N] [--jobs J] [--seed S] [--references]

Every copy is a seed drawing damaged in one of several ways (cut short, bits
flipped, runs of bytes overwritten, 32-bit counts made huge, slices swapped
or repeated, DXF lines repeated or changed into other numbers); binary
drawings get their length and checksum set again in four copies of five, so
the damage reaches the records. A run fails when vltdbx dies of a signal or
an exit code other than 0, 1 or 2, takes longer than the time limit,
writes ("Wrote") a file that does not open again, or refuses to write one
because what it would write does not read back. Failing copies are kept
in WORK/failures; the figures go to stdout.

With --references every copy is a DXF seed with one reference of a module's
object changed (its owner or another pointer group made the object itself,
a handle no object has or the handle of another object of the file), and
each copy is audited too: the figures say how many audit reports and, of
those it does not, how many list the same as their seed (the change did not
reach the drawing: harmless) and which did not (kept in WORK/unreported).
"""
import argparse
import os
import random
import resource
import shutil
import struct
import subprocess
import sys
import time
import zlib
from concurrent.futures import ThreadPoolExecutor

MAGIC = b"VLTDWG\r\n"
TIME_LIMIT = 20          # seconds per vltdbx run
MEMORY_LIMIT = 2 << 30   # bytes of address space per vltdbx run


def limit():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def fix_checksum(data):
    if len(data) < 32 or not data.startswith(MAGIC):
        return data
    body = len(data) - 28 - 4
    data = bytearray(data)
    data[20:28] = struct.pack("<Q", body)
    data[28 + body:] = struct.pack("<I", zlib.crc32(bytes(data[:28 + body])) & 0xFFFFFFFF)
    return bytes(data)


def mutate(data, rng, is_dxf):
    data = bytearray(data)
    kinds = ["cut", "flip", "run", "huge", "swap", "repeat"]
    if is_dxf:
        # Changed values keep the file readable more often than changed
        # bytes, so more of them get as far as being written again.
        kinds += ["line", "value", "value", "number", "number", "dupline"]
    kind = rng.choice(kinds)
    n = len(data)
    if kind == "cut":
        del data[rng.randrange(n):]
    elif kind == "flip":
        for _ in range(rng.randint(1, 8)):
            data[rng.randrange(n)] ^= 1 << rng.randrange(8)
    elif kind == "run":
        at = rng.randrange(n)
        data[at:at + rng.randint(1, 64)] = bytes([rng.randrange(256)]) * rng.randint(1, 64)
    elif kind == "huge":
        at = rng.randrange(max(1, n - 4))
        data[at:at + 4] = struct.pack("<I", rng.choice([0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x10000000]))
    elif kind in ("swap", "repeat"):
        a, b = sorted(rng.randrange(n) for _ in range(2))
        length = rng.randint(1, max(1, min(4096, n - b)))
        piece = data[a:a + length]
        if kind == "swap":
            other = data[b:b + length]
            data[b:b + length] = piece
            data[a:a + length] = other
        else:
            data[b:b] = piece
    else:
        lines = bytes(data).split(b"\n")
        i = rng.randrange(len(lines))
        if kind in ("value", "number"):
            i |= 1  # a value line (the line after a group code)
            if i >= len(lines):
                i = len(lines) - 1
        if kind == "line" or kind == "value":
            lines[i] = rng.choice([b"", b"0", b"-1", b"FFFFFFFFFFFFFFFF", b"1" * 40, b"1e308", b"nan",
                                   b"x" * rng.randint(1, 5000), b"  5", b"330", b"SEQEND", b"ENDSEC", b"EOF"])
        elif kind == "number":
            lines[i] = str(rng.choice([2**31, 2**32 + 1, -2**31 - 1, 2**63, 10**30, 65535, 32768])).encode()
        else:
            j = rng.randrange(len(lines))
            lines[j:j] = lines[i:i + 2 * rng.randint(1, 20)]
        data = bytearray(b"\n".join(lines))
    if not is_dxf and rng.random() < 0.8:
        data = bytearray(fix_checksum(bytes(data)))
    return bytes(data), kind


REFERENCE_CODES = ("330", "340", "350", "360")


def mutate_reference(data, rng):
    """One reference group of a module object's record changed; None when
    the seed has none."""
    lines = data.decode("utf-8", "replace").split("\n")
    pairs = [[lines[i].strip(), lines[i + 1]] for i in range(0, len(lines) - 1, 2)]
    handles, places = [], []
    i = 0
    while i < len(pairs):
        j = i + 1
        while j < len(pairs) and pairs[j][0] != "0":
            j += 1
        if pairs[i][0] == "0":
            handle = next((v.strip() for c, v in pairs[i + 1:j] if c in ("5", "105")), None)
            if handle:
                handles.append(handle)
                if pairs[i][1].strip().startswith("VLT"):
                    places += [(p, handle) for p in range(i + 1, j) if pairs[p][0] in REFERENCE_CODES]
        i = j
    if not places:
        return None, None
    at, own = rng.choice(places)
    kind = rng.choice(["self", "missing", "other"])
    if kind == "self":
        to = own
    elif kind == "missing":
        taken = {h.upper() for h in handles}
        to = next(format(h, "X") for h in range(0xFFFF0, 0, -1) if format(h, "X") not in taken)
    else:
        to = rng.choice(handles)
    owner = at > 0 and pairs[at - 1][0] == "5"
    label = ("owner" if owner else "reference %s" % pairs[at][0]) + " to " + kind
    pairs[at][1] = to
    return ("\n".join("%s\n%s" % (c, v) for c, v in pairs) + "\n").encode(), label


def run(vltdbx, args, cwd):
    start = time.monotonic()
    try:
        p = subprocess.run([vltdbx] + args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=TIME_LIMIT, preexec_fn=limit)
        return p.returncode, p.stdout + p.stderr, time.monotonic() - start
    except subprocess.TimeoutExpired:
        return "hang", b"", TIME_LIMIT


def one(vltdbx, work, index, seed_path, data, kind, seed_listing=None):
    folder = os.path.join(work, "runs", str(index % 64))
    os.makedirs(folder, exist_ok=True)
    ext = os.path.splitext(seed_path)[1]
    name = "copy%d%s" % (index, ext)
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    outcome = {"runs": 0, "failure": None, "opened": False, "written": 0, "seconds": 0.0, "audit": None}

    def step(args):
        code, output, seconds = run(vltdbx, args, folder)
        outcome["runs"] += 1
        outcome["seconds"] += seconds
        if code == "hang":
            return "hang", output
        if code < 0 or code not in (0, 1, 2):
            return "crash (%s)" % code, output
        return code, output

    code, output = step(["info", name])
    if not isinstance(code, int):
        outcome["failure"] = (code, "info", output)
    elif code == 0:
        outcome["opened"] = True
        for target in ("back%d.dxf" % index, "back%d.vdwg" % index):
            code, output = step(["convert", name, target])
            if not isinstance(code, int):
                outcome["failure"] = (code, "convert to " + target, output)
                break
            # vltdbx checks what it is about to write: a refusal for that
            # reason is a writer and reader that disagree.
            if b"would not open again" in output:
                outcome["failure"] = ("written form does not read back", "convert to " + target, output)
                break
            if code == 0:
                outcome["written"] += 1
                back, output = step(["info", target])
                if back != 0:
                    outcome["failure"] = ("written but does not read back" if isinstance(back, int) else back,
                                          "info " + target, output)
                    break
            if os.path.exists(os.path.join(folder, target)):
                os.remove(os.path.join(folder, target))
    if seed_listing is not None and not outcome["failure"] and outcome["opened"]:
        code, output = step(["audit", name])
        if not isinstance(code, int):
            outcome["failure"] = (code, "audit", output)
        elif code != 0:
            outcome["audit"] = "reported"
        else:
            code, listing = step(["list", name])
            same = code == 0 and listing == seed_listing
            outcome["audit"] = "harmless" if same else "unreported"
            if not same:
                kept = os.path.join(work, "unreported")
                os.makedirs(kept, exist_ok=True)
                shutil.copy(path, os.path.join(kept, "%s-%s" % (kind.replace(" ", "_"), name)))
    if outcome["failure"]:
        failures = os.path.join(work, "failures")
        os.makedirs(failures, exist_ok=True)
        shutil.copy(path, os.path.join(failures, "%s-%s" % (kind, name)))
        with open(os.path.join(failures, "%s-%s.txt" % (kind, name)), "wb") as f:
            f.write(("%s in %s\n" % outcome["failure"][:2]).encode() + outcome["failure"][2])
    os.remove(path)
    return outcome


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("vltdbx")
    parser.add_argument("work")
    parser.add_argument("seeds", nargs="+")
    parser.add_argument("--copies", type=int, default=2000)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=16)
    parser.add_argument("--references", action="store_true")
    a = parser.parse_args()
    rng = random.Random(a.seed)
    seeds = [(s, open(s, "rb").read()) for s in a.seeds]
    os.makedirs(a.work, exist_ok=True)
    listings = {}
    if a.references:
        seeds = [(s, d) for s, d in seeds if s.endswith(".dxf")]
        for s, _ in seeds:
            code, listing, _ = run(a.vltdbx, ["list", os.path.abspath(s)], a.work)
            # The listing names the file: the copies' are compared by name.
            listings[s] = listing.replace(os.path.abspath(s).encode(), b"")
    copies = []
    i = 0
    while len(copies) < a.copies and seeds:
        path, data = seeds[i % len(seeds)]
        i += 1
        if a.references:
            damaged, kind = mutate_reference(data, rng)
            if damaged is None:
                continue
            kind = os.path.splitext(os.path.basename(path))[0] + " " + kind
        else:
            damaged, kind = mutate(data, rng, path.endswith(".dxf"))
        copies.append((len(copies), path, damaged, kind))
    start = time.monotonic()
    with ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda c: one(a.vltdbx, a.work, *c, seed_listing=listings.get(c[1])), copies))
    elapsed = time.monotonic() - start
    failures = [r["failure"] for r in results if r["failure"]]
    print("copies %d from %d seeds, vltdbx runs %d, %.0f s (%d jobs)" %
          (len(results), len(seeds), sum(r["runs"] for r in results), elapsed, a.jobs))
    print("opened %d, refused %d, files written %d (all read back: %s)" %
          (sum(r["opened"] for r in results), sum(not r["opened"] for r in results),
           sum(r["written"] for r in results), "yes" if not failures else "no"))
    print("failures %d%s" % (len(failures), "" if not failures else ": " + ", ".join(sorted({f[0] for f in failures}))))
    if a.references:
        audited = [r for r in results if r["audit"]]
        count = lambda what: sum(r["audit"] == what for r in audited)
        print("references changed %d, audited %d: reported %d, harmless (listed as the seed) %d, unreported %d" %
              (len(results), len(audited), count("reported"), count("harmless"), count("unreported")))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
