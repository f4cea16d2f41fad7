// The drawing tools: coordinates of the user coordinate system, the product's
// layers and entities opened with checks.
#include "vltdocument/tools.h"

#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "vlt_assert/recorder.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <gtest/gtest.h>

namespace {

using vlt::smartassert::testing::AssertRecorder;
using vlt::kit::testing::TestDrawing;

TEST(Tools, CoordinatesOfTheUserCoordinateSystem) {
  TestDrawing drawing;
  const AcGePoint3d p(10, 0, 0);
  const AcGeVector3d v(1, 0, 0);
  // Until a user coordinate system is set it coincides with the world system.
  EXPECT_EQ(vlt::wcs2ucs(p), p);
  EXPECT_EQ(vlt::ucs2wcs(v), v);
  ASSERT_EQ(drawing.db().setUcs(AcGePoint3d(10, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
  // The origin now lies at (10, 0, 0), so the point has the coordinates 10 - 10 = 0.
  EXPECT_EQ(vlt::wcs2ucs(p), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(vlt::wcs2ucs(v), v) << "vectors are not moved";
  EXPECT_EQ(vlt::ucs2wcs(AcGePoint3d(0, 0, 0)), p);
  // A quarter turn: the user X axis runs along world Y and the user Y axis along world -X. The
  // world vector (0, 1, 0) is therefore (1, 0, 0) in user coordinates.
  ASSERT_EQ(drawing.db().setUcs(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis), Acad::eOk);
  EXPECT_TRUE(vlt::wcs2ucs(AcGeVector3d(0, 1, 0)).isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(vlt::ucs2wcs(AcGeVector3d(1, 0, 0)).isEqualTo(AcGeVector3d(0, 1, 0)));
}

// A failing ASSERT leaves only this helper, not the test that calls it.
void addLayer(AcDbDatabase& db, const wchar_t* name) {
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(name);
  AcDbObjectId id;
  ASSERT_EQ(table->add(id, layer), Acad::eOk);
  // Record and table are closed so that the transaction manager can open them afterwards, also for
  // writing.
  layer->close();
  table->close();
}

// The set of pointers is ordered by address, so the layers are compared by name.
std::set<std::wstring> namesOf(const std::set<AcDbLayerTableRecord*>& layers) {
  std::set<std::wstring> names;
  for (const AcDbLayerTableRecord* layer : layers) names.insert(layer->getName());
  return names;
}

TEST(Tools, TheProductsLayersBeginWithACapitalX) {
  TestDrawing drawing;
  std::set<AcDbLayerTableRecord*> layers;
  {
    // This manager ends with the block, before the layers are added. A drawing without matching
    // layers gives an empty set and no assertion.
    VLT_DOZTransactionManager tm(&drawing.db(), false);
    AssertRecorder asserts;
    vlt::openAllVeltplusLayers(tm, AcDb::kForRead, layers);
    EXPECT_TRUE(layers.empty());
    EXPECT_TRUE(asserts.empty());
  }
  // The names probe the rule from each side: the letter followed by more, the letter alone, the
  // lower-case letter, and the letter in second place.
  for (const wchar_t* name : {L"XBEAM", L"X", L"xplan", L"AX"}) addLayer(drawing.db(), name);
  VLT_DOZTransactionManager tm(&drawing.db(), false);
  vlt::openAllVeltplusLayers(tm, AcDb::kForWrite, layers);
  EXPECT_EQ(namesOf(layers), (std::set<std::wstring>{L"XBEAM", L"X"}));
  for (AcDbLayerTableRecord* layer : layers) EXPECT_TRUE(layer->isWriteEnabled());

  // The manager's drawing, whichever is the working one.
  TestDrawing other;
  std::set<AcDbLayerTableRecord*> again;
  // The layers are already open for writing in this manager; asking for them again, now for
  // reading, still finds them.
  vlt::openAllVeltplusLayers(tm, AcDb::kForRead, again);
  EXPECT_EQ(namesOf(again), (std::set<std::wstring>{L"XBEAM", L"X"}));
}

TEST(Tools, EntitiesAreOpenedWithChecks) {
  TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const AcDbObjectId line = vlt::kit::testing::addEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  VLT_DOZTransactionManager tm(&db, false);
  AcDbEntity* entity = vltGetEntity(tm, line, AcDb::kForRead, false);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->objectId(), line);
  ads_name name = {};
  ASSERT_EQ(acdbGetAdsName(name, line), Acad::eOk);
  // The overload taking an ads_name leads to the same open object, not to a second one.
  EXPECT_EQ(vltGetEntity(tm, name, AcDb::kForRead, false), entity);

  AssertRecorder asserts;
  // The two failures stop at different checks: the layer opens as an object but is no entity
  // ("ent"), while a null id gives no object at all ("obj"). Both return null.
  EXPECT_EQ(vltGetEntity(tm, db.layerZero(), AcDb::kForRead, false), nullptr);
  EXPECT_EQ(asserts.count("ent"), 1u) << "a layer record is no entity";
  EXPECT_EQ(vltGetEntity(tm, AcDbObjectId::kNull, AcDb::kForRead, false), nullptr);
  EXPECT_EQ(asserts.count("obj"), 1u);
}

}  // namespace
