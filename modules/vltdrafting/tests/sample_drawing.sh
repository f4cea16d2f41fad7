# The drafting objects of the sample drawing (run by
# tools/vltdbx/tests/sample_drawing.sh in the drawing's folder): the level
# marks' labels and blue symbols drawn by the module and, from their proxy
# graphics, without it.
has s.svg '+3,00' '+5,50' 'stroke="#0000ff"'
has plain.svg '+3,00' 'stroke="#0000ff"'
