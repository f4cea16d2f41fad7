#pragma once
// vlt::SegmentedCurveEntity: the entity that carries a tendon curve of line
// and arc segments, and the base of the tendon geometry. Registered by the
// module under "SegmentedCurveEntity"; its record is not built yet: its
// reader refuses the record, so drawings keep such entities as proxies and
// write them back unchanged.
#include "db/dbentity.h"
#include "vltgeometry/entity.h"

namespace vlt {

class SegmentedCurveEntity : public VLT_CEntity<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(SegmentedCurveEntity);

  SegmentedCurveEntity();
  ~SegmentedCurveEntity() override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};

}  // namespace vlt
