// VLT_CKsectionPolygon as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/sectionpolygon.h"

#include "vltsection/erase.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionPolygon, L"VLT_CKsectionPolygon", L"VLT_BEArea", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKsectionPolygon>,
                       L"VLT_CK_SECTION_POLYGON", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKsectionPolygon, VLT_CKsectionPolygon_2ARX);

VLT_CKsectionPolygon::VLT_CKsectionPolygon() = default;
VLT_CKsectionPolygon::~VLT_CKsectionPolygon() = default;

VLT_CK_DEFINE_POST_CLONE(VLT_CKsectionPolygon, onSectionPolygonCloned)
VLT_CK_DEFINE_ERASE(VLT_CKsectionPolygon, vlt::be::VLT_BEArea, Yes)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKsectionPolygon, vlt::be::VLT_BEArea)
