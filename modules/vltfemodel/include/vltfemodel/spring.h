#pragma once
// VLT_CPLFESpring: the spring element. Registered with its final class data; its record is
// still to come, so drawings keep its objects as proxies.
#include "db/dbentity.h"
#include "vltfemodel/classmembers.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

VLT_FE_EXTENSION_INTERFACE(VLT_CPLFESpringPE);

class VLT_CPLFESpring : public VLT_CEntity<AcDbEntity>, public VLT_CPLFEBase {
  ACRX_DECLARE_MEMBERS(VLT_CPLFESpring);
  VLT_FE_CLASS_EXTENSION(VLT_CPLFESpringPE)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFESPRING";

  VLT_CPLFESpring();
  ~VLT_CPLFESpring() override;
  VLT_FE_HOST_FORWARDS
  // Not built yet: the element does not follow the node.
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;
  VLT_FE_FILERS;
};
