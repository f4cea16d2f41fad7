// The structural area as registered: its class data and construction; the
// filers refuse the record until it is built (drawings keep areas as
// proxies).
#include "vltstructelem/bearea.h"

#include "element/forwarding.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(vlt::be::VLT_BEArea, L"VLT_BEArea", L"VLT_BESegmentedCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::be::VLT_BEArea>, L"VLT_BEAREA", L"VLT_OE_LOADER_191")

namespace vlt::be {

VLT_BEArea::VLT_BEArea() : BEBase(static_cast<AcDbObject&>(*this)) {}
VLT_BEArea::~VLT_BEArea() = default;

const AcGeMatrix3d& VLT_BEArea::getXform() const {
  assertReadEnabled();
  return m_xform;
}

AcGeVector3d VLT_BEArea::localX() const { return getXform() * AcGeVector3d::kXAxis; }
AcGeVector3d VLT_BEArea::localY() const { return getXform() * AcGeVector3d::kYAxis; }
AcGeVector3d VLT_BEArea::normal() const { return getXform() * AcGeVector3d::kZAxis; }

boost::optional<AcGePoint3d> VLT_BEArea::getCSOrigin() const {
  assertReadEnabled();
  return boost::none;
}

VLT_BE_FORWARD_HOST_ACCESS(VLT_BEArea)
VLT_KIT_PLACEHOLDER_FILERS(VLT_BEArea, VLT_BESegmentedCurve)

}  // namespace vlt::be
