#pragma once
// VLT_CNurbsStructuralEdge: a structural line over a free-form curve, a
// host curve entity that carries no element data. Registered with its final
// class data; its record is still to come, so drawings keep its objects as
// proxies.
#include "db/dbcurve.h"
#include "vltbase/entity.h"

class VLT_CNurbsStructuralEdge : public VLT_CEntity<AcDbCurve> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CNurbsStructuralEdge);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CNURBSSTRUCTURALEDGE";

  VLT_CNurbsStructuralEdge();
  ~VLT_CNurbsStructuralEdge() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};
