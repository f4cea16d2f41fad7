// VLT_CKsectionPanel as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/sectionpanel.h"

#include "vltsection/erase.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionPanel, L"VLT_CKsectionPanel", L"VLT_SegmentedCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKsectionPanel>,
                       L"VLT_CK_SECTION_PANEL", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKsectionPanel, VLT_CKsectionPanel_2ARX);
VLT_CK_DEFINE_CLSID_SLOT(VLT_CKsectionPanel)

VLT_CKsectionPanel::VLT_CKsectionPanel() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKsectionPanel::~VLT_CKsectionPanel() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKsectionPanel)
VLT_CK_DEFINE_POST_CLONE(VLT_CKsectionPanel, onSectionPanelCloned)
VLT_CK_DEFINE_ERASE(VLT_CKsectionPanel, vlt::geom::VLT_SegmentedCurve, Yes)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKsectionPanel, vlt::geom::VLT_SegmentedCurve)
