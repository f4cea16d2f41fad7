# Writes a copy of a DXF file with one value changed, for the listing checks
# of fidelity.sh. Usage: dxf_change.py IN OUT WHAT
#   DIMDEC  the first dimension style's DIMDEC (271), 3 more places
#   hatch   the first hatch's pattern scale (41), four times
#   member  the first member axis colour (62 after a member's chunk) of an
#           axis raster
# Exits 1 when the file has no such value.
import sys

lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
pairs = [[lines[i], lines[i + 1]] for i in range(0, len(lines) - 1, 2)]
what = sys.argv[3]
record, marker, after_chunk, done = None, None, False, False
for pair in pairs:
    code, value = pair[0].strip(), pair[1]
    if code == "0":
        record, marker, after_chunk = value, None, False
    elif code == "100":
        marker = value
    if done:
        continue
    if what == "DIMDEC" and record == "DIMSTYLE" and code == "271":
        pair[1] = str(int(value) + 3)
        done = True
    elif what == "hatch" and record == "HATCH" and code == "41":
        pair[1] = repr(float(value) * 4)
        done = True
    elif what == "member" and marker == "VLT_AXISRASTER":
        # A member's properties follow its chunk: 8 layer, 6 linetype, 62 colour.
        if code == "310":
            after_chunk = True
        elif after_chunk and code == "62":
            pair[1] = "5" if value.strip() != "5" else "6"
            done = True
        elif code not in ("8", "6"):
            after_chunk = False
if not done:
    sys.exit(1)
with open(sys.argv[2], "w", encoding="utf-8") as out:
    out.write("\n".join(a + "\n" + b for a, b in pairs) + "\n")
