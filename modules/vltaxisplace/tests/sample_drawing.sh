# The analysis axes of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): three axes,
# listed by their fields from the drawing and its DXF, A1 with its two
# placements by UID; with the module and from their proxy graphics they draw
# their labels, the placements' squares (colours 252 and 253) and the axis
# label "P1" with its leader.
has info.txt '^  VLT_TRASAL_Axis  3$' '^  VLT_BEPoint  3$'
for drawing in s.vdwg s.dxf; do
  "$vltdbx" list $drawing --class VLT_TRASAL_Axis > axes.txt
  has axes.txt 'name: A1' 'name: A2' 'secondary letter: B' 'records: 1' 'geometry type: 1' 'geometry type: 3' \
    'placement: P1' 'placement: P2'
  "$vltdbx" list $drawing --class VLT_BEPoint > points.txt
  has points.txt 'plug-ins: vlt.base.general, vlt.axis_placement.1' 'plug-ins: vlt.label_reftoaxis.1'
done
for picture in s.svg plain.svg; do
  has $picture 'A1' 'A1\.B' 'A2' '>P1' '<polygon[^>]*fill="#ffff00"' '<polygon[^>]*fill="#3f3f66"'
done
