#include "vltfemodel/feload.h"

ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CPLFELoad, AcDbEntity);

VLT_CPLFELoad::VLT_CPLFELoad() = default;
VLT_CPLFELoad::~VLT_CPLFELoad() = default;

void VLT_CPLFELoad::drawBoundaryLoad(AcGiWorldDraw*) const {}

void VLT_CPLFELoad::getLocalElementCS(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const {
  origin = AcGePoint3d::kOrigin;
  x = AcGeVector3d::kXAxis;
  y = AcGeVector3d::kYAxis;
  z = AcGeVector3d::kZAxis;
}
