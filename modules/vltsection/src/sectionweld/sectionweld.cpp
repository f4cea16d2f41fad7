// VLT_CKsectionWeld as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/sectionweld.h"

#include "vltsection/erase.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionWeld, L"VLT_CKsectionWeld", L"VLT_SegmentedCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKsectionWeld>,
                       L"VLT_CK_SECTION_WELD", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKsectionWeld, VLT_CKsectionWeld_2ARX);
VLT_CK_DEFINE_CLSID_SLOT(VLT_CKsectionWeld)

VLT_CKsectionWeld::VLT_CKsectionWeld() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKsectionWeld::~VLT_CKsectionWeld() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKsectionWeld)
VLT_CK_DEFINE_POST_CLONE(VLT_CKsectionWeld, onSectionWeldCloned)
VLT_CK_DEFINE_ERASE(VLT_CKsectionWeld, vlt::geom::VLT_SegmentedCurve, Yes)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKsectionWeld, vlt::geom::VLT_SegmentedCurve)
