// The dimensions of the sample drawing: one of each kind on the floor plan,
// each with its block, in the standard style scaled to the plan.
#include "sample.h"

#include "db/dbdim.h"
#include "db/dbsymtb.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace vltdbx {

Acad::ErrorStatus addSampleDimensions(AcDbDatabase& db) {
  AcDbDimStyleTableRecord* style = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(style, db.dimstyle(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = style->setDimscale(0.1);
  style->close();
  if (es != Acad::eOk) return es;
  const double pi = std::numbers::pi;
  std::unique_ptr<AcDbDimension> dims[] = {
      // The slab's width below it and its height beside it.
      std::make_unique<AcDbRotatedDimension>(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(5, -1.2, 0)),
      std::make_unique<AcDbAlignedDimension>(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 6, 0), AcGePoint3d(11.2, 3, 0)),
      // The column section's radius and the arc's diameter.
      std::make_unique<AcDbRadialDimension>(AcGePoint3d(2, 3, 0), AcGePoint3d(2 + 0.5 * std::cos(pi / 4), 3 + 0.5 * std::sin(pi / 4), 0), 0.5),
      std::make_unique<AcDbDiametricDimension>(AcGePoint3d(9, 3, 0), AcGePoint3d(7, 3, 0), 0.5),
      // The beam's bend between its two segments, the slab's corner.
      // (The angles run counter-clockwise from the first line or point
      // to the second, as DXF readers measure them.)
      std::make_unique<AcDb2LineAngularDimension>(AcGePoint3d(7, 5.5, 0), AcGePoint3d(9, 4.5, 0), AcGePoint3d(1, 5.5, 0),
                                                  AcGePoint3d(7, 5.5, 0), AcGePoint3d(8.8, 5.3, 0)),
      std::make_unique<AcDb3PointAngularDimension>(AcGePoint3d(0, 6, 0), AcGePoint3d(0, 5, 0), AcGePoint3d(1, 6, 0),
                                                   AcGePoint3d(0.6, 5.4, 0)),
      // The survey mark's x from the slab's corner.
      std::make_unique<AcDbOrdinateDimension>(true, AcGePoint3d(9.7, 0.3, 0), AcGePoint3d(9.7, -2.2, 0)),
  };
  AcDbBlockTableRecord* space = nullptr;
  es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  for (auto& dim : dims) {
    dim->setDatabaseDefaults(&db);
    es = dim->setLayer(L"Texts");
    if (es == Acad::eOk) es = dim->setDimensionStyle(db.dimstyle());
    if (es == Acad::eOk) es = space->appendAcDbEntity(dim.get());
    if (es != Acad::eOk) break;
    AcDbDimension* added = dim.release();
    es = added->recomputeDimensionBlock();
    added->close();
    if (es != Acad::eOk) break;
  }
  space->close();
  return es;
}

}  // namespace vltdbx
