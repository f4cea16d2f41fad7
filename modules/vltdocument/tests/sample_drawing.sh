# The document layer's objects of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): each kind
# there, the whole drawing listed the same after DXF and back, the
# parameters with their title; nothing drawn, with or without the module;
# without it the legacy load stays a proxy and the drawing is written back
# byte for byte.
has info.txt 'VLT_CCSysPar' 'VLT_NamedSelection' 'VLT_AdbRecord' 'VLT_Load'
"$vltdbx" list s.vdwg > list.txt
"$vltdbx" list back.vdwg > back_all.txt
cmp list.txt back_all.txt
"$vltdbx" list s.vdwg --class VLT_CCSysPar > syspar.txt
has syspar.txt 'Demo hall'
cmp s.svg plain.svg
"$vltdbx" info --no-modules s.vdwg > plain_info.txt
has plain_info.txt 'VLT_Load'
"$vltdbx" convert --no-modules s.vdwg kept.vdwg
cmp s.vdwg kept.vdwg
