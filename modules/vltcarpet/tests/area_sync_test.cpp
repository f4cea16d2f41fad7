// The carpet area in step with its sources: basic values from a slab and
// its plug-in, staggering lengths from partition edges, holes per layer,
// sub-areas from reinforcement area objects per layer and direction, the
// older paths through a display entity, rebuilds only on a new list number.
#include "fixture.h"

#include "db/dbpl.h"
#include "vltcarpet/area.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/partitionedgeplugin.h"
#include "vltcarpet/reinfareaobject.h"
#include "vltcarpet/slabplugin.h"
#include "vltslabparts/edgemodifier.h"
#include "vltslabparts/holeobject.h"
#include "vltslabparts/slabobject.h"

#include <cmath>
#include <map>
#include <memory>

namespace vlt::carpet::test::area_sync_test {
namespace {

// Each test calls the sync methods of an area directly and then reads the members they fill, which
// this struct makes visible. Sources are built in the test database in drawing units, while the
// area holds metres, so expected numbers also show the conversion by scale(). Lists of partition
// edges, holes and reinforcement objects come from FakeComponents, keyed by class descriptor,
// which also counts in asked how often a list was requested. Where a test needs a rebuild it first
// touches a listed object with setWrite, because an unchanged list number lets the sync skip its
// work.
struct OpenArea : VLT_CROLMAT_Area {
  using VLT_CROLMAT_Area::VLT_CROLMAT_Area;
  using VLT_CROLMAT_Area::m_bLegacySubAreas;
  using VLT_CROLMAT_Area::m_bUseOwnFEArea;
  using VLT_CROLMAT_Area::m_dBasicDiamLowerXsi;
  using VLT_CROLMAT_Area::m_dBasicDistLowerXsi;
  using VLT_CROLMAT_Area::m_dBasicDiamUpperEta;
  using VLT_CROLMAT_Area::m_dBasicErfAsLowerXsi;
  using VLT_CROLMAT_Area::m_dBasicErfAsUpperEta;
  using VLT_CROLMAT_Area::m_idAreaSpec;
  using VLT_CROLMAT_Area::m_idBaseAreaObject;
  using VLT_CROLMAT_Area::m_lstOfAreas;
  using VLT_CROLMAT_Area::m_lstOfHoles;
  using VLT_CROLMAT_Area::m_ulReinfAreaChangeStamp;
  using VLT_CROLMAT_Area::m_vecOfBoundary;
  using VLT_CROLMAT_Area::syncAdditionalReinforcement;
  using VLT_CROLMAT_Area::syncBasicReinforcement;
  using VLT_CROLMAT_Area::syncHoles;
  using VLT_CROLMAT_Area::syncToEdges;
};

// Appends the points in the given order and closes the outline unless told otherwise; partition
// edges pass false, since a closed two-point polyline would gain a second edge back to its start.
// The caller owns the result, and the entity constructors below take it by reference.
std::unique_ptr<AcDbPolyline> polyline(std::initializer_list<AcGePoint2d> points, bool closed = true) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p : points) pl->addVertexAt(pl->numVerts(), p);
  pl->setClosed(closed);
  return pl;
}

class AreaSync : public CarpetTest {
 protected:
  // The factor from metres to drawing units. Whatever is drawn with it must come back divided by
  // it, so a corner at 10 * scale() is expected as 10 in the area.
  double scale() { return settings().scale(); }
  // A rectangle in drawing units, from corners in metres.
  std::unique_ptr<AcDbPolyline> rect(double x0, double y0, double x1, double y1) {
    const double s = scale();
    return polyline({{x0 * s, y0 * s}, {x1 * s, y0 * s}, {x1 * s, y1 * s}, {x0 * s, y1 * s}});
  }
  // Puts a slab of 10 by 10 metres into the database first and opens it for writing afterwards to
  // attach the plug-in. The returned id is closed again, so the sync can open the slab itself.
  AcDbObjectId addSlab(std::unique_ptr<VLT_CROLMAT_SlabPlugin> plugin) {
    const AcDbObjectId id = host::testing::addEntity(db(), new VLT_CSlabObject(*rect(0, 0, 10, 10), 0.0, 0.25));
    AcDbObject* object = nullptr;
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns an id.
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    // The slab takes over the plug-in here, so tests set its values before calling addSlab. The
    // key is the same one the partition edges use for theirs.
    VLT_CSlabObject::cast(object)->addPlugin(L"ROLMAT", std::move(plugin));
    object->close();
    return id;
  }
  // Tests fill the entity's inner area before passing it in, and from then on reach it by id.
  AcDbObjectId addSpec(VLT_CROLMAT_AreaSpec* spec) { return host::testing::addEntity(db(), spec); }
  // Opens an object for writing and closes it with nothing changed. That alone gives the list a
  // new number for the next sync, which is how the tests below force a rebuild without altering
  // any geometry.
  static void setWrite(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->close();
  }
};

TEST_F(AreaSync, BasicValuesComeFromTheSlabAndItsPlugin) {
  auto plugin = std::make_unique<VLT_CROLMAT_SlabPlugin>();
  // Sets one of the four layer and direction pairs, the lower layer in xsi. The other pairs keep
  // the plug-in's own defaults, which the upper eta checks below rely on.
  plugin->setReinfPara(true, true, 10.0, 0.15);
  OpenArea area;
  area.m_idBaseAreaObject = addSlab(std::move(plugin));
  area.syncBasicReinforcement();
  ASSERT_EQ(area.m_vecOfBoundary.size(), 4u);
  // The corner opposite the origin: an outline left in drawing units would fail here whenever
  // scale() is not 1.
  EXPECT_TRUE(area.m_vecOfBoundary[2].m_pt.isEqualTo(AcGePoint2d(10, 10), AcGeTol()));
  // Steel area per metre in cm² from a diameter in mm and a spacing in m: 10 * 10 * pi / 400 is
  // 0.785 cm² for one bar, divided by 0.15 gives about 5.24.
  EXPECT_NEAR(area.m_dBasicErfAsLowerXsi, 10 * 10 * M_PI / 400 / 0.15, 1e-9);
  // Diameter 8 and spacing 0.25 were not set above, so they are the plug-in's defaults: 0.503 /
  // 0.25 is about 2.01.
  EXPECT_NEAR(area.m_dBasicErfAsUpperEta, 8 * 8 * M_PI / 400 / 0.25, 1e-9);
  EXPECT_EQ(area.m_dBasicDiamLowerXsi, 10.0);
  EXPECT_EQ(area.m_dBasicDistLowerXsi, 0.15);
  EXPECT_EQ(area.m_dBasicDiamUpperEta, 8.0);
}

// Runs the same sync three times: with the slab present the outline has its 4 corners, with the
// slab erased it is the display entity's triangle of 3, and after the erase is undone it has 4
// again. The two outlines differ in size so that the count alone tells which source was used.
TEST_F(AreaSync, AnErasedSlabCountsAsAbsentAndKeepsItsLink) {
  auto* spec = new VLT_CROLMAT_AreaSpec(L"C30/37", false);
  spec->area().appendVertexToBasicArea(AcGePoint2d(0, 0), 0, 0);
  spec->area().appendVertexToBasicArea(AcGePoint2d(3, 0), 0, 0);
  spec->area().appendVertexToBasicArea(AcGePoint2d(3, 3), 0, 0);
  spec->area().setBasicErfAs(true, true, 9.5);
  OpenArea area(L"C30/37", addSpec(spec));
  const AcDbObjectId slab = addSlab(std::make_unique<VLT_CROLMAT_SlabPlugin>());
  area.m_idBaseAreaObject = slab;
  area.syncBasicReinforcement();
  EXPECT_EQ(area.m_vecOfBoundary.size(), 4u);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, slab, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(object->erase(), Acad::eOk);
  object->close();
  area.syncBasicReinforcement();
  // The id must survive the fallback. Were it set to null while the slab is erased, the last sync
  // of this test would still find the triangle and not the slab.
  EXPECT_EQ(area.m_idBaseAreaObject, slab);
  EXPECT_EQ(area.m_vecOfBoundary.size(), 3u);
  // The basic values change source together with the outline: 9.5 was set on the display entity
  // for the lower layer in xsi.
  EXPECT_EQ(area.m_dBasicErfAsLowerXsi, 9.5);
  // The last argument allows an erased object to be opened; without it the call fails and the slab
  // could not be brought back.
  ASSERT_EQ(acdbOpenObject(object, slab, AcDb::kForWrite, true), Acad::eOk);
  ASSERT_EQ(object->erase(false), Acad::eOk);
  object->close();
  area.syncBasicReinforcement();
  EXPECT_EQ(area.m_vecOfBoundary.size(), 4u);
}

// Each case puts one partition edge against a square of 10 by 10 and compares the whole resulting
// outline, so both the split points and the edges left alone are checked.
TEST_F(AreaSync, PartitionEdgesStaggerTheEdgesTheyCover) {
  FakeApplication app;
  FakeComponents components;
  // In outline each pair is a vertex and the staggering length of the edge that starts there. A
  // length therefore sits on the first vertex of the covered stretch and the vertex at its end
  // goes back to 0.
  struct Case {
    const char* what;
    AcGePoint2d from, to;
    double length;
    std::vector<std::pair<AcGePoint2d, double>> outline;
    double edgeBulge = 0.0;  // of the partition edge
    double areaBulge = 0.0;  // of the area's first edge
  };
  // A bulge is the tangent of a quarter of the arc's angle: a quarter circle has tan(22.5°), about
  // 0.414, and a half circle tan(45°) = 1.
  const double quarter = std::tan(M_PI / 8);
  // The number of new vertices depends on how many ends of the partition edge already are
  // vertices: two for the middle, one from the first vertex, none for the whole edge. On the
  // closing edge from (0, 10) to (0, 0) the new vertices land at the front of the list, so index 0
  // becomes (0, 7) and the order round the square is kept. A length of 0 splits nothing.
  const Case cases[] = {
      {"the middle of the first edge", {2, 0}, {6, 0}, 0.5,
       {{{0, 0}, 0}, {{2, 0}, 0.5}, {{6, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}}},
      {"the middle, drawn the other way", {6, 0}, {2, 0}, 0.5,
       {{{0, 0}, 0}, {{2, 0}, 0.5}, {{6, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}}},
      {"from the first vertex", {0, 0}, {6, 0}, 0.5, {{{0, 0}, 0.5}, {{6, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}}},
      {"the whole edge", {0, 0}, {10, 0}, 0.5, {{{0, 0}, 0.5}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}}},
      {"the middle of the closing edge", {0, 7}, {0, 3}, 0.4,
       {{{0, 7}, 0.4}, {{0, 3}, 0}, {{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}}},
      {"no length", {2, 0}, {6, 0}, 0.0, {{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}}},
      // The first edge a half circle below the square through (5, -5).
      {"the whole arc", {0, 0}, {10, 0}, 0.5, {{{0, 0}, 0.5}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}}, 1.0, 1.0},
      {"half the arc", {0, 0}, {5, -5}, 0.5,
       {{{0, 0}, 0.5}, {{5, -5}, 0}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}}, quarter, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto line = polyline({c.from, c.to}, false);
    // The bulge has to be set before the edge modifier is built, since the modifier is made from
    // this polyline.
    line->setBulgeAt(0, c.edgeBulge);
    auto* edge = new VLT_CEdgeModifier(*line);
    const AcDbObjectId id = host::testing::addEntity(db(), edge);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    VLT_CEdgeModifier::cast(object)->addPlugin(L"ROLMAT", std::make_unique<VLT_CROLMAT_PartitionEdgePlugin>(c.length));
    object->close();
    // The assignment replaces the list, so a case sees its own edge alone although the edges of
    // earlier cases are still in the database.
    components.lists[VLT_CEdgeModifier::desc()] = {id};
    OpenArea area;
    // The bulge goes on the vertex at the origin alone, so in the arc cases the first edge is
    // curved and the other three stay straight.
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)})
      area.appendVertexToBasicArea(p, p.isEqualTo(AcGePoint2d(0, 0)) ? c.areaBulge : 0.0, 0);
    // These edges are drawn in the outline's own coordinates and not multiplied by scale(), which
    // is why the matrix is the identity.
    area.syncToEdges(AcGeMatrix3d::kIdentity);
    // The half arc splits into two quarter arcs.
    if (c.edgeBulge == quarter) {
      // The old bulge of 1 must not stay on the shortened edge: between (0, 0) and (5, -5) it
      // would describe another half circle instead of half of the first one.
      EXPECT_NEAR(area.m_vecOfBoundary[0].m_dBulge, quarter, 1e-9);
      EXPECT_NEAR(area.m_vecOfBoundary[1].m_dBulge, quarter, 1e-9);
    }
    // Fatal, because the loop below indexes the area's outline by the expected size.
    ASSERT_EQ(area.m_vecOfBoundary.size(), c.outline.size());
    for (std::size_t i = 0; i < c.outline.size(); ++i) {
      EXPECT_TRUE(area.m_vecOfBoundary[i].m_pt.isEqualTo(c.outline[i].first, AcGeTol())) << i;
      EXPECT_EQ(area.m_vecOfBoundary[i].m_dStaggeringLength, c.outline[i].second) << i;
    }
  }
}

// Reinforcement area objects of both layers, all records active.
std::vector<AcDbObjectId> addReinforcements(AcDbDatabase& db, double s) {
  std::vector<AcDbObjectId> ids;
  // Upper comes first, so entry 0 of the list is the upper object and its xsi record leads the
  // sub-areas. The tests depend on this order.
  for (bool upper : {true, false}) {
    auto* o = new VLT_CReinfAreaObject(*polyline({{s, s}, {3 * s, s}, {3 * s, 3 * s}, {s, 3 * s}}));
    // This gives a required area per layer, 5.0 above and 4.0 below in xsi. The next call makes
    // the eta record a bar laying of 12 at 0.2, so each object offers one record of either kind.
    o->setReqAs(upper, upper ? 5.0 : 4.0, 3.0);
    o->setDistDiam(upper, false, 12.0, 0.2);
    o->m_dirXsi.includesAnchorage(true);
    ids.push_back(host::testing::addEntity(db, o));
  }
  return ids;
}

TEST_F(AreaSync, SubAreasComeFromTheRecordsOfTheCarpetsLayerAndDirection) {
  FakeApplication app;
  FakeComponents components;
  components.lists[VLT_CReinfAreaObject::desc()] = addReinforcements(db(), scale());
  {
    // No carpet: every active record of every object once.
    OpenArea area;
    // New areas start with this flag set, so it is cleared to have the sync start from an area
    // without older sub-areas.
    area.m_bLegacySubAreas = false;
    area.syncAdditionalReinforcement();
    // Two objects with two active records each make four sub-areas.
    ASSERT_EQ(area.numberOfSubAreas(), 4u);
    const auto& upperXsi = area.m_lstOfAreas.front();
    EXPECT_EQ(upperXsi.m_eType, VLT_CROLMAT_Area::kErfAs);
    EXPECT_EQ(upperXsi.m_dErfAsUpperXsi, 5.0);
    // A sub-area carries the value of its own layer and direction and 0 elsewhere; the 4.0 of the
    // lower layer belongs to a different sub-area.
    EXPECT_EQ(upperXsi.m_dErfAsLowerXsi, 0.0);
    EXPECT_TRUE(upperXsi.m_bAnchorage);
    EXPECT_TRUE(upperXsi.m_vecOfPoints[2].m_pt.isEqualTo(AcGePoint2d(3, 3), AcGeTol()));
    const auto& upperEta = *std::next(area.m_lstOfAreas.begin());
    EXPECT_EQ(upperEta.m_eType, VLT_CROLMAT_Area::kTypeB);
    EXPECT_EQ(upperEta.m_dAddParam1, 12.0);
    EXPECT_EQ(upperEta.m_dAddParam2, 0.2);
    // Rebuilt only on a new list number.
    const int asked = components.asked[VLT_CReinfAreaObject::desc()];
    // Removes one sub-area as a marker. If the next sync rebuilt the list the count would return
    // to 4, so 3 proves that it was skipped; after setWrite the 4 proves the rebuild.
    area.m_lstOfAreas.pop_back();
    area.syncAdditionalReinforcement();
    EXPECT_EQ(area.numberOfSubAreas(), 3u);
    setWrite(components.lists[VLT_CReinfAreaObject::desc()][0]);
    area.syncAdditionalReinforcement();
    EXPECT_EQ(area.numberOfSubAreas(), 4u);
    // Two syncs ran since asked was noted but the list was requested once: the number is compared
    // before the objects are fetched.
    EXPECT_EQ(components.asked[VLT_CReinfAreaObject::desc()], asked + 1);
  }
  // A carpet of the upper layer, xsi direction: that record alone.
  VLT_CROLMAT_Carpet carpet;
  carpet.setOnLowerLayer(false);
  carpet.setInXsiDirection(true);
  carpet.getDefinition().setArea(OpenArea());
  setWrite(components.lists[VLT_CReinfAreaObject::desc()][0]);
  // The result is dropped. The query comes first so that the sub-areas have been built from the
  // list when the count is read.
  carpet.getArea().getAreaPoints(0);
  ASSERT_EQ(carpet.getArea().numberOfSubAreas(), 1u);
  EXPECT_EQ(carpet.getArea().getAreaPoints(0).size(), 4u);
}

// No FakeApplication exists here, although a list with matching objects does. The sync must then
// leave the filed sub-area, the flag and the stamp as they are instead of replacing them with the
// list or with nothing.
TEST_F(AreaSync, WithoutTheCarpetApplicationFiledSubAreasStay) {
  FakeComponents components;
  components.lists[VLT_CReinfAreaObject::desc()] = addReinforcements(db(), scale());
  OpenArea area;
  area.addArea({AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1)}, 1, 2, 3, 4, false, 0, false);
  area.syncAdditionalReinforcement();
  EXPECT_EQ(area.numberOfSubAreas(), 1u);
  EXPECT_TRUE(area.m_bLegacySubAreas);
  // A stamp still at 0 means no list number was recorded.
  EXPECT_EQ(area.m_ulReinfAreaChangeStamp, 0u);
}

TEST_F(AreaSync, HolesOfTheCarpetsLayer) {
  FakeApplication app;
  FakeComponents components;
  const double s = scale();
  auto* upperOnly = new VLT_CHoleObject(*polyline({{4 * s, 4 * s}, {6 * s, 4 * s}, {6 * s, 6 * s}}), 0.0);
  // The first hole is switched off for the lower layer and the second stays active in both, so the
  // upper layer expects 2 holes and the lower 1.
  upperOnly->activeLower(false);
  auto* both = new VLT_CHoleObject(*polyline({{7 * s, 7 * s}, {8 * s, 7 * s}, {8 * s, 8 * s}}), 0.0);
  components.lists[VLT_CHoleObject::desc()] = {host::testing::addEntity(db(), upperOnly),
                                               host::testing::addEntity(db(), both)};
  const AcDbObjectId spec = addSpec(new VLT_CROLMAT_AreaSpec(L"C30/37", false));
  {
    // No carpet: no holes, and the list is not taken.
    OpenArea area(L"C30/37", spec);
    area.syncHoles();
    EXPECT_EQ(area.numberOfHoles(), 0u);
    // Counting the requests separates skipping the list from fetching it and dropping every hole;
    // both would leave 0 holes.
    EXPECT_EQ(components.asked[VLT_CHoleObject::desc()], 0);
  }
  for (bool lower : {false, true}) {
    SCOPED_TRACE(lower);
    VLT_CROLMAT_Carpet carpet;
    carpet.setOnLowerLayer(lower);
    carpet.getDefinition().setArea(OpenArea(L"C30/37", spec));
    setWrite(components.lists[VLT_CHoleObject::desc()][0]);
    static_cast<const OpenArea&>(carpet.getArea()).syncHoles();
    EXPECT_EQ(carpet.getArea().numberOfHoles(), lower ? 1u : 2u);
  }
}

TEST_F(AreaSync, OlderAreasTakeEverythingFromTheDisplayEntity) {
  auto* spec = new VLT_CROLMAT_AreaSpec(L"C35/45", true);
  VLT_CROLMAT_Area& inner = spec->area();
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)})
    inner.appendVertexToBasicArea(p, 0, 0);
  inner.addHole(polyline({{1, 1}, {2, 1}, {2, 2}}).get(), AcGeMatrix2d());
  // Three sub-areas test the choice: a required area inside the outline, an FE result inside it
  // and an FE result at 40 to 50, clear of the 10 by 10 square. The first two are taken.
  inner.addArea({AcGePoint2d(1, 1), AcGePoint2d(3, 1), AcGePoint2d(3, 3)}, 0, 0, 6, 0, false, 0, false);
  inner.addArea({AcGePoint2d(4, 4), AcGePoint2d(5, 4), AcGePoint2d(5, 5)}, 0, 0, 7, 0, false, 0, true);
  inner.addArea({AcGePoint2d(40, 40), AcGePoint2d(50, 40), AcGePoint2d(50, 50)}, 0, 0, 8, 0, false, 0, true);
  const AcDbObjectId specId = addSpec(spec);
  VLT_CROLMAT_Carpet carpet;
  // This setting sends the carpet's area to the display entity for its data.
  carpet.setUsesOldAreas(true);
  // The area starts with a different material from the entity's, so reading C35/45 at the end
  // shows that the sync replaced it.
  carpet.getDefinition().setArea(OpenArea(L"C20/25", specId));
  const auto& area = static_cast<const OpenArea&>(carpet.getArea());
  area.syncBasicReinforcement();
  EXPECT_EQ(area.m_vecOfBoundary.size(), 4u);
  area.syncHoles();
  EXPECT_EQ(area.numberOfHoles(), 1u);
  area.syncAdditionalReinforcement();
  // The sub-areas that overlap the outline, FE-created ones included.
  EXPECT_EQ(area.numberOfSubAreas(), 2u);
  EXPECT_FALSE(area.m_bLegacySubAreas);
  // A second run must not append the same sub-areas again, so the count stays at 2.
  area.syncAdditionalReinforcement();
  EXPECT_EQ(area.numberOfSubAreas(), 2u);
  EXPECT_EQ(area.concreteMaterial(), CString(L"C35/45"));
  // FE results again from the display entity.
  OpenArea plain(L"C20/25", specId);
  // With no outline there is nothing the entity's FE results could overlap, so none is copied.
  plain.copyFEAData();
  EXPECT_EQ(plain.numberOfSubAreas(), 0u);
  plain.appendVertexToBasicArea(AcGePoint2d(0, 0), 0, 0);
  // Two opposite corners are enough for this step: the FE result at 4 to 5 lies between them, the
  // one at 40 does not, and the required area at 1 to 3 is no FE result. One sub-area remains.
  plain.appendVertexToBasicArea(AcGePoint2d(6, 6), 0, 0);
  plain.copyFEAData();
  ASSERT_EQ(plain.numberOfSubAreas(), 1u);
  // An area with FE results of its own must not take the entity's, so the cleared list stays
  // empty.
  plain.m_bUseOwnFEArea = true;
  plain.m_lstOfAreas.clear();
  plain.copyFEAData();
  EXPECT_EQ(plain.numberOfSubAreas(), 0u);
}

}  // namespace
}  // namespace vlt::carpet::test::area_sync_test
