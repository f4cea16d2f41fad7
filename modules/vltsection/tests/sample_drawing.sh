# The cross section of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): a main
# frame, a calculation marker, two reference points, two stress points, two
# point reinforcements, the line elements (a panel, a weld, a
# non-effective part, a shear cut, two line reinforcements) and the parts
# with an outline (a section polygon with an arc, an opening, a circular
# opening and a circular reinforcement), a solid and a thin-walled steel
# section, a peripheral reinforcement and a standard section, listed by their
# fields from the drawing and its DXF, by their class names as by their DXF
# names. The marker's circles, texts and dashed axes and the points' crosses
# draw in viewport drawing, with the module and from their proxy graphics
# (which keep no linetypes: the axes are solid there).
has info.txt '^  VLT_CKmainFrame  1$' '^  VLT_CKcalculate  1$' '^  VLT_CKcsecPointRef99  2$' \
  '^  VLT_CKstressPoint  2$' '^  VLT_CKpointReinforcement  2$' '^  VLT_CKsectionPanel  1$' \
  '^  VLT_CKsectionWeld  1$' '^  VLT_CKsectionNonEffective  1$' '^  VLT_CKshearCut  1$' \
  '^  VLT_CKlineReinforcement  2$' '^  VLT_CKsectionPolygon  2$' '^  VLT_CKsectionCircle  1$' \
  '^  VLT_CKcircularReinforcement  1$'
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
  for name in VLT_CKsectionPanel VLT_CK_SECTION_PANEL; do
    "$vltdbx" list $drawing --class $name > panels.txt
    has panels.txt 'record: 88 bytes' 'sub-element index: 0' 'vertex names: 2 items' 'variable thickness: '
  done
  for name in VLT_CKsectionWeld VLT_CK_SECTION_WELD; do
    "$vltdbx" list $drawing --class $name > welds.txt
    has welds.txt 'record: 88 bytes' 'sub-element index: 1' 'vertex names: 2 items'
  done
  for name in VLT_CKsectionNonEffective VLT_CK_SECTION_NON_EFFECTIVE; do
    "$vltdbx" list $drawing --class $name > parts.txt
    has parts.txt 'record: 36 bytes' 'construction stage of birth: 0' 'vertex names: 2 items'
  done
  for name in VLT_CKshearCut VLT_CK_SHEAR_CUT; do
    "$vltdbx" list $drawing --class $name > cuts.txt
    has cuts.txt 'record: 112 bytes' 'sub-element index: 1' 'vertex names: 2 items'
  done
  for name in VLT_CKsectionPolygon VLT_CK_SECTION_POLYGON; do
    "$vltdbx" list $drawing --class $name > polygons.txt
    has polygons.txt 'record: 40 bytes' 'has reinforcement: 1' 'sub-element index: 1' 'sub-element index: 2' \
      'vertices: 4 items' 'element type: Aussparung' 'section material: 2'
  done
  for name in VLT_CKsectionCircle VLT_CK_SECTION_CIRCLE; do
    "$vltdbx" list $drawing --class $name > circles.txt
    has circles.txt 'center point, X=  110.0000  Y=  -15.2000' 'radius     0.6000' 'record: 36 bytes' \
      'construction stage of birth: 0'
  done
  for name in VLT_CKcircularReinforcement VLT_CK_CIRCULAR_REINFORCEMENT; do
    "$vltdbx" list $drawing --class $name > rings.txt
    has rings.txt 'radius     0.8000' 'record: 48 bytes' 'construction stage of death: 0'
  done
  for name in VLT_CKlineReinforcement VLT_CK_LINE_REINFORCEMENT; do
    "$vltdbx" list $drawing --class $name > layers.txt
    has layers.txt 'record: 72 bytes' 'sub-element index: 1' 'sub-element index: 2' 'generated: 0' 'section polygon: '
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
# circle of 0.0625 s and, in the proxy graphics, their names. The panel and
# the weld draw bands of their records' thicknesses (0.3 and 0.15), the
# non-effective part a band of 0.5 with its line, the shear cut and the
# line reinforcements their lines; their names (the panel's with its
# number) and direction arrows at their middles need the editor
# application, so only the proxy graphics hold them.
has s.svg '<circle cx="105" cy="-16" r="0.125"' '>C</text>' '>SC</text>' 'stroke-dasharray'
has plain.svg '<circle cx="105" cy="-16" r="0.195256"' '<circle cx="107" cy="-15" r="0.234307"' '>C</text>' \
  '>SC</text>' 'points="99.4,-19.2332 112.6,-11.6121"' 'points="107.598,-20.5 101.247,-9.5"' \
  '<circle cx="101" cy="-19" r="0.0976281"' 'points="100.902,-19.0976 101.098,-18.9024"' \
  '<circle cx="111" cy="-11" r="0.0976281"'
has s.svg '<circle cx="103" cy="-19" r="0.15"' '> (1)</text>' '> (2)</text>' '<circle cx="101" cy="-11" r="0.0625"'
lacks s.svg '>R1</text>'
has plain.svg '<circle cx="103" cy="-19" r="0.117154"' '>SP1 (1)</text>' '>SP2 (2)</text>' \
  '<circle cx="101" cy="-11" r="0.0488141"' '>R1</text>' '>R2</text>'
has s.svg 'points="101,-14.15 105,-14.15 105,-13.85 101,-13.85 101,-14.15"' 'points="101.925,-15 101.925,-17.5 102.075,-17.5 102.075,-15 101.925,-15"' \
  'points="107,-17.75 111,-17.75 111,-17.25 107,-17.25 107,-17.75"' 'points="108,-11 108,-14"' \
  'points="101,-19.5 104,-19.5"'
lacks s.svg '>PA1 (1)</text>'
has plain.svg '>PA1 (1)</text>' '>W1</text>' '>NE1</text>' '>Q1</text>' '>LR1</text>' '>LR2</text>' \
  'points="101,-14.15 105,-14.15 105,-13.85 101,-13.85 101,-14.15"'
# The section polygon's outline with its arc, the discs at its vertices (a
# twentieth of the scale: 0.05 drawn by the module, the frame's in the proxy
# graphics), the labels of name and material and the top edge's text beside
# its dashed line, with the module and from the proxy graphics; the opening's
# internal names; the circular opening and the circular reinforcement.
for picture in s.svg plain.svg; do
  has $picture '<path d="M 100.5 -10.2 A 19.5 19.5 0 0 1 100.5 -19.8"' '>E1 (2)</text>' '>E3 (2)</text>' \
    '>oben</text>' '>0200 (2)</text>' '<circle cx="110" cy="-15.2" r="0.6"' '<circle cx="110" cy="-15.2" r="0.8"'
done
has s.svg '<circle cx="100.5" cy="-19.8" r="0.05"' 'points="111.5,-10.1375 100.5,-10.1375"'
has plain.svg '<circle cx="100.5" cy="-19.8" r="0.0390512"'
# The steel sections, the peripheral reinforcement of two bars and the
# standard section, listed from the drawing and its DXF.
has info.txt '^  VLT_CKinsertedSteelSection  2$' '^  VLT_CKsectionPeriphericReinforcement  1$' \
  '^  VLT_CKstandardSection  1$'
for drawing in s.vdwg s.dxf; do
  for name in VLT_CKinsertedSteelSection VLT_CK_INSERTED_STEELSECTION; do
    "$vltdbx" list $drawing --class $name > steel.txt
    has steel.txt 'steel section type: StahlprofilDick' 'steel section type: StahlprofilD.nn' \
      'steel section title: HEB 100' 'steel section title: L 150' 'record: 284 bytes' 'record: 84 bytes' \
      'transformation: 1 0 0 103.2 0 1 0 -17.6 0 0 1 0 0 0 0 1' 'insertion point: 106,-13.5,0' 'rotation: 0'
  done
  for name in VLT_CKsectionPeriphericReinforcement VLT_CK_SECTION_PERIPHERIC_REINFORCEMENT; do
    "$vltdbx" list $drawing --class $name > peripheral.txt
    has peripheral.txt 'type: kVLTCK_SectionPeriphericPointReinf' 'elements: 2' 'element 1 record: 60 bytes' \
      'element 0 sub-element index: 4' 'element 0 position: 105.5,-19.1,0' 'element 1 position: 107.5,-19.1,0' \
      'section polygon: '
  done
  for name in VLT_CKstandardSection VLT_CK_STANDARD_SECTION; do
    "$vltdbx" list $drawing --class $name > standard.txt
    has standard.txt 'record: 8 bytes' 'sub-element index: 4' 'Color: 4'
  done
done
# The solid profile's red contour under its placement, its circle of
# radius 0.25 and its centre mark (a circle of 0.15 s and two strokes), the
# thin-walled profile's plates as red bands of 0.12 and the peripheral
# reinforcement's bars, drawn by the module and from the proxy graphics;
# the standard section's appended line and circle are not filed, so only
# its proxy graphics hold them.
for picture in s.svg plain.svg; do
  has $picture 'points="103.2,-17.6 104.8,-17.6" stroke="#ff0000"' '<circle cx="104" cy="-17.1" r="0.25"' \
    'points="106,-13.56 107.5,-13.56 107.5,-13.44 106,-13.44 106,-13.56" stroke="#ff0000"' \
    '<circle cx="105.5" cy="-19.1" r="0' '<circle cx="107.5" cy="-19.1" r="0'
done
has s.svg '<circle cx="104" cy="-17.1" r="0.15"' 'points="103.85,-17.1 104.15,-17.1"'
has plain.svg '<circle cx="104" cy="-17.1" r="0.117154"' 'points="103.883,-17.1 104.117,-17.1"' \
  'points="101.2,-12 102.6,-12" stroke="#c0a000"' '<circle cx="101.9" cy="-12.7" r="0.3" stroke="#ff00ff"'
lacks s.svg 'points="101.2,-12 102.6,-12"'
