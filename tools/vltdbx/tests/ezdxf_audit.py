"""Reads a DXF file with ezdxf: its audit finds no error and fixes nothing,
and the named DXF types stand in it (in model space or among the objects).

Usage: ezdxf_audit.py FILE.dxf [TYPE ...]
"""
import sys

import ezdxf


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    doc = ezdxf.readfile(argv[1])
    auditor = doc.audit()
    failures = ["audit: " + e.message for e in auditor.errors]
    failures += ["audit fixed: " + f.message for f in auditor.fixes]
    present = {e.dxftype() for e in doc.modelspace()} | {o.dxftype() for o in doc.objects}
    failures += [f"no {t} in the drawing" for t in argv[2:] if t not in present]
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
