// VLT_CKlineReinforcement as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/linereinforcement.h"

#include "vltsection/erase.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKlineReinforcement, L"VLT_CKlineReinforcement", L"VLT_SegmentedCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKlineReinforcement>,
                       L"VLT_CK_LINE_REINFORCEMENT", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKlineReinforcement, VLT_CKlineReinforcement_2ARX);
VLT_CK_DEFINE_CLSID_SLOT(VLT_CKlineReinforcement)

VLT_CKlineReinforcement::VLT_CKlineReinforcement() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKlineReinforcement::~VLT_CKlineReinforcement() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKlineReinforcement)
VLT_CK_DEFINE_POST_CLONE(VLT_CKlineReinforcement, onLineReinforcementCloned)
VLT_CK_DEFINE_ERASE(VLT_CKlineReinforcement, vlt::geom::VLT_SegmentedCurve, Yes)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKlineReinforcement, vlt::geom::VLT_SegmentedCurve)
