// VLT_CKpointReinforcement as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/pointreinforcement.h"

#include "vltsection/erase.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKpointReinforcement, L"VLT_CKpointReinforcement", L"AcDbPoint", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKpointReinforcement>,
                       L"VLT_CK_POINT_REINFORCEMENT", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKpointReinforcement, VLT_CKpointReinforcement_2ARX);

VLT_CKpointReinforcement::VLT_CKpointReinforcement() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKpointReinforcement::~VLT_CKpointReinforcement() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKpointReinforcement)
VLT_CK_DEFINE_POST_CLONE(VLT_CKpointReinforcement, onPointReinforcementCloned)
VLT_CK_DEFINE_ERASE(VLT_CKpointReinforcement, VLT_CEntity<AcDbPoint>, Yes)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKpointReinforcement, VLT_CEntity<AcDbPoint>)
