// The drawing of mesh rows: one sheet, a stretch of equal sheets drawn as
// one whole, a first sheet drawn apart, sheet by sheet on request, the lap
// labels' style entries, the grips of the text blocks and node snaps.
#include "meshfixture.h"

#include "display/display.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vlt::rebar::testing {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// A field with one row of `n` sheets "M1", 5 long and 2 wide, side by
// side with an overlap of 0.3.
struct RowField {
  VLT_CAcMeshField field;
  VLT_CMeshStyle style;
  explicit RowField(unsigned n) {
    VLT_CMesh mesh;
    mesh.setType(L"Q188A");
    mesh.setLapLength(0, 0.3);
    mesh.setLapLength(1, 0.5);
    field.initMesh(mesh);
    field.setWidth(2.0 * n);
    field.setLength(5.0);
    VLT_CMeshRow& row = field.rowNc(0);  // a new field has its first row
    row.resize(n);
    for (unsigned i = 0; i < n; ++i) {
      const double length = 5.0, width = 2.0;
      const AcGeVector2d at(1.7 * i, 0.0);
      row[static_cast<int>(i)].initGeoPL(&at, &length, &width);
      row[static_cast<int>(i)].setLabel(L"M1");
    }
    field.setMS(&style);
  }
  VLT_CMeshRow& row() { return field.rowNc(0); }
};

struct Drawn {
  int result = -1;
  int counter = 0;
  std::vector<std::size_t> polylines;
  std::vector<std::wstring> texts;
  std::size_t textCount(const std::wstring& text) const {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
  }
  std::size_t polylineCount(std::size_t points) const {
    return static_cast<std::size_t>(std::count(polylines.begin(), polylines.end(), points));
  }
};

Drawn draw(const VLT_CMeshRow& row, int mfdt = 1) {
  vlt::display::Display display;
  Drawn out;
  out.result = row.commonDraw(&display.worldDraw(), mfdt, out.counter);
  for (const Primitive& p : display.scene().primitives()) {
    if (p.kind == Kind::kPolyline) out.polylines.push_back(p.points.size());
    if (p.kind == Kind::kText && !p.text().empty()) out.texts.push_back(p.text());
  }
  return out;
}

using RowDraw = MeshTest;

TEST_F(RowDraw, ARowOfOneSheetIsDrawnByItsSheet) {
  RowField f(1);
  const Drawn d = draw(f.row());
  EXPECT_EQ(d.counter, 1);
  EXPECT_EQ(f.row()[0].getGSMarker(), 1);
  EXPECT_EQ(d.textCount(L"M1"), 1u);
  EXPECT_EQ(d.polylineCount(5), 1u) << "its own outline";
}

TEST_F(RowDraw, EqualSheetsAreDrawnAsOneLabelledWhole) {
  RowField f(3);
  ASSERT_NE(f.row().wholeRowSameType(), 0);
  const Drawn d = draw(f.row());
  EXPECT_EQ(d.counter, 1) << "one marker for the stretch";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.row()[i].getGSMarker(), 1) << i;
  EXPECT_EQ(d.polylineCount(5), 1u) << "one outline of the row";
  EXPECT_EQ(d.textCount(L"M1"), 1u) << "one label";
  EXPECT_EQ(d.textCount(L" 3 Q188A"), 1u) << "counting three meshes";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.row()[i].getNotDrawnTillNow(), 0) << i;

  const Drawn single = draw(f.row(), 2);
  EXPECT_EQ(single.counter, 3) << "drawing type 2: sheet by sheet";
  EXPECT_EQ(single.textCount(L"M1"), 3u);
  EXPECT_EQ(single.textCount(L" 3 Q188A"), 0u);
}

TEST_F(RowDraw, AFirstSheetThatDiffersIsDrawnApart) {
  RowField f(3);
  f.row()[0].setLabel(L"M2");
  const double shorter = 4.0;
  f.row()[0].initGeoPL(nullptr, &shorter, nullptr);
  const Drawn d = draw(f.row());
  EXPECT_EQ(f.row()[0].getGSMarker(), 1);
  EXPECT_EQ(f.row()[1].getGSMarker(), 2);
  EXPECT_EQ(f.row()[2].getGSMarker(), 2);
  EXPECT_EQ(d.textCount(L"M2"), 1u);
  EXPECT_EQ(d.textCount(L" 2 Q188A"), 1u) << "the stretch of the other two";
}

TEST_F(RowDraw, AnUnsetLapLabelPositionIsRepairedToTenPercent) {
  RowField f(2);
  VLT_CStyleText entry = f.style.getMSText(5);
  entry.m_Width = -3.4028234663852886e38;
  f.style.setMSText(5, entry);
  f.row()[1].setLabel(L"M2");
  draw(f.row());
  EXPECT_EQ(f.style.getMSText(5).m_Width, 10.0);
}

TEST_F(RowDraw, GripsOfTheTextBlocksAndNodeSnaps) {
  RowField f(2);
  vlt::display::Display display;
  const AcGiCommonDraw* ctx = &display.worldDraw();
  EXPECT_EQ(f.row().getAdditionalTextBlockGrips(ctx), 0u);
  int counter = 0;
  f.row().commonDraw(&display.worldDraw(), 1, counter);
  EXPECT_GT(f.row().getAdditionalTextBlockGrips(ctx), 0u) << "the parts the label block drew";
  AcGePoint3dArray pts;
  EXPECT_EQ(f.row().osnapNode(pts), Acad::eOk);
  EXPECT_EQ(pts.length(), 16) << "eight of each sheet";
}

}  // namespace
}  // namespace vlt::rebar::testing
