// vlt::VLT_TRASAL_Axis as registered: its class data and construction; the
// filers refuse the record until it is built (drawings keep these objects as
// proxies).
#include "vltaxisplace/axis.h"

#include "vltmodulekit/placeholder.h"

namespace vlt {

ACRX_DEFINE_MEMBERS_EX(VLT_TRASAL_Axis, L"VLT_TRASAL_Axis", L"VLT_BECurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_TRASAL_Axis>, L"VLT_TRASAL_AXIS", L"VLT_OE_LOADER_191")

VLT_TRASAL_Axis::VLT_TRASAL_Axis() = default;
VLT_TRASAL_Axis::~VLT_TRASAL_Axis() = default;

VLT_KIT_PLACEHOLDER_FILERS(VLT_TRASAL_Axis, vlt::be::VLT_BECurve)

}  // namespace vlt
