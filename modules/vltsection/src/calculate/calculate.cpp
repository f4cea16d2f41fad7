// The calculation marker.
#include "vltsection/calculate.h"

#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKcalculate, L"VLT_CKcalculate", L"AcDbEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKcalculate>, L"VLT_CK_CALCULATE", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKcalculate, VLT_CKcalculate_2ARX);

VLT_CKcalculate::VLT_CKcalculate() = default;
VLT_CKcalculate::~VLT_CKcalculate() = default;

VLT_KIT_PLACEHOLDER_FILERS(VLT_CKcalculate, AcDbEntity)
