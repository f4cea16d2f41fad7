#include "vltfemodel/linear.h"

ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CPLFELinear, AcDbLine);

VLT_CPLFELinear::VLT_CPLFELinear() = default;
VLT_CPLFELinear::~VLT_CPLFELinear() = default;

Acad::ErrorStatus VLT_CPLFELinear::fixOnMovedNode(const AcDbObjectId&, const AcGePoint3d&) {
  return Acad::eNotImplementedYet;
}
