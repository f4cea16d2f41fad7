#pragma once
#include "db/dbcurve.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

// VLT_CPLFEContinuousBeam: the continuous beam: a run of beam elements along a reference curve. Registered with its final class data; its record
// is still to come, so drawings keep its objects as proxies.
class VLT_CPLFEContinuousBeam : public VLT_CEntity<AcDbCurve>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFEContinuousBeam);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFECONTINUOUSBEAM";

  VLT_CPLFEContinuousBeam();
  ~VLT_CPLFEContinuousBeam() override;

  VLT_FE_HOST_FORWARDS
  // Not built yet: the beam does not follow the node.
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};
