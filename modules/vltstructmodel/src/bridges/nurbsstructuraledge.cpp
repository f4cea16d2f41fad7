// VLT_CNurbsStructuralEdge as far as it is built: its class data,
// construction and the placeholder filers.
#include "vltstructmodel/nurbsstructuraledge.h"

#include "vltmodulekit/placeholder.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CNurbsStructuralEdge, AcDbCurve, 31, 7, 75, L"VLT_CNURBSSTRUCTURALEDGE",
                        L"VLT_OE_LOADER_191");

VLT_CNurbsStructuralEdge::VLT_CNurbsStructuralEdge() = default;
VLT_CNurbsStructuralEdge::~VLT_CNurbsStructuralEdge() = default;

VLT_KIT_PLACEHOLDER_FILERS(VLT_CNurbsStructuralEdge, AcDbCurve)
