# The base module's objects of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): the
# drawing's annotation scale; the secondary scale listed; the outlines with
# their labels and the demonstration entity's red circle (radius 2 at 1:2)
# drawn by the module, the labels and outlines also from their proxy
# graphics.
has info.txt '[$]CANNOSCALE  1:2'
"$vltdbx" list s.vdwg --class VLT_SSCALELWPOLYLINE > list.txt
has list.txt '^  scale factor: 25$' '^  text:  25.00$' '^  rectangle: 1$'
has s.svg '> 25.00</text>' '>3 X</text>' '>Region</text>' 'points="11,4 11,0" stroke="#00ff00"' \
  '<circle cx="0" cy="0" r="2" stroke="#ff0000"'
has plain.svg '> 25.00</text>' 'points="13,7 11,6" stroke="#0000ff"'
