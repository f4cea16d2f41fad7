// Layers keep their fields through DXF: the material (347) too.
#include "db/dbsymtb.h"
#include "db/dbxrecord.h"
#include "db/testing/drawings.h"

#include <gtest/gtest.h>

namespace {

namespace drawings = vlt::host::testing;

// Gives a new layer the id of another object as its material, sends the drawing through DXF into a
// second database and checks that the layer read there still names that object.
TEST(LayerRecord, TheMaterialGoesThroughDxf) {
  drawings::TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const AcDbObjectId material = drawings::addObject(db, new AcDbXrecord(), L"LAYER_MATERIAL");
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(L"WALLS");
  ASSERT_EQ(layer->setMaterialId(material), Acad::eOk);
  AcDbObjectId layerId;
  ASSERT_EQ(layers->add(layerId, layer), Acad::eOk);
  layer->close();
  layers->close();
  std::unique_ptr<AcDbDatabase> back = drawings::dxfOutAndIn(db);
  // Object ids belong to one database, so the two drawings are compared by handle, which DXF
  // keeps.
  AcDbObjectId backId = drawings::idOfHandle(*back, layerId.handle());
  AcDbLayerTableRecord* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, backId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(read->materialId().handle(), material.handle());
  read->close();
}

}  // namespace
