# The associations of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): one action
# network and one reactor; the base module's objects saved before still
# draw from their proxy graphics.
has info.txt '^  VLT_AssocNetwork  1$' '^  VLT_AssocObjectReactor  1$'
has plain.svg '>Region<' '>3 X<'
