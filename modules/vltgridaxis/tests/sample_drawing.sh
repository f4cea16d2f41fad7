# The grid axes of the sample drawing (run by tools/vltdbx/tests/sample_drawing.sh
# in the drawing's folder): three axes and a raster, listed with their
# labels; drawn by the module with their bubbles (the arc axis's label
# turned with it) and, from their proxy graphics, without it.
has info.txt '^  VLT_CAxis  3$' '^  VLT_CAxisRaster  1$'
"$vltdbx" list s.vdwg --class VLT_AXIS > axis.txt
has axis.txt '^  Label   : D$' '^  Caption end        : Yes$' '^  radius        : 4.000000$'
for f in s.svg plain.svg; do
  has $f '<circle cx="56.5172" cy="-40" r="0.482843" stroke="#ff0000"' \
    '<circle cx="44.6034" cy="-39.0965" r="0.832456" stroke="#00ff00"' '>A</text>'
done
has s.svg 'rotate(90) scale(1,-1)" font-size="[0-9.]*" font-family="sans-serif" fill="#ff0000" stroke="none">A</text>'
