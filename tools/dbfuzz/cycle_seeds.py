#!/usr/bin/env python3
"""Seeds of reference cycles: module objects that name themselves or each other.

    cycle_seeds.py OUT DRAWING.dxf...

Each drawing gives OUT/<name>-self.dxf, where the first reference (330, 340,
350 or 360 after the owner) of every module object (VLT_*) names the object
itself, and OUT/<name>-loop.dxf, where every module object named by another
one's reference names that one back by its own first reference: the cycles
of one and of two objects only damage makes, for the walks over references
(children, owners, chains, groups, networks) to end on. A drawing without
such references gives no file of that kind.
"""
import os
import sys

CODES = ("330", "340", "350", "360")


def records(pairs):
    """(type, handle, first reference place or None, places of references) per object."""
    out, i = [], 0
    while i < len(pairs):
        j = i + 1
        while j < len(pairs) and pairs[j][0] != "0":
            j += 1
        if pairs[i][0] == "0" and pairs[i][1].strip().startswith("VLT"):
            handle, refs = None, []
            for p in range(i + 1, j):
                code = pairs[p][0]
                if code == "5" and handle is None:
                    handle = pairs[p][1].strip()
                elif code in CODES and not (p > 0 and pairs[p - 1][0] == "5"):
                    refs.append(p)
            if handle and refs:
                out.append((handle, refs))
        i = j
    return out


def write(path, pairs):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(f"{c}\n{v}" for c, v in pairs) + "\n")


def main(out, drawings):
    os.makedirs(out, exist_ok=True)
    for drawing in drawings:
        lines = open(drawing, encoding="utf-8").read().split("\n")
        pairs = [[lines[i].strip(), lines[i + 1]] for i in range(0, len(lines) - 1, 2)]
        objects = records(pairs)
        name = os.path.splitext(os.path.basename(drawing))[0]
        if not objects:
            continue
        own = [list(p) for p in pairs]
        for handle, refs in objects:
            own[refs[0]][1] = handle
        write(os.path.join(out, f"{name}-self.dxf"), own)
        first = {handle: refs[0] for handle, refs in objects}
        loop, changed = [list(p) for p in pairs], 0
        for handle, refs in objects:
            for p in refs:
                target = pairs[p][1].strip()
                if target in first and target != handle and loop[first[target]][1].strip() != handle:
                    loop[first[target]][1] = handle
                    changed += 1
        if changed:
            write(os.path.join(out, f"{name}-loop.dxf"), loop)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
