#pragma once
// VLT_CPLQuad: the quad element, a four-cornered area element on the host's face. Registered with its final class data; its record is
// still to come, so drawings keep its objects as proxies.
#include "db/dbface.h"
#include "vltfemodel/classmembers.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

VLT_FE_EXTENSION_INTERFACE(VLT_CPLQuadARX);

class VLT_CPLQuad : public VLT_CEntity<AcDbFace>, public VLT_CPLFEBase {
  ACRX_DECLARE_MEMBERS(VLT_CPLQuad);
  VLT_FE_CLASS_EXTENSION(VLT_CPLQuadARX)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLQUAD";

  VLT_CPLQuad();
  ~VLT_CPLQuad() override;
  VLT_FE_HOST_FORWARDS
  // Not built yet: the element does not follow the node.
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;
  VLT_FE_FILERS;
};
