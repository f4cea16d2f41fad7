#!/usr/bin/env python3
"""Makes each set list of a DXF drawing its own first child: laying_cycle.py IN OUT.

The set lists of reinforcement (subclass VLT_CRcSLView) list their parent and
then their children after the laying block's start word; the first child's
handle becomes the set list's own, a cycle only damage makes."""
import sys

START = "48664173"


def main(source, target):
    lines = open(source, encoding="utf-8").read().split("\n")
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    changed = 0
    i = 0
    while i < len(pairs):
        if pairs[i][0] != "0":
            i += 1
            continue
        j = i + 1
        handle, setList = None, False
        while j < len(pairs) and pairs[j][0] != "0":
            if pairs[j][0] == "5" and handle is None:
                handle = pairs[j][1]
            setList = setList or pairs[j] == ("100", "VLT_CRcSLView")
            j += 1
        if setList and handle:
            for p in range(i, j - 4):
                if (pairs[p] == ("90", START) and pairs[p + 1][0] == "330" and pairs[p + 2][0] == "90"
                        and pairs[p + 3][0] == "90" and pairs[p + 4][0] == "330"):
                    pairs[p + 4] = ("330", handle)
                    changed += 1
                    break
        i = j
    with open(target, "w", encoding="utf-8") as out:
        out.write("\n".join(f"{code}\n{value}" for code, value in pairs) + "\n")
    print(f"{changed} set lists made their own child")
    return 0 if changed else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
