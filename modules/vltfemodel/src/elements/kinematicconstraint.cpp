#include "vltfemodel/kinematicconstraint.h"

#include "bridgedefinitions.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEKinematicConstraint, AcDbEntity, 31, 7, 0, L"VLT_CPLFEKINEMATICCONSTRAINT", L"VLT_OE_LOADER_191");
VLT_FE_DEFINE_CLASS_EXTENSION(VLT_CPLFEKinematicConstraint, VLT_CPLFEKinematicConstraintPE)
VLT_FE_DEFINE_BRIDGE_ELEMENT(VLT_CPLFEKinematicConstraint)
