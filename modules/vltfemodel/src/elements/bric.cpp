#include "vltfemodel/bric.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLBric, AcDbEntity, 21, 126, 0, L"VLT_PL_BRIC", L"VLT_OE_LOADER_191");

VLT_CPLBric::VLT_CPLBric() = default;
VLT_CPLBric::~VLT_CPLBric() = default;

Acad::ErrorStatus VLT_CPLBric::fixOnMovedNode(const AcDbObjectId&, const AcGePoint3d&) {
  return Acad::eNotImplementedYet;
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLBric, AcDbEntity)
