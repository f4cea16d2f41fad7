#!/usr/bin/env bash
# The sample-drawing check of an object module (vlt_object_module's SAMPLE,
# cmake/Vlt.cmake), run in a folder of its own: the host's sample drawing
# with the sample helpers run on it, the module's last, none failing an
# assertion; opened again, the module is loaded for its applications and
# nothing is a proxy; it audits clean from both formats; the drawing goes
# to DXF (audited clean by ezdxf, the named entities drawn by its drawing
# add-on) and back, with the named
# classes listed the same from all three; drawn with the module and from
# its proxy graphics, the same from the binary drawing and from its DXF.
# Then the module's own checks run in the folder (bash, `set -e`; $vltdbx is
# the host, $tests this folder of scripts, `has FILE PATTERN...` each
# pattern in the file, `lacks FILE PATTERN` the pattern nowhere in it; the
# files left: s.vdwg, s.dxf, back.vdwg, info.txt, s.svg, plain.svg, dxf.svg).
#
# sample_drawing.sh --vltdbx PROGRAM --helper PROGRAM... [--helper-arg ARG]...
#                   [--app APPLICATION]... [--class DXFNAME]... [--draws TYPE[:TEXT]]...
#                   [--no-pictures] [--checks FILE] FOLDER
set -eEuo pipefail

vltdbx= helpers=() helper_args=() apps=() classes=() draws=() pictures=1 checks= dir=
while [ $# -gt 0 ]; do
  case "$1" in
    --vltdbx) vltdbx=$2; shift 2 ;;
    --helper) helpers+=("$2"); shift 2 ;;
    --helper-arg) helper_args+=("$2"); shift 2 ;;
    --app) apps+=("$2"); shift 2 ;;
    --class) classes+=("$2"); shift 2 ;;
    --draws) draws+=("$2"); shift 2 ;;
    --no-pictures) pictures=0; shift ;;
    --checks) checks=$2; shift 2 ;;
    -*) echo "sample_drawing.sh: unknown option $1" >&2; exit 2 ;;
    *) dir=$1; shift ;;
  esac
done
if [ -z "$vltdbx" ] || [ -z "$dir" ] || [ ${#helpers[@]} -eq 0 ]; then
  echo "usage: sample_drawing.sh --vltdbx PROGRAM --helper PROGRAM... [options] FOLDER" >&2
  exit 2
fi
tests=$(cd "$(dirname "$0")" && pwd)

# lacks FILE PATTERN: no line of the file matches the pattern.
lacks() {
  if grep -q -- "$2" "$1"; then echo "sample_drawing.sh: \"$2\" in $1" >&2; return 1; fi
}

# has FILE PATTERN...: every pattern (grep's) matches a line of the file.
has() {
  local file=$1 pattern
  shift
  for pattern in "$@"; do
    grep -q -- "$pattern" "$file" || { echo "sample_drawing.sh: no \"$pattern\" in $file" >&2; return 1; }
  done
}
# objects_of CLASS FILE: the objects of the class in a listing of `vltdbx
# list`, as `list --class` prints them (separated by an empty line).
objects_of() {
  awk -v head="$1  handle " 'BEGIN { RS = "" }
    substr($0, 1, length(head)) == head { if (n++) printf "\n"; print }' "$2"
}
trap 'echo "sample_drawing.sh: failed: $BASH_COMMAND" >&2' ERR

rm -rf "$dir"
mkdir -p "$dir"
cd "$dir"
"$vltdbx" sample s.vdwg
# Each helper runs without an assertion failing (what it prints on stderr
# is shown and kept in helper<N>.txt).
last=$((${#helpers[@]} - 1))
for i in "${!helpers[@]}"; do
  args=()
  if [ "$i" -eq "$last" ]; then args=(${helper_args[@]+"${helper_args[@]}"}); fi
  status=0
  "${helpers[$i]}" s.vdwg ${args[@]+"${args[@]}"} 2> "helper$i.txt" || status=$?
  cat "helper$i.txt" >&2
  [ "$status" -eq 0 ]
  lacks "helper$i.txt" 'Assertion failed'
done

"$vltdbx" info s.vdwg > info.txt
for app in ${apps[@]+"${apps[@]}"}; do has info.txt "Module loaded for: .*$app"; done
has info.txt 'Proxies: none'

"$vltdbx" convert s.vdwg s.dxf
"$vltdbx" convert s.dxf back.vdwg
# Nothing in the drawing is damage (its references among them), read from
# either format.
for f in s.vdwg s.dxf; do
  "$vltdbx" audit "$f" > audit.txt
  has audit.txt ": 0 errors found, 0 fixed"
done
# Each class listed from the drawing, and its objects as the whole listings
# of the DXF and of the drawing read back show them (one process for each
# of those instead of one per class: a process of the sanitized build
# spends most of its time loading the modules).
if [ ${#classes[@]} -gt 0 ]; then
  "$vltdbx" list s.dxf > dxf_all.txt
  "$vltdbx" list back.vdwg > back_all.txt
fi
for c in ${classes[@]+"${classes[@]}"}; do
  "$vltdbx" list s.vdwg --class "$c" > vdwg.txt
  grep -q handle vdwg.txt
  name=$(sed -n '1s/  handle .*//p' vdwg.txt)
  objects_of "$name" dxf_all.txt > dxf.txt
  objects_of "$name" back_all.txt > back.txt
  cmp vdwg.txt dxf.txt
  cmp vdwg.txt back.txt
done
if [ ${#draws[@]} -gt 0 ]; then
  /usr/bin/python3 "$tests/ezdxf_draw_check.py" s.dxf "${draws[@]}"
else
  /usr/bin/python3 "$tests/ezdxf_audit.py" s.dxf
fi

if [ "$pictures" -eq 1 ]; then
  "$vltdbx" render s.vdwg s.svg
  "$vltdbx" render --no-modules s.vdwg plain.svg
  "$vltdbx" render --no-modules s.dxf dxf.svg
  cmp plain.svg dxf.svg
fi

if [ -n "$checks" ]; then
  # shellcheck source=/dev/null
  . "$checks"
fi
