// The reference point.
#include "vltsection/refpoint.h"

#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKcsecPointRef99, L"VLT_CKcsecPointRef99", L"AcDbEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKcsecPointRef99>, L"VLT_CK_CSEC_POINT_REFERENCE",
                       L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKcsecPointRef99, VLT_CKcsecPointRef99_2ARX);

VLT_CKcsecPointRef99::VLT_CKcsecPointRef99() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKcsecPointRef99::~VLT_CKcsecPointRef99() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKcsecPointRef99)
VLT_CK_DEFINE_POST_CLONE(VLT_CKcsecPointRef99, onCsecPointRef99Cloned)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKcsecPointRef99, AcDbEntity)
