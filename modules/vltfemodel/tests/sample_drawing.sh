# The FE nodes of the sample drawing (run by tools/vltdbx/tests/sample_drawing.sh
# in the drawing's folder): five nodes listed by their fields; drawn by the
# module with their circles, crosses and supports and, from their proxy
# graphics, the same without it.
has info.txt '^  VLT_CPLNode  5$'
"$vltdbx" list s.vdwg --class VLT_PL_NODE > nodes.txt
has nodes.txt 'fixation: 127' 'fixation: 0' 'fixation: 56' 'fixation: 123' 'flags: 1' 'database element: DIZID' \
  'point: 14000,-3000,0'
for f in s.svg plain.svg; do
  test "$(grep -c '<circle cx="1[4-7][0-9]*" cy="-3000" r="25"' $f)" -eq 5
done
cmp <(grep -c '<polygon\|<polyline' s.svg) <(grep -c '<polygon\|<polyline' plain.svg)
