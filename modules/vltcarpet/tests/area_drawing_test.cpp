// The carpet area on the plans: the outline with its staggered edges, the
// labels of required steel areas kept apart, the sub-areas and holes per
// kind of carpet, the layer hidden in the drawing or a viewport, the
// extents, and the grips after the carpet's running count.
#include "carpetparts.h"
#include "fixture.h"

#include "db/dbextents.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "display/display.h"
#include "ge/matrix2d.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"
#include "vltcarpet/area.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/carpet.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vlt::carpet::test::area_drawing_test {
namespace {

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;
using vlt::display::Kind;
using vlt::display::Primitive;

struct OpenArea : VLT_CROLMAT_Area {
  using VLT_CROLMAT_Area::m_dBasicErfAsLowerEta;
  using VLT_CROLMAT_Area::m_dBasicErfAsUpperEta;
  using VLT_CROLMAT_Area::m_dBasicErfAsUpperXsi;
  using VLT_CROLMAT_Area::m_lstOfAreas;
  using VLT_CROLMAT_Area::m_vecOfBoundary;
};



Def checkPlan() {
  Def def;
  def.checkPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes;
  return def;
}

// A 10 by 10 outline whose right edge is staggered, with a sub-area of
// required areas (0), one of FE results (1), a bar laying (2) and a hole.
OpenArea sampleArea() {
  OpenArea area;
  for (const AcGePoint2d& p : rectangle(0, 0, 10, 10)) area.appendVertexToBasicArea(p, 0.0, 0.0);
  area.m_vecOfBoundary[1].m_dStaggeringLength = 0.4;
  area.addArea(rectangle(1, 1, 3, 3), 5, 0, 0, 0, false, 0, false);
  area.addArea(rectangle(4, 4, 6, 6), 6, 0, 0, 0, false, 0, true);
  area.addArea(closedPolyline(rectangle(7, 1, 9, 3)).get(), AcGeMatrix2d(), true, true, 0.012, 0.15);
  area.addHole(closedPolyline(rectangle(7, 7, 8, 8)).get(), AcGeMatrix2d());
  return area;
}

class AreaDrawing : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db().getSymbolTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord();
    record->setName(L"VLT_ROLMAT");
    ASSERT_EQ(layers->add(areaLayer, record), Acad::eOk);
    record->close();
    layers->close();
    display.setResolveTraits(false);
  }
  // The area in a carpet of the new or the older kind, drawn once.
  std::vector<Primitive> drawnIn(const OpenArea& area, bool oldAreas, const Def& def, double twist = 0.0) {
    carpet.setUsesOldAreas(oldAreas);
    carpet.getDefinition().setArea(area);
    display.scene().clear();
    display.viewportDraw().subEntityTraits().setSelectionMarker(0);
    EXPECT_FALSE(carpet.getArea().worldDraw(&display.viewportDraw(), false, twist, def, 0.02));
    return display.scene().primitives();
  }
  static std::vector<Primitive> ofKind(const std::vector<Primitive>& drawn, Kind kind) {
    std::vector<Primitive> kept;
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(kept), [&](const Primitive& p) { return p.kind == kind; });
    return kept;
  }
  // Labels and hatches are drawn as objects of their own, with their own
  // traits.
  static bool nested(const Primitive& p) { return p.kind == Kind::kText || p.traits.colorIndex == 256; }
  // The markers of the area's own lines in the order first drawn.
  static std::vector<Adesk::LongPtr> markers(const std::vector<Primitive>& drawn) {
    std::vector<Adesk::LongPtr> found;
    for (const Primitive& p : drawn) {
      if (nested(p)) continue;
      if (std::find(found.begin(), found.end(), p.traits.marker) == found.end()) found.push_back(p.traits.marker);
    }
    return found;
  }
  void setLayer(bool off, bool frozen) {
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, areaLayer, AcDb::kForWrite), Acad::eOk);
    record->setIsOff(off);
    record->setIsFrozen(frozen);
    record->close();
  }

  AcDbObjectId areaLayer;
  VLT_CROLMAT_Carpet carpet;
  vlt::display::Display display;
};

TEST_F(AreaDrawing, OutlineInTheBoundaryColourWithTheStaggeredEdgeInYellow) {
  VLT_CROLMAT_Properties& s = settings();
  AcGiSubEntityTraits& traits = display.viewportDraw().subEntityTraits();
  traits.setColor(5);
  traits.setLineTypeScale(3.0);
  const AcDbObjectId linetype = traits.lineTypeId();
  const auto drawn = drawnIn(sampleArea(), false, Def());
  // A laying plan of a carpet of the new kind: the outline alone.
  ASSERT_EQ(drawn.size(), 4u);
  const int boundary = s.boundaryColor().colorIndex();
  const int colours[] = {boundary, 2, boundary, boundary};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(drawn[i].kind, Kind::kPolyline);
    EXPECT_EQ(drawn[i].traits.colorIndex, colours[i]) << "edge " << i;
    EXPECT_EQ(drawn[i].traits.linetypeId, s.boundaryLinetype());
    EXPECT_EQ(drawn[i].traits.lineWeight, AcDb::kLnWt018);
  }
  EXPECT_EQ(drawn[1].points.front(), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(drawn[1].points.back(), AcGePoint3d(10, 10, 0));
  EXPECT_EQ(traits.color(), 5);
  EXPECT_EQ(traits.lineTypeId(), linetype);
  EXPECT_DOUBLE_EQ(traits.lineTypeScale(), 3.0);

  // An arc edge is drawn counter-clockwise from its start, also when it
  // runs clockwise.
  for (double bulge : {1.0, -1.0}) {
    OpenArea arc;
    arc.appendVertexToBasicArea(AcGePoint2d(0, 0), bulge, 0.0);
    arc.appendVertexToBasicArea(AcGePoint2d(2, 0), 0.0, 0.0);
    const auto arcs = ofKind(drawnIn(arc, false, Def()), Kind::kArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].center(), AcGePoint3d(1, 0, 0));
    EXPECT_NEAR(arcs[0].sweep(), 3.14159265358979, 1e-9);
    EXPECT_EQ(arcs[0].startVector(), bulge > 0 ? AcGeVector3d(-1, 0, 0) : AcGeVector3d(1, 0, 0));
  }
}

TEST_F(AreaDrawing, SubAreasAndHolesPerKindOfCarpetAndPlan) {
  struct Case {
    const char* what;
    bool oldAreas;
    Def def;
    std::vector<Adesk::LongPtr> markers;  // in drawing order, the outline's first
  };
  const Case cases[] = {
      {"laying plan, new kind: the outline", false, Def(), {0}},
      {"laying plan, older kind: the outline and the hole", true, Def(), {0, 29000}},
      {"check plan, new kind: FE results only, no hole", false, checkPlan(), {0, 30001}},
      {"check plan, older kind: every sub-area that counts, the hole", true, checkPlan(), {0, 30000, 30001, 30002, 29000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto drawn = drawnIn(sampleArea(), c.oldAreas, c.def);
    EXPECT_EQ(markers(drawn), c.markers);
    for (const Primitive& p : drawn) {
      if (p.traits.marker == 29000) {
        EXPECT_EQ(p.traits.colorIndex, settings().boundaryHoleColor().colorIndex()) << "holes keep their colour";
        EXPECT_EQ(p.traits.linetypeId, settings().boundaryHoleLinetype());
      }
      if (p.traits.marker >= 30000 && p.kind == Kind::kPolyline) {
        EXPECT_EQ(p.traits.linetypeId, settings().boundaryInnerLinetype());
      }
    }
  }
  // A sub-area drawn after an undrawn one carries its list position: its
  // marker deletes it.
  drawnIn(sampleArea(), false, checkPlan());
  VLT_CROLMAT_Area& area = carpet.getArea();
  EXPECT_TRUE(area.deleteFEArea(30001));
  EXPECT_EQ(area.numberOfSubAreas(), 2u);
  EXPECT_TRUE(area.addAreaIsTypeB(1));
}

TEST_F(AreaDrawing, ABarLayingIsOutlinedOnceHatchedWithFourPointsAndNotLabelled) {
  for (int points : {4, 3}) {
    SCOPED_TRACE(points);
    OpenArea area;
    for (const AcGePoint2d& p : rectangle(0, 0, 10, 10)) area.appendVertexToBasicArea(p, 0.0, 0.0);
    std::vector<AcGePoint2d> outline = rectangle(2, 2, 6, 6);
    outline.resize(points);
    area.addArea(closedPolyline(outline).get(), AcGeMatrix2d(), true, true, 0.012, 0.15);
    // The same values as the basic layer: a sub-area of required areas is left out.
    area.addArea(rectangle(7, 7, 8, 8), 0, 0, 0, 0, false, 0, false);
    const auto drawn = drawnIn(area, true, checkPlan());
    const auto withMarker = [&](Adesk::LongPtr m) {
      return std::count_if(drawn.begin(), drawn.end(), [&](const Primitive& p) { return p.traits.marker == m; });
    };
    EXPECT_EQ(withMarker(30001), 0);
    EXPECT_TRUE(ofKind(drawn, Kind::kText).empty());
    // Every plan switch is on and each counts for a bar laying: still one
    // outline, and the hatch lines only with four points.
    EXPECT_EQ(withMarker(30000), points);
    const auto hatchLines = std::count_if(drawn.begin(), drawn.end(), [](const Primitive& p) { return nested(p); });
    if (points == 3) {
      EXPECT_EQ(hatchLines, 0);
    } else {
      EXPECT_GT(hatchLines, 4);
    }
  }
}

TEST_F(AreaDrawing, LabelsOneDecimalOnTheLowestEdgeMovedApart) {
  OpenArea area;
  for (const AcGePoint2d& p : rectangle(0, 0, 9, 9)) area.appendVertexToBasicArea(p, 0.0, 0.0);
  area.m_dBasicErfAsUpperXsi = 12.34;
  auto texts = ofKind(drawnIn(area, false, checkPlan()), Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text(), L"12.3");
  const double h = settings().boundaryTextHeight() / 20.0;
  // Along the bottom edge, at its third, centred one text height above it.
  EXPECT_NEAR(texts[0].height(), h, 1e-9);
  EXPECT_TRUE(texts[0].direction().isCodirectionalTo(AcGeVector3d::kXAxis));
  AcGePoint3d lo = texts[0].points.front();
  AcGePoint3d hi = lo;
  for (const AcGePoint3d& p : texts[0].points) {
    lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y), 0);
    hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y), 0);
  }
  EXPECT_NEAR((lo.x + hi.x) / 2, 3.0, 1e-6);
  EXPECT_NEAR((lo.y + hi.y) / 2, h, 1e-6);
  EXPECT_EQ(texts[0].traits.colorIndex, settings().definitionColor().colorIndex());

  // Three labels at the same place: each moves right past the one before.
  area.m_dBasicErfAsUpperEta = 1.0;
  area.m_dBasicErfAsLowerEta = 1.0;
  area.m_dBasicErfAsUpperXsi = 1.0;
  texts = ofKind(drawnIn(area, false, checkPlan()), Kind::kText);
  ASSERT_EQ(texts.size(), 3u);
  std::vector<double> xs;
  for (const Primitive& t : texts) {
    double lo = t.points.front().x;
    double hi = lo;
    for (const AcGePoint3d& p : t.points) {
      lo = std::min(lo, p.x);
      hi = std::max(hi, p.x);
    }
    xs.push_back((lo + hi) / 2);
  }
  const double step = xs[1] - xs[0];
  EXPECT_GT(step, 0.0);
  EXPECT_NEAR(xs[2] - xs[1], step, 1e-9);
  // A value of 0 gives no label; neither does a switched-off layer.
  area.m_dBasicErfAsUpperEta = 0.0;
  Def lowerOnly = checkPlan();
  lowerOnly.upperLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  texts = ofKind(drawnIn(area, false, lowerOnly), Kind::kText);
  EXPECT_EQ(texts.size(), 1u);
  // In a viewport turned by half a turn the label is turned too, so that it
  // does not read upside down.
  texts = ofKind(drawnIn(area, false, lowerOnly, 3.14159265358979), Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(texts[0].direction().isCodirectionalTo(-AcGeVector3d::kXAxis));
}

TEST_F(AreaDrawing, AHiddenLayerHidesLabelsAndSubAreasButNotHoles) {
  // A viewport in which the area's layer is frozen.
  auto* viewport = new AcDbViewport();
  AcDbObjectIdArray frozen;
  frozen.append(areaLayer);
  viewport->freezeLayersInViewport(frozen);
  const AcDbObjectId viewportId = host::testing::addEntity(db(), viewport, db().paperSpaceId());
  struct Case {
    const char* what;
    bool off;
    bool frozen;
    AcDbObjectId viewport;
    bool shown;
  };
  const Case cases[] = {
      {"shown", false, false, AcDbObjectId::kNull, true},
      {"off", true, false, AcDbObjectId::kNull, false},
      {"frozen", false, true, AcDbObjectId::kNull, false},
      {"frozen in the viewport", false, false, viewportId, false},
      {"a viewport that cannot be opened freezes nothing", false, false, db().layerZero(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setLayer(c.off, c.frozen);
    display.setViewportObjectId(c.viewport);
    asserts.clear();
    const auto drawn = drawnIn(sampleArea(), true, checkPlan());
    const auto m = markers(drawn);
    EXPECT_EQ(std::count(m.begin(), m.end(), 30000) == 1, c.shown);
    EXPECT_EQ(std::count(m.begin(), m.end(), 29000), 1) << "holes show either way";
    for (const Primitive& p : drawn) {
      if (p.traits.marker >= 30000) {
        EXPECT_EQ(p.traits.layerId, areaLayer);
      }
    }
  }
  setLayer(false, false);
  display.setViewportObjectId(AcDbObjectId::kNull);
}

TEST_F(AreaDrawing, ExtentsOfTheOutlineWithArcsByTheirBoxes) {
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0));
  OpenArea one;
  one.appendVertexToBasicArea(AcGePoint2d(1, 2), 0.0, 0.0);
  AcDbExtents extents;
  one.getGeomExtents(extents, shift, Def(), 0.02);
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(101, 2, 0));
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(101, 2, 0));
  // A half circle below the chord from (0,0) to (2,0), and its chord back.
  OpenArea arc;
  arc.appendVertexToBasicArea(AcGePoint2d(0, 0), 1.0, 0.0);
  arc.appendVertexToBasicArea(AcGePoint2d(2, 0), 0.0, 0.0);
  AcDbExtents box;
  arc.getGeomExtents(box, shift, Def(), 0.02);
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(100, -1, 0)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(102, 0, 0)));
}

TEST_F(AreaDrawing, GripsFollowTheRunningCount) {
  FakeApplication app;
  app.gripAnswer = 1;
  OpenArea area = sampleArea();
  AcGePoint3dArray points;
  AcDbIntArray modes;
  AcDbIntArray ids;
  int count = 3;
  area.getGripPoints(points, modes, ids, AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)), 0.02, count);
  // The outline's four vertices, then those of the sub-area of required
  // areas; FE results, bar layings and holes give none.
  ASSERT_EQ(points.length(), 8);
  EXPECT_EQ(count, 11);
  EXPECT_EQ(points[0], AcGePoint3d(0, 0, 5));
  EXPECT_EQ(points[4], AcGePoint3d(1, 1, 5));

  struct Case {
    int index;
    int vertex;  // of the outline, then of the sub-area (4 on); -1: none
  };
  for (const Case& c : {Case{3, 0}, Case{0, -1}, Case{7, 4}, Case{11, -1}}) {
    SCOPED_TRACE(c.index);
    OpenArea moved = sampleArea();
    AcDbIntArray indices;
    indices.append(c.index);
    int running = 3;
    moved.moveGripPointsAt(indices, AcGeVector3d(0, 2, 7), AcGeMatrix3d::kIdentity, 0.02, false, running);
    EXPECT_EQ(running, 11);
    for (int v = 0; v < 8; ++v) {
      const AcGePoint2d before = v < 4 ? area.m_vecOfBoundary[v].m_pt : area.m_lstOfAreas.front().m_vecOfPoints[v - 4].m_pt;
      const AcGePoint2d after = v < 4 ? moved.m_vecOfBoundary[v].m_pt : moved.m_lstOfAreas.front().m_vecOfPoints[v - 4].m_pt;
      EXPECT_EQ(after, v == c.vertex ? before + AcGeVector2d(0, 2) : before) << "vertex " << v;
    }
    EXPECT_DOUBLE_EQ(moved.m_vecOfBoundary[1].m_dStaggeringLength, 0.4);
  }
  // Without the carpet application there are no grips.
  app.gripAnswer = 0;
  count = 0;
  area.getGripPoints(points, modes, ids, AcGeMatrix3d::kIdentity, 0.02, count);
  EXPECT_EQ(count, 0);
}

TEST_F(AreaDrawing, TheDisplayEntityShowsItsAreaAsItsProxyGraphicsDo) {
  auto* spec = new VLT_CROLMAT_AreaSpec(AcGeMatrix3d::scaling(1000.0), L"C30/37", false);
  for (const AcGePoint2d& p : rectangle(0, 0, 2, 1)) spec->area().appendVertexToBasicArea(p, 0.0, 0.0);
  spec->area().setBasicErfAs(false, true, 7.54);
  spec->showInModelSpace(true);
  const AcDbObjectId id = host::testing::addEntity(db(), spec);
  db().setSaveproxygraphics(1);
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
  vlt::display::Display shown(&db());
  shown.setResolveTraits(false);
  shown.draw(entity);
  vlt::display::Display proxy(&db());
  proxy.setResolveTraits(false);
  proxy.drawSaveAs(entity, AcDb::kR13Save);
  entity->close();
  for (const vlt::display::Display* d : {&shown, &proxy}) {
    const auto& drawn = d->scene().primitives();
    ASSERT_EQ(ofKind(drawn, Kind::kPolyline).size(), 4u);
    EXPECT_EQ(ofKind(drawn, Kind::kPolyline)[1].points.back(), AcGePoint3d(2000, 1000, 0));
    // Outside the plans the model-space switch shows it as on a check plan.
    const auto texts = ofKind(drawn, Kind::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text(), L"7.5");
  }
}

}  // namespace
}  // namespace vlt::carpet::test::area_drawing_test
