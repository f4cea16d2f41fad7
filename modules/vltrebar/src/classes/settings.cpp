// The run-time classes of the parameters' dictionary object and of the
// bar-mark style.
#include "classes/registration.h"
#include "vltrebar/dictrcparam.h"
#include "vltrebar/rcstyle.h"

VLT_REBAR_DEFINE_MEMBERS(VLT_CDictRcParam, AcDbObject, L"VLT_CDictRcParam")
VLT_REBAR_DEFINE_MEMBERS(VLT_CRcStyle, AcDbObject, L"VLT_B_ZOROVO_RCSTYLE")
