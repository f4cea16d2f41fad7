# What the vltdbx case scripts share; they set $vltdbx and source this.
fail() { echo "FAILED: $*"; exit 1; }
# run EXPECTED_EXIT ARGS...: runs vltdbx, keeps its output in out.txt / err.txt.
run() {
  want="$1"; shift
  "$vltdbx" "$@" >out.txt 2>err.txt
  got=$?
  [ "$got" -eq "$want" ] || { cat out.txt err.txt; fail "vltdbx $* exited $got, expected $want"; }
}
has() { grep -q -- "$2" "$1" || { cat "$1"; fail "\"$2\" not in $1"; }; }
absent() { [ ! -e "$1" ] || fail "$1 was written"; }
