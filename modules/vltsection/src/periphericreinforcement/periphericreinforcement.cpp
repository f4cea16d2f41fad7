// VLT_CKsectionPeriphericReinforcement as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/periphericreinforcement.h"

#include "vltsection/erase.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionPeriphericReinforcement, L"VLT_CKsectionPeriphericReinforcement", L"AcDbEntity", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKsectionPeriphericReinforcement>,
                       L"VLT_CK_SECTION_PERIPHERIC_REINFORCEMENT", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKsectionPeriphericReinforcement, VLT_CKsectionPeriphericReinforcement_2ARX);

VLT_CKsectionPeriphericReinforcement::VLT_CKsectionPeriphericReinforcement() = default;
VLT_CKsectionPeriphericReinforcement::~VLT_CKsectionPeriphericReinforcement() = default;

VLT_CK_DEFINE_ERASE(VLT_CKsectionPeriphericReinforcement, VLT_CEntity<AcDbEntity>, Yes)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKsectionPeriphericReinforcement, VLT_CEntity<AcDbEntity>)
