#pragma once
// VLT_CPLFEKinematicConstraint: the kinematic constraint between nodes of the model. Registered with its final class data; its record is
// still to come, so drawings keep its objects as proxies.
#include "db/dbentity.h"
#include "vltfemodel/classmembers.h"
#include "vltfemodel/febase.h"
#include "vltfemodel/hostforwards.h"
#include "vltgeometry/entity.h"

VLT_FE_EXTENSION_INTERFACE(VLT_CPLFEKinematicConstraintPE);

class VLT_CPLFEKinematicConstraint : public VLT_CEntity<AcDbEntity>, public VLT_CPLFEBase {
  ACRX_DECLARE_MEMBERS(VLT_CPLFEKinematicConstraint);
  VLT_FE_CLASS_EXTENSION(VLT_CPLFEKinematicConstraintPE)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFEKINEMATICCONSTRAINT";

  VLT_CPLFEKinematicConstraint();
  ~VLT_CPLFEKinematicConstraint() override;
  VLT_FE_HOST_FORWARDS
  // Not built yet: the element does not follow the node.
  Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) override;
  VLT_FE_FILERS;
};
