# The road objects of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): the
# gradient listed by name; the texts of the gradient, the band, the region
# and the cross section drawn by the module, those of the first three also
# from their proxy graphics, with as many lines.
"$vltdbx" list s.vdwg --class VLT_V_GRADIENT > grad.txt
has grad.txt '^  name: Gradiente A1$'
for t in 'Gradiente A1' 'H = -2000.0000m' 's = 2.0000%' 'Querneigung A1' 'links' 'RQ 10.5' '0+150.0000' '*0+250.0000'; do
  grep -qF ">$t</text>" s.svg
done
for t in 'Gradiente A1' 'H = -2000.0000m' 'Querneigung A1' 'RQ 10.5'; do grep -qF ">$t</text>" plain.svg; done
test "$(grep -c '<polyline' plain.svg)" -eq "$(grep -c '<polyline' s.svg)"
