#!/usr/bin/env bash
# The loader in an installation of the built modules: vltdbx loads it, it
# loads the support libraries and the modules in their fixed order up to the
# first module not built yet, and the one box it shows names that module.
#   installation_check.sh BUILD_DIR VLTDBX WORK_DIR
set -euo pipefail
build="$1"; vltdbx="$2"; work="$3"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$work"; mkdir -p "$work/home"
dest="$("$here/../sample/assemble-installation" "$build" "$work/Common Files")"
export VLT_HOME="$work/home" VLT_COMMON_FILES_DIR="$work/Common Files" VLT_MODULE_PATH=""

status=0
"$vltdbx" modules "$dest/vltloader.dbx" > "$work/modules.txt" 2> "$work/stderr.txt" || status=$?
[ "$status" -eq 0 ] || { echo "vltdbx failed ($status)"; cat "$work/stderr.txt"; exit 1; }

# The order the loader takes, up to the first module missing.
expected=()
missing=""
for module in vltbase vltgridaxis vltgeometry; do
  if [ -z "$missing" ] && [ -e "$dest/$module.so" ]; then expected+=("$module"); else missing="${missing:-$module}"; fi
done
groups=("vltdrafting vltrebar vltmacrostore vltslabparts vltcarpet vltroadway"
        "vltdocument vltloads vltfemodel vltstructmodel vltassoc vltstructelem vltsection vltaxisplace vltprestress")
for group in "${groups[@]}"; do
  first="${group%% *}"
  [ -e "$dest/$first.so" ] || continue
  for module in $group; do
    if [ -z "$missing" ] && [ -e "$dest/$module.so" ]; then expected+=("$module"); else missing="${missing:-$module}"; fi
  done
done

# The modules vltdbx lists, in load order, after the loader itself.
loaded=($(awk '/^Loaded modules:/{on=1; next} on && NF==0 {exit} on && $1 != "MODULE" && $1 != "vltloader" {print $1}' "$work/modules.txt"))
if [ "${loaded[*]}" != "${expected[*]}" ]; then
  echo "loaded:   ${loaded[*]}"; echo "expected: ${expected[*]}"; cat "$work/modules.txt"; exit 1
fi
if [ -n "$missing" ]; then
  grep -qF "Veltrane Object Enabler Loader" "$work/stderr.txt"
  grep -qF -- "- File not found: $dest/$missing.dbx" "$work/stderr.txt" || { cat "$work/stderr.txt"; exit 1; }
  [ "$(grep -c 'encountered issues' "$work/stderr.txt")" -eq 1 ]
else
  ! grep -q 'encountered issues' "$work/stderr.txt"
fi
echo "loaded ${#expected[@]} modules${missing:+, stopped at $missing}"
