// The element grouper as registered: its class data and construction; the
// filers refuse the record until it is built (drawings keep groupers as
// proxies).
#include "vltstructelem/begrouper.h"

#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(vlt::be::VLT_BEGrouper, L"VLT_BEGrouper", L"AcDbEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::be::VLT_BEGrouper>, L"VLT_BEGROUPER",
                       L"VLT_OE_LOADER_191")

namespace vlt::be {

VLT_BEGrouper::VLT_BEGrouper() = default;
VLT_BEGrouper::~VLT_BEGrouper() = default;

VLT_KIT_PLACEHOLDER_FILERS(VLT_BEGrouper, AcDbEntity)

}  // namespace vlt::be
