// VLT_CKsectionNonEffective as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/sectionnoneffective.h"

#include "vltsection/erase.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionNonEffective, L"VLT_CKsectionNonEffective", L"VLT_SegmentedCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKsectionNonEffective>,
                       L"VLT_CK_SECTION_NON_EFFECTIVE", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKsectionNonEffective, VLT_CKsectionNonEffective_2ARX);
VLT_CK_DEFINE_CLSID_SLOT(VLT_CKsectionNonEffective)

VLT_CKsectionNonEffective::VLT_CKsectionNonEffective() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKsectionNonEffective::~VLT_CKsectionNonEffective() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKsectionNonEffective)
VLT_CK_DEFINE_POST_CLONE(VLT_CKsectionNonEffective, onSectionNonEffectiveCloned)
VLT_CK_DEFINE_ERASE(VLT_CKsectionNonEffective, vlt::geom::VLT_SegmentedCurve, Yes)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKsectionNonEffective, vlt::geom::VLT_SegmentedCurve)
