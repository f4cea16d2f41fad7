#!/usr/bin/env bash
# Side-by-side figures of vltdbx against ezdxf and dxflib on drawings of
# 10 000, 100 000 and 1 000 000 standard entities (by hand, not in CI):
#   bench/sidebyside.sh [ROUNDS [SIZE...]]
# Builds vltdbx (Release, in build-sbs/ or $VLT_BUILD_DIR) and a small
# dxflib reader that keeps what it reads (libdxflib-dev), makes the
# drawings with ezdxf in build-sbs/sbs/work, and prints medians and ratios
# (bench/sidebyside/sidebyside.py); every command is started and measured
# by a small launcher (bench/sidebyside/measure.cpp). The machine may be shared: the figures
# that count are the ratios of pairs run in turn.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-5}"; shift || true
sizes=("$@"); [ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000)
build="${VLT_BUILD_DIR:-$root/build-sbs}"
"$root/scripts/setup"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vltdbx >/dev/null
mkdir -p "$build/sbs"
g++ -O2 -std=c++20 -Wall -Wextra "$root/bench/sidebyside/dxflib_reader.cpp" -ldxflib -o "$build/sbs/dxflib_reader"
g++ -O2 -std=c++20 -Wall -Wextra -static "$root/bench/sidebyside/measure.cpp" -o "$build/sbs/measure"
/usr/bin/python3 "$root/bench/sidebyside/sidebyside.py" "$build/bin/vltdbx" "$build/sbs/dxflib_reader" \
  "$build/sbs/work" "$rounds" "$build/sbs/measure" "${sizes[@]}"
