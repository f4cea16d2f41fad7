# The geometry entities of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): one of
# each; the segmented curve's line and arc and the axis's label drawn by the
# module and, the line and label, from their proxy graphics without it.
has info.txt '^  VLT_SegmentedCurve  1$' '^  VLT_GeomCurve  1$' '^  VLT_GeomAxis  1$'
has s.svg 'points="30,-3 36,-3" stroke="#00ffff"' 'A 2 2 0 0 1 38 -1" stroke="#00ffff"' \
  '>Axis: A1.C (secondary)</text>'
has plain.svg 'points="30,-3 36,-3" stroke="#00ffff"' '>Axis: A1.C (secondary)</text>'
