# The cross section of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): a main
# frame, a calculation marker, two reference points, two stress points and
# two point reinforcements, listed by their
# fields from the drawing and its DXF, by their class names as by their DXF
# names. The marker's circles, texts and dashed axes and the points' crosses
# draw in viewport drawing, with the module and from their proxy graphics
# (which keep no linetypes: the axes are solid there).
has info.txt '^  VLT_CKmainFrame  1$' '^  VLT_CKcalculate  1$' '^  VLT_CKcsecPointRef99  2$' \
  '^  VLT_CKstressPoint  2$' '^  VLT_CKpointReinforcement  2$'
for drawing in s.vdwg s.dxf; do
  for name in VLT_CKmainFrame VLT_CK_MAIN_FRAME; do
    "$vltdbx" list $drawing --class $name > frames.txt
    has frames.txt 'section number: 1' 'left-bottom corner: 100,-20,0' 'right-upper corner: 112,-10,0' \
      'origin: 106,-15,0' 'section type: kVLTCK_thin' 'scale factor: 0.002' 'editable override: none'
  done
  for name in VLT_CKcalculate VLT_CK_CALCULATE; do
    "$vltdbx" list $drawing --class $name > markers.txt
    has markers.txt 'values present: 1' 'centroid: 105,-16,0' 'shear centre: 107,-15,0' 'main frame: [0-9A-F]'
  done
  for name in VLT_CKcsecPointRef99 VLT_CK_CSEC_POINT_REFERENCE; do
    "$vltdbx" list $drawing --class $name > points.txt
    has points.txt 'case: 11' 'point: 101,-19,0' 'point: 111,-11,0' 'point modus: kVLTCK_singlePointModus' \
      'title: A' 'title: B' 'main frame: [0-9A-F]' 'stored: 0'
  done
  for name in VLT_CKstressPoint VLT_CK_STRESS_POINT; do
    "$vltdbx" list $drawing --class $name > stress.txt
    has stress.txt 'X=  103.0000  Y=  -19.0000' 'X=  110.0000  Y=  -12.0000' 'record: 100 bytes' \
      'sub-element index: 1' 'construction stage of birth: 0' 'generated: 0' 'marker suppressed: 0'
  done
  for name in VLT_CKpointReinforcement VLT_CK_POINT_REINFORCEMENT; do
    "$vltdbx" list $drawing --class $name > bars.txt
    has bars.txt 'X=  101.0000  Y=  -11.0000' 'X=  111.0000  Y=  -19.0000' 'record: 60 bytes' \
      'sub-element index: 1' 'construction stage of death: 0'
  done
done
# Drawn by the module, the extreme points of the main frame are the editor
# application's and not in the drawing: the section draws at unit size. Its
# proxy graphics, recorded while the helper had them, keep the sizes: the
# marker's circles of 0.125 d and 0.15 d (d a tenth of the frame's extent),
# its texts, its axes across the frame's extents enlarged by a twentieth,
# and the points' crosses in circles. The stress points draw a cross in a
# circle of 0.15 s with their label above (s a twentieth of the frame's
# extreme-point distance; unit size drawn by the module, where the names
# are the editor's and the label keeps the number alone), the bars a red
# circle of 0.0625 s and, in the proxy graphics, their names.
has s.svg '<circle cx="105" cy="-16" r="0.125"' '>C</text>' '>SC</text>' 'stroke-dasharray'
has plain.svg '<circle cx="105" cy="-16" r="0.195256"' '<circle cx="107" cy="-15" r="0.234307"' '>C</text>' \
  '>SC</text>' 'points="99.4,-19.2332 112.6,-11.6121"' 'points="107.598,-20.5 101.247,-9.5"' \
  '<circle cx="101" cy="-19" r="0.0976281"' 'points="100.902,-19.0976 101.098,-18.9024"' \
  '<circle cx="111" cy="-11" r="0.0976281"'
has s.svg '<circle cx="103" cy="-19" r="0.15"' '> (1)</text>' '> (2)</text>' '<circle cx="101" cy="-11" r="0.0625"'
lacks s.svg '>R1</text>'
has plain.svg '<circle cx="103" cy="-19" r="0.117154"' '>SP1 (1)</text>' '>SP2 (2)</text>' \
  '<circle cx="101" cy="-11" r="0.0488141"' '>R1</text>' '>R2</text>'
