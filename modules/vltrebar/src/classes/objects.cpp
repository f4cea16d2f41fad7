// The additions, the detail frames and the mesh style.
#include "barmark/docvalues.h"
#include "classes/docsets.h"
#include "classes/registration.h"
#include "vltrebar/additions.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/viewobject.h"

VLT_REBAR_DEFINE_MEMBERS(VLT_CMeshStyle, AcDbObject, L"VLT_CMeshStyle")

VLT_REBAR_DEFINE_MEMBERS(VLT_CRcCoupling, AcDbPolyline, L"VLT_B_ZOROVO_COUPLINGBOX")
VLT_REBAR_DEFINE_MEMBERS(VLT_CRcThread, AcDbPolyline, L"VLT_B_ZOROVO_THREAD")
VLT_REBAR_DEFINE_MEMBERS(VLT_CRcNut, AcDbPolyline, L"VLT_B_ZOROVO_NUT")
VLT_REBAR_DEFINE_MEMBERS(VLT_CRcBending, AcDbPolyline, L"VLT_B_ZOROVO_BENDING")
