#pragma once
// A mesh field of one row of sheets for the drawing tests, and what a
// drawing left on the recording draw context.
#include "display/display.h"
#include "ge/point3d.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vlt::rebar::testing {

// Fills a new field: mesh view `view`, one row of `n` sheets "M1" of the
// mesh type Q188A (laps 0.3 across, 0.5 along), 5 long and 2 wide, each
// 1.7 beside the one before.
inline void fillSheets(VLT_CAcMeshField& field, unsigned n = 1, int view = 0) {
  VLT_CMesh mesh;
  mesh.setType(L"Q188A");
  mesh.setLapLength(0, 0.3);
  mesh.setLapLength(1, 0.5);
  field.initMesh(mesh);
  field.setMeshView(view);
  field.setWidth(2.0 * n);
  field.setLength(5.0);
  VLT_CMeshRow& first = field.rowNc(0);  // a new field has its first row
  first.resize(static_cast<int>(n));
  for (unsigned i = 0; i < n; ++i) {
    const double length = 5.0, width = 2.0;
    const AcGeVector2d at(1.7 * i, 0.0);
    first[static_cast<int>(i)].initGeoPL(&at, &length, &width);
    first[static_cast<int>(i)].setLabel(L"M1");
  }
}

// A field filled so, drawn in a style of its own.
struct SheetField {
  VLT_CAcMeshField field;
  VLT_CMeshStyle style;
  explicit SheetField(unsigned n = 1, int view = 0) {
    fillSheets(field, n, view);
    field.setMS(&style);
  }
  VLT_CMeshRow& row() { return field.rowNc(0); }
  VLT_CMeshPlaced& sheet(int i = 0) { return row()[i]; }
};

// The primitives of one drawing: the lines (polylines and polygons, with
// their points and selection markers), the other graphics and the texts.
struct Drawn {
  struct Line {
    vlt::display::Kind kind;
    std::vector<AcGePoint3d> points;
    Adesk::LongPtr marker;
  };
  int result = -1;
  int counter = 0;
  std::vector<Line> lines;
  int graphics = 0;  // every primitive but the texts
  std::vector<std::wstring> texts;

  explicit Drawn(const vlt::display::Display& display) {
    for (const vlt::display::Primitive& p : display.scene().primitives()) {
      if (p.kind != vlt::display::Kind::kText) ++graphics;
      if (p.kind == vlt::display::Kind::kPolyline || p.kind == vlt::display::Kind::kPolygon)
        lines.push_back({p.kind, p.points, p.traits.marker});
      if (p.kind == vlt::display::Kind::kText && !p.text().empty()) texts.push_back(p.text());
    }
  }
  // Open polylines of that many points.
  std::size_t polylineCount(std::size_t points) const {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) {
      return l.kind == vlt::display::Kind::kPolyline && l.points.size() == points;
    }));
  }
  std::size_t textCount(const std::wstring& text) const {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
  }
  bool holds(const std::wstring& text) const { return textCount(text) > 0; }
  // Whether a two-point line joins a and b (either way round).
  bool joins(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) const {
    const AcGeTol t(tol, tol);
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
      return l.points.size() == 2 && ((l.points[0].isEqualTo(a, t) && l.points[1].isEqualTo(b, t)) ||
                                      (l.points[0].isEqualTo(b, t) && l.points[1].isEqualTo(a, t)));
    });
  }
};

}  // namespace vlt::rebar::testing
