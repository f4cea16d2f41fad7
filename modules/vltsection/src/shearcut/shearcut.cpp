// VLT_CKshearCut as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/shearcut.h"

#include "vltsection/erase.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKshearCut, L"VLT_CKshearCut", L"VLT_SegmentedCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKshearCut>,
                       L"VLT_CK_SHEAR_CUT", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKshearCut, VLT_CKshearCut_2ARX);
VLT_CK_DEFINE_CLSID_SLOT(VLT_CKshearCut)

VLT_CKshearCut::VLT_CKshearCut() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKshearCut::~VLT_CKshearCut() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKshearCut)
VLT_CK_DEFINE_POST_CLONE(VLT_CKshearCut, onShearCutCloned)
VLT_CK_DEFINE_ERASE(VLT_CKshearCut, vlt::geom::VLT_SegmentedCurve, Yes)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKshearCut, vlt::geom::VLT_SegmentedCurve)
