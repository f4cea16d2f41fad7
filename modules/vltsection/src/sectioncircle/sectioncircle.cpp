// VLT_CKsectionCircle as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/sectioncircle.h"

#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionCircle, L"VLT_CKsectionCircle", L"VLT_GeomCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKsectionCircle>,
                       L"VLT_CK_SECTION_CIRCLE", L"VLT_OE_LOADER_191")


VLT_CKsectionCircle::VLT_CKsectionCircle() = default;
VLT_CKsectionCircle::~VLT_CKsectionCircle() = default;

VLT_KIT_PLACEHOLDER_FILERS(VLT_CKsectionCircle, vlt::geom::VLT_GeomCurve)
