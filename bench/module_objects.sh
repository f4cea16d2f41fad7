#!/usr/bin/env bash
# Module entities against host lines (by hand, not in CI):
#   bench/module_objects.sh [ROUNDS [SIZE...]] [--only KIND,...]
# Builds vltdbx and the modules (Release, in build-sbs/ or $VLT_BUILD_DIR),
# makes the demo drawing with them, and for each custom entity kind of it
# times open, save, DXF read and render of drawings of N copies against N
# host lines (bench/module_objects/module_objects.py; every command started
# and measured by bench/sidebyside/measure.cpp).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-3}"; shift || true
build="${VLT_BUILD_DIR:-$root/build-sbs}"
"$root/scripts/setup"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
mkdir -p "$build/sbs"
g++ -O2 -std=c++20 -Wall -Wextra -static "$root/bench/sidebyside/measure.cpp" -o "$build/sbs/measure"
export VLT_HOME="$build/sbs/home"
# The demo builds in the same tree: give it the tree's own kind, or it
# would configure the tree again as the sanitized Debug build.
cache="$build/CMakeCache.txt"
kind="$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$cache")"
sanitize="$(sed -n 's/^VLT_SANITIZE:BOOL=//p' "$cache")"
VLT_BUILD_DIR="$build" VLT_BUILD_TYPE="${kind:-Release}" VLT_SANITIZE="${sanitize:-OFF}" \
  bash "$root/scripts/demo" >/dev/null
args=("$@"); sizes=(); extra=()
while [ ${#args[@]} -gt 0 ]; do
  if [ "${args[0]}" = "--only" ]; then extra=(--only "${args[1]}"); args=("${args[@]:2}"); else sizes+=("${args[0]}"); args=("${args[@]:1}"); fi
done
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000 100000)
/usr/bin/python3 "$root/bench/module_objects/module_objects.py" "$build/bin/vltdbx" "$build/sbs/measure" \
  "$root/out/demo/demo.dxf" "$build/sbs/modules" "$rounds" "${sizes[@]}" "${extra[@]}"
