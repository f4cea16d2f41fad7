# The FE nodes of the sample drawing (run by tools/vltdbx/tests/sample_drawing.sh
# in the drawing's folder): five nodes (and five more under the quads, two under the truss) listed by their fields; drawn by the
# module with their circles, crosses and supports and, from their proxy
# graphics, the same without it.
has info.txt '^  VLT_CPLNode  13$'
"$vltdbx" list s.vdwg --class VLT_PL_NODE > nodes.txt
has nodes.txt 'fixation: 127' 'fixation: 0' 'fixation: 56' 'fixation: 123' 'flags: 1' 'database element: FEMODEL' \
  'point: 14000,-3000,0'
for f in s.svg plain.svg; do
  test "$(grep -c '<circle cx="1[4-7][0-9]*" cy="-3000" r="25"' $f)" -eq 5
done
# The supports: the module draws their solids, the proxy graphics what a
# plan view shows of them (the faces not edge-on, their outline and cross),
# which both pictures show alike; the proxy graphics draw the sliding
# lines after a solid in the support's colour.
for f in s.svg plain.svg; do
  has $f '<polygon points="14700,-2900 14900,-2900 14900,-3100 14700,-3100" stroke="#ff0000"[^>]*fill="#ff0000"' \
    '<polyline points="15500,-2900 15700,-2900 15600,-3000 15500,-2900" stroke="#000000"' \
    '<polyline points="16300,-2880 16500,-2880" '
done
has plain.svg '<polyline points="16300,-2880 16500,-2880" stroke="#ff0000"'
has s.svg '<polygon points="14700,-2900 14700,-2900 14900,-2900 14900,-2900"'
lacks plain.svg '<polygon points="14700,-2900 14700,-2900 14900,-2900 14900,-2900"'
# The boundary, the brick and the two constraints: listed by their fields
# (the brick by its DXF and by its class name);
# drawn by the module (the boundary's chain and number, twelve edges, the
# sphere and the chain) as from their proxy graphics.
has info.txt '^  VLT_CPLFEBoundary  1$' '^  VLT_CPLBric  1$' '^  VLT_CPLFEKinematicConstraint  2$'
"$vltdbx" list s.vdwg --class VLT_CPLFEBOUNDARY > boundary.txt
has boundary.txt 'name: edge bedding' 'nodes: 3 items' 'start bedding: 1000' 'end bedding: 2000'
for name in VLT_PL_BRIC VLT_CPLBric; do
  "$vltdbx" list s.vdwg --class $name > brick.txt
  has brick.txt 'corner 7: 18001,-2999,1' 'node number 1: 40001' 'element number: 40000' 'material number: 3' \
    'Point 7; Node Number 40007'
done
"$vltdbx" list s.vdwg --class VLT_CPLFEKINEMATICCONSTRAINT > constraints.txt
has constraints.txt 'normal mode: 3' 'second node node: -' 'first node point: 16400,-3000,0'
for f in s.svg plain.svg; do
  grep -q '<polyline points="14000,-3000 14800,-3000 15600,-3000"' $f
done
# The beam and the cable: listed by their fields under both names (the
# line element's first), the same from DXF; without the editor application
# they draw nothing, with the module or from their proxy graphics.
has info.txt '^  VLT_CBeam  1$' '^  VLT_CPLFECable  1$'
for name in VLT_CBeam VLT_CBEAM; do
  "$vltdbx" list s.vdwg --class $name > beam.txt
  has beam.txt 'start node: ' 'start point: 14000,-3000,0' 'end point: 14800,-3000,0' 'normal: 0,1,0' \
    'start hinge: 48' 'end hinge: 131104' 'start cross section: 3' 'end cross section: 4' 'axis mode: 1' \
    'sections: 3 items' 'work laws: 0,1,0'
done
"$vltdbx" list s.dxf --class VLT_CBeam | grep -v '^  5: \|^  330: ' > beam_dxf.txt
"$vltdbx" list s.vdwg --class VLT_CBeam | grep -v '^  5: \|^  330: ' | cmp - beam_dxf.txt
for name in VLT_CPLFECable VLT_CPLFECABLE; do
  "$vltdbx" list s.vdwg --class $name > cable.txt
  has cable.txt 'end point: 15600,-3000,0' 'cross section: 9' 'prestress force: 250'
done
for f in s.svg plain.svg; do
  lacks $f 'points="14000,-3000 14800,-3000"'
  lacks $f 'points="14800,-3000 15600,-3000"'
done
# The springs and the quads: listed by their fields under both names (the
# quads with their corner points); drawn by the module (coils, the quad's
# four edges, the triangle's three) as from their proxy graphics.
has info.txt '^  VLT_CPLFESpring  2$' '^  VLT_CPLQuad  2$'
for name in VLT_CPLFESPRING VLT_CPLFESpring; do
  "$vltdbx" list s.vdwg --class $name > springs.txt
  has springs.txt 'stiffness: 2500' 'stiffness: 5000' 'type: 0' 'type: 1' 'end point: 15600,-3000,0' \
    'damping constant: 0.05'
done
for name in VLT_CPLQUAD VLT_CPLQuad; do
  "$vltdbx" list s.vdwg --class $name > quads.txt
  has quads.txt 'corner 2: 14800,-1200,0' 'corner 1: 15600,-1600,0' 'thickness 0: 0.25' 'material: 4' \
    'bedding: 10000' 'normal: 0,0,1'
done
for f in s.svg plain.svg; do
  for edge in '14000,-2000 14800,-2000' '14800,-2000 14800,-1200' '14800,-1200 14000,-1200' \
    '14000,-1200 14000,-2000' '14800,-2000 15600,-1600' '15600,-1600 14800,-1200'; do
    grep -q "<polyline points=\"$edge\"" $f
  done
  # The coil between the second and the third node stays between them.
  grep -q '<polyline points="14800,-3000 ' $f
done
# The truss (on two nodes of its own), its uniform load, a node load with an
# offset and a quad load: listed by their fields under both names (the line
# element's and the FE load's first); the truss drawn as its line and the
# loads as arrows (shafts, envelope, the eccentricity line, heads) by the
# module as from their proxy graphics; the quad load draws nothing without
# the editor application.
has info.txt '^  VLT_CPLFETruss  1$' '^  VLT_CPLFETrussLoad  1$' '^  VLT_CPLFENodeLoad  1$' '^  VLT_CPLQuadLoad  1$'
for name in VLT_CPLFETruss VLT_CPLFETRUSS; do
  "$vltdbx" list s.vdwg --class $name > truss.txt
  has truss.txt 'start point: 14000,-4500,0' 'end point: 15600,-4500,0' 'cross section: 2' 'prestress force: 0'
done
for name in VLT_CPLFETrussLoad VLT_CPLFETRUSSLOAD; do
  "$vltdbx" list s.vdwg --class $name > trussload.txt
  has trussload.txt 'database element: FEMODEL' 'load type: 12' 'start value: 2' 'end value: 2' 'load length: 1' \
    'element type: 0' 'category: 3' 'uniform: 1'
done
for name in VLT_CPLFENodeLoad VLT_CPLFENODELOAD; do
  "$vltdbx" list s.vdwg --class $name > nodeload.txt
  has nodeload.txt 'start value: 3' 'distribution: 0' 'element type: 1' 'category: 4' 'offset: 300,0,0'
done
for name in VLT_CPLQuadLoad VLT_CPLQUADLOAD; do
  "$vltdbx" list s.vdwg --class $name > quadload.txt
  has quadload.txt 'element type: 4' 'category: 5' 'load value 1: 4' 'load value 3: 6' 'load value 4: 4'
done
# The cable's trapezoidal load and the boundary's load between its first two
# nodes: listed by their fields, the same from DXF; the cable load drawn by
# the module as from its proxy graphics (its arrows and the rising
# envelope), the boundary load by the editor application alone.
has info.txt '^  VLT_CPLFECableLoad  1$' '^  VLT_CPLFEBoundaryLoad  1$'
for name in VLT_CPLFECableLoad VLT_CPLFECABLELOAD; do
  "$vltdbx" list s.vdwg --class $name > cableload.txt
  has cableload.txt 'load type: 12' 'start value: 1' 'end value: 3' 'uniform: 0' 'element type: 0' 'category: 3'
done
for name in VLT_CPLFEBoundaryLoad VLT_CPLFEBOUNDARYLOAD; do
  "$vltdbx" list s.vdwg --class $name > boundaryload.txt
  has boundaryload.txt 'load type: 1000' 'start value: 5' 'element type: 2' 'reserved word: 0' 'start node: 9' \
    'end node: 9'
done
for name in VLT_CPLFECableLoad VLT_CPLFEBoundaryLoad VLT_CBeamLoad; do
  "$vltdbx" list s.dxf --class $name | grep -v '^  5: \|^  330: ' > load_dxf.txt
  "$vltdbx" list s.vdwg --class $name | grep -v '^  5: \|^  330: ' | cmp - load_dxf.txt
done
for f in s.svg plain.svg; do
  grep -q '<polyline points="14800,-3[0-9.]* 15600,-3[0-9.]*" stroke="#a020f0"' $f
  for x in 14800 15600; do
    grep -q "<polygon points=\"$x,-3000 " $f
  done
done
# The beam's uniform load along global Y with its eccentricities: listed by
# its fields under both names (the FE load's first), the same from DXF
# (above); drawn by the module as from its proxy graphics in colour 52 of the
# system, an arrow at each end of the beam and the envelope between them.
has info.txt '^  VLT_CBeamLoad  1$'
for name in VLT_CBeamLoad VLT_CBEAMLOAD; do
  "$vltdbx" list s.vdwg --class $name > beamload.txt
  has beamload.txt 'load type: 15' 'start value: 2' 'end value: 2' 'uniform: 1' 'distribution: 1' 'element type: 3' \
    'category: 6' 'start eccentricity: 0,0.1' 'end eccentricity: 0.05,-0.1' 'database element: FEMODEL'
done
for f in s.svg plain.svg; do
  for x in 14000 14800; do
    grep -q "<polyline points=\"$x,-3[0-9.]* $x,-3000\" stroke=\"#00ffff\"" $f
    grep -q "<polygon points=\"$x,-3000 [^\"]*\" stroke=\"#00ffff\"" $f
  done
  grep -q '<polyline points="14000,-3[0-9.]* 14800,-3[0-9.]*" stroke="#00ffff"' $f
done
"$vltdbx" list s.dxf --class VLT_CPLQuadLoad | grep -v '^  5: \|^  330: ' > quadload_dxf.txt
"$vltdbx" list s.vdwg --class VLT_CPLQuadLoad | grep -v '^  5: \|^  330: ' | cmp - quadload_dxf.txt
for f in s.svg plain.svg; do
  grep -q '<polyline points="14000,-4500 15600,-4500"' $f
  for x in 14000 14800 15600; do
    grep -q "<polyline points=\"$x,-[0-9.]* $x,-4500\" stroke=\"#ffff00\"" $f
    grep -q "<polygon points=\"$x,-4500 " $f
  done
  grep -q '<polyline points="14000,-[0-9.]* 15600,-[0-9.]*" stroke="#ffff00"' $f
  grep -q '<polyline points="14000,-4500 14300,-4500" stroke="#0000ff"' $f
  grep -q '<polyline points="14300,-4500 14300,-[0-9.]*" stroke="#0000ff"' $f
done
# The continuous beam: listed by its fields under both names (six elements
# from four parts, the fixed subdivision and the split); drawn by the
# module (its elements and the reference curve) as from its proxy graphics,
# the labels by the module.
has info.txt '^  VLT_CPLFEContinuousBeam  1$'
for name in VLT_CPLFEContinuousBeam VLT_CPLFECONTINUOUSBEAM; do
  "$vltdbx" list s.vdwg --class $name > continuous.txt
  has continuous.txt 'elements: 6' 'segmentator: equal distribution, 4 parts' 'fixed subdivision 0: 1000 abs' \
    'reference geometry: 2 segments, length 2400' 'Node 1: Point3d(14300, -6500, 0)' 'flags=4' \
    'Seg 5: Point3d(15600, -6300, 0) -> Point3d(15600, -5700, 0)'
done
for f in s.svg plain.svg; do
  for segment in '14000,-6500 14300,-6500' '14300,-6500 14600,-6500' '15600,-6300 15600,-5700' \
    '14000,-6500 15600,-6500'; do
    grep -q "<polyline points=\"$segment\"" $f
  done
done
# The reference curve dashed by the module.
grep -q '<polyline points="14000,-6500 15600,-6500" stroke="#6666cc" [^>]*stroke-dasharray' s.svg
has s.svg '>0-1<' '>0-6<'
