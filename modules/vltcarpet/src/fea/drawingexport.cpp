// The export shown in the drawing: closed light-weight polylines in model
// space of the working drawing, scaled to drawing units.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "vlt_assert/status_check.h"
#include "vltbase/doclock.h"
#include "vltbase/transactionmanager.h"
#include "vltcarpet/feadrawingexport.h"
#include "vltcarpet/properties.h"

#include <memory>

namespace {

// AutoCAD colour indices: 1 red, 2 yellow, 3 green, 4 cyan. The polylines of one export share a
// layer, so the colour is what tells the kinds apart.
enum Color { kHoleColor = 1, kBoundaryColor = 2, kAreaColor = 3, kBarColor = 4 };

// Finds the model space record through the block table, opened for reading. Without a database or
// a block table the returned id is null.
AcDbObjectId modelSpaceOf(AcDbDatabase* db) {
  AcDbObjectId id;
  if (db == nullptr) return id;
  VLT_DOZTransactionManager tm(db, false);
  AcDbObject* object = nullptr;
  Acad::ErrorStatus es = tm.getObject(object, db->blockTableId(), AcDb::kForRead, false, true);
  VLT_ASSERT_STATUS(es);
  auto* table = AcDbBlockTable::cast(object);
  if (table == nullptr) return id;
  es = table->getAt(ACDB_MODEL_SPACE, id);
  VLT_ASSERT_STATUS(es);
  return id;
}

}  // namespace

VLT_CROLMAT_FEA_Drawing_Export::VLT_CROLMAT_FEA_Drawing_Export(const CString& layer, const CString& steelMaterial,
                                                               const CString& concreteMaterial, bool upperLayer,
                                                               const AcGeVector2d& barDirection,
                                                               const AcGeMatrix3d& transform)
    : VLT_CROLMAT_FEA_Output(steelMaterial, concreteMaterial, upperLayer, barDirection, transform),
      m_strLayer(layer) {}

// The four add methods all end here, each with its own colour. The polyline is completed first and
// offered to the database last.
void VLT_CROLMAT_FEA_Drawing_Export::addPolyline(const std::vector<AcGePoint2d>& points,
                                                 const std::vector<double>& bulges, int color) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const double scale = VLT_CROLMAT_Properties::instance(db).scale();
  // Owned here until the database has accepted it; after that the pointer must be released, or the
  // object would be deleted while the drawing still uses it.
  auto polyline = std::make_unique<AcDbPolyline>();
  // This has to come before the layer and the colour, because it resets both to the current values
  // of the database.
  polyline->setDatabaseDefaults(db);
  VLT_ASSERT_STATUS(polyline->setLayer(m_strLayer.GetString()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Only the coordinates are scaled. A bulge describes the angle of an arc and does not depend
    // on its size: with scale 1000 the corner (2.5, 1.0) becomes (2500, 1000), while a bulge of
    // 0.5 stays 0.5.
    const AcGePoint2d vertex(points[i].x * scale, points[i].y * scale);
    VLT_ASSERT_STATUS(polyline->addVertexAt(static_cast<unsigned>(i), vertex, bulgeAt(bulges, i), -1.0, -1.0));
  }
  VLT_ASSERT_STATUS(polyline->setColorIndex(static_cast<Adesk::UInt16>(color)));
  // Closing adds the side from the last vertex to the first, and that side uses the bulge of the
  // last vertex.
  polyline->setClosed(true);
  AcDbObjectId id;
  // A polyline the drawing does not take is freed here.
  if (vlt_AddToDatabaseDbx(polyline.get(), id, modelSpaceOf(db)) == 1) polyline.release();
}

void VLT_CROLMAT_FEA_Drawing_Export::addHole(const std::vector<AcGePoint2d>& points,
                                             const std::vector<double>& bulges) {
  addPolyline(points, bulges, kHoleColor);
}

// The three unnamed numbers are not drawn; only the outline and its colour show the laying.
void VLT_CROLMAT_FEA_Drawing_Export::addBoundary(double, double, double, const std::vector<AcGePoint2d>& points,
                                                 const std::vector<double>& bulges) {
  addPolyline(points, bulges, kBoundaryColor);
}

void VLT_CROLMAT_FEA_Drawing_Export::addArea(double, double, double, const std::vector<AcGePoint2d>& points,
                                             const std::vector<double>& bulges) {
  addPolyline(points, bulges, kAreaColor);
}

void VLT_CROLMAT_FEA_Drawing_Export::addSingleBar(double, double width, double, const AcGePoint2d& start,
                                                  const AcGePoint2d& end, const AcGeVector2d& offset) {
  // Start + h, end + h, end - h, start - h.
  const std::vector<AcGePoint2d> c = stripCorners(start, end, width, offset);
  // Corner 0 stays first and the other three are taken backwards. Four zero bulges keep the sides
  // straight.
  addPolyline({c[0], c[3], c[2], c[1]}, {0.0, 0.0, 0.0, 0.0}, kBarColor);
}
