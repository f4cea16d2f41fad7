// VLT_CKstressPoint as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/stresspoint.h"

#include "vltsection/erase.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKstressPoint, L"VLT_CKstressPoint", L"AcDbPoint", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKstressPoint>,
                       L"VLT_CK_STRESS_POINT", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKstressPoint, VLT_CKstressPoint_2ARX);

VLT_CKstressPoint::VLT_CKstressPoint() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKstressPoint::~VLT_CKstressPoint() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKstressPoint)
VLT_CK_DEFINE_POST_CLONE(VLT_CKstressPoint, onStressPointCloned)
VLT_CK_DEFINE_ERASE(VLT_CKstressPoint, VLT_CEntity<AcDbPoint>, Yes)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKstressPoint, VLT_CEntity<AcDbPoint>)
