// The carpet's registration with the host.
#include "classes/registration.h"
#include "vltcarpet/carpet.h"

VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_Carpet, AcDbEntity, 0, L"VLT_ROLMAT_CARPET")
