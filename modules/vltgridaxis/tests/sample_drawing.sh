# The grid axes of the sample drawing (run by tools/vltdbx/tests/sample_drawing.sh
# in the drawing's folder): three axes and a raster, listed with their
# labels; drawn by the module with their bubbles (the arc axis's label
# turned with it) and, from their proxy graphics, without it.
grep -q '^  VLT_CAxis  3$' info.txt
grep -q '^  VLT_CAxisRaster  1$' info.txt
"$vltdbx" list s.vdwg --class VLT_AXIS > axis.txt
grep -q '^  Label   : D$' axis.txt
grep -q '^  Caption end        : Yes$' axis.txt
grep -q '^  radius        : 4.000000$' axis.txt
for f in s.svg plain.svg; do
  grep -q '<circle cx="56.5172" cy="-40" r="0.482843" stroke="#ff0000"' $f
  grep -q '<circle cx="44.6034" cy="-39.0965" r="0.832456" stroke="#00ff00"' $f
  grep -q '>A</text>' $f
done
grep -q 'rotate(90) scale(1,-1)" font-size="[0-9.]*" font-family="sans-serif" fill="#ff0000" stroke="none">A</text>' s.svg
