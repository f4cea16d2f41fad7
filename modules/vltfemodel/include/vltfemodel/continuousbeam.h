#pragma once
// VLT_CPLFEContinuousBeam: the continuous beam, a run of beam elements along a reference curve. Registered with its final class data; its record is
// still to come, so drawings keep its objects as proxies.
#include "db/dbcurve.h"
#include "vltfemodel/classmembers.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

class VLT_CPLFEContinuousBeam : public VLT_CEntity<AcDbCurve>, public VLT_CPLFEBase {
  ACRX_DECLARE_MEMBERS(VLT_CPLFEContinuousBeam);
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFECONTINUOUSBEAM";

  VLT_CPLFEContinuousBeam();
  ~VLT_CPLFEContinuousBeam() override;
  VLT_FE_HOST_FORWARDS
  // Not built yet: the element does not follow the node.
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;
  VLT_FE_FILERS;
};
