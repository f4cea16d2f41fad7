#pragma once
#include "db/dbents.h"
#include "vltfemodel/classmembers.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

// VLT_CPLFELinear: the base of the two-node line elements (trusses, cables,
// beams) on the host's line. Abstract: it cannot be created by the host and
// never stands in a file under its own name.
class VLT_CPLFELinear : public VLT_CEntity<AcDbLine>, public VLT_CPLFEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFELinear);

  ~VLT_CPLFELinear() override;

  VLT_FE_HOST_FORWARDS
  // Not built yet: the element does not follow the node.
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;

 protected:
  VLT_CPLFELinear();
};

// The editor application's extension of the line elements.
VLT_FE_EXTENSION_INTERFACE(VLT_CPLFELinearARX);
