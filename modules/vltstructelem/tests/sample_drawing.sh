# The structural elements of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): five
# numbered points (one with an axis reference, one bound to the axis B1)
# and four numbered lines (one disabled, one on the axis with an axis
# reference), listed by their fields from the drawing and its DXF, by their
# class names as by their DXF names. The lines draw their curves, end
# discs, coordinate systems and labels and the points their discs, axis
# labels and labels, with the module and from their proxy graphics (which
# keep what is drawn per viewport, seen from above). The areas (the slab with a legacy area load,
# the opening, a 3 x 3 polymesh area, an attribute area, a four-sided patch
# between two arcs and a loop on a NURBS surface) list their surfaces and
# plug-ins, all sound after reading; the polymesh area draws its mesh and
# the others their outlines, with the module and from their proxy graphics. The loads: free point, line and area loads and loads
# bound to the first point, to line 12 and to the slab (two points and four
# lines carrying load plug-ins), the bound ones in their elements' load
# lists; arrows, hatches and value texts with the module and from proxy
# graphics. The grouper lists its name and rectangle and draws
# the rectangle's four sides, also from its proxy graphics. The external
# area lists its surface kind and reference and draws its outline dashed
# over its source face, also from its proxy graphics; the source's link to
# it (the global association graph's reactor with the external-surface
# action, the assoc variable naming face 1 of the source through its
# geometry dependency) lists the same from the drawing, its DXF and back.
# The moving load's path draws its four copies with their "LC" labels from
# its proxy graphics.
# The constraint links from a line to a point and between two lines, the
# line and the point following points through geometry links: their
# plug-ins listed alike from every form, their chains and lines drawn with
# the module and from their proxy graphics.
# The supports: a column point (point data and column head), a point
# support with two springs, a beam line with hinges, a supported line with
# bedding values and walls and an interface line list their plug-ins and
# records alike from the drawing, its DXF and the DXF read back, and draw
# their outlines, support and spring symbols, hinges and dashed edges with
# the module and from their proxy graphics.
has info.txt '^  VLT_AssocObjectReactor  1$' '^  AcDbAssocNetwork  1$' '^  AcDbAssocVariable  1$' \
  '^  AcDbAssocGeomDependency  1$'
has info.txt '^  VLT_BEPoint  17$' '^  VLT_BECurve  22$' '^  VLT_BEArea  7$' '^  VLT_Load  1$' '^  VLT_BEGrouper  1$'
for drawing in s.vdwg s.dxf; do
  for name in VLT_BECurve VLT_BECURVE; do
    "$vltdbx" list $drawing --class $name > lines.txt
    has lines.txt 'enabled: 1' 'enabled: 0' 'draw base geometry: 1' 'normal: 0,0,1' 'reference mode: 0' \
      'parameter mode: 1' 'reference mode: 1' 'parameter 1: 1' 'parameter 2: 7' \
      'plug-ins: referencetoaxis.1, vlt.se.general$' 'plug-ins: vlt.se.general$' 'reference: [0-9A-F]' \
      'flags: 0' 'line reserve: 00' 'reserve: 00'
  done
  for name in VLT_BEPoint VLT_BEPOINT; do
    "$vltdbx" list $drawing --class $name > points.txt
    has points.txt 'position: 86,-14,0' 'position: 90,-11,0' 'position: 90,-18,0' 'local x: 1,0,0' \
      'local y: 0,-1,0' 'reference mode: 0' 'reference mode: 1' 'station: 4' \
      'plug-ins: referencetoaxis.1, vlt.se.general$' 'plug-ins: vlt.se.general$' 'reserve: 00'
  done
  for name in VLT_BEArea VLT_BEAREA; do
    "$vltdbx" list $drawing --class $name > areas.txt
    has areas.txt 'surface type: 2' 'mesh rows: 3' 'mesh columns: 3' 'mesh points: 9' \
      'plug-ins: vlt.se.attribute_area.data, vlt.se.general' 'plug-ins: vlt.se.area.data, ' 'geometry valid: 1'
    lacks areas.txt 'geometry valid: 0'
  done
  "$vltdbx" list $drawing --class VLT_BEPoint > supportpoints.txt
  has supportpoints.txt 'plug-ins: vlt.se.point.data.1, vlt.se.point.column_head, vlt.se.general$' \
    'plug-ins: vlt.se.point.support, vlt.se.general$' 'plug-in records: vlt.se.point.data.1 143 [0-9a-f]*, ' \
    'vlt.se.point.column_head 69 [0-9a-f]*, ' 'plug-in records: vlt.se.point.support 165 [0-9a-f]*, '
  # The elastic links and the link sources of the elements they join.
  "$vltdbx" list $drawing --class VLT_BECurve > links.txt
  has links.txt 'plug-ins: vlt.se.element_to_element.1, vlt.se.general$' \
    'plug-in records: vlt.se.element_to_element.1 116 ' 'plug-ins: vlt.se.general, vlt.se.elementlinksource.1$'
  "$vltdbx" list $drawing --class VLT_BEPoint > linkpoints.txt
  has linkpoints.txt 'plug-ins: vlt.se.general, vlt.se.elementlinksource.1$' \
    'vlt.se.elementlinksource.1 36 [0-9a-f]*$'
  "$vltdbx" list $drawing --class VLT_BECurve > supportlines.txt
  has supportlines.txt 'plug-ins: vlt.se.line.beam, vlt.se.line.support, vlt.se.general$' \
    'plug-ins: vlt.se.line.support, vlt.se.general$' 'plug-ins: vlt.se.interface_element, vlt.se.general$' \
    'plug-in records: vlt.se.line.beam 45 [0-9a-f]*, vlt.se.line.support 102 ' \
    'plug-in records: vlt.se.line.support 158 ' 'plug-in records: vlt.se.interface_element 81 '
  lacks supportlines.txt 'not saved'
  "$vltdbx" list $drawing --class VLT_BEPoint > loadpoints.txt
  has loadpoints.txt 'plug-ins: vlt.load.freepointload.1$' 'plug-ins: vlt.se.general, vlt.se.loads.2$' \
    'plug-ins: vlt.load.freevolumeload.1$'
  "$vltdbx" list $drawing --class VLT_BECurve > loadlines.txt
  has loadlines.txt 'plug-ins: vlt.load.freelineload.1$' 'plug-ins: vlt.load.freeareaload.1$' \
    'plug-ins: vlt.se.general, vlt.se.loads.2$'
  "$vltdbx" list $drawing --class VLT_BEArea > loadareas.txt
  has loadareas.txt 'vlt.se.loads.2'
  "$vltdbx" list $drawing --class VLT_BEArea > external.txt
  has external.txt 'surface type: 5' 'external surface: set'
  "$vltdbx" list $drawing --class VLT_BEArea > curved.txt
  has curved.txt 'surface type: 1' 'surface type: 3' 'NURBS surface: 1'
  "$vltdbx" list $drawing --class AcDbAssocVariable > variable.txt
  has variable.txt '^  1: VLT_RefToExternalSurface$' '^  360: '
  "$vltdbx" list $drawing --class AcDbAssocGeomDependency > dependency.txt
  has dependency.txt '^  290: 1$' '^  90: 1$' '^  70: 1$' '^  160: 1$'
  for name in VLT_BEGrouper VLT_BEGROUPER; do
    "$vltdbx" list $drawing --class $name > grouper.txt
    has grouper.txt 'name: Ground floor' 'selectors: 1; rectangle .85,-15,0. .95,-15,0. .95,-10,0.' 'reserve: 00'
  done
  "$vltdbx" list $drawing --class VLT_Load > load.txt
  has load.txt '^  290: 1$' '^  1: VLT_SegmentedCurve$'
done
# The constraint links (a line to a point, a line to a line) and the
# geometry links (a line's start following a point, a point kept at an
# offset from another), listed alike from the drawing, its DXF and the DXF
# read back; the followers stand where the moved points put them.
for drawing in s.vdwg s.dxf back.vdwg; do
  "$vltdbx" list $drawing --class VLT_BECurve > constraints.txt
  has constraints.txt 'plug-ins: vlt.se.constraint_element.1, vlt.se.general$' \
    'plug-in records: vlt.se.constraint_element.1 65 ' \
    'plug-ins: vlt.se.general, vlt.geometry_link.sln_on_spt.1$' 'vlt.geometry_link.sln_on_spt.1 28 [0-9a-f]*$'
  "$vltdbx" list $drawing --class VLT_BEPoint > followed.txt
  has followed.txt 'plug-ins: vlt.geometry_links.1, vlt.se.general$' 'plug-in records: vlt.geometry_links.1 36 ' \
    'plug-ins: vlt.se.general, vlt.geometry_link.spt_on_spt.1$' 'position: 111,-34,0' 'position: 113,-38,0'
done
# The moving load: the template and its path name each other; the path's
# copies (never filed) and their labels are in its proxy graphics, a path
# read back has none until it is calculated again.
for drawing in s.vdwg s.dxf; do
  "$vltdbx" list $drawing --class VLT_BEPoint > templates.txt
  has templates.txt 'plug-ins: vlt.load.freepointload.1, vlt.se.movingloadsource.1$'
  "$vltdbx" list $drawing --class VLT_BECurve > paths.txt
  has paths.txt 'plug-ins: vlt.se.movingload.1$'
done
has plain.svg '>LC 2<' '>LC 3<' '>LC 4<' '>LC 5<'
lacks s.svg '>LC 5<'
# The graph's record with the action: its chunks and references the same
# from every form (the action names its source and its variable).
"$vltdbx" list s.vdwg --class VLT_AssocObjectReactor > reactor.txt
has reactor.txt '^  340: '
for f in s.dxf back.vdwg; do
  "$vltdbx" list $f --class VLT_AssocObjectReactor > reactor_back.txt
  cmp reactor.txt reactor_back.txt
done
for f in s.svg plain.svg; do
  has $f 'points="130,-14 134,-14" stroke="#0000ff"' 'points="130,-14 134,-14" stroke="#00ffff"[^>]*stroke-dasharray' \
    '>External (25)<'
  has $f 'points="86,-14 90,-14"' 'points="90,-14 94,-14"' 'points="90,-14 90,-11"' '>Beam (11)<' '>Top (4)<' \
    '>(5)<' '>(14)<' 'points="118,-14 120,-14 120,-12 118,-12"' 'points="120,-12 122,-12 122,-10 120,-10"' \
    'points="124,-14 127,-14"' '>Shell (23)<' '>(24)<' 'points="35000,-20000 35000,-10000"' \
    'points="85,-15 95,-15"' 'points="95,-15 95,-10"' 'points="95,-10 85,-10"' 'points="85,-10 85,-15"'
  # The patch's straight sides between its arcs, the loop round its NURBS
  # surface.
  has $f 'points="122,-22 122,-18"' 'points="118,-18 118,-22"' '>Patch (26)<' 'points="124,-22 128,-22"' \
    'points="128,-22 128,-18"' 'points="128,-18 124,-18"' 'points="124,-18 124,-22"' '>Curved (27)<'
done
# The column's section, head and haunch; the point support's pyramid and its
# springs along X and Y; the girder's hinges (a disc at the start, a cube at
# the end); the supported line's symbols at its last frames, kept inside
# the end; the interface element's edges on both sides.
for f in s.svg plain.svg; do
  has $f 'points="114.6,-24.2 115.4,-24.2"' 'points="114.3,-23.9 115.7,-23.9"' 'points="114,-23.6 116,-23.6"' \
    '<polygon points="118.7,-24.2 119.3,-24.2 119,-24.5"' 'points="119,-24.5 119.025,-24.65 ' \
    'points="119,-24.5 118.85,-24.475 ' '<polygon points="122.3,-24.5 122.21,-24.5 122,-24.5 ' \
    '<polygon points="128,-24.44 128,-24.56 ' '<polygon points="119.65,-28.2 120.25,-28.2 119.95,-28.5"' \
    'points="119.95,-28.5 119.975,-28.65 ' 'points="123,-28.1 129,-28.1"[^>]*dasharray' \
    'points="123,-28.9 129,-28.9"[^>]*dasharray'
done
# The elastic links: the coil between its leads along the point link, the
# row of coils between the linked lines (from their starts, their middles
# and their ends); the end numbers per viewport, also in the proxy graphics.
for f in s.svg plain.svg; do
  has $f 'points="103,-25 105.7,-25"' 'points="106.3,-25 109,-25"' 'points="105.7,-25 105.775,-25.15 ' \
    'points="103,-29 103,-28.3"' 'points="106,-29 105.823,-28.291"' '>1<' '>2<'
done
# The constraints: a fan of chains from line 28 to point 10 and a ladder
# between lines 30 and 31; the line and the point that follow the moved
# points, the fixed link's red line to its point; with the module and from
# their proxy graphics.
for f in s.svg plain.svg; do
  has $f 'points="102.275,-32.78 ' 'points="106.725,-32.78 ' 'points="102,-37.6333 ' 'points="106.157,-37.6857 ' \
    'points="111,-38 113,-38" stroke="#ff0000"' 'points="111,-34 115,-33"'
done
# The value texts of the loads, the discs of the points and the ends of the
# lines and the axis labels are drawn per viewport: with the module and,
# each once, from the proxy graphics. "10 kN" is the free point load's and
# the moving load template's, from the proxy graphics also the template's
# four copies along the path.
for f in s.svg plain.svg; do
  for t in '5 kN/m' '15 kN/m' '4 kN/m2' '-8 kN' '6 kN/m' 'P=3 kN/m2' 'P2=6 kN/m2'; do
    test "$(grep -c ">$t<" $f)" -eq 1 || { echo "sample_drawing.sh: \"$t\" not once in $f" >&2; false; }
  done
  has $f '<circle cx="86" cy="-14" r="0.2"[^>]*fill=' '<circle cx="90" cy="-18" r="0.2"[^>]*fill=' '>X<' '>Y<'
done
test "$(grep -c '>10 kN<' s.svg)" -eq 2
test "$(grep -c '>10 kN<' plain.svg)" -eq 6
