# The structural elements of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): four
# points (one with an axis reference) and four lines (one on the axis B1,
# with an axis reference), listed by their fields from the drawing and its
# DXF, by their class names as by their DXF names. The lines draw as their
# curves, with the module and from their proxy graphics; the points draw
# nothing yet.
has info.txt '^  VLT_BEPoint  4$' '^  VLT_BECurve  4$'
for drawing in s.vdwg s.dxf; do
  for name in VLT_BECurve VLT_BECURVE; do
    "$vltdbx" list $drawing --class $name > lines.txt
    has lines.txt 'enabled: 1' 'draw base geometry: 1' 'normal: 0,0,-1' 'reference mode: 0' 'parameter mode: 1' \
      'reference mode: 1' 'parameter 1: 1' 'parameter 2: 7' 'normal: 0,0,1' 'plug-ins: referencetoaxis.1$' \
      'reference: [0-9A-F]' 'flags: 0' 'cached start point: 0,0,0' 'line reserve: 00' 'reserve: 00'
  done
  for name in VLT_BEPoint VLT_BEPOINT; do
    "$vltdbx" list $drawing --class $name > points.txt
    has points.txt 'position: 86,-14,0' 'position: 90,-11,0' 'local x: 1,0,0' 'local y: 0,-1,0' \
      'reference mode: 0' 'station: 0' 'plug-ins: referencetoaxis.1$' 'plug-ins: $' 'reserve: 00'
  done
done
for f in s.svg plain.svg; do
  has $f 'points="86,-14 90,-14"' 'points="90,-14 94,-14"' 'points="90,-14 90,-11"' 'points="87,-18 93,-18"'
done
