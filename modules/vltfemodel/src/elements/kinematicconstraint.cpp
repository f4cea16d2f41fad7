#include "vltfemodel/kinematicconstraint.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEKinematicConstraint, AcDbEntity, 31, 7, 0, L"VLT_CPLFEKINEMATICCONSTRAINT", L"VLT_OE_LOADER_191");

VLT_CPLFEKinematicConstraintPE* VLT_CPLFEKinematicConstraint::ms_pProtExt = nullptr;

VLT_CPLFEKinematicConstraint::VLT_CPLFEKinematicConstraint() = default;
VLT_CPLFEKinematicConstraint::~VLT_CPLFEKinematicConstraint() = default;

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::fixOnMovedNode(const AcDbObjectId&, const AcGePoint3d&) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus VLT_CPLFEKinematicConstraint::subGetClassID(GUID* clsid) const {
  if (ms_pProtExt == nullptr) return Acad::eOk;
  return ms_pProtExt->getClassID(clsid);
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFEKinematicConstraint, AcDbEntity)
