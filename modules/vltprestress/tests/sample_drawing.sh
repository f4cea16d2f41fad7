# The prestressing objects of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): an axis, a
# duct line and a tendon line of kind "leri", listed with their plug-ins
# from the drawing and its DXF. With the module the tendon draws its
# direction arrow at 49 % of its length and the arrows at both ends, each 6
# pixels long (one pixel per drawing unit in the picture), pointing into the
# line; from its proxy graphics only its line (the arrows are drawn per
# viewport).
has info.txt '^  VLT_BECurve  2$' '^  VLT_GeomAxis  1$'
for drawing in s.vdwg s.dxf; do
  "$vltdbx" list $drawing --class VLT_BECurve > lines.txt
  has lines.txt 'plug-ins: pt.duct.1$' 'plug-ins: pt.tendon.1$'
done
for f in s.svg plain.svg; do
  has $f 'points="120,-36 132,-32"' 'points="120,-38 168,-38"' 'points="120,-40 168,-40"'
done
arrows='points="152.507,-32 146.507,-35 146.507,-29"
points="128.538,-33.154 123.795,-37.8974 121.897,-32.2053"
points="159.462,-33.154 166.103,-32.2053 164.205,-37.8974"'
while read -r arrow; do
  has s.svg "<polygon $arrow"
  lacks plain.svg "$arrow"
done <<< "$arrows"
