"""Writes a drawing of N standard entities with ezdxf at R2013, for the
side-by-side figures: lines, circles, arcs, light-weight polylines with
bulges and texts in turn, and a few block references.

    make_drawing.py N OUT.dxf
"""
import sys

import ezdxf


def main():
    n = int(sys.argv[1])
    doc = ezdxf.new("R2013")
    block = doc.blocks.new("MARK")
    block.add_circle((0, 0), 0.5)
    block.add_line((-0.5, 0), (0.5, 0))
    msp = doc.modelspace()
    inserts = 10
    for i in range(n - inserts):
        x, y = (i % 1000) * 10.0, (i // 1000) * 10.0
        kind = i % 5
        if kind == 0:
            msp.add_line((x, y), (x + 8, y + 3))
        elif kind == 1:
            msp.add_circle((x + 4, y + 4), 3)
        elif kind == 2:
            msp.add_arc((x + 4, y + 4), 3, 15, 160)
        elif kind == 3:
            msp.add_lwpolyline([(x, y, 0, 0, 0.4), (x + 5, y, 0, 0, 0), (x + 5, y + 5, 0, 0, -0.3), (x, y + 5)],
                               format="xyseb", close=True)
        else:
            msp.add_text("W%d" % i, dxfattribs={"height": 1.5}).set_placement((x, y))
    for i in range(inserts):
        msp.add_blockref("MARK", (i * 20.0, -20.0))
    doc.saveas(sys.argv[2])


if __name__ == "__main__":
    main()
