# A drawing saved as DXF draws, lists and saves again as the drawing does.
# Usage: fidelity.sh VLTDBX WORKDIR CASE
#   demo     the demo's drawing (every module's objects): its DXF renders to
#            the same SVG, with the modules and without, lists the same, passes
#            ezdxf's audit, saves again to the same DXF bytes; the DXF a plain
#            host writes reads back with the modules into the same drawing
#   modules  the same renders for each module's sample drawing
#   ezdxf    drawings of another writer (blocks, hatches, polylines): saved
#            through the binary format again and again, the same DXF bytes
# The sample helpers are looked for beside vltdbx.
vltdbx="$1"; work="$2"; case="$3"
bin="$(dirname "$vltdbx")"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/testlib.sh"
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

# The helpers of the demo, in the order scripts/demo runs them.
helpers="vltslabparts vltdrafting vltrebar vltgridaxis vltroadway vltcarpet vltdocument vltgeometry vltloads vltassoc"

# sample FILE HELPER...: the host's sample drawing with the base module's
# objects and those of the helpers given.
sample() {
  file="$1"; shift
  run 0 sample "$file"
  "$bin/vltbase_sample" "$file" >/dev/null || fail "vltbase_sample"
  for h in "$@"; do
    [ -x "$bin/${h}_sample" ] || continue
    if [ "$h" = vltcarpet ]; then
      "$bin/${h}_sample" "$file" carpet_fe.txt >/dev/null || fail "${h}_sample"
    else
      "$bin/${h}_sample" "$file" >/dev/null || fail "${h}_sample"
    fi
  done
}

# same A B WHAT: the two files are equal.
same() { cmp -s "$1" "$2" || { diff "$1" "$2" | head -20; fail "$3: $1 and $2 differ"; }; }

# No more smart-assertion messages than the drawing itself gives ($1).
asserts() { grep -c "Assertion failed" err.txt; }
quiet() {
  want="$1"; shift
  [ "$(asserts)" -le "$want" ] || { cat err.txt; fail "assertion messages: vltdbx $*"; }
}

# renders_alike NAME: NAME.vdwg and its DXF draw the same picture with the
# modules and without; the DXF a plain host writes opens with the modules
# and, saved in the binary format, draws the drawing's picture. Without the
# modules the proxy graphics saved with the custom entities draw, so the
# DXF's picture is compared with that of the drawing vltdbx saves (the
# graphics of both made by the same host).
renders_alike() {
  n="$1"
  run 0 convert "$n.vdwg" "$n.dxf"
  run 0 convert "$n.vdwg" "$n.saved.vdwg"
  for mode in modules plain; do
    opt=""; from="$n.vdwg"
    [ "$mode" = plain ] && { opt="--no-modules"; from="$n.saved.vdwg"; }
    run 0 render "$from" "$n.$mode.svg" $opt
    own=$(asserts)
    run 0 render "$n.dxf" "$n.dxf.$mode.svg" $opt
    quiet "$own" render "$n.dxf" $opt
    same "$n.$mode.svg" "$n.dxf.$mode.svg" "the pictures of $n ($mode)"
  done
  run 0 render "$n.vdwg" "$n.modules.svg"
  own=$(asserts)
  run 0 convert --no-modules "$n.vdwg" "$n.plain.dxf"
  run 0 convert "$n.plain.dxf" "$n.back.vdwg"
  quiet "$own" convert "$n.plain.dxf"
  run 0 render "$n.back.vdwg" "$n.back.svg"
  quiet "$own" render "$n.back.vdwg"
  same "$n.modules.svg" "$n.back.svg" "$n written by a plain host and read with its modules"
}

# stable_bytes FILE: FILE -> .vdwg -> DXF -> .vdwg -> DXF -> .vdwg -> DXF; the
# second and third DXF are the same bytes.
stable_bytes() {
  f="$1"; b="${f%.*}"
  run 0 convert "$f" "$b.1.vdwg"
  run 0 convert "$b.1.vdwg" "$b.1.dxf"
  run 0 convert "$b.1.dxf" "$b.2.vdwg"
  run 0 convert "$b.2.vdwg" "$b.2.dxf"
  run 0 convert "$b.2.dxf" "$b.3.vdwg"
  run 0 convert "$b.3.vdwg" "$b.3.dxf"
  same "$b.2.dxf" "$b.3.dxf" "the DXF of $f saved again"
}

case "$case" in
  demo)
    sample demo.vdwg $helpers
    renders_alike demo
    run 0 list demo.vdwg
    cp out.txt list.vdwg.txt
    run 0 list demo.dxf
    cp out.txt list.dxf.txt
    same list.vdwg.txt list.dxf.txt "the listings of the drawing and its DXF"
    # A changed dimension variable, hatch scale or member axis colour
    # changes the listing, and there.
    for change in DIMDEC hatch member; do
      /usr/bin/python3 "$here/dxf_change.py" demo.dxf "changed_$change.dxf" "$change" || fail "no $change in the DXF"
      run 0 list "changed_$change.dxf"
      cp out.txt "list.$change.txt"
      case "$change" in
        DIMDEC) want="  271 DIMDEC: " ;;
        hatch) want="  41: " ;;
        member) want="  62: " ;;
      esac
      diff list.dxf.txt "list.$change.txt" > changes.txt && fail "a changed $change leaves the listing as it was"
      grep -q -- "^> $want" changes.txt || { head changes.txt; fail "the listing of a changed $change differs elsewhere"; }
    done
    /usr/bin/python3 - demo.dxf <<'EOF' || fail "ezdxf's audit of the demo's DXF"
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
a = doc.audit()
for e in a.errors + a.fixes:
    print(e)
sys.exit(1 if a.errors or a.fixes else 0)
EOF
    stable_bytes demo.vdwg
    ;;
  modules)
    for h in $helpers; do
      [ -x "$bin/${h}_sample" ] || continue
      # As the modules' own sample drawings: the loads on the document
      # layer's system, the carpet on the construction components.
      case "$h" in
        vltloads) sample "$h.vdwg" vltdocument "$h" ;;
        vltcarpet) sample "$h.vdwg" vltslabparts "$h" ;;
        *) sample "$h.vdwg" "$h" ;;
      esac
      renders_alike "$h"
    done
    ;;
  ezdxf)
    /usr/bin/python3 - <<'EOF' || fail "ezdxf made no drawings"
import ezdxf
from ezdxf.math import Vec3
for name, version in (("r2018", "R2018"), ("r2000", "R2000")):
    doc = ezdxf.new(version, setup=True)
    msp = doc.modelspace()
    block = doc.blocks.new("MARK")
    block.add_circle((0, 0), 1.5, dxfattribs={"color": 1})
    block.add_line((-2, 0), (2, 0))
    block.add_attdef("POS", (0, -3), dxfattribs={"height": 0.5})
    for i in range(3):
        ref = msp.add_blockref("MARK", (10 * i, 0), dxfattribs={"rotation": 15 * i})
        ref.add_auto_attribs({"POS": str(i + 1)})
    msp.add_lwpolyline([(0, 10), (5, 10, 0, 0, 0.5), (5, 15), (0, 15)], format="xyseb", close=True)
    msp.add_polyline2d([(20, 10), (25, 12), (30, 10)], dxfattribs={"color": 3})
    msp.add_polyline3d([(40, 10, 0), (45, 12, 3), (50, 10, 1)])
    solid = msp.add_hatch(color=2)
    solid.paths.add_polyline_path([(0, 20), (10, 20), (10, 30), (0, 30)], is_closed=True)
    pattern = msp.add_hatch(color=5)
    pattern.set_pattern_fill("ANSI31", scale=0.5, angle=30)
    pattern.paths.add_polyline_path([(20, 20), (30, 20), (25, 30)], is_closed=True)
    edges = msp.add_hatch(color=4)
    path = edges.paths.add_edge_path()
    path.add_line((40, 20), (50, 20))
    path.add_arc((45, 20), 5, 0, 180)
    msp.add_text("Plan", dxfattribs={"height": 2.5}).set_placement((0, -10))
    doc.saveas(name + ".dxf")
EOF
    stable_bytes r2018.dxf
    stable_bytes r2000.dxf
    ;;
  *) fail "no case $case" ;;
esac
echo "fidelity $case: ok"
