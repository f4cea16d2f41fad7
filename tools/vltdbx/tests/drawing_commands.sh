#!/bin/sh
# Cases of the drawing commands of vltdbx: drawing_commands.sh VLTDBX DIR CASE.
# Each case starts in an empty DIR with the sample drawing and fails (exit 1)
# at the first check that does not hold.
set -u
vltdbx="$1"; dir="$2"; case="$3"
. "$(dirname "$0")/testlib.sh"
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
run 0 sample sample.vdwg
[ -s sample.vdwg ] || fail "no sample drawing"

case "$case" in
  info)
    run 0 info sample.vdwg
    has out.txt "Format: binary drawing"
    has out.txt "AcDbXrecord  2"
    has out.txt "AcDbLayerTableRecord"
    has out.txt "Proxies: none"
    has out.txt '$INSUNITS'
    # The current layer and text style by their names.
    has out.txt '^  \$CLAYER  0$'
    has out.txt '^  \$TEXTSTYLE  Standard$'
    # A DXF shows the version it was written with; reading it back leaves
    # nothing erased behind (the attributes' closing SEQEND is not kept).
    run 0 convert sample.vdwg sample.dxf
    run 0 info sample.dxf
    has out.txt "Format: DXF R2018 (AC1032)"
    has out.txt "(0 erased)"
    run 0 convert --dxf-version r2004 sample.vdwg old.dxf
    run 0 info old.dxf
    has out.txt "Format: DXF R2004 (AC1018)"
    run 1 info missing.vdwg; has err.txt "no such file"
    # Read errors name the file; a folder is not a file, an empty file empty.
    echo "not a drawing" > bad.vdwg
    run 1 info bad.vdwg; has err.txt '^vltdbx: "bad.vdwg": '
    echo "  0" > bad.dxf
    run 1 info bad.dxf; has err.txt '^vltdbx: "bad.dxf": '
    mkdir folder.vdwg folder.dxf
    run 1 info folder.vdwg; has err.txt '"folder.vdwg": not a file'
    run 1 info folder.dxf; has err.txt '"folder.dxf": not a file'
    : > empty.vdwg; : > empty.dxf
    run 1 info empty.vdwg; has err.txt '"empty.vdwg": empty$'
    run 1 info empty.dxf; has err.txt '"empty.dxf": empty$'
    run 1 info sample.txt; has err.txt "not a drawing file"
    run 2 info
    # No command at all: the usage, as a usage error.
    run 2; has err.txt "Usage:"
    run 2 info sample.vdwg --language xx
    # A DXF without $ACADVER in R12's layout is R12.
    run 0 convert --dxf-version R12 sample.vdwg r12.dxf
    awk 'NR % 2 == 1 { code = $0; next } skip { skip = 0; next } code ~ /^ *9$/ && $0 == "$ACADVER" { skip = 1; next } { print code; print }' r12.dxf > r12_unnamed.dxf
    ! grep -q ACADVER r12_unnamed.dxf || fail "the version was not taken out"
    run 0 info r12_unnamed.dxf; has out.txt "Format: DXF R12 (no \$ACADVER)"
    # Versions the host reads but does not write by the names users know.
    run 0 convert --dxf-version R2000 sample.vdwg r2000.dxf
    sed 's/^AC1015$/AC1014/' r2000.dxf > r14.dxf
    run 0 info r14.dxf; has out.txt "^Format: DXF R14 (AC1014)$"
    # Without $ACADVER in a later layout: no "?".
    awk 'NR % 2 == 1 { code = $0; next } skip { skip = 0; next } code ~ /^ *9$/ && $0 == "$ACADVER" { skip = 1; next } { print code; print }' r2000.dxf > r2000_unnamed.dxf
    run 0 info r2000_unnamed.dxf; has out.txt "^Format: DXF of a version it does not name (no \$ACADVER)$"
    # The classes of a CAD program's own object layer (an application of
    # theirs, a kind without a CLASS record) look for no module, and their
    # proxies are named.
    printf '  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n  1\nMLEADERSTYLE\n  2\nAcDbMLeaderStyle\n  3\nACDB_MLEADERSTYLE_CLASS\n 90\n4095\n  0\nCLASS\n  1\nVISUALSTYLE\n  2\nAcDbVisualStyle\n  3\nObjectDBX Classes\n 90\n4095\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n  0\nMLEADERSTYLE\n  5\nA0\n100\nAcDbMLeaderStyle\n  0\nVISUALSTYLE\n  5\nA1\n100\nAcDbVisualStyle\n  0\nMLINESTYLE\n  5\nA2\n100\nAcDbMlineStyle\n  2\nStandard\n  0\nENDSEC\n  0\nEOF\n' > classes.dxf
    run 0 info classes.dxf
    ! grep -q "no module for application" err.txt || fail "a module was looked for: $(cat err.txt)"
    has out.txt "^  AcDbMLeaderStyle  1$"
    has out.txt "^  MLINESTYLE (DXF, no class record)  1$"
    ! grep -q "^    1$" out.txt || fail "a proxy without a name"
    run 0 info sample.vdwg --language de --no-modules
    run 1 info sample.vdwg --module-path /no/such/folder; has err.txt "no such folder"
    ;;
  list)
    run 0 list sample.vdwg
    has out.txt "AcDbXrecord  handle"
    has out.txt "1: Sample building"
    run 0 list sample.vdwg --class XRECORD
    has out.txt "AcDbXrecord"
    ! grep -q "AcDbLayerTableRecord" out.txt || fail "--class listed other classes"
    handle=$(sed -n 's/^AcDbXrecord  handle \([0-9A-F]*\) .*/\1/p' out.txt | head -1)
    run 0 list sample.vdwg --handle "$handle"
    [ "$(grep -c handle out.txt)" -eq 1 ] || fail "--handle listed more than one object"
    run 1 list sample.vdwg --handle FFFFFF; has err.txt "no object with handle"
    # 0 is a handle, one that no object has.
    run 1 list sample.vdwg --handle 0; has err.txt "no object with handle 0$"
    run 2 list sample.vdwg --handle 12345678901234567; has err.txt "not a hexadecimal handle"
    run 2 list sample.vdwg --handle xyz; has err.txt "not a hexadecimal handle: xyz"
    run 2 list sample.vdwg --handle ZZ; has err.txt "not a hexadecimal handle: ZZ"
    run 1 list sample.vdwg --class NoSuchClass; has err.txt "no object of class"
    # Dimensions by their DXF name or their classes, with their blocks.
    run 0 list sample.vdwg --class DIMENSION
    [ "$(grep -c '^AcDb[A-Za-z0-9]*Dimension  handle' out.txt)" -eq 7 ] || fail "not every dimension listed"
    has out.txt 'Block Name: "\*D'
    run 0 list sample.vdwg --class acdbradialdimension
    [ "$(grep -c '^AcDbRadialDimension  handle' out.txt)" -eq 1 ] || fail "no radial dimension"
    has out.txt 'Text: "R0.50"'
    ;;
  usage)
    # The usage with every command (sample among them) and the exit codes;
    # help COMMAND a command's options; an unknown command a usage error.
    run 0 help
    for c in modules info list audit convert render sample help; do has out.txt "^  $c "; done
    has out.txt "Exit codes: 0"
    run 0 help audit; has out.txt "--fix"; has out.txt "errors remain"
    run 0 help render; has out.txt "--background"
    run 2 help nosuch; has err.txt "no command nosuch"
    ;;
  audit)
    run 0 audit sample.vdwg
    has out.txt "0 errors found"
    cp sample.vdwg before.vdwg
    run 0 audit sample.vdwg --fix
    cmp -s sample.vdwg before.vdwg || fail "a clean drawing was rewritten"
    run 1 audit missing.dxf; has err.txt "no such file"
    # What the reader mended in a peer's file (a layer and a text style
    # named but not defined) is shown by info and by audit apart from the
    # errors: the drawing as read is sound (exit 0), with or without --fix;
    # -o writes the mended copy and leaves the file.
    printf '  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nWalls\n 10\n0\n 20\n0\n 11\n5\n 21\n0\n  0\nCIRCLE\n  8\nWalls\n 10\n1\n 20\n1\n 40\n2\n  0\nTEXT\n  8\n0\n  7\nNarrow\n 10\n0\n 20\n0\n 40\n1\n  1\nW1\n  0\nENDSEC\n  0\nEOF\n' > peer.dxf
    cp peer.dxf peer_before.dxf
    run 0 info peer.dxf
    has out.txt 'the layer "Walls" is used but not defined'
    has out.txt 'the text style "Narrow"'
    run 0 audit peer.dxf; has out.txt "0 errors found, 0 fixed; 2 mended on reading$"
    has out.txt '^Mended on reading: $'; has out.txt '^  AcDbLayerTableRecord [0-9A-F]*: the layer "Walls" is used but not defined'
    run 0 audit peer.dxf --fix -o mended.dxf; has out.txt "0 errors found, 0 fixed; 2 mended on reading (accepted)"
    has out.txt "Saved the mended drawing to mended.dxf"
    cmp -s peer.dxf peer_before.dxf || fail "audit -o changed the file audited"
    run 0 audit mended.dxf; has out.txt "0 errors found, 0 fixed; 0 mended on reading$"; has out.txt "Mended on reading: nothing"
    run 0 info mended.dxf; has out.txt "Mended on reading: nothing"
    run 0 audit peer.dxf --fix -o mended.vdwg
    run 0 audit mended.vdwg; has out.txt "0 errors found"
    run 0 audit sample.vdwg --fix -o copy.dxf; has out.txt "Saved the mended drawing to copy.dxf"
    run 2 audit peer.dxf -o x.dxf; absent x.dxf
    # --fix saves in the DXF version read: the peer's file (R12's layout)
    # stays R12, an R2000 file R2000; -o onto the file audited is refused.
    run 0 audit peer.dxf --fix -o peer12.dxf
    has peer12.dxf "AC1009"; ! grep -q "AcDbEntity" peer12.dxf || fail "the R12 file became a later version"
    cp peer.dxf inplace.dxf
    run 0 audit inplace.dxf --fix; has inplace.dxf "AC1009"
    run 0 convert --dxf-version R2000 peer.dxf peer2000.dxf
    run 0 audit peer2000.dxf --fix -o fixed2000.dxf; has fixed2000.dxf "AC1015"
    run 1 audit peer.dxf --fix -o ./peer.dxf; has err.txt "same file"
    cmp -s peer.dxf peer_before.dxf || fail "audit -o onto the file changed it"
    run 1 audit peer.dxf --fix -o x.txt; has err.txt "unknown drawing format"; absent x.txt
    ;;
  convert)
    run 0 convert sample.vdwg sample.dxf
    head -2 sample.dxf | grep -q SECTION || fail "no DXF written"
    run 0 convert sample.dxf back.vdwg
    run 0 info back.vdwg; has out.txt "AcDbXrecord  2"
    run 0 list back.vdwg --class XRECORD; cp out.txt back.txt
    run 0 list sample.vdwg --class XRECORD
    cmp -s out.txt back.txt || fail "the xrecords differ after a DXF round trip"
    run 1 convert sample.vdwg x.txt; has err.txt "unknown drawing format"; absent x.txt
    run 1 convert missing.vdwg new.dxf; absent new.dxf
    echo "  0" > broken.dxf
    run 1 convert broken.dxf new.vdwg; absent new.vdwg
    run 1 convert sample.vdwg no/such/folder/x.dxf; absent no
    ls -a | grep -q 'vlt-save' && fail "a temporary file was left"
    run 1 convert sample.vdwg sample.vdwg; has err.txt "same file"
    # Every DXF version reads back with the entities it keeps.
    for v in R2000 R2004 R2007 R2010 R2013 R2018; do
      run 0 convert --dxf-version "$v" sample.vdwg "v$v.dxf"
      has "v$v.dxf" "$(case $v in R2000) echo AC1015;; R2004) echo AC1018;; R2007) echo AC1021;; R2010) echo AC1024;; R2013) echo AC1027;; R2018) echo AC1032;; esac)"
      run 0 convert "v$v.dxf" "v$v.vdwg"
      run 0 list "v$v.vdwg" --class XRECORD
      cmp -s out.txt back.txt || fail "the xrecords differ after a round trip through $v"
    done
    run 2 convert --dxf-version R14 sample.vdwg r14.dxf; absent r14.dxf
    run 2 convert --dxf-version R2000 sample.vdwg x.vdwg; has err.txt "no DXF file"; absent x.vdwg
    # A drawing of some size (its heap taken in large pages) gives what
    # the small one gives: the sample's DXF after some 800 KB of comments.
    awk 'BEGIN { for (i = 0; i < 20000; i++) printf "999\nfiller comment of a large drawing\n" }' > large.dxf
    cat sample.dxf >> large.dxf
    run 0 convert large.dxf large.vdwg
    run 0 list large.vdwg --class XRECORD
    cmp -s out.txt back.txt || fail "the xrecords differ after a round trip through a large file"
    run 0 render large.dxf large.svg
    run 0 render sample.dxf small.svg
    cmp -s large.svg small.svg || fail "the large drawing's picture differs"
    ;;
  render)
    run 0 render sample.vdwg
    [ -s sample.svg ] || fail "no picture beside the drawing"
    has sample.svg "<svg"
    has sample.svg "<circle"
    has sample.svg "Ground floor"
    has sample.svg ">10.00</text>"
    # White by default, dark (black) on asking; colour 7 follows it.
    has sample.svg '^<rect [^>]*fill="#ffffff"/>$'
    run 0 render sample.vdwg dark.svg --background dark
    has dark.svg '^<rect [^>]*fill="#000000"/>$'
    run 2 render sample.vdwg x.svg --background pink; absent x.svg
    run 0 render sample.vdwg -o plan.svg --size 400x300
    has plan.svg 'width="400"'
    run 0 render sample.vdwg detail.svg --window 0,0,8,6
    has detail.svg 'viewBox="0 -6 8 6"'
    run 2 render sample.vdwg x.svg --window 0,0,8; has err.txt "X0,Y0,X1,Y1"; absent x.svg
    run 0 list sample.vdwg --class LINE
    has out.txt "from point"
    run 0 convert sample.vdwg sample.dxf
    run 0 render sample.dxf from-dxf.svg
    [ "$(grep -c '<' from-dxf.svg)" -eq "$(grep -c '<' sample.svg)" ] || fail "DXF and binary pictures differ"
    run 0 render sample.vdwg paper.svg --layout Layout1
    has paper.svg "clip-path"
    has paper.svg "Plan 1:1"
    run 0 list sample.vdwg --class VIEWPORT; cp out.txt viewports.txt
    vp=$(sed -n 's/^AcDbViewport  handle \([0-9A-F]*\) .*/\1/p' viewports.txt | sed -n 2p)
    [ -n "$vp" ] || fail "no second viewport in the sample"
    run 0 render sample.vdwg one.svg --viewport "$vp"
    has one.svg "clip-path"
    grep -q "Plan 1:1" one.svg && fail "the viewport picture shows paper space"
    first=$(sed -n 's/^AcDbViewport  handle \([0-9A-F]*\) .*/\1/p' viewports.txt | sed -n 1p)
    run 1 render sample.vdwg x.svg --viewport "$first"; has err.txt "shows nothing"; absent x.svg
    run 1 render sample.vdwg x.svg --viewport 1; has err.txt "no viewport"; absent x.svg
    run 1 render sample.vdwg x.svg --viewport 0; has err.txt "no viewport with handle 0"; absent x.svg
    run 2 render sample.vdwg x.svg --viewport ZZ; has err.txt "not a hexadecimal handle: ZZ"; absent x.svg
    run 1 render sample.vdwg x.svg --layout NoSuchLayout; has err.txt "no layout"; absent x.svg
    run 1 render sample.vdwg x.png; has err.txt "SVG"; absent x.png
    # Usage errors: a bad size, a layout and a viewport at once.
    for size in 10 0x300 400x0 400x300x2 ax3; do
      run 2 render sample.vdwg x.svg --size "$size"; has err.txt "WIDTHxHEIGHT"; absent x.svg
    done
    run 2 render sample.vdwg x.svg --layout Layout1 --viewport "$vp"; has err.txt "excludes"; absent x.svg
    run 1 render missing.vdwg x.svg; absent x.svg
    ;;
  *) fail "unknown case $case" ;;
esac
echo "ok: $case"
