#!/bin/sh
# Hostile drawings and careless use of vltdbx:
#   reliability.sh VLTDBX DIR CASE CANARY REPRODUCERS MODULES
# Each case starts in an empty DIR with the sample drawing and fails (exit 1)
# at the first check that does not hold. CANARY is a shared object that
# leaves CANARY-LOADED in the current folder when it is loaded; REPRODUCERS
# the folder of small damaged drawings, MODULES the object modules' folder.
set -u
vltdbx="$1"; dir="$2"; case="$3"; canary="$4"; repro="$5"; modules="$6"
. "$(dirname "$0")/testlib.sh"
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
mode() { stat -c %a "$1"; }
run 0 sample sample.vdwg

case "$case" in
  module_names)
    # Classes whose application names are paths ("/proc/self/cwd/canary.so",
    # "./canary.so", "sub/canary.so", a drive) or a bare name of a file that
    # lies only in the current folder: nothing is loaded, every object stays
    # a proxy, every refusal is reported, in both formats and every command.
    cp "$canary" canary.so && mkdir sub && cp "$canary" sub/canary.so
    cp "$repro/module_names.dxf" hostile.dxf
    run 0 convert --no-modules hostile.dxf hostile.vdwg
    for f in hostile.dxf hostile.vdwg; do
      # (audit finds errors: the file's dictionaries name objects it lacks)
      for cmd in info list audit; do
        want=0; [ "$cmd" = audit ] && want=1
        run $want $cmd $f
        [ ! -e CANARY-LOADED ] || fail "$cmd $f loaded code from the current folder"
        has err.txt 'application "/proc/self/cwd/canary.so" is refused as a module name'
        has err.txt 'application "sub/canary.so" is refused'
        has err.txt 'application "C:\\Evil\\canary.dbx" is refused'
        has err.txt 'no module for application "canary"'
      done
      run 0 info $f; has out.txt "VltEvil0  1"; has out.txt "VltEvil4  1"
      run 0 convert $f again.dxf
      run 0 render $f picture.svg
      [ ! -e CANARY-LOADED ] || fail "convert or render of $f loaded code"
    done
    ;;
  saves)
    # A read-only drawing is refused and stays as it was.
    cp sample.vdwg ro.vdwg && chmod 0444 ro.vdwg
    run 1 convert sample.vdwg ro.vdwg; has err.txt "read-only"
    cmp -s sample.vdwg ro.vdwg || fail "the read-only drawing changed"
    # The mode of a replaced drawing is kept.
    for m in 600 640 660 755; do
      cp sample.vdwg m$m.dxf && chmod $m m$m.dxf
      run 0 convert sample.vdwg m$m.dxf
      [ "$(mode m$m.dxf)" = "$m" ] || fail "mode $m became $(mode m$m.dxf)"
      head -2 m$m.dxf | grep -q SECTION || fail "m$m.dxf was not replaced"
    done
    # The owner too, where the process may give it.
    if [ "$(id -u)" -eq 0 ]; then
      cp sample.vdwg owned.vdwg && chown 65534:65534 owned.vdwg
      run 0 convert sample.vdwg owned.vdwg
      [ "$(stat -c %u:%g owned.vdwg)" = "65534:65534" ] || fail "the owner became $(stat -c %u:%g owned.vdwg)"
    fi
    # A symbolic link stays; its target (also through a second link) is replaced.
    mkdir real && cp sample.vdwg real/target.dxf && ln -s real/target.dxf link.dxf && ln -s link.dxf link2.dxf
    run 0 convert sample.vdwg link2.dxf
    [ -L link.dxf ] && [ -L link2.dxf ] || fail "a link became a file"
    head -2 real/target.dxf | grep -q SECTION || fail "the link's target was not replaced"
    # A dangling link writes its target.
    ln -s real/new.dxf dangling.dxf
    run 0 convert sample.vdwg dangling.dxf
    [ -L dangling.dxf ] && [ -s real/new.dxf ] || fail "the dangling link's target was not written"
    # A temporary left by a killed save has a fixed name beside the file and
    # goes with the next save.
    cp sample.vdwg keep.vdwg
    printf 'half a drawing' > .keep.vdwg.vlt-save
    run 0 convert sample.vdwg keep.vdwg
    [ ! -e .keep.vdwg.vlt-save ] || fail "the stale temporary stayed"
    ls -a | grep -q 'vlt-save' && fail "a temporary was left"
    # Temporaries of saves killed in this folder go with the next command
    # that works here, whatever file it names.
    printf 'half a drawing' > .other.vdwg.vlt-save
    printf 'half a registry' > .registry.json.vlt-save
    run 0 info sample.vdwg
    ls -a | grep -q 'vlt-save' && fail "a killed save's temporary outlived the next command"
    # Reasons the system gives, not a generic text.
    run 1 info sample.vdwg/x.vdwg; has err.txt "Not a directory"
    mkdir folder.vdwg
    run 1 info folder.vdwg; has err.txt "folder"
    run 1 convert sample.vdwg folder.vdwg; has err.txt "not a regular file"
    run 1 convert sample.vdwg no/such/x.dxf; has err.txt "No such file or directory"
    ln -s loop1.dxf loop2.dxf && ln -s loop2.dxf loop1.dxf
    run 1 convert sample.vdwg loop1.dxf; has err.txt "symbolic links"
    # A write that runs out of room (here a file size limit, as a full disk
    # would) leaves the old file as it was and no temporary.
    cp sample.vdwg full.vdwg
    (ulimit -f 8; trap '' XFSZ; "$vltdbx" convert sample.vdwg full.vdwg >out.txt 2>err.txt; echo $? > rc.txt)
    [ "$(cat rc.txt)" -eq 1 ] || fail "a write beyond the limit succeeded"
    has err.txt "File too large"
    cmp -s sample.vdwg full.vdwg || fail "the old file changed"
    ls -a | grep -q 'vlt-save' && fail "a temporary was left"
    ;;
  handles)
    # The last handle (no room left, the seed would wrap), handles longer
    # than sixteen digits, two records of one handle and a binary drawing
    # whose layer table reads as a second text style table are refused with
    # the reason; audit --fix leaves such a drawing as it was.
    for c in "last_handle.dxf:holds the last handle FFFFFFFFFFFFFFFF" "long_handle.dxf:has a handle that is none" \
             "long_handseed.dxf:the handle seed \"1000000000000000080\" is not a handle" \
             "two_tables_one_handle.dxf:handle 2 of a \"TABLE\" is used twice" \
             "layer_table_read_as_style_table.vdwg:the LAYER table is missing"; do
      f="${c%%:*}"; reason="${c#*:}"
      cp "$repro/$f" "$f"
      run 1 info "$f"; has err.txt "$reason"
      run 1 audit "$f" --fix; has err.txt "$reason"
      cmp -s "$repro/$f" "$f" || fail "audit --fix changed $f"
      run 1 convert "$f" converted.dxf; absent converted.dxf
    done
    # audit --fix saves a mended drawing that opens again: the reactor that
    # is gone is removed, and so are the entries of the file's dictionaries
    # that name objects it lacks (19 of them).
    cp "$repro/dangling_reactor.dxf" mend.dxf
    # Errors left in the drawing as read: exit 1.
    run 1 audit mend.dxf; has out.txt "AcDbXrecord 70: references: not found (objects of the drawing) -> kept"
    run 0 audit mend.dxf --fix; has out.txt "AcDbXrecord 70: references: not found (objects of the drawing) -> removed"
    has out.txt "20 errors found, 20 fixed"; has out.txt "Saved the mended drawing"
    run 0 audit mend.dxf; has out.txt "0 errors found"
    ;;
  round_trips)
    # A DXF read and written again gives the same file (BLOCK, ENDBLK and the
    # SEQEND after attributes keep their handles; the seed stays put).
    run 0 convert sample.vdwg a.dxf
    run 0 convert a.dxf b.dxf
    run 0 convert b.dxf c.dxf
    cmp -s a.dxf b.dxf && cmp -s b.dxf c.dxf || fail "the DXF changes from one round trip to the next"
    # Objects whose module is not loaded stay proxies in the binary drawing;
    # in DXF they take their proxy form, which reads back with their class.
    bin=$(dirname "$vltdbx")
    cp sample.vdwg custom.vdwg
    VLT_MODULE_PATH="$modules" "$bin/vltbase_sample" custom.vdwg >out.txt 2>&1 || { cat out.txt; fail "no custom drawing"; }
    run 0 convert --no-modules custom.vdwg custom.dxf
    has custom.dxf "ACAD_PROXY_ENTITY"
    run 0 info --no-modules custom.dxf; has out.txt "VLT_CRegion  1"
    run 0 convert --no-modules custom.dxf again.vdwg
    run 0 info --module-path "$modules" again.vdwg; has out.txt "Proxies: none"
    # An entity amid a table's records (the end of the table lost) is left
    # out and noted, so that what is written reads back.
    run 0 convert --no-modules "$repro/entity_in_table.dxf" table.dxf
    run 0 info --no-modules table.dxf; has out.txt "AcDbCircle  1"
    ! grep -q "AcDbLine  " out.txt || fail "the entity amid the layers was kept"
    run 0 audit --no-modules "$repro/entity_in_table.dxf"; has out.txt "among the table's records is left out"
    has out.txt "0 errors found, 0 fixed; 1 mended on reading"
    # A refusal quotes a name from the file (3 500 characters) cut to a
    # readable length; the message also names the file, whose path is the
    # checkout's, so only the quoted name is bounded.
    run 1 info "$repro/long_name.dxf"; has err.txt '"GARBAGEGARBAGE.*\.\.\." has no handle'
    quoted=$(sed -n 's/.*"\(GARBAGE[^"]*\)" has no handle.*/\1/p' err.txt)
    [ -n "$quoted" ] && [ "${#quoted}" -lt 100 ] || fail "the message quotes the whole name: ${#quoted} characters"
    ;;
  registry)
    # A registry file the parser gives up on (nested past its depth) is
    # reported, and neither the host nor a module writes over it.
    mkdir -p "$VLT_HOME"
    python3 -c "print('{\"format\": \"vlt-registry\", \"version\": 1, \"hives\": {\"HKEY_CURRENT_USER\": ' + '['*1001 + ']'*1001 + '}}')" > "$VLT_HOME/registry.json"
    cp "$VLT_HOME/registry.json" before.json
    run 0 info "$repro/module_names.dxf"
    has err.txt "cannot be used"
    run 0 modules --module-path "$modules" vltbase
    run 0 convert --module-path "$modules" "$repro/module_names.dxf" again.vdwg
    cmp -s before.json "$VLT_HOME/registry.json" || fail "the registry file was written over"
    # Modules that register under one application name give it one value:
    # once they are registered, loading them again writes nothing.
    rm "$VLT_HOME/registry.json"
    framework="vltdocument vltgeometry vltloads vltassoc"
    run 0 modules --module-path "$modules" $framework
    [ -s "$VLT_HOME/registry.json" ] || fail "the modules registered nothing"
    chmod 600 "$VLT_HOME/registry.json"
    first=$(stat -c %i:%Y "$VLT_HOME/registry.json")
    run 0 modules --module-path "$modules" $framework
    run 0 modules --module-path "$modules" vltassoc vltloads vltgeometry vltdocument
    [ "$(stat -c %i:%Y "$VLT_HOME/registry.json")" = "$first" ] || fail "loading registered modules wrote the registry"
    # A change keeps the file's mode.
    run 0 modules --module-path "$modules" vltbase
    [ "$(mode "$VLT_HOME/registry.json")" = 600 ] || fail "the registry's mode became $(mode "$VLT_HOME/registry.json")"
    ;;
  cycles)
    # Set lists of reinforcement that are their own children (a damaged
    # drawing): every command ends, audit names each cycle once with the
    # object and field, --fix breaks it, and the mended drawing audits clean.
    bin=$(dirname "$vltdbx")
    VLT_MODULE_PATH="$modules" "$bin/vltrebar_sample" sample.vdwg >out.txt 2>&1 || { cat out.txt; fail "no reinforcement drawing"; }
    run 0 convert --module-path "$modules" sample.vdwg rebar.dxf
    python3 "$(dirname "$0")/laying_cycle.py" rebar.dxf cycle.dxf >out.txt || { cat out.txt; fail "no set list to damage"; }
    run 0 info --module-path "$modules" cycle.dxf
    run 0 list --module-path "$modules" cycle.dxf
    run 0 render --module-path "$modules" cycle.dxf cycle.svg
    run 0 convert --module-path "$modules" cycle.dxf cycle.vdwg
    for f in cycle.dxf cycle.vdwg; do
      run 1 audit --module-path "$modules" $f
      has out.txt "VLT_CRcSLView .*: children: child .* leads back to this view"
      [ "$(grep -c 'leads back' out.txt)" -eq 4 ] || { cat out.txt; fail "each cycle of $f not named once"; }
      # Each cycle took the place of a child, whose parent no longer holds it.
      [ "$(grep -c 'parent: handle .*, which does not name the object' out.txt)" -eq 4 ] || { cat out.txt; fail "$f: lost children not named"; }
      run 0 audit --module-path "$modules" $f --fix; has out.txt "8 errors found, 8 fixed"
      run 0 audit --module-path "$modules" $f; has out.txt "0 errors found"
    done
    ;;
  references)
    # References of described records damaged in a drafting drawing: to the
    # object itself, to no object, to an object of another class, and
    # owners (a module's object, a layer) that do not own the object. Audit names each once with its
    # object and field, --fix mends them, the mended drawing audits clean.
    bin=$(dirname "$vltdbx")
    VLT_MODULE_PATH="$modules" "$bin/vltdrafting_sample" sample.vdwg >out.txt 2>&1 || { cat out.txt; fail "no drafting drawing"; }
    run 0 convert --module-path "$modules" sample.vdwg drafting.dxf
    damage="$(dirname "$0")/reference_damage.py"
    cp drafting.dxf refs.dxf
    for change in "VLT_EINZELPOSITIONIERUNG 340 1 self" "VLT_LINIENPOSITIONIERUNG 340 1 missing" \
                  "VLT_FLAECHENPOSITIONIERUNG 340 1 @VLT_HOEHENKOTENKETTE" "VLT_HOEHENKOTENKETTE 330 3 @VLT_RECTLWPOLYLINE" \
                  "VLT_POSSTYLE 340 4 @VLT_POSSTYLE#2" "VLT_POSSTYLE#3 330 1 @VLT_HOEHENKOTENKETTE" \
                  "VLT_POSSTYLE#5 330 1 @LAYER"; do
      # shellcheck disable=SC2086
      python3 "$damage" refs.dxf refs.dxf $change >out.txt || { cat out.txt; fail "cannot damage: $change"; }
    done
    run 0 convert --module-path "$modules" refs.dxf refs.vdwg
    for f in refs.dxf refs.vdwg; do
      run 1 audit --module-path "$modules" $f
      for finding in "VLT_CPosSingle [0-9A-F]*: style: the object itself" \
                     "VLT_CPosLine [0-9A-F]*: style: handle [0-9A-F]* not found" \
                     "VLT_CPosArea [0-9A-F]*: style: handle [0-9A-F]*, VLT_CHoehenKotenKette (an object of VLTCPositioningStyle)" \
                     "VLT_CHoehenKotenKette [0-9A-F]*: marks 1: handle [0-9A-F]*, VLT_CRectangle (an object of VLT_CHoehenKote)" \
                     "VLTCPositioningStyle [0-9A-F]*: symbol linetype: handle [0-9A-F]*, VLTCPositioningStyle (an object of AcDbLinetypeTableRecord)"; do
        [ "$(grep -c -- "$finding" out.txt)" -eq 1 ] || { cat out.txt; fail "$f: not once: $finding"; }
      done
      for finding in "VLTCPositioningStyle [0-9A-F]*: owner: does not list the object"; do
        [ "$(grep -c -- "$finding" out.txt)" -eq 2 ] || { cat out.txt; fail "$f: not twice: $finding"; }
      done
      run 0 audit --module-path "$modules" $f --fix; grep -q "\([0-9]*\) errors found, \1 fixed" out.txt || { cat out.txt; fail "$f: not all mended"; }
      run 0 audit --module-path "$modules" $f; has out.txt "0 errors found"
      run 0 list --module-path "$modules" $f
      run 0 render --module-path "$modules" $f refs.svg
    done
    # Module objects' references given to the audit by the module's own
    # code: each damaged copy of the module's sample is named once per
    # finding and mended by --fix (FINDINGS one pattern a line).
    judge_sample() { name="$1"; changes="$2"; findings="$3"; fixed="$4"
      run 0 convert "$(dirname "$0")/../../../host/db/tests/drawings/entities_only.dxf" "$name.vdwg"
      VLT_MODULE_PATH="$modules" "$bin/${name}_sample" "$name.vdwg" >out.txt 2>&1 || { cat out.txt; fail "no $name drawing"; }
      run 0 convert --module-path "$modules" "$name.vdwg" "$name.dxf"
      echo "$changes" | while read -r change; do
        # shellcheck disable=SC2086
        python3 "$damage" "$name.dxf" "$name.dxf" $change >out.txt || { cat out.txt; fail "cannot damage: $change"; }
      done || exit 1
      run 0 convert --module-path "$modules" "$name.dxf" "$name.vdwg"
      for f in "$name.dxf" "$name.vdwg"; do
        run 1 audit --module-path "$modules" "$f"
        echo "$findings" | while read -r finding; do
          [ "$(grep -c -- "$finding" out.txt)" -eq 1 ] || { cat out.txt; fail "$f: not once: $finding"; }
        done || exit 1
        run 0 audit --module-path "$modules" "$f" --fix; has out.txt "$fixed errors found, $fixed fixed"
        run 0 audit --module-path "$modules" "$f"; has out.txt "0 errors found"
        run 0 list --module-path "$modules" "$f"
      done
    }
    # The association network's nodes: one that is the network itself, one
    # that names no object, one whose object is not a node of the network;
    # the object reactor's link from an object that does not carry it.
    judge_sample vltassoc "VLT_ASSOCNETWORK 330 2 self
VLT_ASSOCNETWORK 330 3 missing
VLT_ASSOCNETWORK 330 5 @LAYER
VLT_ASSOCOBJECTREACTOR1 330 2 @LAYER" "VLT_AssocNetwork [0-9A-F]*: action 1 read dependency 1: the object itself
VLT_AssocNetwork [0-9A-F]*: action 1 write dependency 1: handle [0-9A-F]* not found
VLT_AssocNetwork [0-9A-F]*: modified node [12]: handle [0-9A-F]*, without the network among its reactors
VLT_AssocObjectReactor [0-9A-F]*: link 1 source: handle [0-9A-F]*, without the reactor among its reactors" 4
    # Reinforcement: a bar's laying whose parent is gone, a frame's laying
    # framed by itself, a bar mark view styled by a layer, a placed mesh's
    # data kept for a layer as its viewport, a bar moved under a laying that
    # does not hold it (both ends of each broken link named).
    judge_sample vltrebar "VLT_B_ZOROVO_SINGLEBAR_VIEW 330 2 missing
VLT_B_CPRMLAYING 330 2 self
VLT_B_ZOROVO_BARMARK_VIEW 340 1 @LAYER
VLT_B_REINFORCEMENT_MESH 330 2 @LAYER
VLT_B_ZOROVO_SINGLEBAR_VIEW#2 330 2 @VLT_B_ZOROVO_SETOFBARS_VIEW#2" "VLT_CRcSBView [0-9A-F]*: parent: handle [0-9A-F]* not found
VLT_CCPRMLaying [0-9A-F]*: frame: the object itself
VLT_CRcBMView [0-9A-F]*: style: handle [0-9A-F]*, AcDbLayerTableRecord (an object of VLT_CRcStyle)
VLT_CAcMeshField [0-9A-F]*: row 1 mesh 1 data viewport 1: handle [0-9A-F]*, AcDbLayerTableRecord (an object of AcDbViewport)
VLT_CRcSBView [0-9A-F]*: parent: handle [0-9A-F]*, which does not name the object
VLT_CRcSoBView [0-9A-F]*: children 1: handle [0-9A-F]*, which does not name the object
VLT_CRcSoBView [0-9A-F]*: children 2: handle [0-9A-F]*, which does not name the object" 7
    # The structural model: a line starting at a layer, an area bounded by
    # one and standing on a layer as its surface.
    judge_sample vltstructmodel "VLT_STRUCT_EDGE 340 1 @LAYER
VLT_STRUCT_AREA 340 2 @LAYER
VLT_STRUCT_AREA 330 2 @LAYER" "VLT_CStructEdge [0-9A-F]*: start point: handle [0-9A-F]*, AcDbLayerTableRecord (an object of VLT_CStructPoint)
VLT_CStructArea [0-9A-F]*: edges 2: handle [0-9A-F]*, AcDbLayerTableRecord (an object of AcDbCurve)
VLT_CStructArea [0-9A-F]*: external surface: handle [0-9A-F]*, AcDbLayerTableRecord (an object of AcDbEntity)" 3
    # A legacy load bound to a layer.
    judge_sample vltdocument "VLT_LOAD 330 2 @LAYER" \
      "VLT_Load [0-9A-F]*: element: handle [0-9A-F]*, AcDbLayerTableRecord (an object of AcDbEntity)" 1
    # Free loads, whose run-time parent is the host entity, with the owner
    # element their base's record files: the load itself, a layer.
    judge_sample vltloads "VLT_CFREELINELOAD 330 2 self
VLT_CFREEAREALOAD 330 2 @LAYER" "VLT_CFreeLineLoad [0-9A-F]*: owner: the object itself
VLT_CFreeAreaLoad [0-9A-F]*: owner: handle [0-9A-F]*, AcDbLayerTableRecord (an object of AcDbEntity)" 2
    # Structural elements: a point bound to a layer as its axis.
    judge_sample vltstructelem "VLT_BEPOINT 330 2 @LAYER" "VLT_BEPoint [0-9A-F]*: axis: handle [0-9A-F]*, AcDbLayerTableRecord (an object of VLT_GeomAxis)" 1
    ;;
  *) fail "unknown case $case" ;;
esac
echo "ok: $case"
