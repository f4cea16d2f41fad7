# The demo's drawing (the host's sample and every module's sample helper, in
# the order scripts/demo runs them) saved as DXF, then every real value of
# its module records swept through no number and infinity (real_sweep.cpp).
# Usage: real_sweep.sh VLTDBX SWEEP WORKDIR
vltdbx="$1"; sweep="$2"; work="$3"
bin="$(dirname "$vltdbx")"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/testlib.sh"
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
run 0 sample demo.vdwg
for h in vltbase vltslabparts vltdrafting vltrebar vltgridaxis vltroadway vltcarpet vltdocument vltgeometry \
         vltloads vltfemodel vltstructmodel vltassoc vltstructelem vltsection vltprestress vltaxisplace; do
  [ -x "$bin/${h}_sample" ] || continue
  if [ "$h" = vltcarpet ]; then
    "$bin/${h}_sample" demo.vdwg carpet_fe.txt >/dev/null || fail "${h}_sample"
  else
    "$bin/${h}_sample" demo.vdwg >/dev/null || fail "${h}_sample"
  fi
done
run 0 convert demo.vdwg demo.dxf
"$sweep" demo.dxf 2>sweep_err.txt || fail "the sweep found records that do not survive a save (above)"
