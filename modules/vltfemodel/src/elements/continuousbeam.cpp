#include "vltfemodel/continuousbeam.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLFEContinuousBeam, AcDbCurve, 31, 7, 0, L"VLT_CPLFECONTINUOUSBEAM", L"VLT_OE_LOADER_191");

VLT_CPLFEContinuousBeam::VLT_CPLFEContinuousBeam() = default;
VLT_CPLFEContinuousBeam::~VLT_CPLFEContinuousBeam() = default;

Acad::ErrorStatus VLT_CPLFEContinuousBeam::fixOnMovedNode(const AcDbObjectId&, const AcGePoint3d&) {
  return Acad::eNotImplementedYet;
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFEContinuousBeam, AcDbEntity)
