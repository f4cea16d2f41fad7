#!/usr/bin/env python3
"""Damages one reference of a DXF drawing: reference_damage.py IN OUT OBJECT CODE N TO.

OBJECT is a handle or a DXF type (the first object of it, TYPE#K the k-th).
The N-th group CODE of it (from 1; the 330 after the handle is the owner)
gets TO: "self" (the object's own handle), "missing" (a handle no object
has), "@TYPE" (the handle of the first object of that type) or a handle.
Prints what it changed; fails when the object or its group is not there."""
import sys


def records(pairs):
    i = 0
    while i < len(pairs):
        j = i + 1
        while j < len(pairs) and pairs[j][0] != "0":
            j += 1
        if pairs[i][0] == "0":
            handle = next((v.strip().upper() for c, v in pairs[i + 1:j] if c in ("5", "105")), None)
            yield pairs[i][1].strip(), handle, i, j
        i = j


def find(pairs, spec):
    kind, _, k = spec.partition("#")
    want = int(k) if k else 1
    seen = 0
    for t, handle, i, j in records(pairs):
        if handle == spec.upper() or t == kind:
            seen += 1
            if handle == spec.upper() or seen == want:
                return handle, i, j
    return None


def main(source, target, spec, code, n, to):
    lines = open(source, encoding="utf-8").read().split("\n")
    pairs = [[lines[i].strip(), lines[i + 1]] for i in range(0, len(lines) - 1, 2)]
    found = find(pairs, spec)
    if found is None:
        print(f"no object {spec}")
        return 1
    handle, i, j = found
    handles = {h for _, h, _, _ in records(pairs) if h}
    if to == "self":
        to = handle
    elif to == "missing":
        to = next(format(h, "X") for h in range(0xFFFF0, 0, -1) if format(h, "X") not in handles)
    elif to.startswith("@"):
        other = find(pairs, to[1:])
        if other is None:
            print(f"no object {to[1:]}")
            return 1
        to = other[0]
    seen = 0
    for p in range(i + 1, j):
        if pairs[p][0] == code:
            seen += 1
            if seen == int(n):
                before = pairs[p][1]
                pairs[p][1] = to
                with open(target, "w", encoding="utf-8") as out:
                    out.write("\n".join(f"{c}\n{v}" for c, v in pairs) + "\n")
                print(f"object {handle}: group {code} #{n} {before} -> {to}")
                return 0
    print(f"no group {code} #{n} in object {handle}")
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:7]))
