# The structural points of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): three
# points listed by their fields, by their class name as by their DXF name;
# they draw nothing, with the module or from their proxy graphics (nothing
# of theirs near 21000,-5000, where they stand).
has info.txt '^  VLT_CStructPoint  3$'
for name in VLT_CStructPoint VLT_STRUCT_POINT; do
  "$vltdbx" list s.vdwg --class $name > points.txt
  has points.txt 'position: 21000,-5000,0' 'name: Column1' 'BX: 0.4' 'depth: 0.3' 'form: 1' 'support mask: 3' \
    'upper column width x: 0.35' 'upper column two widths: 0' 'lower column width y: 0.5' \
    'lower column material number: 12' 'elastic z value 1: 50000' 'elastic constraint value 1: 300' \
    'name: Piled support' 'special constraint: 1:' 'half-space piles: 1:' 'check parent: 1'
done
"$vltdbx" list s.dxf --class VLT_STRUCT_POINT > dxf_points.txt
has dxf_points.txt 'upper column two widths: 0' 'elastic z value 1: 50000' 'half-space piles: 1:'
for f in s.svg plain.svg; do
  lacks $f '2[012][0-9][0-9][0-9][.0-9]*,-[45][0-9][0-9][0-9]'
done
