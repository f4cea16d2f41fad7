// VLT_CKcircularReinforcement as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/circularreinforcement.h"

#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKcircularReinforcement, L"VLT_CKcircularReinforcement", L"VLT_GeomCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKcircularReinforcement>,
                       L"VLT_CK_CIRCULAR_REINFORCEMENT", L"VLT_OE_LOADER_191")


VLT_CKcircularReinforcement::VLT_CKcircularReinforcement() = default;
VLT_CKcircularReinforcement::~VLT_CKcircularReinforcement() = default;

VLT_KIT_PLACEHOLDER_FILERS(VLT_CKcircularReinforcement, vlt::geom::VLT_GeomCurve)
