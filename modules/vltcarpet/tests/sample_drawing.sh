# The carpet data of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): the FE
# exchange file of the sample carpet through its own export (the area's
# hole, then the basic layer's boundary over the area's outline, which
# takes all its bars, and the end mark); the settings, addresses, reinforcement area object and area
# display entity listed with their values; the reinforcement area object's
# outline and arrows and the display entity's outline, staggered edge
# (yellow) and hole drawn by the module and, from their proxy graphics,
# without it; the carpet over the display entity's area listed by its
# fields and drawn as an overview plan (its framed name, base line and
# roll arrow) with the module and from its proxy graphics.
head -1 fe.txt | grep -q '^Veltrane Reinforcement - Exchange - File$'
test "$(grep -c '^HOLE$' fe.txt)" -eq 1
test "$(grep -c '^BOUNDARY$' fe.txt)" -eq 1
grep -A7 '^BOUNDARY$' fe.txt | grep -q '^2.400000,1.800000,0.000000,0.000000$'
test "$(grep -c '^AREA$\|^BAR$' fe.txt)" -eq 0
tail -1 fe.txt | grep -q '^-1$'
"$vltdbx" list s.vdwg --class VLT_CROLMAT_PROPDICTPROXY > settings.txt
has settings.txt '^  offset from boundary: 0.12$' '^  last used element: Decke EG$' \
  '^  production plan template: Fertigungsplan.dwt$'
"$vltdbx" list s.vdwg --class VLT_CROLMAT_ADRESSEINFOPROXY > addresses.txt
has addresses.txt '^  customer Name1: Planung & Statik$'
"$vltdbx" list s.vdwg --class VLT_REINF_AREA_OBJECT > reinf.txt
has reinf.txt '^  eta: active, 010mm, 12.50cm .*exclusive' '^  xsi: active, 5.24cm2/m '
"$vltdbx" list s.vdwg --class VLT_ROLMAT_AREA_SPEC > spec.txt
has spec.txt '^  area: C30/37; (0,0) (2.4,0)'
for f in s.svg plain.svg; do
  has $f 'points="400,-200 2000,-200" stroke="#808080"' 'points="1600,-800 1600,400" stroke="#808080"' \
    'points="400,-800 2000,-800" stroke="#00ff00"' 'points="100,-1000 2500,-1000" stroke="#c0a000"' \
    'points="2050,0 2350,0" stroke="#ff00ff"'
done
"$vltdbx" list s.vdwg --class VLT_ROLMAT_CARPET > carpet.txt
has carpet.txt '^  realisation: 12 bars, 12 slots, 2 positions, 1 label sets$' '^  basic layer: 12 bars$' \
  '^  definition: O Decke EG.1 XSI$' '^  steel material: B550B$' '^  additional layers: 0 items$' \
  '^  coordinate system: 1000 0 0 100 0 1000 0 -1000 0 0 1000 0 0 0 0 1$'
for f in s.svg plain.svg; do
  has $f '>O Decke EG.1 XSI<'
done
# The carpet's plans on the paper-space layout: the legend and the steel
# list listed by their fields; the layout drawn by the module (each
# viewport's plan by its record: the production plan's end-of-carpet mark)
# and from the proxy graphics, the legend's block and total and the steel
# list's rows and weight in both.
"$vltdbx" list s.vdwg --class VLT_ROLMAT_BASICPARAMETERS > legend.txt
has legend.txt '^  text height: 3.5$' '^  carpets: 1 items$' '^  viewports: 3 items$'
"$vltdbx" list s.vdwg --class VLT_ROLMAT_STEELLIST > steellist.txt
has steellist.txt '^  width: 228$' '^  largest height: 120$' '^  text height: 3$'
"$vltdbx" render s.vdwg plans.svg --layout Layout1
"$vltdbx" render --no-modules s.vdwg plans_plain.svg --layout Layout1
for f in plans.svg plans_plain.svg; do
  has $f '>O Decke EG.1 XSI:<' '>12 mm, d = 15.0 cm, as = 7.54 cm<' \
    '>Total weight of all carpets (not including belts and rolling aids): 23.705 kg<' '>20.420<' '>- X -<' \
    '>Brutto weight (incl. belts and rolling aids) 26.635 kg<'
done
has plans.svg 'Mark this bar in red'
lacks plans_plain.svg 'Mark this bar in red'
# The carpet's name in each viewport as high on paper with the module as
# from the proxy graphics (sized by the scale of a viewport whose plan
# shows the carpet, not the model's).
for f in plans.svg plans_plain.svg; do
  test "$(grep -c 'font-size="5.71429" font-family="sans-serif" fill="#00ff00" stroke="none">O Decke EG.1 XSI<' $f)" -eq 3
done
