// Writes a DXF file with dxflib (libdxflib-dev), as programs built on it
// write their drawings: tables, the spaces' blocks, a layer with a colour,
// lines and circles, and a solid hatch and a pattern hatch on that layer.
//   dxflib_writer OUT.dxf
#include <dxflib/dl_dxf.h>

#include <cstdio>
#include <memory>

namespace {

// Each table here opens with its record count, so a linetype, layer, style or application added
// below needs the matching number raised. The VPORT, VIEW, UCS and DIMSTYLE calls write whole
// tables and take no tableEnd.
void tables(DL_Dxf& dxf, DL_WriterA& dw) {
  dw.sectionTables();
  dxf.writeVPort(dw);
  dw.tableLinetypes(3);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dw.tableEnd();
  dw.tableLayers(2);
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", DL_Codes::black, 100, "CONTINUOUS", 1.0));
  // Red is what the entities coloured by layer show.
  dxf.writeLayer(dw, DL_LayerData("Walls", 0), DL_Attributes("", DL_Codes::red, 100, "CONTINUOUS", 1.0));
  dw.tableEnd();
  dw.tableStyle(1);
  dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw.tableEnd();
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
  // This call leaves its table open, hence the tableEnd after it.
  dxf.writeBlockRecord(dw);
  dw.tableEnd();
  dw.sectionEnd();
}

void blocks(DL_Dxf& dxf, DL_WriterA& dw) {
  dw.sectionBlocks();
  // The blocks stay empty, since the drawn entities go in the ENTITIES section.
  for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, name);
  }
  dw.sectionEnd();
}

// A hatch of one loop of line edges through the corners.
void hatch(DL_Dxf& dxf, DL_WriterA& dw, const DL_HatchData& data, const DL_Attributes& attributes,
           const double (&corners)[4][2]) {
  // The calls nest: hatch data, loop, edges, loop end, hatch end. Both halves of a pair get the
  // same data.
  dxf.writeHatch1(dw, data, attributes);
  DL_HatchLoopData loop(4);
  dxf.writeHatchLoop1(dw, loop);
  for (int i = 0; i < 4; ++i) {
    // The modulo closes the loop: for i = 3, j is 0, so the last edge of the first square runs
    // from (0, 4) back to (0, 0).
    const int j = (i + 1) % 4;
    dxf.writeHatchEdge(dw, DL_HatchEdgeData(corners[i][0], corners[i][1], corners[j][0], corners[j][1]));
  }
  dxf.writeHatchLoop2(dw, loop);
  dxf.writeHatch2(dw, data, attributes);
}

void entities(DL_Dxf& dxf, DL_WriterA& dw) {
  dw.sectionEntities();
  // Colour 256 means by layer in DXF; the other attributes set their own colour on the same layer.
  const DL_Attributes walls("Walls", 256, -1, "BYLAYER", 1.0);
  const DL_Attributes blue("Walls", DL_Codes::blue, -1, "CONTINUOUS", 1.0);
  dxf.writeLine(dw, DL_LineData(0.0, 0.0, 0.0, 10.0, 0.0, 0.0), walls);
  dxf.writeLine(dw, DL_LineData(10.0, 0.0, 0.0, 10.0, 10.0, 0.0), blue);
  dxf.writeCircle(dw, DL_CircleData(5.0, 5.0, 0.0, 2.0), walls);
  const double square[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  // The leading 1 is the loop count and must match the single loop that hatch() writes.
  hatch(dxf, dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), blue, square);
  const double other[4][2] = {{6, 0}, {9, 0}, {9, 3}, {6, 3}};
  hatch(dxf, dw, DL_HatchData(1, false, 0.5, 45.0, "ANSI31"), walls, other);
  dw.sectionEnd();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dxflib_writer OUT.dxf\n");
    return 2;
  }
  DL_Dxf dxf;
  // The caller owns the writer, which is null when the file cannot be opened.
  std::unique_ptr<DL_WriterA> dw(dxf.out(argv[1], DL_Codes::AC1015));
  if (!dw) {
    std::fprintf(stderr, "dxflib_writer: cannot write %s\n", argv[1]);
    return 1;
  }
  // The header section is left open for further variables, so it is ended separately.
  dxf.writeHeader(*dw);
  dw->sectionEnd();
  tables(dxf, *dw);
  blocks(dxf, *dw);
  entities(dxf, *dw);
  dxf.writeObjects(*dw);
  dxf.writeObjectsEnd(*dw);
  dw->dxfEOF();
  dw->close();
  return 0;
}
