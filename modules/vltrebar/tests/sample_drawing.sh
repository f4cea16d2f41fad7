# The reinforcement objects of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): each kind
# with its count; written back byte for byte without the module; drawn with
# it without an assertion and, with it and from the proxy graphics, within
# sane bounds; the whole drawing listed the same after DXF and back, the bar
# ends by class.
has info.txt 'VLT_CRcBMView  2' 'VLT_CRcStyle' 'VLT_CBarMark  2' 'VLT_CRcBMStVar  1' 'VLT_CBMGrid  1' \
  'VLT_CCPRMFrame  1' 'VLT_CCPRMLaying  3' 'VLT_CMeshStyle  6' 'VLT_CDictParam  1' 'VLT_CAcMeshField  3' \
  'VLT_CRcSLView  4' 'VLT_CRcSoBView  5' 'VLT_CRcSBView  17' 'VLT_CRcCoupling  1' 'VLT_CRcThread  1' \
  'VLT_CRcNut  1' 'VLT_CRcBending  1'
"$vltdbx" convert --no-modules s.vdwg kept.vdwg
cmp s.vdwg kept.vdwg
"$vltdbx" render s.vdwg s.svg 2> render.txt
lacks render.txt 'Assertion failed'
"$vltdbx" render --no-modules s.vdwg plain.svg
/usr/bin/python3 "$tests/../../../scripts/picture-extents" s.svg plain.svg
"$vltdbx" list s.vdwg > list.txt
"$vltdbx" list back.vdwg > back_all.txt
cmp list.txt back_all.txt
has list.txt '300: VLT_CStandardHookBarEnd' '300: VLT_CThreadBarEnd'
