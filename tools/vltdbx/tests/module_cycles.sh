#!/bin/sh
# Every module's sample drawing with its objects' references made cycles
# (tools/dbfuzz/module_seeds.sh, cycle_seeds.py: objects that name
# themselves or each other), in both formats: info, list, render and convert
# end without a crash or a hang; audit names the cycles of the modules whose
# records describe those references (the drawing's other modules keep them
# in records of their own); audit --fix mends the drawing, which then audits
# clean.
#   module_cycles.sh seeds BUILD DIR       makes the drawings in DIR/seeds
#   module_cycles.sh dxf|vdwg BUILD DIR    checks those of one format, up to
#                                          $VLT_CYCLE_JOBS drawings at a time
#                                          (as many as there are cores, at most 4)
#   module_cycles.sh one BUILD DIR FILE    checks one drawing
# (two tests of one fixture, so that the formats run side by side).
set -u
step="$1"; build="$2"; dir="$3"
vltdbx="$build/bin/vltdbx"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/testlib.sh"
seeds="$dir/seeds"
if [ "$step" = seeds ]; then
  rm -rf "$dir" && mkdir -p "$dir" || exit 1
  bash "$here/../../dbfuzz/module_seeds.sh" --no-cuts "$build" "$seeds" >"$dir/seeds.txt" 2>&1 ||
    { cat "$dir/seeds.txt"; fail "no seeds"; }
  found=$(ls "$seeds"/cycles/*.dxf "$seeds"/cycles/*.vdwg 2>/dev/null | wc -l)
  [ "$found" -ge 20 ] || fail "only $found drawings with cycles"
  echo "ok: $found drawings with cycles"
  exit 0
fi
if [ "$step" = one ]; then
  f="$4"; name="$(basename "$f")"
  work="$dir/${name##*.}/$name"
  mkdir -p "$work" && cd "$work" || exit 1
  export VLT_HOME="$seeds/home" VLT_MODULE_PATH="$build/modules"
  # (each run bounded in time: a walk that does not end is a failure)
  bounded() { want="$1"; shift; timeout 60 "$vltdbx" "$@" >out.txt 2>err.txt; got=$?
    [ "$got" -eq "$want" ] || { cat out.txt err.txt; fail "vltdbx $* exited $got, expected $want"; }; }
  bounded 0 info "$f"
  bounded 0 list "$f"
  bounded 0 render "$f" picture.svg
  bounded 0 convert "$f" again.dxf
  bounded 0 convert "$f" again.vdwg
  case "$name" in
    vltassoc-self.* | vltcarpet-self.* | vltdocument-self.* | vltdrafting-* | vltfemodel-self.* | vltgridaxis-self.* | vltloads-self.* | vltrebar-self.* | vltroadway-self.* | vltslabparts-self.* | vltstructmodel-self.*)
      bounded 1 audit "$f" ;;
    *) timeout 60 "$vltdbx" audit "$f" >out.txt 2>&1; [ $? -le 1 ] || { cat out.txt; fail "audit $f"; } ;;
  esac
  bounded 0 audit "$f" --fix -o "mended.${name##*.}"
  bounded 0 audit "mended.${name##*.}"; has out.txt ": 0 errors found"
  exit 0
fi
case "$step" in dxf | vdwg) ;; *) fail "no such step: $step" ;; esac
ext="$step"
rm -rf "${dir:?}/$ext" && mkdir -p "$dir/$ext" || exit 1
found=$(ls "$seeds"/cycles/*."$ext" 2>/dev/null | wc -l)
[ "$found" -ge 10 ] || fail "only $found drawings with cycles in .$ext"
cores=$(nproc)
jobs="${VLT_CYCLE_JOBS:-$((cores < 4 ? cores : 4))}"
ls "$seeds"/cycles/*."$ext" | xargs -n 1 -P "$jobs" sh "$0" one "$build" "$dir" ||
  fail "drawings with cycles in .$ext"
echo "ok: $found drawings with cycles in .$ext"
