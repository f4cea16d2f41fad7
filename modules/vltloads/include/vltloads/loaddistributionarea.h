#pragma once
// VLT_CPLLoadDistributionArea: a three- or four-cornered face of the
// structural model through which loads are distributed. Registered by the
// module; its record is not built yet: its readers refuse the record, so
// drawings keep such areas as proxies and write them back unchanged.
#include "db/dbface.h"
#include "vltgeometry/entity.h"

class VLT_CPLLoadDistributionArea : public VLT_CEntity<AcDbFace> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLLoadDistributionArea);

  VLT_CPLLoadDistributionArea();
  ~VLT_CPLLoadDistributionArea() override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};
