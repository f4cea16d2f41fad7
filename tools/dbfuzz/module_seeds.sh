#!/usr/bin/env bash
# Seeds for module_reader_fuzz from a normal build: each module's sample
# helper on a small drawing of its own, in both formats, and the same cut to
# one module entity each (split_seeds.py), also in both formats, and each
# drawing with its module objects' references made cycles (cycle_seeds.py:
# objects that name themselves or each other), in both formats; and the
# seeds kept in tools/dbfuzz/seeds/modules, in small/: one module record
# kind each with what it names (small_seeds.py), in both formats.
#
#   module_seeds.sh [--no-cuts] BUILD OUT   (BUILD a build folder with the samples)
#
# --no-cuts leaves out the drawings cut to one entity or one record kind,
# and so their conversions: the tests tools.vltdbx_module_cycles_* use only
# the cycles.
set -euo pipefail
cuts=1
if [ "${1:-}" = --no-cuts ]; then cuts=0; shift; fi
build="$(cd "$1" && pwd)"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out/whole" "$out/cut" "$out/cycles" "$out/small"
export VLT_HOME="$out/home" VLT_MODULE_PATH="$build/modules"
vltdbx="$build/bin/vltdbx"
"$vltdbx" convert "$here/../../host/db/tests/drawings/entities_only.dxf" "$out/start.vdwg" >/dev/null
for sample in "$build"/bin/vlt*_sample; do
  name="$(basename "$sample" _sample)"
  cp "$out/start.vdwg" "$out/whole/$name.vdwg"
  extra=()
  [ "$name" = vltcarpet ] && extra=("$out/carpet_fe.txt")
  "$sample" "$out/whole/$name.vdwg" "${extra[@]}" >/dev/null
  "$vltdbx" convert "$out/whole/$name.vdwg" "$out/whole/$name.dxf" >/dev/null
done
if [ "$cuts" -eq 1 ]; then
  python3 "$here/split_seeds.py" "$out/cut" "$out"/whole/*.dxf
  for cut in "$out"/cut/*.dxf; do "$vltdbx" convert "$cut" "${cut%.dxf}.vdwg" >/dev/null; done
  python3 "$here/small_seeds.py" "$out/small" "$out"/whole/*.dxf
  for small in "$out"/small/*.dxf; do "$vltdbx" convert "$small" "${small%.dxf}.vdwg" >/dev/null; done
fi
python3 "$here/cycle_seeds.py" "$out/cycles" "$out"/whole/*.dxf
for cycle in "$out"/cycles/*.dxf; do "$vltdbx" convert "$cycle" "${cycle%.dxf}.vdwg" >/dev/null; done
rm "$out/start.vdwg"
echo "seeds: $out/whole $out/cut $out/cycles $out/small"
