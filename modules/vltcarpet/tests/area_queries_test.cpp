// The carpet area's sub-area queries, its deletions by drawing marker with
// and without a display entity, and its audit of the outline.
#include "carpetparts.h"
#include "fixture.h"

#include "db/dbaudit.h"
#include "db/dbpl.h"
#include "ge/matrix2d.h"
#include "vltcarpet/area.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/carpet.h"

#include <memory>
#include <vector>

namespace vlt::carpet::test::area_queries_test {
namespace {

struct OpenArea : VLT_CROLMAT_Area {
  using VLT_CROLMAT_Area::VLT_CROLMAT_Area;
  using VLT_CROLMAT_Area::m_dBasicDiamLowerEta;
  using VLT_CROLMAT_Area::m_dBasicDistLowerEta;
  using VLT_CROLMAT_Area::m_vecOfBoundary;
};



// One sub-area of each kind, in this order: required areas (upper xsi 3,
// lower xsi 2, user data 77), a bar laying of the upper layer in xsi,
// FE results (upper xsi 1, lower xsi 4) and bars in between.
void addOneOfEachKind(VLT_CROLMAT_Area& area) {
  area.addArea(rectangle(0, 0, 2, 2), 3, 0, 2, 0, false, 77, false);
  area.addArea(closedPolyline(rectangle(1, 1, 3, 3)).get(), AcGeMatrix2d(), true, true, 0.012, 0.15);
  area.addArea(rectangle(4, 4, 5, 6), 1, 0, 4, 0, false, 0, true);
  area.addAreaInbetween(closedPolyline(rectangle(6, 0, 7, 1)).get(), AcGeMatrix2d(), false, false, 0.010, 5);
  area.addHole(closedPolyline(rectangle(8, 8, 9, 9)).get(), AcGeMatrix2d());
  area.addHole(closedPolyline(rectangle(8, 0, 9, 1)).get(), AcGeMatrix2d());
}

class AreaQueries : public CarpetTest {};

TEST_F(AreaQueries, MarkersDeleteSubAreasAndHolesOfTheirOwnList) {
  OpenArea area;
  addOneOfEachKind(area);
  // Outside the ranges nothing goes.
  EXPECT_FALSE(area.deleteArea(29999));
  EXPECT_FALSE(area.deleteArea(30004));
  EXPECT_FALSE(area.deleteFEArea(-1));
  area.deleteHole(28999);
  area.deleteHole(29002);
  EXPECT_EQ(area.numberOfSubAreas(), 4u);
  EXPECT_EQ(area.numberOfHoles(), 2u);
  // The following descriptors move up.
  EXPECT_TRUE(area.deleteArea(30000));
  EXPECT_TRUE(area.addAreaIsTypeB(0));
  // Without a display entity any kind goes by the FE deletion.
  EXPECT_TRUE(area.deleteFEArea(30000));
  EXPECT_EQ(area.numberOfSubAreas(), 2u);
  EXPECT_TRUE(area.addAreaUsesErfAs(0));
  area.deleteHole(29000);
  EXPECT_EQ(area.numberOfHoles(), 1u);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(AreaQueries, WithADisplayEntityDeletionsPassToIt) {
  auto* entity = new VLT_CROLMAT_AreaSpec(L"C30/37", false);
  addOneOfEachKind(entity->area());
  const AcDbObjectId specId = host::testing::addEntity(db(), entity);
  OpenArea area(L"C30/37", specId);
  addOneOfEachKind(area);
  const auto inEntity = [&](auto query) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, specId, AcDb::kForRead), Acad::eOk);
    const auto answer = query(VLT_CROLMAT_AreaSpec::cast(object)->area());
    object->close();
    return answer;
  };
  const auto entitySubAreas = [&] { return inEntity([](const VLT_CROLMAT_Area& a) { return a.numberOfSubAreas(); }); };

  // Required areas stay here until the entity's list comes back with the
  // next synchronisation; the entity loses its equal one.
  EXPECT_FALSE(area.deleteArea(30000));
  EXPECT_EQ(area.numberOfSubAreas(), 4u);
  EXPECT_EQ(entitySubAreas(), 3u);
  // The FE deletion leaves every other kind, and the entity too.
  EXPECT_FALSE(area.deleteFEArea(30001));
  EXPECT_EQ(area.numberOfSubAreas(), 4u);
  EXPECT_EQ(entitySubAreas(), 3u);
  // A bar laying goes in both.
  EXPECT_TRUE(area.deleteArea(30001));
  EXPECT_EQ(area.numberOfSubAreas(), 3u);
  EXPECT_EQ(entitySubAreas(), 2u);
  // FE results go here; the entity keeps its own.
  EXPECT_TRUE(area.deleteFEArea(30001));
  EXPECT_EQ(area.numberOfSubAreas(), 2u);
  EXPECT_EQ(entitySubAreas(), 2u);
  // Holes go in the entity only.
  area.deleteHole(29001);
  EXPECT_EQ(area.numberOfHoles(), 2u);
  EXPECT_EQ(inEntity([](const VLT_CROLMAT_Area& a) { return a.numberOfHoles(); }), 1u);
  // The entity's own deletions.
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, specId, AcDb::kForWrite), Acad::eOk);
  auto* spec = VLT_CROLMAT_AreaSpec::cast(object);
  EXPECT_TRUE(spec->deleteArea(30000));
  EXPECT_FALSE(spec->deleteArea(30005));
  spec->deleteHole(29000);
  EXPECT_EQ(spec->area().numberOfSubAreas(), 1u);
  EXPECT_EQ(spec->area().numberOfHoles(), 0u);
  object->close();
  EXPECT_TRUE(asserts.empty());
}

TEST_F(AreaQueries, SubAreaQueriesAnswerPerKindAndQuadrant) {
  OpenArea area;
  addOneOfEachKind(area);
  area.setBasicErfAs(true, true, 5);
  area.setBasicErfAs(false, false, 2);
  area.m_dBasicDiamLowerEta = 0.014;
  area.m_dBasicDistLowerEta = 0.2;

  unsigned long userData = 0;
  EXPECT_DOUBLE_EQ(area.getErfAs(0, false, true, userData), 3);
  EXPECT_EQ(userData, 77u);
  EXPECT_DOUBLE_EQ(area.getErfAs(2, true, true, userData), 4);
  EXPECT_EQ(userData, 0u);
  EXPECT_DOUBLE_EQ(area.getBasicErfAs(true, true), 5);
  double diameter = 0, distance = 0;
  area.getBasicLayingParams(true, false, diameter, distance);
  EXPECT_DOUBLE_EQ(diameter, 0.014);
  EXPECT_DOUBLE_EQ(distance, 0.2);

  // The maximum never falls below the basic value; the FE one looks at FE
  // results only.
  EXPECT_DOUBLE_EQ(area.getMaxErfAs(true, true), 5);
  EXPECT_DOUBLE_EQ(area.getMaxErfAs(false, true), 3);
  EXPECT_DOUBLE_EQ(area.getMaxErfAs(false, false), 2);
  EXPECT_DOUBLE_EQ(area.getMaxErfAsFromFE(true, true), 4);
  EXPECT_DOUBLE_EQ(area.getMaxErfAsFromFE(false, false), 0);

  struct Kind {
    bool usesErfAs, typeB, inbetween;
  };
  const Kind kinds[] = {{true, false, false}, {false, true, false}, {true, false, false}, {false, false, true}};
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(area.addAreaUsesErfAs(d), kinds[d].usesErfAs);
    EXPECT_EQ(area.addAreaIsTypeB(d), kinds[d].typeB);
    EXPECT_EQ(area.addAreaIsInbetween(d), kinds[d].inbetween);
  }
  area.getAddParameters(1, diameter, distance);
  EXPECT_DOUBLE_EQ(diameter, 0.012);
  EXPECT_DOUBLE_EQ(distance, 0.15);
  int count = 0;
  area.getAddParameters(3, diameter, count);
  EXPECT_DOUBLE_EQ(diameter, 0.010);
  EXPECT_EQ(count, 5);

  // The bar laying of the upper layer in xsi comes first with 0, then by
  // value; in the lower layer it does not count.
  EXPECT_EQ(area.getDescriptorsForAdditionalAeras(false, true), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(area.getDescriptorsForAdditionalAeras(true, true), (std::vector<int>{0, 2}));
  // Layings with no value of the quadrant count with 0: the FE results
  // (filed as lower eta) and the bars in between of the lower layer in eta.
  EXPECT_EQ(area.getDescriptorsForAdditionalAeras(true, false), (std::vector<int>{2, 3}));
  EXPECT_TRUE(area.getDescriptorsForAdditionalAeras(false, false).empty());

  AcGePoint2d min, max;
  area.getInnerExtents(2, min, max);
  EXPECT_EQ(min, AcGePoint2d(4, 4));
  EXPECT_EQ(max, AcGePoint2d(5, 6));
  EXPECT_TRUE(asserts.empty());
}

TEST_F(AreaQueries, DescriptorsOutsideTheListAnswerNothing) {
  OpenArea area;
  addOneOfEachKind(area);
  unsigned long userData = 9;
  double diameter = 7, distance = 8;
  int count = 6;
  AcGePoint2d min(1, 1), max(2, 2);
  for (int d : {-1, 4}) {
    SCOPED_TRACE(d);
    asserts.clear();
    EXPECT_EQ(area.getErfAs(d, false, true, userData), 0.0);
    EXPECT_FALSE(area.addAreaUsesErfAs(d));
    EXPECT_FALSE(area.addAreaIsTypeB(d));
    EXPECT_FALSE(area.addAreaIsInbetween(d));
    area.getAddParameters(d, diameter, distance);
    area.getAddParameters(d, diameter, count);
    area.getInnerExtents(d, min, max);
    EXPECT_FALSE(area.areaContainsPoint(d, AcGePoint2d(0.5, 0.5)));
    EXPECT_EQ(asserts.count(), 8u);
  }
  EXPECT_EQ(userData, 9u);
  EXPECT_EQ(diameter, 7.0);
  EXPECT_EQ(distance, 8.0);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(min, AcGePoint2d(1, 1));
  EXPECT_EQ(max, AcGePoint2d(2, 2));
  EXPECT_EQ(area.numberOfSubAreas(), 4u);
}

TEST_F(AreaQueries, PointsInsideTheOutlineAndSubAreas) {
  VLT_CROLMAT_Carpet carpet;
  OpenArea area;
  for (const AcGePoint2d& p : rectangle(0, 0, 10, 10)) area.appendVertexToBasicArea(p, 0, 0);
  area.addArea(rectangle(1, 1, 3, 3), 1, 0, 0, 0, false, 0, false);
  EXPECT_TRUE(area.baseAreaContainsPoint(AcGePoint2d(5, 5)));
  EXPECT_FALSE(area.baseAreaContainsPoint(AcGePoint2d(11, 5)));
  // Without a carpet the sub-area's test has no directions.
  EXPECT_FALSE(area.areaContainsPoint(0, AcGePoint2d(2, 2)));
  EXPECT_FALSE(area.isStaggered());

  carpet.getDefinition().setArea(area);
  carpet.getDefinition().setDefinitionLine(AcGePoint2d(0, 0), AcGeVector2d(1, 0));
  carpet.getDefinition().setRollDirection(AcGeVector2d(0, 1));
  const VLT_CROLMAT_Area& owned = carpet.getArea();
  EXPECT_TRUE(owned.areaContainsPoint(0, AcGePoint2d(2, 2)));
  EXPECT_TRUE(owned.areaContainsPoint(0, AcGePoint2d(1, 2)));
  EXPECT_FALSE(owned.areaContainsPoint(0, AcGePoint2d(4, 2)));

  area.appendVertexToBasicArea(AcGePoint2d(5, 12), 0, 0.4);
  EXPECT_TRUE(area.isStaggered());
}

TEST_F(AreaQueries, TheAuditFindsAndRemovesEdgesOfNoLength) {
  struct Case {
    const char* name;
    std::vector<AcGePoint2d> outline;
    bool fix;
    int errors;
    std::size_t left;
  };
  const AcGePoint2d a(0, 0), b(4, 0), c(4, 3);
  const Case cases[] = {
      {"clean", {a, b, c}, true, 0, 3},
      {"repeated, found only", {a, b, b, c}, false, 1, 4},
      {"repeated twice, fixed", {a, b, b, c, c}, true, 2, 3},
      {"closing edge", {a, b, c, a}, true, 1, 3},
      {"one vertex", {a}, true, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OpenArea area;
    for (const AcGePoint2d& p : k.outline) area.m_vecOfBoundary.push_back({p, 0.0, 0.0});
    AcDbAuditInfo info(k.fix);
    EXPECT_EQ(area.audit(&info), Acad::eOk);
    EXPECT_EQ(info.numErrors(), k.errors);
    EXPECT_EQ(info.numFixes(), k.fix ? k.errors : 0);
    EXPECT_EQ(info.regenRequested(), k.fix && k.errors > 0);
    EXPECT_EQ(area.m_vecOfBoundary.size(), k.left);
  }
}

}  // namespace
}  // namespace vlt::carpet::test::area_queries_test
