# The construction components of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): the slab's
# fields and plug-in listed; the hole's offset outline dashed, the slab's
# rounded corner and the edge modifier's line drawn by the module and, from
# their proxy graphics, without it.
"$vltdbx" list s.vdwg --class VLT_SLAB_OBJECT > slab.txt
has slab.txt '^  concrete grade: C30/37$' '^  plug-ins: ROLMAT '
has s.svg 'points="19.8,-1.2 23.2,-1.2" stroke="#ff00ff" stroke-width="[0-9.]*" stroke-dasharray='
for f in s.svg plain.svg; do
  has $f 'points="19.8,-1.2 23.2,-1.2" stroke="#ff00ff"' 'd="M 28 3 A 2 2 0 0 1 26 5" stroke="#ff7f00"' \
    'points="18,-3 28,-3" stroke="#007fff"'
done
