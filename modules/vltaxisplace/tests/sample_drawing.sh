# The analysis axes of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): three axes,
# listed by their fields from the drawing and its DXF; with the module and
# from their proxy graphics they draw their labels.
has info.txt '^  VLT_TRASAL_Axis  3$'
for drawing in s.vdwg s.dxf; do
  "$vltdbx" list $drawing --class VLT_TRASAL_Axis > axes.txt
  has axes.txt 'name: A1' 'name: A2' 'secondary letter: B' 'records: 1' 'geometry type: 1' 'geometry type: 3'
done
has s.svg 'A1' 'A1\.B' 'A2'
has plain.svg 'A1\.B'
