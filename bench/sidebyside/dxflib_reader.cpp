// The reference reader of the side-by-side figures: dxflib reads a DXF file
// and every entity it reports is kept in vectors, as a program built on it
// would keep them. Prints the counts.
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Polyline {
  DL_PolylineData data;
  std::vector<DL_VertexData> vertices;
};

class Keeper : public DL_CreationAdapter {
 public:
  void addLine(const DL_LineData& d) override { lines.push_back(d); }
  void addCircle(const DL_CircleData& d) override { circles.push_back(d); }
  void addArc(const DL_ArcData& d) override { arcs.push_back(d); }
  void addPolyline(const DL_PolylineData& d) override { polylines.push_back({d, {}}); }
  void addVertex(const DL_VertexData& d) override {
    if (!polylines.empty()) polylines.back().vertices.push_back(d);
  }
  void addText(const DL_TextData& d) override { texts.push_back(d); }
  void addInsert(const DL_InsertData& d) override { inserts.push_back(d); }

  std::vector<DL_LineData> lines;
  std::vector<DL_CircleData> circles;
  std::vector<DL_ArcData> arcs;
  std::vector<Polyline> polylines;
  std::vector<DL_TextData> texts;
  std::vector<DL_InsertData> inserts;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dxflib_reader FILE.dxf\n");
    return 2;
  }
  Keeper keeper;
  DL_Dxf dxf;
  if (!dxf.in(argv[1], &keeper)) {
    std::fprintf(stderr, "dxflib_reader: cannot read %s\n", argv[1]);
    return 1;
  }
  std::printf("lines %zu circles %zu arcs %zu polylines %zu texts %zu inserts %zu\n", keeper.lines.size(),
              keeper.circles.size(), keeper.arcs.size(), keeper.polylines.size(), keeper.texts.size(),
              keeper.inserts.size());
  return 0;
}
