# The structural model of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): seven
# points, nine lines, an area with a hole and a NURBS line, listed by their
# fields, by their class names as by their DXF names. They draw nothing,
# with the module or from their proxy graphics (nothing of theirs near
# 21000,-5000, where they stand); the spline one line refers to draws as
# itself near 25000,-8000.
has info.txt '^  VLT_CStructPoint  7$' '^  VLT_CStructEdge  9$' '^  VLT_CStructArea  1$' '^  VLT_CStructHole  1$' \
  '^  VLT_CNurbsStructuralEdge  1$'
for name in VLT_CStructPoint VLT_STRUCT_POINT; do
  "$vltdbx" list s.vdwg --class $name > points.txt
  has points.txt 'position: 21000,-5000,0' 'name: Column1' 'BX: 0.4' 'depth: 0.3' 'form: 1' 'support mask: 3' \
    'upper column width x: 0.35' 'upper column two widths: 0' 'lower column width y: 0.5' \
    'lower column material number: 12' 'elastic z value 1: 50000' 'elastic constraint value 1: 300' \
    'name: Piled support' 'special constraint: 1:' 'half-space piles: 1:' 'check parent: 1'
done
"$vltdbx" list s.dxf --class VLT_STRUCT_POINT > dxf_points.txt
has dxf_points.txt 'upper column two widths: 0' 'elastic z value 1: 50000' 'half-space piles: 1:'
for drawing in s.vdwg s.dxf; do
  "$vltdbx" list $drawing --class VLT_STRUCT_EDGE > lines.txt
  has lines.txt 'name: Beam line' 'start point number: 1' 'end point number: 2' 'start cross-section: 12' \
    'end cross-section: 14' 'beam type: 1' 'spring: 2.5' 'support word: 2' 'lower column width x: 0.3' \
    'lower column material number: 12' 'start point number: 6' 'referenced curve: [0-9A-F]'
  "$vltdbx" list $drawing --class VLT_STRUCT_AREA > area.txt
  has area.txt 'T: 0.25' 'TD: 0.25' 'CB: -1' 'edges: 4' 'NOM: 1' 'ITP: 7'
  "$vltdbx" list $drawing --class VLT_STRUCT_HOLE > hole.txt
  has hole.txt 'edges: 4' 'parent entity number: 1'
  "$vltdbx" list $drawing --class VLT_CNURBSSTRUCTURALEDGE > nurbs.txt
  has nurbs.txt 'curve: degree 2, 3 control points'
done
"$vltdbx" list s.vdwg --class VLT_CStructEdge > lines.txt
has lines.txt 'Description         Beam line    Number 1' 'Cross Section Beams 12'
"$vltdbx" list s.vdwg --class VLT_CStructArea > area.txt
has area.txt 'Description         A1    Number 1' 'vertical bedding    1\*(as Material)' 'Edges       1    '
for f in s.svg plain.svg; do
  lacks $f '2[012][0-9][0-9][0-9][.0-9]*,-[45][0-9][0-9][0-9]'
  has $f 'points="25000,-8000 '
done
