// The single bars of placed meshes: list meshes of the catalogue and
// standard meshes of the steel list computed into bars, drawing meshes of
// the catalogue, each at its own sheet, turned and scaled with the field,
// drawn only in the plan views and collected without a draw context.
#include "meshfixture.h"
#include "sheetfield.h"

#include "vltrebar/allima.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/listmesh.h"
#include "vltrebar/meshinfo.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/stlitab.h"

#include <cmath>
#include <string>
#include <vector>

namespace vlt::rebar::testing {
namespace {

// The editor application's diameter choice list: every diameter asked for
// gets an entry of its own.
struct ChoiceApp : MeshApp {
  int Durchmesser2Popup(VLT_CListenMatte_DCL&, double d) override {
    choices.push_back(d);
    return static_cast<int>(choices.size()) - 1;
  }
  double Popup2Durchmesser(VLT_CListenMatte_DCL&, int i) override {
    return i >= 0 && i < static_cast<int>(choices.size()) ? choices[static_cast<std::size_t>(i)] : kVltLimaUndef;
  }
  std::vector<double> choices;
};

class PlacedBars : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    VLT_CAcMeshField::setProtExt(&choices);
    // "LM1": longitudinal 8 mm bars every 0.5 from 0.25 across the width;
    // transverse 6 mm bars every 1.0 from 0.5 along the length; no edge
    // bars.
    VLT_CLimaData data;
    data.m_Name = L"LM1";
    data.m_LaengsLaenge = 5.0;
    data.m_LaengsAbstand = 0.5;
    data.m_LaengsDurchmesser = 0.008;
    data.m_QuerAbstandAnfang = 0.25;
    data.m_QuerAbstandEnde = 0.25;
    data.m_QuerLaenge = 2.0;
    data.m_QuerAbstand = 1.0;
    data.m_QuerDurchmesser = 0.006;
    data.m_LaengsAbstandAnfang = 0.5;
    data.m_LaengsAbstandEnde = 0.5;
    VLT_CMeshParam::instanceNc(db.get())->getAllLimaNc().setLima(data);
  }
  void TearDown() override {
    VLT_CStliTab::destroy();
    MeshTest::TearDown();
  }

  static void ofKind(SheetField& f, const wchar_t* type, VLT_MeshInfo::KindOfMesh kind) {
    VLT_CMesh mesh = *f.field.getMesh();
    mesh.setType(type);
    mesh.setKindOfMesh(kind);
    f.field.initMesh(mesh);
    for (int i = 0; i < static_cast<int>(f.row().getSize()); ++i) f.sheet(i).setDrawBars(1);
  }

  // The bars of "LM1" in a sheet's own system: longitudinal ones from the
  // far end to the near one, transverse ones counted from the far end.
  static std::vector<VLT_CPtsDiam> lm1() {
    std::vector<VLT_CPtsDiam> bars;
    for (double y : {0.5, 1.5, 2.5, 3.5, 4.5}) bars.push_back(bar(0.0, 5.0 - y, 2.0, 5.0 - y, 0.006));
    for (double x : {0.25, 0.75, 1.25, 1.75}) bars.push_back(bar(x, 5.0, x, 0.0, 0.008));
    return bars;
  }

  ChoiceApp choices;
};

// The bars: two-point lines at least that long along either side of the
// sheet (the diagonal and the label frame's edges are not).
std::size_t barCount(const Drawn& d, const AcGeVector3d& side, double atLeast) {
  std::size_t n = 0;
  for (const Drawn::Line& l : d.lines) {
    if (l.points.size() != 2) continue;
    const AcGeVector3d v = l.points[1] - l.points[0];
    const double along = std::fabs(v.normal().dotProduct(side.normal()));
    if (v.length() >= atLeast && (along > 1.0 - 1e-9 || along < 1e-9)) ++n;
  }
  return n;
}

Drawn drawn(const VLT_CMeshPlaced& sheet) {
  vlt::display::Display display;
  sheet.commonDraw(&display.worldDraw(), VLT_CNBEnums::kDrawSingle, 0, 0, 0);
  return Drawn(display);
}

TEST_F(PlacedBars, ListMeshBarsLieOnTheirOwnSheetTurnedAndScaledWithTheField) {
  struct Case {
    double angle;
    AcGePoint3d insert;
    double scale;
  };
  for (const Case& c : {Case{0.0, AcGePoint3d::kOrigin, 1.0}, Case{M_PI / 2, AcGePoint3d(10, 20, 0), 1.0},
                        Case{0.0, AcGePoint3d(1, 1, 0), 2.0}}) {
    SheetField f(2);
    ofKind(f, L"LM1", VLT_MeshInfo::kListMesh);
    f.field.setAngle(c.angle);
    f.field.setPtInsert(c.insert);
    f.field.setNmCorrect(c.scale);
    for (int i : {0, 1}) {
      const VLT_CMeshPlaced& sheet = f.sheet(i);
      const Drawn d = drawn(sheet);
      // Local x runs across the width (corner 0 to 2), y along the length.
      const AcGePoint3d c0 = sheet.getCornerPt(VLT_CNBEnums::kCorner0);
      const AcGeVector3d across = (sheet.getCornerPt(VLT_CNBEnums::kCorner2) - c0) / 2.0;
      const AcGeVector3d along = (sheet.getCornerPt(VLT_CNBEnums::kCorner1) - c0) / 5.0;
      const auto at = [&](const AcGePoint3d& p) { return c0 + across * p.x + along * p.y; };
      for (const VLT_CPtsDiam& b : lm1())
        EXPECT_TRUE(d.joins(at(b.m_Pts[0]), at(b.m_Pts[1]), 1e-9))
            << "sheet " << i << " angle " << c.angle << " scale " << c.scale << " bar " << b.m_Pts[0].x << ","
            << b.m_Pts[0].y;
      EXPECT_EQ(barCount(d, across, 1.9 * c.scale), lm1().size()) << "no bar beyond the sheet " << i;
    }
  }
}

TEST_F(PlacedBars, TheLabelAfterTheBarsPicksItsSheet) {
  SheetField f;
  ofKind(f, L"LM1", VLT_MeshInfo::kListMesh);
  f.sheet().setGSMarker(7);  // as its row numbers it
  vlt::display::Display display;
  f.sheet().commonDraw(&display.worldDraw(), VLT_CNBEnums::kDrawSingle, 0, 0, 0);
  bool label = false;
  for (const vlt::display::Primitive& p : display.scene().primitives()) {
    if (p.kind != vlt::display::Kind::kText || p.text() != L"M1") continue;
    label = true;
    EXPECT_EQ(p.traits.marker, 7) << "not the last bar's marker";
  }
  EXPECT_TRUE(label);
}

TEST_F(PlacedBars, AListMeshWithoutSizesIsDimensionedToTheFieldsEdges) {
  SheetField f;
  ofKind(f, L"LM1", VLT_MeshInfo::kListMesh);
  f.field.setDrawZMDim(1);
  const Drawn d = drawn(f.sheet());
  for (const std::wstring& text : d.texts) EXPECT_EQ(text.find(L'-'), std::wstring::npos) << "no overflow";
  EXPECT_TRUE(d.holds(L"25")) << "from the width edge to the first longitudinal bar";
  EXPECT_TRUE(d.holds(L"3*50")) << "the longitudinal bars' spacing";
}

// A list mesh's drawing mesh gets its transverse bars first: each direction
// is still dimensioned along its own edges, the transverse bars' spacings
// beside the length side, the longitudinal bars' beside the width side.
TEST_F(PlacedBars, AListMeshsDimensionsLieAlongTheEdgesOfTheirBarsDirection) {
  SheetField f;
  ofKind(f, L"LM1", VLT_MeshInfo::kListMesh);
  f.field.setDrawZMDim(1);
  vlt::display::Display display;
  f.sheet().commonDraw(&display.worldDraw(), VLT_CNBEnums::kDrawSingle, 0, 0, 0);
  std::vector<std::wstring> texts;
  std::vector<AcGePoint3d> at;
  for (const vlt::display::Primitive& p : display.scene().primitives()) {
    if (p.kind != vlt::display::Kind::kText || p.text().empty() || p.text().find(L"M1") != std::wstring::npos)
      continue;
    texts.push_back(p.text());
    at.push_back(p.center());
  }
  const std::vector<std::wstring> expected{L"\u00D86 l=2.00m ", L"50", L"4*100", L"50",
                                           L"\u00D88 l=5.00m ", L"25", L"3*50",  L"25"};
  ASSERT_EQ(texts, expected) << "the label's texts aside";
  // The sheet spans x 0 to 2 and y 0 to 5.
  EXPECT_GT(at[0].x, 2.0) << "transverse diameters beyond the far length side";
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_LT(at[i].x, 0.0) << "transverse spacings beside the near length side: " << i;
    EXPECT_TRUE(at[i].y > 0.0 && at[i].y < 5.0) << i;
  }
  EXPECT_GT(at[4].y, 5.0) << "longitudinal diameters beyond the far width side";
  for (std::size_t i = 5; i < 8; ++i) {
    EXPECT_LT(at[i].y, 0.0) << "longitudinal spacings beside the near width side: " << i;
    EXPECT_TRUE(at[i].x > -0.1 && at[i].x < 2.0) << i;
  }
  std::vector<Adesk::Int32> kinds;
  for (const VLT_CPosZMDim& record : f.field.getVecPosZMDim()) kinds.push_back(record.m_Kind);
  EXPECT_EQ(kinds, (std::vector<Adesk::Int32>{1, 3, 3, 3, 0, 2, 2, 2})) << "each record of its direction";
}

// A host without the editor application draws a list mesh's diameters
// from the catalogue.
TEST_F(PlacedBars, AListMeshDrawnWithoutTheEditorGivesTheCataloguesDiameters) {
  VLT_CAcMeshField::setProtExt(nullptr);
  SheetField f;
  ofKind(f, L"LM1", VLT_MeshInfo::kListMesh);
  f.field.setDrawZMDim(1);
  const Drawn d = drawn(f.sheet());
  EXPECT_TRUE(d.holds(L"\u00D86 l=2.00m ")) << "the transverse bars";
  EXPECT_TRUE(d.holds(L"\u00D88 l=5.00m ")) << "the longitudinal bars";
  for (const std::wstring& text : d.texts) EXPECT_EQ(text.find(L"inf"), std::wstring::npos) << "no undefined diameter";
}

TEST_F(PlacedBars, SecondBarsOfDoubleBarsAreLeftOutOfACollectedList) {
  VLT_CLimaData twins;
  ASSERT_EQ(VLT_CMeshParam::instance(db.get())->getAllLima().getLimaData(L"LM1", twins), 1);
  twins.m_LaengsFlags = 2;  // double longitudinal bars
  VLT_CMeshParam::instanceNc(db.get())->getAllLimaNc().setLima(twins);
  SheetField f;
  ofKind(f, L"LM1", VLT_MeshInfo::kListMesh);
  std::vector<VLT_CPtsDiam> collected;
  f.sheet().cDrawSingleBars(nullptr, &collected, 0);
  EXPECT_EQ(collected.size(), lm1().size()) << "the bars alone";
  std::vector<VLT_CPtsDiam> all;
  f.sheet().getEndPointsLima(all, nullptr, 1);
  ASSERT_EQ(all.size(), lm1().size() + 4) << "with a second bar beside each longitudinal one";
  EXPECT_TRUE(all[6].m_Pts[0].isEqualTo(AcGePoint3d(0.258, 5, 0))) << "one diameter beside the first";
}

TEST_F(PlacedBars, BarsAreDrawnInThePlanViewsOnly) {
  for (int view : {0, 1, 2, 3}) {
    SheetField f(1, view);
    ofKind(f, L"LM1", VLT_MeshInfo::kListMesh);
    const Drawn d = drawn(f.sheet());
    EXPECT_EQ(d.joins(AcGePoint3d(0.25, 5, 0), AcGePoint3d(0.25, 0, 0)), view <= 1) << view;
  }
  SheetField off;
  ofKind(off, L"LM1", VLT_MeshInfo::kListMesh);
  off.sheet().setDrawBars(0);
  EXPECT_FALSE(drawn(off.sheet()).joins(AcGePoint3d(0.25, 5, 0), AcGePoint3d(0.25, 0, 0))) << "bars switched off";
}

TEST_F(PlacedBars, StandardMeshesComeFromTheSteelListWithoutBarsOfNoDiameter) {
  VLT_MeshInfo q;
  q.m_Type = L"Q188A";
  q.m_MaxLength = 5.0;
  q.m_MaxWidth = 2.0;
  q.m_Diameter[0] = 0.006;  // longitudinal bars: every 0.5 from 0.25
  q.m_Distance[0] = 0.5;
  q.m_Overhang[1] = 0.25;
  q.m_Diameter[1] = 0.0;  // transverse bars of no diameter
  q.m_Distance[1] = 1.0;
  q.m_Overhang[0] = 0.5;
  VLT_CStliTab::instance()->addMeshInfo(q);
  SheetField f(2);
  ofKind(f, L"Q188A", VLT_MeshInfo::kStandardMesh);
  f.field.setNmCorrect(2.0);
  const Drawn d = drawn(f.sheet(1));
  const AcGePoint3d c0 = f.sheet(1).getCornerPt(VLT_CNBEnums::kCorner0);
  ASSERT_TRUE(c0.isEqualTo(AcGePoint3d(3.4, 0, 0)));
  EXPECT_TRUE(d.joins(c0 + AcGeVector3d(0.5, 10, 0), c0 + AcGeVector3d(0.5, 0, 0))) << "scaled with the field";
  EXPECT_TRUE(d.joins(c0 + AcGeVector3d(3.5, 10, 0), c0 + AcGeVector3d(3.5, 0, 0)));
  EXPECT_EQ(barCount(d, AcGeVector3d::kXAxis, 3.9), 4u) << "four longitudinal bars, no transverse bar";

  std::vector<VLT_CPtsDiam> collected;
  EXPECT_EQ(f.sheet(1).cDrawSingleBars(nullptr, &collected, 0), 1);
  ASSERT_EQ(collected.size(), 4u) << "collected without a draw context";
  EXPECT_TRUE(collected[0].m_Pts[0].isEqualTo(c0 + AcGeVector3d(0.5, 10, 0)));
  EXPECT_EQ(collected[0].m_Diam, 0.006);
}

TEST_F(PlacedBars, DrawingMeshTypesDrawTheCatalogueEntryAtTheirSheet) {
  VLT_CDrawingMesh entry;
  entry.setName(L"ZM1");
  {
    // The catalogue's entry, filled as a list mesh's drawing mesh is.
    SheetField owner;
    ofKind(owner, L"LM1", VLT_MeshInfo::kListMesh);
    entry.setMeshField(&owner.field);
    entry.addBar(bar(0.5, 0.0, 0.5, 5.0));
    entry.addBar(bar(0.0, 1.0, 2.0, 1.0));
    entry.setMeshField(nullptr);
  }
  VLT_CMeshParam::instanceNc(db.get())->getAllLimaNc().setZeima(entry);
  SheetField f(2);
  ofKind(f, L"ZM1", VLT_MeshInfo::kDrawingMesh);
  VLT_CMesh sized = *f.field.getMesh();
  sized.setMaxSize(5.0, 2.0);
  f.field.initMesh(sized);
  const Drawn d = drawn(f.sheet(1));
  EXPECT_TRUE(d.joins(AcGePoint3d(2.2, 0, 0), AcGePoint3d(2.2, 5, 0))) << "at the second sheet";
  EXPECT_TRUE(d.joins(AcGePoint3d(1.7, 1, 0), AcGePoint3d(3.7, 1, 0)));
  EXPECT_FALSE(d.joins(AcGePoint3d(0.5, 0, 0), AcGePoint3d(0.5, 5, 0))) << "not at the field's insertion point";

  // Bars switched off, position dimensions on: the dimensions alone.
  f.sheet(1).setDrawBars(0);
  f.field.setDrawZMDim(1);
  const Drawn dims = drawn(f.sheet(1));
  EXPECT_FALSE(dims.joins(AcGePoint3d(2.2, 0, 0), AcGePoint3d(2.2, 5, 0)));
  EXPECT_TRUE(dims.holds(L"50")) << "the distance from the edge to the first bar, in centimetres";
}

}  // namespace
}  // namespace vlt::rebar::testing
